// The PFIR pages of the four channels that the register image carries besides the named fields:
// 16 coefficient pages, the order page and the sequencing page of each channel.
#pragma once

#include <array>
#include <cstdint>

namespace gc {

using PageWords = std::array<uint16_t, 16>;
// Row i goes to image page channel*0x20 + i, column j to register 0x10 + j.
using CoefficientMemory = std::array<PageWords, 16>;

struct PfirPages {
    std::array<CoefficientMemory, 4> memory{};
    std::array<PageWords, 4> orderPage{};    // image page channel*0x20 + 0x10
    std::array<PageWords, 4> seqPage{};      // image page channel*0x20 + 0x11
};

// How coefficients are emitted: with the chirp option ("ЛЧМ") on, each word is scaled by
// scaleFir on its way into the image.
struct CoefficientEmission {
    bool chirp = false;
    float scaleFir = 0.5f;
};

} // namespace gc
