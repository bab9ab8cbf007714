// The channel planner: from the output rate and the band an engineer needs to the chip's own
// terms. For a total decimation N it lists every input mode the module offers and every split
// N = CicDec x FirDec that the mode allows, designs each split's PFIR with the designer, and
// measures the whole channel (CIC x PFIR at the input rate, relative to DC) over the whole band
// up to half the clock, where the CIC's images of the PFIR's passband and the PFIR's own
// repetitions at multiples of its input rate lie. The plans that meet come first, those with
// the fewest PFIR blocks (rows of the length table) first, then the most attenuation, then
// the least ripple; those that miss follow.
#pragma once

#include "filters/PfirDesigner.h"
#include "settings/DdcSettings.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace gc {

struct PlanRequirement {
    int32_t totalDecimation = 0; // N; 0: SystemClock / outputRateHz
    double outputRateHz = 0.0;
    double PassbandHz = 0.0;
    double StopbandHz = 0.0;
    double PassbandRippleDb = 0.1;
    double StopbandAttenuationDb = 80.0;
    int32_t mode = -1; // one input mode, or -1 for every mode the module offers
    bool cicCompensation = true;
    // Asked between and inside the designs; once it answers true the list ends with an error
    // and no plans. For a worker whose result nobody waits for any more.
    std::function<bool()> stopped = nullptr;
};

// A split of the total decimation that the main window and "Записать" accept.
struct PlanSplit {
    int32_t mode = ModeFullRate;
    int32_t cicDec = 2;
    int32_t firDec = 1;
};

// The whole channel's figures, relative to its gain at DC.
struct ChannelFigures {
    double passbandRippleDb = 0.0;      // spread over 0 .. passband edge
    double stopbandAttenuationDb = 0.0; // least attenuation from the stopband edge to Fs/2
    // Least attenuation over the input frequencies above half the output rate that fold onto
    // the passband; +inf when none lies below half the clock.
    double aliasRejectionDb = 0.0;
};

struct ChannelPlan {
    PlanSplit split;
    bool designed = false;   // a PFIR was designed (see `problem` otherwise)
    std::string problem;     // why the split allows no design
    PfirDesignResult design; // the designer's answer for the split (taps, length)
    int32_t blocks = 0;      // rows of the length table the design takes
    ChannelFigures figures;  // of the quantised taps on the whole channel
    bool meets = false;
    double rippleOverDb = 0.0;       // how far the ripple exceeds the requirement (0: within)
    double attenuationShortDb = 0.0; // how far the attenuation falls short (0: within)
};

struct PlanList {
    std::string error; // the requirement is unusable; no plans then
    int32_t totalDecimation = 0;
    std::vector<ChannelPlan> plans; // best first
    bool anyMeets() const { return !plans.empty() && plans.front().meets; }
};

// The mode's name in one word, as the plan lines print it and --mode takes it.
const char* PlanModeName(int32_t mode);
// A mode from its name: the one-word name, the main window's name, or its number, in any case
// and with or without spaces, hyphens or underscores; -1 when none matches.
int32_t ParsePlanMode(const std::string& text);

// N from the requirement, or an error: an output rate must divide the clock.
int32_t PlanTotalDecimation(int32_t systemClock, const PlanRequirement& req, std::string& error);

// Every split of `total` that the offered modes (or the one asked for) allow, in mode order and
// then by rising CicDec: CicDec from the mode's minimum in its steps up to 1024, FirDec 1..8,
// and the total at least the mode's minimum for the module.
std::vector<PlanSplit> ValidSplits(int moduleType, int32_t total, int32_t onlyMode = -1);

// The whole channel's figures of taps at CicDec `cicDec` and PFIR decimation `firDec`.
ChannelFigures MeasureWholeChannel(std::span<const double> taps, int32_t systemClock,
                                   int32_t cicDec, int32_t firDec, double passHz, double stopHz);

// The most attenuation any PFIR could give at the CIC's images of the passband while keeping
// the passband ripple: an image at 2k x Fs/(2R) +- u of passband frequency u passes the CIC's
// gain there over its gain at u, whatever the PFIR.
double CicImageLimitDb(int32_t cicDec, double passFraction, double stopFraction, double rippleDb);

// The plans for the channel (its clock from `settings`), ranked.
PlanList PlanChannel(const DdcSettings& settings, int moduleType, int channel,
                     const PlanRequirement& req);

// The coefficient file a plan is saved under, e.g. "plan_fullrate_r16_d4_63.taps".
std::string PlanFileName(const ChannelPlan& plan);
// "mode=FullRate cic=16 fir=4 taps=63 symmetric=1 ripple_db=... atten_db=... alias_db=...
// meets=yes", followed for a plan that misses by what it misses.
std::string FormatPlanLine(const ChannelPlan& plan);

} // namespace gc
