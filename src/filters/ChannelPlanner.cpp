#include "filters/ChannelPlanner.h"

#include "filters/PfirSetup.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <thread>
#include <utility>

namespace gc {

namespace {

constexpr std::array<const char*, 3> kPlanModeNames{"FullRate", "SplitIQ", "DoubleRate"};

// The designer's own margin: a figure on the line counts as met only a hair inside it.
constexpr double kMeetMarginDb = 1e-7;

// Longer designs tried for a split whose shortest design meets in the PFIR's band but misses
// at the images: they end after this many in a row that gain less than kLongerGainDb.
constexpr int kLongerStalls = 2;
constexpr double kLongerGainDb = 0.1;

std::string Folded(const std::string& text) {
    std::string s;
    for (const char ch : text)
        if (ch != ' ' && ch != '-' && ch != '_')
            s += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Half the PFIR's input rate, SystemClock / cicDec / 2: fraction 1 of ChannelGains.
double BandHz(int32_t systemClock, int32_t cicDec) {
    return static_cast<double>(systemClock) / cicDec / 2.0;
}

double Db(double gain, double dc) {
    return -20.0 * std::log10(gain / dc);
}

bool FiguresMeet(const ChannelFigures& f, const PlanRequirement& req) {
    return f.passbandRippleDb <= req.PassbandRippleDb - kMeetMarginDb &&
           f.stopbandAttenuationDb >= req.StopbandAttenuationDb + kMeetMarginDb;
}

ChannelFigures FiguresOf(const PfirDesignResult& d, int32_t systemClock, const PlanSplit& split,
                         const PlanRequirement& req) {
    const std::vector<double> taps(d.taps.begin(), d.taps.end());
    return MeasureWholeChannel(taps, systemClock, split.cicDec, split.firDec, req.PassbandHz,
                               req.StopbandHz);
}

ChannelPlan PlanOneSplit(const DdcSettings& base, int channel, const PlanSplit& split,
                         const PlanRequirement& req) {
    ChannelPlan plan;
    plan.split = split;
    DdcSettings s = base;
    s.ModeOfInput = split.mode;
    s.CicDec.fill(split.cicDec);
    s.FirDec.fill(split.firDec);
    PfirDesignGoal goal;
    goal.PassbandHz = req.PassbandHz;
    goal.StopbandHz = req.StopbandHz;
    goal.PassbandRippleDb = req.PassbandRippleDb;
    goal.StopbandAttenuationDb = req.StopbandAttenuationDb;
    goal.cicCompensation = req.cicCompensation;
    goal.quickRefusal = true;
    goal.stopped = req.stopped;
    plan.problem = CheckDesignGoal(s, channel, goal);
    if (!plan.problem.empty()) return plan;
    plan.design = DesignPfir(s, channel, goal);
    const PfirDesignStatus status = plan.design.status;
    if ((status != PfirDesignStatus::Met && status != PfirDesignStatus::Missed) ||
        plan.design.taps.empty()) {
        plan.problem = plan.design.message;
        return plan;
    }
    plan.designed = true;
    plan.figures = FiguresOf(plan.design, s.SystemClock, split, req);
    plan.meets = FiguresMeet(plan.figures, req);

    // The shortest design meets in the PFIR's band but the whole channel misses beyond it: a
    // longer filter, with a steeper transition, may keep its image down, unless the CIC's
    // images of the passband alone already stand in the way.
    const double band = BandHz(s.SystemClock, split.cicDec);
    if (!plan.meets && plan.design.ok() &&
        plan.figures.passbandRippleDb <= req.PassbandRippleDb - kMeetMarginDb &&
        CicImageLimitDb(split.cicDec, req.PassbandHz / band, req.StopbandHz / band,
                        req.PassbandRippleDb) >= req.StopbandAttenuationDb) {
        const std::vector<int> lengths = DesignableLengths(split.mode, split.cicDec, split.firDec);
        int stalls = 0;
        for (const int length : lengths) {
            if (length <= plan.design.length) continue;
            goal.taps = length;
            PfirDesignResult d = DesignPfir(s, channel, goal);
            if (!d.ok()) break;
            const ChannelFigures f = FiguresOf(d, s.SystemClock, split, req);
            const bool gained =
                f.stopbandAttenuationDb > plan.figures.stopbandAttenuationDb + kLongerGainDb;
            if (FiguresMeet(f, req) || gained) {
                plan.design = std::move(d);
                plan.figures = f;
                plan.meets = FiguresMeet(f, req);
            }
            if (plan.meets) break;
            stalls = gained ? 0 : stalls + 1;
            if (stalls == kLongerStalls) break;
        }
    }
    const int32_t rowLength =
        2 * ComputePfirCapacity(split.mode, split.cicDec, split.firDec).tapUnit;
    plan.blocks = (plan.design.length + rowLength - 1) / rowLength;
    plan.rippleOverDb = std::max(plan.figures.passbandRippleDb - req.PassbandRippleDb, 0.0);
    plan.attenuationShortDb =
        std::max(req.StopbandAttenuationDb - plan.figures.stopbandAttenuationDb, 0.0);
    return plan;
}

int MissedFigures(const ChannelPlan& p, const PlanRequirement& req) {
    return (p.figures.passbandRippleDb <= req.PassbandRippleDb - kMeetMarginDb ? 0 : 1) +
           (p.figures.stopbandAttenuationDb >= req.StopbandAttenuationDb + kMeetMarginDb ? 0 : 1);
}

} // namespace

const char* PlanModeName(int32_t mode) {
    return mode >= 0 && mode < 3 ? kPlanModeNames[static_cast<size_t>(mode)] : "?";
}

int32_t ParsePlanMode(const std::string& text) {
    const std::string t = Folded(text);
    for (int32_t m = 0; m < 3; ++m) {
        const auto i = static_cast<size_t>(m);
        if (t == Folded(kPlanModeNames[i]) || t == Folded(kModeNames[i]) || t == std::to_string(m))
            return m;
    }
    // The short forms an engineer types.
    if (t == "full") return ModeFullRate;
    if (t == "split") return ModeSplitIQ;
    if (t == "double") return ModeDoubleRate;
    return -1;
}

int32_t PlanTotalDecimation(int32_t systemClock, const PlanRequirement& req, std::string& error) {
    error.clear();
    if (systemClock <= 0) {
        error = "the chip clock is not above 0";
        return 0;
    }
    if (req.totalDecimation != 0) {
        if (req.totalDecimation < 1) error = "the total decimation must be at least 1";
        return req.totalDecimation;
    }
    const double rate = req.outputRateHz;
    char text[200];
    if (!std::isfinite(rate) || !(rate > 0.0) || rate > systemClock) {
        std::snprintf(text, sizeof text,
                      "the output rate must lie above 0 and at most the clock, %d Hz", systemClock);
        error = text;
        return 0;
    }
    const double n = std::round(systemClock / rate);
    // The rate as typed may carry a few digits of a clock / N that is no whole number of Hz.
    if (std::abs(n * rate - systemClock) > 1e-9 * systemClock) {
        std::snprintf(text, sizeof text,
                      "the output rate %.10g Hz does not divide the clock %d Hz (the nearest "
                      "rates are %.10g Hz and %.10g Hz)",
                      rate, systemClock, systemClock / std::ceil(systemClock / rate),
                      systemClock / std::floor(systemClock / rate));
        error = text;
        return 0;
    }
    return static_cast<int32_t>(n);
}

std::vector<PlanSplit> ValidSplits(int moduleType, int32_t total, int32_t onlyMode) {
    std::vector<PlanSplit> splits;
    const ModuleInfo& module = ModuleOf(moduleType);
    for (int32_t mode = 0; mode < module.modeCount; ++mode) {
        const auto m = static_cast<size_t>(mode);
        if (onlyMode >= 0 && mode != onlyMode) continue;
        if (total < module.minTotalDec[m]) continue;
        // Rising CicDec is falling FirDec.
        for (int32_t fir = 8; fir >= 1; --fir) {
            if (total % fir != 0) continue;
            const int32_t cic = total / fir;
            if (cic < kCicDecMinOfMode[m] || cic > DdcSettings::CicDecMax ||
                cic % kCicDecStepOfMode[m] != 0)
                continue;
            splits.push_back({mode, cic, fir});
        }
    }
    return splits;
}

ChannelFigures MeasureWholeChannel(std::span<const double> taps, int32_t systemClock,
                                   int32_t cicDec, int32_t firDec, double passHz, double stopHz) {
    ChannelFigures f;
    const int32_t r = std::max(cicDec, 1);
    const int32_t d = std::max(firDec, 1);
    const double band = BandHz(systemClock, r);
    // The passband lies in the PFIR's band, where the designer measures it.
    DdcSettings s;
    s.SystemClock = systemClock;
    s.CicDec.fill(r);
    PfirDesignGoal goal;
    goal.PassbandHz = passHz;
    goal.StopbandHz = stopHz;
    f.passbandRippleDb = MeasureDesign(taps, s, 0, goal).passbandRippleDb;

    const double zero = 0.0;
    const double dc = ChannelGains(taps, r, std::span<const double>(&zero, 1)).front();
    const FractionInterval stopband{stopHz / band, static_cast<double>(r)};
    f.stopbandAttenuationDb = Db(PeakChannelGain(taps, r, std::span(&stopband, 1)), dc);

    // Half the output rate is fraction 1/D; the output rate folds every 2/D onto DC, so the
    // passband's aliases are 2k/D +- the passband edge.
    const double pass = passHz / band;
    std::vector<FractionInterval> aliases;
    for (int32_t k = 1; 2.0 * k / d - pass <= r; ++k) {
        const double centre = 2.0 * k / d;
        const FractionInterval iv{std::max(centre - pass, 1.0 / d),
                                  std::min(centre + pass, 1.0 * r)};
        if (iv.low <= iv.high) aliases.push_back(iv);
    }
    f.aliasRejectionDb = aliases.empty() ? HUGE_VAL : Db(PeakChannelGain(taps, r, aliases), dc);
    return f;
}

double CicImageLimitDb(int32_t cicDec, double passFraction, double stopFraction, double rippleDb) {
    const int32_t r = std::max(cicDec, 1);
    // A passband gain at u of at least the DC gain less the ripple puts the image at 2k +- u at
    // least CIC(2k +- u) / CIC(u) of it; the ratio grows with u, so u is as large as the
    // passband and the stopband allow.
    double worst = 0.0;
    const auto consider = [&](double image, double u) {
        if (u < 0.0 || image < stopFraction || image > r) return;
        worst = std::max(worst, CicResponseAt(r, image) / CicResponseAt(r, u));
    };
    for (int32_t k = 1; 2.0 * k - passFraction <= r; ++k) {
        const double centre = 2.0 * k;
        consider(centre - std::min(passFraction, centre - stopFraction),
                 std::min(passFraction, centre - stopFraction));
        consider(centre + std::min(passFraction, r - centre), std::min(passFraction, r - centre));
    }
    return worst > 0.0 ? rippleDb - 20.0 * std::log10(worst) : HUGE_VAL;
}

PlanList PlanChannel(const DdcSettings& settings, int moduleType, int channel,
                     const PlanRequirement& req) {
    PlanList list;
    if (channel < 0 || channel >= kChannels) {
        list.error = "no channel " + std::to_string(channel);
        return list;
    }
    list.totalDecimation = PlanTotalDecimation(settings.SystemClock, req, list.error);
    if (!list.error.empty()) return list;
    const ModuleInfo& module = ModuleOf(moduleType);
    if (req.mode >= module.modeCount || req.mode < -1) {
        list.error = std::string("the ") + module.name + " module does not offer that mode";
        return list;
    }
    if (!std::isfinite(req.PassbandHz) || !(req.PassbandHz > 0.0) ||
        !std::isfinite(req.StopbandHz) || !(req.StopbandHz > req.PassbandHz)) {
        list.error = "the stopband edge must lie above the passband edge, which lies above 0 Hz";
        return list;
    }
    if (!(req.StopbandHz < settings.SystemClock / 2.0)) {
        list.error = "the stopband edge must lie below half the clock";
        return list;
    }
    if (!std::isfinite(req.PassbandRippleDb) || !(req.PassbandRippleDb > 0.0) ||
        !std::isfinite(req.StopbandAttenuationDb) || !(req.StopbandAttenuationDb > 0.0)) {
        list.error = "the passband ripple and the stopband attenuation must be above 0 dB";
        return list;
    }
    // A split's design and figures depend on its decimations and the lengths its mode lets the
    // PFIR run, not on the mode itself: modes that give a split the same lengths share them.
    const std::vector<PlanSplit> splits = ValidSplits(moduleType, list.totalDecimation, req.mode);
    std::map<std::pair<std::pair<int32_t, int32_t>, std::vector<int>>, size_t> designOf;
    std::vector<size_t> design(splits.size()); // index into `unique` for each split
    std::vector<size_t> unique;                // the splits that are designed
    std::vector<int> longest;                  // the longest length of each of them
    for (size_t i = 0; i < splits.size(); ++i) {
        const PlanSplit& s = splits[i];
        auto key = std::make_pair(std::make_pair(s.cicDec, s.firDec),
                                  DesignableLengths(s.mode, s.cicDec, s.firDec));
        const int last = key.second.empty() ? 0 : key.second.back();
        const auto [at, added] = designOf.emplace(std::move(key), unique.size());
        if (added) {
            unique.push_back(i);
            longest.push_back(last);
        }
        design[i] = at->second;
    }
    // The designs are independent of each other: they share the cores, the longest filters
    // (the slowest designs) first, so that no core is left with a long one at the end.
    std::vector<size_t> order(unique.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&longest](size_t a, size_t b) { return longest[a] > longest[b]; });
    std::vector<ChannelPlan> designed(unique.size());
    std::atomic<size_t> next{0};
    const auto stopped = [&req] { return req.stopped && req.stopped(); };
    const auto work = [&] {
        for (size_t n = next++; n < order.size() && !stopped(); n = next++)
            designed[order[n]] = PlanOneSplit(settings, channel, splits[unique[order[n]]], req);
    };
    const size_t workers =
        std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), unique.size());
    std::vector<std::thread> helpers;
    for (size_t w = 1; w < workers; ++w)
        helpers.emplace_back(work);
    work();
    for (std::thread& h : helpers)
        h.join();
    if (stopped()) {
        list.error = "the plan list was cancelled";
        return list;
    }
    for (size_t i = 0; i < splits.size(); ++i) {
        ChannelPlan plan = designed[design[i]];
        plan.split = splits[i];
        list.plans.push_back(std::move(plan));
    }

    const auto better = [&req](const ChannelPlan& a, const ChannelPlan& b) {
        if (a.meets != b.meets) return a.meets;
        if (a.designed != b.designed) return a.designed;
        if (a.meets) {
            if (a.blocks != b.blocks) return a.blocks < b.blocks;
        } else if (a.designed) {
            const int ma = MissedFigures(a, req), mb = MissedFigures(b, req);
            if (ma != mb) return ma < mb;
        }
        if (a.designed) {
            if (a.figures.stopbandAttenuationDb != b.figures.stopbandAttenuationDb)
                return a.figures.stopbandAttenuationDb > b.figures.stopbandAttenuationDb;
            if (a.figures.passbandRippleDb != b.figures.passbandRippleDb)
                return a.figures.passbandRippleDb < b.figures.passbandRippleDb;
        }
        if (a.split.mode != b.split.mode) return a.split.mode < b.split.mode;
        return a.split.cicDec < b.split.cicDec;
    };
    std::stable_sort(list.plans.begin(), list.plans.end(), better);
    return list;
}

