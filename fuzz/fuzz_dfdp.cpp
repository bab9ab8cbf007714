// The DFDP reader and the conversion into a coefficient file, which must read back as the taps
// the conversion wrote.
#include "FuzzSupport.h"

#include "filters/CoefficientFiles.h"

using namespace gcfuzz;

// Each input is written to in.flt in the scratch folder, because the DFDP reader and the
// conversion both take a path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Scratch& scratch = Scratch::Get();
    const fs::path flt = scratch.Put("in.flt", data, size);

    auto dfdp = std::make_unique<gc::DfdpTaps>();
    *dfdp = gc::ReadDfdpFile(flt);
    if (!dfdp->opened) Fail("the DFDP file cannot be opened");
    if (dfdp->count < 0 || dfdp->count > gc::kMaxTaps) Fail("tap count outside 0..512");

    // The conversion reads the same file again by itself and writes FILTERS/in.taps in the scratch
    // folder, so its count must equal the one the direct read gave.
    const gc::DfdpConversionResult r = gc::ConvertDfdpFile(flt, scratch.Dir());
    if (!r.read || !r.written || r.count != dfdp->count) Fail("conversion disagrees with the read");
    if (r.output != scratch.Dir() / "FILTERS" / "in.taps") Fail("wrong output name");
    auto back = std::make_unique<gc::TapReadBuffer>();
    // Read back at 16 bits, the converted file must give exactly r.count taps, and each must equal
    // the direct read's tap at the same index; nothing past the count is compared.
    if (gc::ReadTapsFile(r.output, 16, *back) != r.count) Fail("converted file loses taps");
    for (int i = 0; i < r.count; ++i) {
        const auto k = static_cast<size_t>(i);
        if ((*back)[k] != dfdp->taps[k]) Fail("converted taps differ");
    }
    return 0;
}
