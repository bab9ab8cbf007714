#include "filters/PfirSetup.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace gc {

namespace {

bool ValidChannel(int channel) {
    return channel >= 0 && channel < kChannels;
}

} // namespace

PfirCapacity ComputePfirCapacity(int32_t mode, int32_t cicDec, int32_t firDec) {
    const int64_t maxTaps = mode > 0 ? 256 : 128;
    if (firDec < 1) return {};
    // Any PFIR decimation above 16 already gives units wider than the chip's taps.
    const int64_t tapUnit = 16 * int64_t{std::min(firDec, 1024)};
    const int64_t limit = mode == 1 ? tapUnit * cicDec : tapUnit * (cicDec / 2);

    // The smallest multiple of tapUnit not below limit, but no more than fits in maxTaps.
    int64_t len = tapUnit;
    while (len <= limit) {
        if (len > maxTaps) {
            len -= tapUnit;
            break;
        }
        if (len == maxTaps || len == limit) break;
        len += tapUnit;
    }
    int64_t blockCount = (len - tapUnit) / tapUnit + 1;
    // A unit wider than maxTaps (a PFIR decimation the chip does not have) would otherwise still
    // count one block and ask for more taps than the chip, or the tap buffer, holds.
    blockCount = std::min(blockCount, maxTaps / tapUnit);
    return {static_cast<int32_t>(tapUnit), static_cast<int32_t>(blockCount)};
}

PfirLengthLimits ComputePfirLengthLimits(const PfirCapacity& capacity, bool symmetric, int n) {
    if (!symmetric) return {capacity.blockCount * capacity.tapUnit, capacity.tapUnit};
    // A symmetric filter keeps only half its taps in the memory; an odd one shares its centre.
    const int32_t maxLen = 2 * capacity.blockCount * capacity.tapUnit - (n % 2 != 0 ? 1 : 0);
    return {maxLen, 2 * capacity.tapUnit};
}

int32_t PaddedLength(const PfirLengthLimits& limits, int32_t blockCount, int n) {
    for (int32_t k = 0; k < blockCount; ++k) {
        const int32_t longer = limits.maxLen - k * limits.lenStep;
        const int32_t shorter = limits.maxLen - (k + 1) * limits.lenStep;
        if (longer > n && shorter < n) return longer;
    }
    return n;
}

