// Choosing 16-bit taps: never worse than plain rounding of the same design on the chooser's
// own grid, exactly symmetric, in range; and through the designer, on channels whose CIC is 1
// and designs whose stopband rounding limits, several dB better than the plain rounding of
// the same minimax design, measured here directly (a sum of cosines on a dense grid), not by
// the designer's own figures.
#include "filters/TapChoice.h"

#include "filters/PfirDesigner.h"
#include "filters/RemezExchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// A low-pass requirement on a grid of fractions of half the rate, and its minimax design
// scaled to a largest tap of 32767.
struct LowPass {
    int length;
    double pass, stop; // fractions of half the rate
    double passWeight, stopWeight;
};

gc::TapChoiceGrid GridOf(const LowPass& c, int perTap) {
    gc::TapChoiceGrid g;
    const int points = perTap * c.length;
    for (int i = 0; i <= points; ++i) {
        const double v = static_cast<double>(i) / points;
        if (v <= c.pass || v >= c.stop) {
            g.fraction.push_back(v);
            g.desired.push_back(v <= c.pass ? 1.0 : 0.0);
            g.weight.push_back(v <= c.pass ? c.passWeight : c.stopWeight);
        }
    }
    return g;
}

std::vector<double> IdealOf(const LowPass& c) {
    gc::RemezProblem p;
    p.length = c.length;
    p.bands = {{0.0, c.pass}, {c.stop, 1.0}};
    p.response = [&c](double v, double& d, double& w) {
        const bool pass = v < 0.5 * (c.pass + c.stop);
        d = pass ? 1.0 : 0.0;
        w = pass ? c.passWeight : c.stopWeight;
    };
    std::vector<double> h = gc::RemezExchange(p).taps;
    double largest = 0.0;
    for (const double t : h)
        largest = std::max(largest, std::abs(t));
    for (double& t : h)
        t *= 32767.0 / largest;
    return h;
}

TEST(TapChoice, NeverWorseThanPlainRoundingAndSymmetric) {
    const LowPass cases[] = {
        {63, 0.2, 0.3, 1.0, 100.0},
        {64, 0.2, 0.3, 1.0, 100.0},
        {255, 0.2, 0.23, 1.0, 1000.0},
        {256, 0.1, 0.14, 1.0, 3000.0},
    };
    for (const LowPass& c : cases) {
        SCOPED_TRACE(c.length);
        const std::vector<double> ideal = IdealOf(c);
        ASSERT_EQ(ideal.size(), static_cast<size_t>(c.length));
        const gc::TapChoiceGrid grid = GridOf(c, 8);
        const gc::TapChoice t = gc::ChooseTaps(ideal, grid);
        ASSERT_EQ(t.taps.size(), ideal.size());
        EXPECT_TRUE(std::equal(t.taps.begin(), t.taps.end(), t.taps.rbegin()));
        for (const int16_t q : t.taps)
            EXPECT_LE(std::abs(static_cast<int>(q)), 32767);
        EXPECT_LE(t.error, t.roundedError);
        // The long ones are rounding-bound: the descent finds something better.
        if (c.length > 200) {
            EXPECT_LT(t.error, 0.9 * t.roundedError);
        }
    }
}

TEST(TapChoice, NothingToChooseFrom) {
    const gc::TapChoiceGrid grid{{0.0, 1.0}, {1.0, 0.0}, {1.0, 1.0}};
    EXPECT_TRUE(gc::ChooseTaps({}, grid).taps.empty());
    const std::vector<double> zero(9, 0.0);
    EXPECT_TRUE(gc::ChooseTaps(zero, grid).taps.empty());
}

// The channel's own figures of taps with a CIC of 1: passband spread and stopband attenuation
// relative to DC, on 64 points per tap (the peaks between them lie within a few hundredths of
// a dB).
struct Figures {
    double ripple, atten;
};
template <class T> Figures Direct(const std::vector<T>& taps, double pass, double stop) {
    const int points = 64 * static_cast<int>(taps.size());
    double dc = 0.0;
    for (const T t : taps)
        dc += static_cast<double>(t);
    double hi = -HUGE_VAL, lo = HUGE_VAL, stopHi = 0.0;
    for (int i = 0; i <= points; ++i) {
        double v = static_cast<double>(i) / points;
        const bool inPass = v <= pass, inStop = v >= stop;
        if (!inPass && !inStop) continue;
        double re = 0.0, im = 0.0;
        for (size_t j = 0; j < taps.size(); ++j) {
            re += static_cast<double>(taps[j]) *
                  std::cos(std::numbers::pi * v * static_cast<double>(j));
            im += static_cast<double>(taps[j]) *
                  std::sin(std::numbers::pi * v * static_cast<double>(j));
        }
        const double g = std::hypot(re, im) / std::abs(dc);
        if (inPass) {
            hi = std::max(hi, g);
            lo = std::min(lo, g);
        } else {
            stopHi = std::max(stopHi, g);
        }
    }
    return {20.0 * std::log10(hi / lo), -20.0 * std::log10(stopHi)};
}

