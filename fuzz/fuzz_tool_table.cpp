// The reader of the outside tool's table ("Comp") and the comparison report on what it read; the
// settings taken from its pseudo registers then run the recomputation. A table in the tool's
// layout written from the store must read back to the very same text.
#include "FuzzSupport.h"

#include "chipfiles/ComparisonReport.h"
#include "registers/RegisterTableFile.h"

using namespace gcfuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Scratch& scratch = Scratch::Get();
    const fs::path tbl = scratch.Put("FILTERS/workcmd.tbl", data, size);

    auto ws = NewWorkspace(static_cast<int>(size % 4));
    if (!gc::ReadToolTable(tbl, ws->comparison)) Fail("the table cannot be opened");

    const std::string text = gc::FormatFieldTable(gc::ComparisonFieldTable(), ws->comparison);
    if (AllRealsFinite(gc::ComparisonFieldTable(), ws->comparison) && LinesFitPieces(text)) {
        WriteText(scratch.Dir() / "again.tbl", text);
        auto back = std::make_unique<gc::ComparisonFieldStore>(gc::ZeroFieldStore());
        if (!gc::ReadToolTable(scratch.Dir() / "again.tbl", *back)) Fail("cannot read back");
        const std::string again = gc::FormatFieldTable(gc::ComparisonFieldTable(), *back);
        if (again != text) FailDiff("a written tool table does not read back", text, again);
    }

    int32_t count = 0;
    gc::FormatComparisonReport(ws->store, ws->comparison, count);
    if (count < 0) Fail("negative difference count");
    gc::ApplyTableToSettings(ws->comparison, ws->settings);
    RunChain(*ws, size);
    return 0;
}
