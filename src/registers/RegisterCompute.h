// The register computation: turns the engineer's settings and the fitted PFIR filters into the
// named register fields of the chip, and builds each channel's coefficient memory.
#pragma once

#include "filters/ChannelFilter.h"
#include "registers/PfirPages.h"
#include "registers/RegisterFieldStore.h"
#include "settings/DdcSettings.h"

#include <array>
#include <cstdint>
#include <string>

namespace gc {

// FIR sync count base T[d - 1][N - 1] by PFIR decimation d = 1..8 and pass count N = 1..16.
// The irregular entries (900 for d = 3 and 5 at N = 15, 288 and 392) are what the chip needs.
inline constexpr std::array<std::array<uint16_t, 16>, 8> FirSyncBase{{
    {64, 64, 192, 128, 320, 192, 448, 256, 576, 320, 704, 384, 832, 448, 960, 512},
    {1, 128, 1, 128, 1, 384, 1, 256, 1, 640, 1, 384, 1, 896, 1, 512},
    {1, 1, 192, 1, 1, 192, 1, 1, 576, 1, 1, 384, 1, 1, 900, 1},
    {1, 1, 1, 256, 1, 1, 1, 256, 1, 1, 1, 768, 1, 1, 1, 512},
    {1, 1, 1, 1, 320, 1, 1, 1, 1, 320, 1, 1, 1, 1, 900, 1},
    {1, 1, 1, 1, 1, 384, 1, 1, 1, 1, 1, 288, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 448, 1, 1, 1, 1, 1, 1, 392, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 512, 1, 1, 1, 1, 1, 1, 1, 512},
}};

struct CicShiftResult {
    int32_t shift = 0;         // cic_shift
    float residualGain = 0.0f; // CIC gain left after the shift, in (0.5, 1] for d <= 222
};

// Shift that brings the CIC gain d^5 under 2^39. A decimation of 0 or below has no gain
// (shift 39, residual gain 0); d^5 beyond 64 bits saturates (shift 0, residual gain 2^24).
CicShiftResult CicShift(int32_t decimation);

struct NcoWordSet {
    uint16_t phase = 0;
    uint16_t freq_lsb = 0;
    uint16_t freq_mid = 0;
    uint16_t freq_msb = 0;
};

// The NCO phase word and the 48-bit frequency word (down-conversion: the negated frequency,
// doubled in Double rate) of a source channel. A SystemClock of 0 gives frequency words 0; a
// phase that is not a number gives 0 and one beyond the 32-bit range saturates there.
NcoWordSet NcoWords(const DdcSettings& settings, int sourceChannel);

// Total decimation per channel: the current mode's stored CIC decimation x FirDec, exact in 64
// bits whatever the settings file held.
using DecimationTotals = std::array<int64_t, kChannels>;

// Full rate: true when all four totals agree; split modes: when A's and C's agree. Another mode
// value gives false and leaves `totals` as they were.
bool CheckTotalDecimation(const DdcSettings& settings, DecimationTotals& totals);

struct RegisterInputs {
    const DdcSettings& settings;
    const std::array<ChannelFilter, kChannels>& filters; // summary and PfirTaps per channel
    const PfirShiftControls& shiftControls;              // "ЛЧМ" and the manual shift field
    int moduleType = 0;
};

struct RegisterResult {
    bool ok = true;          // false: "ЛЧМ" is on and the shift field holds no integer
    int32_t channelMask = 0; // the program file's DDC channel mask
};

// Computes every register field the settings drive and the four coefficient memories. When the
// manual shift field holds no integer nothing is written and the result says so.
//
// Settings outside what the chip runs are worked with safe values rather than rejected: an input
// mode outside 0..2 counts as Full rate; the PFIR decimation is clamped into 1..8 and the pass
// count into 1..16 wherever they index a table or size a field; float-to-integer conversions
// saturate; a SystemClock of 0 gives zero frequency words.
RegisterResult ComputeRegisters(RegisterFieldStore& store, PfirPages& pages,
                                const RegisterInputs& in);

} // namespace gc
