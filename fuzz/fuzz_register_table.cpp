// The register table reader ("Read *tbl") and what the action does after it: the settings from
// the pseudo registers, the recomputation, pages, image and program file. The table written
// from the resulting store must read back to the very same text.
#include "FuzzSupport.h"

#include "registers/RegisterTableFile.h"

using namespace gcfuzz;

namespace {

// A started workspace on the built-in defaults, made once and copied into every iteration.
const gc::Workspace& Started() {
    static const std::unique_ptr<gc::Workspace> ws = [] {
        auto w = NewWorkspace(0);
        gc::RunStartUp(*w, Scratch::Get().Dir() / "CONFIGS" / "absent.lab");
        return w;
    }();
    return *ws;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Scratch& scratch = Scratch::Get();
    const fs::path tbl = scratch.Put("exper.tbl", data, size);

    auto ws = std::make_unique<gc::Workspace>(Started());
    ws->moduleType = static_cast<int>(size % 4);
    if (!gc::ReadRegisterTable(tbl, ws->store)) Fail("the table cannot be opened");

    // The read alone must survive a write and a read: every value the reader stores, the
    // writer prints so that the reader takes it back.
    const std::string text = gc::FormatFieldTable(gc::RegisterFieldTable(), ws->store);
    if (AllRealsFinite(gc::RegisterFieldTable(), ws->store) && LinesFitPieces(text)) {
        WriteText(scratch.Dir() / "again.tbl", text);
        auto back = std::make_unique<gc::RegisterFieldStore>(gc::ZeroFieldStore());
        if (!gc::ReadRegisterTable(scratch.Dir() / "again.tbl", *back)) Fail("cannot read back");
        const std::string again = gc::FormatFieldTable(gc::RegisterFieldTable(), *back);
        if (again != text) FailDiff("a written table does not read back", text, again);
    }

    gc::ApplyTableToSettings(ws->store, ws->settings);
    RunChain(*ws, size);
    gc::WriteRegisterTableOf(*ws, scratch.Dir() / "out.tbl");
    return 0;
}
