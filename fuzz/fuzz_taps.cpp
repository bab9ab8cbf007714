// The coefficient file reader and what a load starts: the channel's PFIR fit, the computation,
// pages, image and responses. Taps a file gave must survive the writer and the reader unchanged.
#include "FuzzSupport.h"

#include "filters/CoefficientFiles.h"

namespace {

using namespace gcfuzz;

// The decimations and the input mode come from the input's size, so the same file is fitted
// under every mode and a spread of decimations as the corpus grows.
void PickDecimations(gc::DdcSettings& s, size_t size) {
    s.ModeOfInput = static_cast<int32_t>(size % 3);
    const int32_t cic = static_cast<int32_t>(1 + size / 3 % 32);
    const int32_t fir = static_cast<int32_t>(1 + size / 96 % 8);
    if (gc::IntPerChannel* store = gc::ModeStore(s, s.ModeOfInput)) *store = {cic, cic, cic, cic};
    s.FirDec = {fir, fir, fir, fir};
    gc::PostLoadFixup(s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Scratch& scratch = Scratch::Get();
    const fs::path taps = scratch.Put("FILTERS/in.taps", data, size);

    auto buffer = std::make_unique<gc::TapReadBuffer>();
    const int n = gc::ReadTapsFile(taps, 16, *buffer);
    if (n < 0 || n > gc::kMaxTaps) Fail("tap count outside 0..512");
    for (int i = 0; i < gc::kMaxTaps; ++i) {
        const int32_t t = (*buffer)[static_cast<size_t>(i)];
        if (t < -32768 || t > 32767 || (i >= n && t != 0)) Fail("tap outside 16 bits or past N");
    }
    // Narrower widths take the same path with other masks.
    auto narrow = std::make_unique<gc::TapReadBuffer>();
    if (gc::ReadTapsFile(taps, static_cast<int>(size % 40) - 4, *narrow) != n)
        Fail("the width changes the tap count");

    if (n > 0) {
        const fs::path copy = scratch.Dir() / "FILTERS" / "copy.taps";
        if (gc::WriteTapsFile(std::span<const int32_t>(buffer->data(), static_cast<size_t>(n)),
                              copy) != 1)
            Fail("cannot write the taps back");
        auto back = std::make_unique<gc::TapReadBuffer>();
        if (gc::ReadTapsFile(copy, 16, *back) != n || *back != *buffer)
            Fail("written taps do not read back");
    }

    auto ws = NewWorkspace(static_cast<int>(size / 7 % 4));
    PickDecimations(ws->settings, size);
    const int channel = static_cast<int>(size % 4);
    const gc::Message error = gc::LoadChannel(*ws, channel, taps, "FILTERS/in.taps");
    if (!error != (n > 0)) Fail("load result disagrees with the reader");
    RunChain(*ws, size);
    return 0;
}
