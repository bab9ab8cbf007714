// The gc101 reader and the three jobs it serves: the conversion into the register list and a
// program file ("gc101->prg"), the merge of the tool's read-back pages with the difference
// counts ("Write *.prg"), and "Read  BeRam".
#include "FuzzSupport.h"

#include "chipfiles/Gc101.h"

using namespace gcfuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Scratch& scratch = Scratch::Get();
    const fs::path gc101 = scratch.Put("Appl/workcmd.gc101", data, size);

    auto ws = NewWorkspace(static_cast<int>(size % 4));
    const int count = gc::ReadGc101(gc101, ws->gc101);
    if (count < 0 || count > gc::kGc101MaxRecords) Fail("record count outside 0..2000");

    const int listed = gc::Gc101ToRegisterList(ws->gc101, count, ws->image);
    if (listed < 0 || listed > count || ws->image.count() != listed) Fail("wrong list length");
    gc::FormatProgramFile(ws->image, ws->settings, ws->moduleType, ws->channelMask);

    gc::MergeReadBackPages(ws->gc101, count, ws->store);
    gc::Recompute(*ws);
    gc::FillOrderPages(ws->pages, ws->settings);
    gc::FillSequencingPages(ws->pages, ws->settings, ws->filters);
    const int order = gc::CountOrderDifferences(ws->pages, ws->store, ws->settings);
    const int seq = gc::CountSequencingDifferences(ws->pages, ws->store, ws->settings);
    if (order < 0 || order > 64 || seq < 0 || seq > 64) Fail("difference count outside 0..64");

    // The same file again as "Read  BeRam" on top of the records this read left.
    if (gc::ReadBeRam(scratch.Dir(), ws->gc101, ws->beRam) != count) Fail("BeRam read differs");
    // The scanner on the raw bytes, NUL and all.
    uint16_t address = 0, value = 0;
    gc::ScanGc101Pair(std::string_view(reinterpret_cast<const char*>(data), size), address, value);
    return 0;
}