std::string PlanFileName(const ChannelPlan& plan) {
    std::string mode = Folded(PlanModeName(plan.split.mode));
    return "plan_" + mode + "_r" + std::to_string(plan.split.cicDec) + "_d" +
           std::to_string(plan.split.firDec) + "_" + std::to_string(plan.design.length) + ".taps";
}

std::string FormatPlanLine(const ChannelPlan& plan) {
    char text[400];
    const ChannelFigures& f = plan.figures;
    if (!plan.designed) {
        std::snprintf(text, sizeof text,
                      "mode=%s cic=%d fir=%d taps=0 symmetric=0 ripple_db=nan atten_db=nan "
                      "alias_db=nan meets=no miss=no_design (%s)",
                      PlanModeName(plan.split.mode), plan.split.cicDec, plan.split.firDec,
                      plan.problem.c_str());
        return text;
    }
    std::snprintf(text, sizeof text,
                  "mode=%s cic=%d fir=%d taps=%d symmetric=%d ripple_db=%.4f atten_db=%.4f "
                  "alias_db=%.4f meets=%s",
                  PlanModeName(plan.split.mode), plan.split.cicDec, plan.split.firDec,
                  plan.design.length, plan.design.symmetric ? 1 : 0, f.passbandRippleDb,
                  f.stopbandAttenuationDb, f.aliasRejectionDb, plan.meets ? "yes" : "no");
    std::string line = text;
    if (plan.meets) return line;
    std::string miss;
    if (plan.rippleOverDb > 0.0 || !(f.passbandRippleDb < HUGE_VAL)) {
        std::snprintf(text, sizeof text, "ripple_db:+%.4f", plan.rippleOverDb);
        miss += text;
    }
    if (plan.attenuationShortDb > 0.0 || !(f.stopbandAttenuationDb > -HUGE_VAL)) {
        std::snprintf(text, sizeof text, "%satten_db:-%.4f", miss.empty() ? "" : ",",
                      plan.attenuationShortDb);
        miss += text;
    }
    // Within both figures, yet not past the hair the designer keeps to spare.
    if (miss.empty()) miss = "margin";
    return line + " miss=" + miss;
}

} // namespace gc