struct DesignedCase {
    int32_t firDec; // SplitIQ, CicDec 1: 2 -> 63/64 taps, 4 -> 127/128, 8 -> 255/256, 16 -> 511/512
    int taps;
    double passHz, stopHz, rippleDb, attenDb;
};

// Requirements met with room by the unrounded design, where 16-bit rounding sets the stopband
// (the ideal designs reach 110 to 170 dB, their plain roundings 85 to 100 dB).
const DesignedCase kRoundingBound[] = {
    {4, 127, 10e6, 14e6, 0.1, 80},  {4, 128, 10e6, 14e6, 0.1, 80},
    {8, 255, 10e6, 12e6, 0.1, 80},  {8, 256, 20e6, 22e6, 0.1, 80},
    {8, 255, 5e6, 8e6, 0.05, 85},   {16, 511, 10e6, 11.5e6, 0.1, 80},
    {16, 512, 20e6, 21e6, 0.1, 80}, {16, 511, 30e6, 32e6, 0.02, 80},
    {4, 127, 20e6, 27e6, 0.1, 80},  {8, 256, 12e6, 16e6, 0.1, 90},
};

TEST(TapChoice, TheDesignerGainsWhereRoundingLimitsTheStopband) {
    std::vector<double> gains;
    for (const DesignedCase& c : kRoundingBound) {
        SCOPED_TRACE(c.taps);
        gc::DdcSettings s;
        s.SystemClock = 100000000;
        s.ModeOfInput = gc::ModeSplitIQ;
        s.CicDec = {1, 1, 1, 1};
        s.FirDec = {c.firDec, c.firDec, c.firDec, c.firDec};
        gc::PfirDesignGoal goal;
        goal.PassbandHz = c.passHz;
        goal.StopbandHz = c.stopHz;
        goal.PassbandRippleDb = c.rippleDb;
        goal.StopbandAttenuationDb = c.attenDb;
        goal.taps = c.taps;
        goal.cicCompensation = false;
        const gc::PfirDesignResult r = gc::DesignPfir(s, 0, goal);
        EXPECT_TRUE(r.ok()) << r.message;
        ASSERT_EQ(r.taps.size(), static_cast<size_t>(c.taps));
        const double pass = c.passHz / 50e6, stop = c.stopHz / 50e6;
        // Plain rounding of the same minimax design, largest tap 32767.
        double largest = 0.0;
        for (const double t : r.idealTaps)
            largest = std::max(largest, std::abs(t));
        std::vector<int16_t> plain;
        for (const double t : r.idealTaps)
            plain.push_back(static_cast<int16_t>(std::lround(t * 32767.0 / largest)));
        const Figures ideal = Direct(r.idealTaps, pass, stop);
        const Figures rounded = Direct(plain, pass, stop);
        const Figures chosen = Direct(r.taps, pass, stop);
        std::printf("%3d taps %5.1f-%5.1f MHz: ideal %6.1f dB, rounded %5.1f dB, chosen %5.1f dB "
                    "(%+.1f), ripple %.4f -> %.4f dB\n",
                    c.taps, c.passHz / 1e6, c.stopHz / 1e6, ideal.atten, rounded.atten,
                    chosen.atten, chosen.atten - rounded.atten, rounded.ripple, chosen.ripple);
        EXPECT_GT(ideal.atten, rounded.atten + 10.0); // the case is rounding-bound
        EXPECT_LE(chosen.ripple, c.rippleDb);
        gains.push_back(chosen.atten - rounded.atten);
    }
    for (const double g : gains)
        EXPECT_GT(g, -0.5);
    std::sort(gains.begin(), gains.end());
    const double median = 0.5 * (gains[(gains.size() - 1) / 2] + gains[gains.size() / 2]);
    EXPECT_GE(median, 3.0);
}

} // namespace
