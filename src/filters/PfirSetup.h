// Fitting a channel's coefficient file to what its PFIR can run: symmetry, the longest length
// the decimations allow, truncation or zero padding, the chip's tap layout, the pass count and
// the DC gain that the PFIR output shift gives.
#pragma once

#include "filters/ChannelFilter.h"
#include "filters/CoefficientFiles.h"
#include "settings/DdcSettings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace gc {

// How many taps a channel's PFIR can run: lengths come in units of `tapUnit` (16 per PFIR
// decimation step), at most `blockCount` of them.
struct PfirCapacity {
    int32_t tapUnit = 0;
    int32_t blockCount = 0;
};

// `mode` is ModeOfInput (0 "Full rate", 1 "SplitIQ", 2 "Double rate"). A PFIR decimation below 1
// gives no blocks at all; one above what the chip has never gives more taps than the chip holds.
PfirCapacity ComputePfirCapacity(int32_t mode, int32_t cicDec, int32_t firDec);

// The longest length for a filter of N taps of the given kind, and the step between the
// lengths the channel can run (maxLen, maxLen - lenStep, ... down to the smallest positive).
struct PfirLengthLimits {
    int32_t maxLen = 0;
    int32_t lenStep = 0;
};
PfirLengthLimits ComputePfirLengthLimits(const PfirCapacity& capacity, bool symmetric, int n);

// The length a filter of N taps shorter than maxLen is padded to: the next length the channel
// can run above N, or N itself when N is one of them.
int32_t PaddedLength(const PfirLengthLimits& limits, int32_t blockCount, int n);

// The automatic PFIR output shift for a tap sum: of the two shifts around the point where the
// DC gain crosses 1, the one whose gain lies nearer to 1 (on a tie the larger shift). Writes
// that gain, sum * 2^(shift - 21) as a float, to `gainOut`.
int32_t AutomaticFirShift(int32_t sum, float& gainOut);

// sum * 2^(shift - 21) as a 32-bit float (an infinity where it does not fit).
float FirDcGain(int32_t sum, int32_t shift);

struct FirShiftChoice {
    bool ok = true;    // false: the chirp option is on and the shift field holds no integer
    int32_t shift = 0; // the PFIR output shift (the register field fir_shift)
    float gain = 0.0f; // the DC gain that shift gives
};

// The PFIR output shift and its DC gain: automatic, or, while the chirp option is on, the
// integer in the shift field.
FirShiftChoice ChooseFirShift(int32_t sum, const PfirShiftControls& controls);

struct PfirSetupResult {
    // false when the shift field holds no integer: the fit itself was done, dcGain kept as it was
    bool ok = true;
};

// Recomputes the channel's summary, PfirTaps, colour, maxLen, lenStep and shift from its first
// N FileTaps (N is clamped to 0..512).
PfirSetupResult SetupPfir(ChannelFilter& filter, int n, int32_t mode, int32_t cicDec,
                          int32_t firDec, const PfirShiftControls& controls);

// The same with the channel's stored FileTapCount and its decimations from the settings.
PfirSetupResult SetupPfir(ChannelFilter& filter, const DdcSettings& settings, int channel,
                          const PfirShiftControls& controls);

// The load of a channel's coefficient file as every caller does it: LoadChannelTaps, then, when
// taps came, SetupPfir with their count and FileTapCount = count. A failed load leaves the
// channel as it was. On success `load.count` is what the `ncoefs` pseudo register takes.
struct ChannelLoadResult {
    TapsLoadResult load;
    PfirSetupResult setup;
};
ChannelLoadResult LoadAndSetupChannel(ChannelFilter& filter, const std::filesystem::path& path,
                                      const DdcSettings& settings, int channel,
                                      const PfirShiftControls& controls);

} // namespace gc
