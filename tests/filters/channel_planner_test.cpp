// The channel planner: which splits of a total decimation it offers, what it answers for a few
// requirements worked out by hand, and whether the figures of its plans hold when the whole
// channel is evaluated here directly (a sum of cosines and sines per tap for the PFIR, the
// CIC's ratio of sines, up to half the clock), independently of the planner's own measuring.
#include "filters/ChannelPlanner.h"

#include "filters/PfirSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <tuple>

namespace {

using Split = std::tuple<int32_t, int32_t, int32_t>; // mode, CicDec, FirDec

std::vector<Split> Tuples(const std::vector<gc::PlanSplit>& splits) {
    std::vector<Split> t;
    for (const gc::PlanSplit& s : splits)
        t.emplace_back(s.mode, s.cicDec, s.firDec);
    return t;
}

TEST(ChannelPlannerTest, SplitsFollowTheModesDecimationRules) {
    constexpr int32_t F = gc::ModeFullRate, S = gc::ModeSplitIQ, D = gc::ModeDoubleRate;
    const struct {
        int module;
        int32_t total;
        int32_t mode;
        std::vector<Split> expected;
    } cases[] = {
        // Lorvane, N = 8: Full rate from CicDec 2, SplitIQ from 1, Double rate even only.
        {0,
         8,
         -1,
         {{F, 2, 4},
          {F, 4, 2},
          {F, 8, 1},
          {S, 1, 8},
          {S, 2, 4},
          {S, 4, 2},
          {S, 8, 1},
          {D, 2, 4},
          {D, 4, 2},
          {D, 8, 1}}},
        {0, 8, S, {{S, 1, 8}, {S, 2, 4}, {S, 4, 2}, {S, 8, 1}}},
        // Below the minimum totals of Lorvane (8, 4, 8) only SplitIQ is left.
        {0, 6, -1, {{S, 1, 6}, {S, 2, 3}, {S, 3, 2}, {S, 6, 1}}},
        // Quessil offers no Double rate; its minimum totals are 1.
        {1, 2, -1, {{F, 2, 1}, {S, 1, 2}, {S, 2, 1}}},
        // Dorvik offers Full rate only, from a total of 8.
        {3, 4, -1, {}},
        // Tamprex: an odd total has no even CicDec, so no Double rate.
        {2, 3, -1, {{F, 3, 1}, {S, 1, 3}, {S, 3, 1}}},
        // 1031 is prime and above 1024: no split reaches it.
        {0, 1031, -1, {}},
        // 1024 x 8: the largest total there is.
        {0, 8192, F, {{F, 1024, 8}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tuples(gc::ValidSplits(c.module, c.total, c.mode)), c.expected)
            << "module " << c.module << " N " << c.total;
}

TEST(ChannelPlannerTest, AnOutputRateMustDivideTheClock) {
    const struct {
        double rate;
        int32_t total; // 0: an error
    } cases[] = {
        {12.5e6, 8}, {33333333.333, 3}, // a rate of clock / 3 as typed
        {100e6, 1},  {30e6, 0},         // 100 / 30 is no whole number
        {200e6, 0},                     // above the clock
        {0.0, 0},
    };
    for (const auto& c : cases) {
        gc::PlanRequirement req;
        req.outputRateHz = c.rate;
        std::string error;
        const int32_t n = gc::PlanTotalDecimation(100000000, req, error);
        if (c.total == 0) {
            EXPECT_FALSE(error.empty()) << c.rate;
        } else {
            EXPECT_TRUE(error.empty()) << c.rate << ": " << error;
            EXPECT_EQ(n, c.total) << c.rate;
        }
    }
}

// The channel's gain at f Hz straight from the definitions, relative to nothing.
double DirectGain(const std::vector<int16_t>& taps, double fs, int32_t r, double f) {
    const double pi = std::numbers::pi;
    double c = 0.0, s = 0.0;
    for (size_t j = 0; j < taps.size(); ++j) {
        const double theta = 2.0 * pi * f * r / fs * static_cast<double>(j);
        c += taps[j] * std::cos(theta);
        s += taps[j] * std::sin(theta);
    }
    const double x = pi * f / fs;
    const double cic = f == 0.0 ? 1.0 : std::pow(std::sin(r * x) / (r * std::sin(x)), 5);
    return std::abs(cic) * std::hypot(c, s);
}

// The least attenuation (dB below DC) over [lo, hi] Hz: 64 points per tap per PFIR band, every
// grid peak then followed by golden-section steps.
double DirectAttenuation(const std::vector<int16_t>& taps, double fs, int32_t r, double lo,
                         double hi) {
    const double dc = DirectGain(taps, fs, r, 0.0);
    const auto g = [&](double f) { return DirectGain(taps, fs, r, f); };
    const double h = fs / r / 2.0 / (64.0 * static_cast<double>(taps.size()));
    std::vector<double> f;
    for (double x = lo; x < hi; x += h)
        f.push_back(x);
    f.push_back(hi);
    std::vector<double> v(f.size());
    for (size_t i = 0; i < f.size(); ++i)
        v[i] = g(f[i]);
    double best = *std::max_element(v.begin(), v.end());
    for (size_t i = 0; i < f.size(); ++i) {
        if ((i > 0 && v[i] < v[i - 1]) || (i + 1 < f.size() && v[i] < v[i + 1])) continue;
        double a = f[i == 0 ? 0 : i - 1], b = f[i + 1 < f.size() ? i + 1 : i];
        const double golden = 0.6180339887498949;
        for (int k = 0; k < 50; ++k) {
            const double c = b - golden * (b - a), d = a + golden * (b - a);
            if (g(c) > g(d))
                b = d;
            else
                a = c;
        }
        best = std::max(best, g(0.5 * (a + b)));
    }
    return -20.0 * std::log10(best / dc);
}

gc::PlanRequirement Requirement(double rate, double pass, double stop) {
    gc::PlanRequirement req;
    req.outputRateHz = rate;
    req.PassbandHz = pass;
    req.StopbandHz = stop;
    return req;
}

const gc::ChannelPlan* Find(const gc::PlanList& list, int32_t mode, int32_t cic) {
    for (const gc::ChannelPlan& p : list.plans)
        if (p.split.mode == mode && p.split.cicDec == cic) return &p;
    return nullptr;
}

// Every plan that meets: a valid split, taps the channel runs unchanged, figures as reported
// against the direct evaluation; and the ranking as stated.
void CheckList(const gc::PlanList& list, const gc::PlanRequirement& req, double fs) {
    const std::vector<gc::PlanSplit> valid = gc::ValidSplits(0, list.totalDecimation, req.mode);
    ASSERT_EQ(list.plans.size(), valid.size());
    for (size_t i = 0; i < list.plans.size(); ++i) {
        const gc::ChannelPlan& p = list.plans[i];
        SCOPED_TRACE(gc::FormatPlanLine(p));
        if (i > 0) {
            const gc::ChannelPlan& q = list.plans[i - 1];
            EXPECT_GE(q.meets, p.meets);
            if (q.meets && p.meets) {
                EXPECT_LE(q.blocks, p.blocks);
                if (q.blocks == p.blocks) {
                    EXPECT_GE(q.figures.stopbandAttenuationDb, p.figures.stopbandAttenuationDb);
                }
            }
        }
        if (!p.meets) continue;
        EXPECT_EQ(p.split.cicDec * p.split.firDec, list.totalDecimation);
        gc::ChannelFilter probe;
        std::copy(p.design.taps.begin(), p.design.taps.end(), probe.FileTaps.begin());
        const int n = p.design.length;
        gc::SetupPfir(probe, n, p.split.mode, p.split.cicDec, p.split.firDec, {});
        EXPECT_EQ(probe.summary.usedLength, n);
        for (int j = 0; j < n; ++j)
            ASSERT_EQ(probe.PfirTaps[static_cast<size_t>(j)],
                      p.design.taps[static_cast<size_t>(j)]);
        const int32_t r = p.split.cicDec;
        const double atten = DirectAttenuation(p.design.taps, fs, r, req.StopbandHz, fs / 2.0);
        EXPECT_NEAR(p.figures.stopbandAttenuationDb, atten, 0.01);
        EXPECT_GE(atten, req.StopbandAttenuationDb);
    }
}

// "12.5 MS/s out, flat to 4.5 MHz, 80 dB down beyond 6.25 MHz" at a clock of 100 MHz.
// - FirDec 1 (CicDec 8) puts the stopband edge at the PFIR's Nyquist frequency: no design.
// - CicDec 4 (FirDec 2): the PFIR meets in its own band, but the CIC's first image of the
//   passband, around 25 MHz, passes 20.5 MHz only 62.95 dB below the CIC's gain at 4.5 MHz
//   (hand-checked: (sin(0.82 pi) / (4 sin(0.205 pi)))^5 over (sin(0.18 pi) / (4
//   sin(0.045 pi)))^5), so with 0.1 dB of ripple no PFIR gets it below 63.05 dB.
// - CicDec 2 (FirDec 4) moves the image to 50 MHz +- 4.5 MHz, 85 dB down: it meets, as does
//   SplitIQ's CicDec 1 with FirDec 8, where there is no CIC image at all below 50 MHz.
TEST(ChannelPlannerTest, ASmallerCicWinsThroughTheCicImages) {
    const double fs = 1e8;
    gc::DdcSettings s;
    s.SystemClock = 100000000;
    const gc::PlanRequirement req = Requirement(12.5e6, 4.5e6, 6.25e6);
    const gc::PlanList list = gc::PlanChannel(s, 0, 0, req);
    ASSERT_TRUE(list.error.empty()) << list.error;
    EXPECT_EQ(list.totalDecimation, 8);
    ASSERT_TRUE(list.anyMeets());
    CheckList(list, req, fs);

    const gc::ChannelPlan* r8 = Find(list, gc::ModeFullRate, 8);
    ASSERT_NE(r8, nullptr);
    EXPECT_FALSE(r8->designed);
    EXPECT_FALSE(r8->meets);

    const gc::ChannelPlan* r4 = Find(list, gc::ModeFullRate, 4);
    ASSERT_NE(r4, nullptr);
    EXPECT_TRUE(r4->design.ok()); // meets in the PFIR's band
    EXPECT_FALSE(r4->meets);
    EXPECT_NEAR(gc::CicImageLimitDb(4, 4.5 / 12.5, 6.25 / 12.5, 0.1), 62.95 + 0.1, 0.01);
    EXPECT_LT(r4->figures.stopbandAttenuationDb, 63.05);
    EXPECT_GT(r4->attenuationShortDb, 18.0);

    const gc::ChannelPlan* r2 = Find(list, gc::ModeFullRate, 2);
    ASSERT_NE(r2, nullptr);
    EXPECT_TRUE(r2->meets);
    EXPECT_EQ(r2->blocks, 1);
    // The plans that meet come first; the misses follow, those without a design last.
    EXPECT_TRUE(list.plans.front().meets);
    EXPECT_FALSE(list.plans.back().designed);
}

// With the stopband edge at 5.6 MHz a CicDec 2 channel needs about 200 taps. Full rate and
// Double rate run at most 128 there (CicDec 2 gives the PFIR a single block of 64 x 2), and
// SplitIQ's CicDec 1 at most 256 with FirDec 8, too few for the CIC-free band at 100 MHz;
// SplitIQ's CicDec 2 runs two blocks, up to 256 taps at 50 MHz: the only plan that meets.
TEST(ChannelPlannerTest, ABandOnlySplitIqMeets) {
    gc::DdcSettings s;
    s.SystemClock = 100000000;
    const gc::PlanRequirement req = Requirement(12.5e6, 4.5e6, 5.6e6);
    const gc::PlanList list = gc::PlanChannel(s, 0, 0, req);
    ASSERT_TRUE(list.error.empty()) << list.error;
    CheckList(list, req, 1e8);
    ASSERT_FALSE(list.plans.empty());
    const gc::ChannelPlan& best = list.plans.front();
    EXPECT_TRUE(best.meets);
    EXPECT_EQ(best.split.mode, gc::ModeSplitIQ);
    EXPECT_EQ(best.split.cicDec, 2);
    EXPECT_EQ(best.blocks, 2);
    EXPECT_EQ(std::count_if(list.plans.begin(), list.plans.end(),
                            [](const gc::ChannelPlan& p) { return p.meets; }),
              1);
    // Asked for Full rate alone, nothing meets.
    gc::PlanRequirement full = req;
    full.mode = gc::ModeFullRate;
    EXPECT_FALSE(gc::PlanChannel(s, 0, 0, full).anyMeets());
}

// A stop asked while the designs run ends the list with an error and no plans, long before
// the designs would have ended.
TEST(ChannelPlannerTest, AStopAskedHalfwayEndsTheListWithNoPlans) {
    gc::DdcSettings s;
    s.SystemClock = 100000000;
    gc::PlanRequirement req = Requirement(12.5e6, 4.5e6, 6.25e6);
    std::atomic<int> asked{0};
    req.stopped = [&asked] { return ++asked < 0; }; // only counts
    const gc::PlanList whole = gc::PlanChannel(s, 0, 0, req);
    ASSERT_TRUE(whole.error.empty());
    ASSERT_FALSE(whole.plans.empty());
    const int askedByAll = asked.load();

    asked = 0;
    req.stopped = [&asked] { return ++asked >= 3; };
    const gc::PlanList stopped = gc::PlanChannel(s, 0, 0, req);
    EXPECT_FALSE(stopped.error.empty());
    EXPECT_TRUE(stopped.plans.empty());
    EXPECT_LT(asked.load(), askedByAll / 2);
}

TEST(ChannelPlannerTest, ARateNoSplitReaches) {
    gc::DdcSettings s;
    s.SystemClock = 103100000;
    // 103.1 MHz / 100 kHz = 1031, a prime above 1024.
    const gc::PlanList list = gc::PlanChannel(s, 0, 0, Requirement(1e5, 3e4, 4e4));
    EXPECT_TRUE(list.error.empty());
    EXPECT_EQ(list.totalDecimation, 1031);
    EXPECT_TRUE(list.plans.empty());
    EXPECT_FALSE(list.anyMeets());
    // A rate that does not divide the clock is an error, not an empty list.
    EXPECT_FALSE(gc::PlanChannel(s, 0, 0, Requirement(3e5, 3e4, 4e4)).error.empty());
}

// The alias rejection against the CIC's images evaluated here: the frequencies that fold onto
// the passband at 12.5 MS/s are k x 12.5 MHz +- 4.5 MHz; with CicDec 4 the worst of them is the
// CIC's image around 25 MHz, where the PFIR passes its passband again.
TEST(ChannelPlannerTest, AliasRejectionIsTheWorstFoldedPassbandFrequency) {
    const double fs = 1e8;
    gc::DdcSettings s;
    s.SystemClock = 100000000;
    const gc::PlanRequirement req = Requirement(12.5e6, 4.5e6, 6.25e6);
    for (const int32_t cic : {2, 4}) {
        gc::PlanRequirement one = req;
        one.mode = gc::ModeFullRate;
        const gc::PlanList list = gc::PlanChannel(s, 0, 0, one);
        const gc::ChannelPlan* p = Find(list, gc::ModeFullRate, cic);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->designed);
        double alias = HUGE_VAL;
        for (int k = 1; k * 12.5e6 - 4.5e6 < fs / 2.0; ++k)
            alias = std::min(alias, DirectAttenuation(p->design.taps, fs, cic, k * 12.5e6 - 4.5e6,
                                                      std::min(k * 12.5e6 + 4.5e6, fs / 2.0)));
        EXPECT_NEAR(p->figures.aliasRejectionDb, alias, 0.01) << "CicDec " << cic;
        // The image floor holds whatever the PFIR: the alias at 25 MHz - 4.5 MHz is at most
        // the CIC's ratio there plus the ripple below DC.
        if (cic == 4) {
            EXPECT_LE(p->figures.aliasRejectionDb, gc::CicImageLimitDb(4, 0.36, 0.5, 0.1));
        }
    }
}

TEST(ChannelPlannerTest, PlanLinesAndModeNames) {
    EXPECT_EQ(gc::ParsePlanMode("Full rate"), gc::ModeFullRate);
    EXPECT_EQ(gc::ParsePlanMode("fullrate"), gc::ModeFullRate);
    EXPECT_EQ(gc::ParsePlanMode("SplitIQ"), gc::ModeSplitIQ);
    EXPECT_EQ(gc::ParsePlanMode("double-rate"), gc::ModeDoubleRate);
    EXPECT_EQ(gc::ParsePlanMode("2"), gc::ModeDoubleRate);
    EXPECT_EQ(gc::ParsePlanMode("quad"), -1);

    gc::ChannelPlan p;
    p.split = {gc::ModeSplitIQ, 2, 4};
    p.designed = true;
    p.design.length = 255;
    p.design.symmetric = true;
    p.figures = {0.0316, 83.61449, 84.0};
    p.meets = true;
    EXPECT_EQ(gc::FormatPlanLine(p), "mode=SplitIQ cic=2 fir=4 taps=255 symmetric=1 "
                                     "ripple_db=0.0316 atten_db=83.6145 alias_db=84.0000 "
                                     "meets=yes");
    EXPECT_EQ(gc::PlanFileName(p), "plan_splitiq_r2_d4_255.taps");
    p.meets = false;
    p.attenuationShortDb = 1.5;
    EXPECT_NE(gc::FormatPlanLine(p).find("meets=no miss=atten_db:-1.5000"), std::string::npos);
}

} // namespace
