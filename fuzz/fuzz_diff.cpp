// The sides of a diff: the bytes as a program file (the strict reader, whose accepted files must
// read back unchanged after our writer prints them), as a register table and as a gc101 image,
// each compared with the others and with a configuration built from the defaults.
#include "FuzzSupport.h"

#include "chipfiles/FieldDiff.h"

using namespace gcfuzz;

namespace {

void CompareAndPrint(const gc::FieldSet& a, const gc::FieldSet& b) {
    const gc::FieldDiffResult r = gc::CompareFieldSets(a, b);
    gc::FormatDiffText(r.differences, false);
    gc::FormatDiffText(r.differences, true);
    gc::FormatDiffCsv(r.differences);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Scratch& scratch = Scratch::Get();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    auto image = std::make_unique<gc::RegisterImage>();
    const gc::ProgramFileRead read = gc::ParseProgramFile(text, *image);
    if (read.ok != read.error.empty()) Fail("a refusal without a reason, or a reason for success");
    if (read.ok) {
        const std::string printed = gc::FormatProgramFile(*image, gc::DdcSettings{}, 0, 0);
        auto back = std::make_unique<gc::RegisterImage>();
        if (!gc::ParseProgramFile(printed, *back).ok) Fail("our own program file refused");
        if (back->count() != image->count() ||
            !std::equal(back->entries().begin(), back->entries().end(), image->entries().begin()))
            Fail("program file does not read back");
    } else if (image->count() != 0) {
        Fail("a refused program file left writes");
    }

    auto ws = NewWorkspace(static_cast<int>(size % 4));
    gc::FillOrderPages(ws->pages, ws->settings);
    gc::FillSequencingPages(ws->pages, ws->settings, ws->filters);
    gc::BuildRegisterImage(ws->image, ws->store, ws->pages, ws->Emission());
    const auto built = gc::FieldSetFromConfiguration(ws->store, ws->image);

    std::unique_ptr<gc::FieldSet> sides[3];
    sides[0] = gc::FieldSetFromImage(*image);
    const char* const names[] = {"side.tbl", "side.gc101"};
    const gc::SideKind kinds[] = {gc::SideKind::Table, gc::SideKind::Gc101};
    for (int k = 0; k < 2; ++k) {
        gc::SideRead r = gc::ReadFieldSideFile(scratch.Put(names[k], data, size), kinds[k]);
        if (!r.set != !r.error.empty()) Fail("a side read without a set or a reason");
        sides[k + 1] = std::move(r.set);
    }
    for (const auto& a : sides) {
        if (!a) continue;
        // A side is the same as itself.
        if (!gc::CompareFieldSets(*a, *a).differences.empty()) Fail("a side differs from itself");
        CompareAndPrint(*a, *built);
        for (const auto& b : sides)
            if (b) CompareAndPrint(*a, *b);
    }
    return 0;
}
