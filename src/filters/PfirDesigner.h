// The PFIR designer: an equiripple low-pass filter for one channel that meets a band
// requirement on the whole channel (CIC x PFIR) with the shortest length the channel runs
// unchanged, its taps quantised as a coefficient file holds them.
//
// The design is Parks-McClellan (RemezExchange) with the desired response 1/|CIC(f)| over the
// passband (the CIC normalised to 1 at DC) and 0 over the stopband, each band weighted by its
// tolerance and by |CIC(f)|, so that the weighted error is the channel's own error. Without CIC
// compensation the CIC is left out of the design (desired 1 and 0), though the figures are
// still those of the whole channel, droop included. The exchange is checked against its own
// target (an equal weighted error in both bands); where it stops short and its taps miss, the
// same problem is solved by Lawson's reweighted least squares (ReweightedMinimax) and the
// better of the two designs is kept. Where rounding to 16 bits costs a noticeable part of a
// tolerance, the taps are chosen (TapChoice) for the least weighted error rather than rounded,
// and kept when they measure better than the plain rounding. The automatic length starts from
// Herrmann's estimate and closes in on the shortest length that meets by doubling steps and
// halving.
#pragma once

#include "filters/ChannelFilter.h"
#include "filters/ChannelResponse.h"
#include "settings/DdcSettings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace gc {

struct PfirDesignGoal {
    double PassbandHz = 0.0; // passband edge, above 0
    double StopbandHz = 0.0; // stopband edge, above PassbandHz, below SystemClock / CicDec / 2
    double PassbandRippleDb = 0.1;       // largest spread of the channel's passband gain
    double StopbandAttenuationDb = 80.0; // least stopband attenuation relative to DC
    int taps = 0;                        // 0: the shortest length that meets; else exactly this
    bool cicCompensation = true;
    // A requirement that the longest length misses even unrounded, by more than rounding or a
    // finer design could make up, is refused with the figures of that first design, without
    // the finer designs that would only polish the figures of a refusal. For callers that
    // design many channels to compare them (the channel planner).
    bool quickRefusal = false;
    // Asked before each design step of the search; once it answers true the design ends as
    // Cancelled, without taps. For a worker whose result nobody waits for any more.
    std::function<bool()> stopped = nullptr;
};

// Grid density of the figures: at least this many points per tap over 0 .. SystemClock /
// CicDec / 2 (a power of two of them, from one transform), with the two band edges
// themselves added. The grid only finds the extremes; each one near a band's worst
// is then followed to its peak on the exact response, so the figures are those of the
// response itself, not of the grid.
inline constexpr int kDesignPointsPerTap = 32;

struct PfirDesignFigures {
    double passbandRippleDb = 0.0;      // largest - smallest 20 log10 |H/H(0)| over the passband
    double stopbandAttenuationDb = 0.0; // -(largest 20 log10 |H/H(0)|) over the stopband
};

enum class PfirDesignStatus {
    Met,     // the taps meet the requirement
    Missed,  // designed, but no runnable length (or not the given one) meets it
    BadGoal, // the requirement or the channel's settings allow no design
    Failed,  // the equiripple design gave no usable filter at any length tried
    Cancelled, // `stopped` answered true before the design was done
};

struct PfirDesignResult {
    PfirDesignStatus status = PfirDesignStatus::BadGoal;
    std::string message; // why not Met, in one line; empty when Met

    int length = 0;                       // taps designed (0 for BadGoal)
    bool symmetric = true;                // as the PFIR setup sees the quantised taps
    FitColour colour = FitColour::Yellow; // what the channel shows once the file is loaded
    std::vector<int16_t> taps;            // chosen 16-bit taps: largest magnitude 32767, symmetric
    std::vector<double> idealTaps;        // unquantised, on the same scale
    PfirDesignFigures figures;            // of the quantised taps
    PfirDesignFigures idealFigures;       // of the unquantised taps

    bool ok() const { return status == PfirDesignStatus::Met; }
};

// The lengths a designed (mirror-symmetric) filter can have so that the channel runs it
// unchanged: the odd and even symmetric columns of the length table, shortest first.
std::vector<int> DesignableLengths(int32_t mode, int32_t cicDec, int32_t firDec);

// Empty when the requirement fits the channel's settings; otherwise the reason, in one line.
std::string CheckDesignGoal(const DdcSettings& settings, int channel, const PfirDesignGoal& goal);

// Designs the channel's PFIR. The channel's own CicDec, FirDec and the input mode decide the
// band and the lengths; nothing in `settings` changes.
PfirDesignResult DesignPfir(const DdcSettings& settings, int channel, const PfirDesignGoal& goal);

// Writes the quantised taps as a coefficient file, atomically. Result: 1, or -1 when the file
// cannot be written or the design did not meet its requirement (nothing is written then).
int WriteDesignedTaps(const PfirDesignResult& result, const std::filesystem::path& path);

// The figures of any taps on the channel, measured as the designer measures its own.
PfirDesignFigures MeasureDesign(std::span<const double> taps, const DdcSettings& settings,
                                int channel, const PfirDesignGoal& goal);

// The channel's gain |CIC x PFIR| (not normalised) at each fraction v of half the PFIR's input
// rate, SystemClock / CicDec / 2; v runs up to CicDec (half the clock), where the PFIR repeats
// its response every 2 and the CIC its lobes.
std::vector<double> ChannelGains(std::span<const double> taps, int32_t cicDec,
                                 std::span<const double> fractions);

// A closed interval of fractions, as ChannelGains takes them.
struct FractionInterval {
    double low = 0.0;
    double high = 0.0;
};

// The channel's largest gain over the intervals (clipped to 0 .. CicDec), followed to its true
// peak as the designer's figures are; -HUGE_VAL when no interval is left. Stretches whose gain
// cannot come up to the largest found so far (the CIC's envelope there times the taps' sum of
// magnitudes) are skipped, which leaves the result exact.
double PeakChannelGain(std::span<const double> taps, int32_t cicDec,
                       std::span<const FractionInterval> intervals);

// The channel's response with the given taps (quantised or ideal) on `points` points over
// 0 .. SystemClock / CicDec / 2, for drawing a design beside the channel's current filter.
// freqHz of point i is i * SystemClock / CicDec / 2 / (points - 1).
struct DesignResponse {
    std::vector<double> freqHz;
    BandResponse response;
};
DesignResponse DesignedChannelResponse(std::span<const double> taps, const DdcSettings& settings,
                                       int channel, int points);
DesignResponse DesignedChannelResponse(std::span<const int16_t> taps, const DdcSettings& settings,
                                       int channel, int points);

} // namespace gc