float FirDcGain(int32_t sum, int32_t shift) {
    // The exponent is clamped only so that an absurd typed shift cannot overflow it; the gain is
    // an infinity or 0 long before that.
    const int exponent = static_cast<int>(std::clamp<int64_t>(int64_t{shift} - 21, -4000, 4000));
    const double gain = std::ldexp(static_cast<double>(sum), exponent);
    if (gain > FLT_MAX) return HUGE_VALF;
    if (gain < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(gain);
}

int32_t AutomaticFirShift(int32_t sum, float& gainOut) {
    // Compared as unsigned 64-bit numbers: a negative sum is larger than every power of two.
    const uint64_t s = static_cast<uint64_t>(static_cast<int64_t>(sum));
    int32_t i = 0;
    while (i <= 23 && (uint64_t{1} << i) < s)
        ++i;
    const int32_t a = std::max(21 - i, 0);
    const int32_t b = std::max(22 - i, 0);
    const float ga = FirDcGain(sum, a);
    const float gb = FirDcGain(sum, b);
    const int32_t shift = gb - 1.0f > 1.0f - ga ? a : b;
    gainOut = FirDcGain(sum, shift);
    return shift;
}

FirShiftChoice ChooseFirShift(int32_t sum, const PfirShiftControls& controls) {
    FirShiftChoice choice;
    choice.shift = AutomaticFirShift(sum, choice.gain);
    if (!controls.chirp) return choice;
    if (!controls.manualShift) {
        choice.ok = false;
        return choice;
    }
    choice.shift = *controls.manualShift;
    choice.gain = FirDcGain(sum, choice.shift);
    return choice;
}

PfirSetupResult SetupPfir(ChannelFilter& filter, int n, int32_t mode, int32_t cicDec,
                          int32_t firDec, const PfirShiftControls& controls) {
    const int count = std::clamp(n, 0, kMaxTaps);
    const auto tap = [&](int i) { return filter.FileTaps[static_cast<size_t>(i)]; };

    // 1. Symmetry, largest tap and tap sum of the file taps.
    PfirFilterSummary& s = filter.summary;
    bool symmetric = true;
    int16_t maxTap = -32767;
    int32_t tapSum = 0;
    const auto take = [&](int16_t v) {
        if (v > maxTap) maxTap = v;
        tapSum += v;
    };
    const bool even = count % 2 == 0;
    const int half = even ? count / 2 : (count - 1) / 2;
    for (int i = 0; i < half; ++i) {
        if (tap(i) != tap(count - 1 - i)) symmetric = false;
        take(tap(i));
        take(tap(count - 1 - i));
    }
    if (!even) take(tap(half));
    s.symmetric = symmetric ? 1 : 0;
    s.evenLength = even ? 1 : 0;
    s.maxTap = maxTap;
    s.tapSum = tapSum;
    s.symmetryCode = !symmetric ? 0 : (even ? 2 : 1);

    // 2, 3. What the channel can run.
    const PfirCapacity capacity = ComputePfirCapacity(mode, cicDec, firDec);
    const PfirLengthLimits limits = ComputePfirLengthLimits(capacity, symmetric, count);
    filter.maxLen = limits.maxLen;
    filter.lenStep = limits.lenStep;

    // 4. Truncate around the centre, take as is, or pad with zeros on both sides.
    filter.PfirTaps.fill(0);
    int32_t used;
    if (count > limits.maxLen) {
        filter.colour = FitColour::Red;
        used = limits.maxLen;
        const int first = (count - limits.maxLen) / 2;
        for (int l = 0; l < used; ++l)
            filter.PfirTaps[static_cast<size_t>(l)] = tap(first + l);
    } else if (count == limits.maxLen) {
        filter.colour = FitColour::ButtonFace;
        used = count;
        for (int i = 0; i < count; ++i)
            filter.PfirTaps[static_cast<size_t>(i)] = tap(i);
    } else {
        filter.colour = FitColour::Yellow;
        used = PaddedLength(limits, capacity.blockCount, count);
        const int first = (used - count) / 2;
        for (int i = 0; i < count; ++i)
            filter.PfirTaps[static_cast<size_t>(first + i)] = tap(i);
    }
    s.usedLength = static_cast<uint16_t>(used);

    // 5. Coefficients per row of the 16-row coefficient memory.
    if (!symmetric)
        s.passCount = static_cast<uint16_t>(used / 16);
    else if (even)
        s.passCount = static_cast<uint16_t>(used / 32);
    else
        s.passCount = static_cast<uint16_t>((used + 1) / 32);

    // 6. DC gain after the output shift.
    const FirShiftChoice choice = ChooseFirShift(tapSum, controls);
    if (!choice.ok) return {false};
    s.dcGain = choice.gain;
    filter.shift = choice.shift;
    return {};
}

PfirSetupResult SetupPfir(ChannelFilter& filter, const DdcSettings& settings, int channel,
                          const PfirShiftControls& controls) {
    if (!ValidChannel(channel)) return {}; // no such channel: nothing to fit
    const auto c = static_cast<size_t>(channel);
    return SetupPfir(filter, filter.FileTapCount, settings.ModeOfInput, settings.CicDec[c],
                     settings.FirDec[c], controls);
}

ChannelLoadResult LoadAndSetupChannel(ChannelFilter& filter, const std::filesystem::path& path,
                                      const DdcSettings& settings, int channel,
                                      const PfirShiftControls& controls) {
    ChannelLoadResult result;
    result.load = LoadChannelTaps(filter, path);
    if (!result.load.ok()) return result;
    // The count is stored even when the shift field stops the setup, so the taps and their
    // count never disagree.
    filter.FileTapCount = static_cast<uint16_t>(result.load.count);
    result.setup = SetupPfir(filter, settings, channel, controls);
    return result;
}

} // namespace gc
