// The Parks-McClellan exchange against published answers: taps of scipy.signal.remez (made by
// remez_reference.py beside this file, grid density 32) and MATLAB's firpm as scipy's own tests
// quote it, the McClellan-Parks-Rabiner bandpass example among them; then the equiripple
// property itself at the long lengths the designer uses, with liquid-dsp's exchange and the
// reweighted least-squares design as independent cross-checks.
#include "filters/RemezExchange.h"

#include "filters/ReweightedMinimax.h"

#include <gtest/gtest.h>
#include <liquid/liquid.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

struct PiecewiseCase {
    const char* name;
    int length;
    std::vector<double> edges; // pairs, fractions of half the rate
    std::vector<double> desired;
    std::vector<double> weight;
    std::vector<double> half; // the first (N + 1) / 2 reference taps
    double tolerance;
};

gc::RemezProblem ProblemOf(const PiecewiseCase& c, int density) {
    gc::RemezProblem p;
    p.length = c.length;
    p.density = density;
    for (size_t b = 0; b + 1 < c.edges.size(); b += 2)
        p.bands.push_back({c.edges[b], c.edges[b + 1]});
    const std::vector<gc::RemezBand> bands = p.bands;
    const std::vector<double> desired = c.desired, weight = c.weight;
    p.response = [bands, desired, weight](double v, double& d, double& w) {
        size_t b = 0;
        while (b + 1 < bands.size() && v > 0.5 * (bands[b].high + bands[b + 1].low))
            ++b;
        d = desired[b];
        w = weight[b];
    };
    return p;
}

const PiecewiseCase kPublished[] = {
    // MATLAB firpm(11, [0 .3 .5 1], [1 1 0 0]), as scipy's test_compare quotes it.
    {"matlab_lowpass_12",
     12,
     {0, 0.3, 0.5, 1},
     {1, 0},
     {1, 1},
     {0.024590270518440, -0.041314581814658, -0.075943803756711, -0.003530911231040,
      0.193140296954975, 0.373400753484939},
     1e-4},
    {"scipy_lowpass_12",
     12,
     {0, 0.3, 0.5, 1},
     {1, 0},
     {1, 1},
     {0.0245381679511698, -0.0413281974119756, -0.0759328129457234, -0.00350045955558256,
      0.193108441949345, 0.373412558431937},
     1e-4},
    {"scipy_highpass_21",
     21,
     {0, 0.8, 0.9, 1},
     {0, 1},
     {1, 1},
     {-0.0389701352556772, 0.0186960155788211, -0.0146225398704311, 0.00287967932651743,
      0.016841047184509, -0.043282716457057, 0.0736367920543543, -0.103926788643325,
      0.129776104867654, -0.147164000137221, 0.153295585346665},
     1e-4},
    // The bandpass example of McClellan, Parks and Rabiner's program (32 taps, weights 10 1 10).
    {"mpr_bandpass_32",
     32,
     {0, 0.2, 0.4, 0.7, 0.85, 1},
     {0, 1, 0},
     {10, 1, 10},
     {-0.00574473442781012, 0.0010073796853413, 0.00754606249475516, -0.0065532828185613,
      0.0139605798308325, 0.00231555257999412, -0.0199212557756777, 0.00716680960691381,
      -0.0397101715138046, 0.0111933299929222, 0.0661556614336077, -0.0104611248757564,
      0.0852564162781442, -0.120185968009566, -0.296779919804605, 0.303996083011896},
     1e-4},
    {"mpr_lowpass_24",
     24,
     {0, 0.16, 0.32, 1},
     {1, 0},
     {1, 1},
     {0.00336226625557713, 0.0149451034673286, 0.0105756647417087, 0.00255309373727752,
      -0.0159096703277618, -0.0340727080676026, -0.0381168015932336, -0.0146426297984509,
      0.0400744417471483, 0.115404772823525, 0.188506920739326, 0.233554178309314},
     1e-4},
    // GNU Radio's remez test shape: 61 taps, the stopband weighted 10.
    {"lowpass_61",
     61,
     {0, 0.2, 0.25, 1},
     {1, 0},
     {1, 10},
     {0.00331389504410404,  -0.00215816972483563, -0.00538441822684753, -0.00938708087765126,
      -0.012405948510974,   -0.0127133246965939,  -0.0093991875266385,  -0.00298412069515741,
      0.00447868496076462,  0.0100489309471952,   0.0111060634067166,   0.00665158999746123,
      -0.00190644997139144, -0.0109881340562203,  -0.0161646178528254,  -0.0141364972260683,
      -0.0045335292059274,  0.00935804999236066,  0.0214705970065632,   0.0253156133752863,
      0.0169976470043763,   -0.00237666645275974, -0.0260639828785174,  -0.0433802167325568,
      -0.0433427223905426,  -0.0190085927225369,  0.0291718101179854,   0.0924316070437098,
      0.15577769220158,     0.202527562680532,    0.219733471401236},
     2e-5},
};

class PublishedTaps : public ::testing::TestWithParam<PiecewiseCase> {};

TEST_P(PublishedTaps, MatchTheReference) {
    const PiecewiseCase& c = GetParam();
    const gc::RemezResult r = gc::RemezExchange(ProblemOf(c, 32));
    ASSERT_EQ(r.taps.size(), static_cast<size_t>(c.length));
    EXPECT_TRUE(r.converged);
    for (size_t i = 0; i < c.half.size(); ++i) {
        EXPECT_NEAR(r.taps[i], c.half[i], c.tolerance) << "tap " << i;
        EXPECT_EQ(r.taps[i], r.taps[r.taps.size() - 1 - i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Remez, PublishedTaps, ::testing::ValuesIn(kPublished),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest weighted error of symmetric taps on a grid much finer than the exchange's.
double WeightedError(const std::vector<double>& taps, const PiecewiseCase& c) {
    const gc::RemezProblem p = ProblemOf(c, 16);
    double worst = 0.0;
    const int points = 64 * c.length;
    for (const gc::RemezBand& b : p.bands)
        for (int i = 0; i <= points; ++i) {
            const double v = b.low + (b.high - b.low) * i / points;
            if (c.length % 2 == 0 && v > 0.999) continue; // the even length's forced zero
            double re = 0.0, im = 0.0;
            for (size_t j = 0; j < taps.size(); ++j) {
                re += taps[j] * std::cos(std::numbers::pi * v * static_cast<double>(j));
                im += taps[j] * std::sin(std::numbers::pi * v * static_cast<double>(j));
            }
            double d = 0.0, w = 0.0;
            p.response(v, d, w);
            worst = std::max(worst, w * std::abs(std::hypot(re, im) - d));
        }
    return worst;
}

// Long filters as the designer asks for them: narrow transitions, both parities, the lengths
// where liquid-dsp's exchange was slow and sometimes lost its footing. The exchange must come
// out equiripple, within a hair of the independent reweighted design's minimax error (a lower
// bound proves it cannot be beaten by more), and no worse than liquid-dsp's.
TEST(RemezExchange, LongFiltersAreEquirippleAndAtTheOptimum) {
    const PiecewiseCase cases[] = {
        {"511", 511, {0, 0.32, 0.3328, 1}, {1, 0}, {1, 300}, {}, 0},
        {"512", 512, {0, 0.32, 0.3328, 1}, {1, 0}, {1, 300}, {}, 0},
        {"255", 255, {0, 0.1, 0.12, 1}, {1, 0}, {1, 1000}, {}, 0},
        {"256", 256, {0, 0.16, 0.184, 1}, {1, 0}, {1, 3000}, {}, 0},
    };
    for (const PiecewiseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const gc::RemezResult r = gc::RemezExchange(ProblemOf(c, 16));
        ASSERT_EQ(r.taps.size(), static_cast<size_t>(c.length));
        EXPECT_TRUE(r.converged);
        const double exact = WeightedError(r.taps, c);
        // Equiripple: the true error is the level the exchange settled on, to grid accuracy.
        EXPECT_LT(exact, 1.002 * r.level);

        gc::MinimaxGrid grid;
        const gc::RemezProblem p = ProblemOf(c, 16);
        for (const gc::RemezBand& b : p.bands)
            for (int i = 0; i <= 8 * c.length; ++i) {
                const double v = b.low + (b.high - b.low) * i / (8 * c.length);
                double d = 0.0, w = 0.0;
                p.response(v, d, w);
                grid.fraction.push_back(v);
                grid.desired.push_back(d);
                grid.weight.push_back(w);
            }
        const gc::MinimaxDesign lawson = gc::ReweightedMinimax(c.length, grid, HUGE_VAL);
        EXPECT_LT(exact, 1.02 * lawson.error);
        EXPECT_GT(exact, 0.98 * lawson.lowerBound);

        float edges[4] = {0.0f, static_cast<float>(c.edges[1] / 2),
                          static_cast<float>(c.edges[2] / 2), 0.5f};
        float d[2] = {1.0f, 0.0f}, w[2] = {1.0f, static_cast<float>(c.weight[1])};
        std::vector<float> h(static_cast<size_t>(c.length));
        if (firdespm_run(static_cast<unsigned>(c.length), 2, edges, d, w, nullptr,
                         LIQUID_FIRDESPM_BANDPASS, h.data()) == LIQUID_OK) {
            const std::vector<double> liquid(h.begin(), h.end());
            EXPECT_LT(exact, 1.01 * WeightedError(liquid, c));
        }
    }
}

// A start from a neighbouring length's reference reaches the same design in fewer exchanges.
TEST(RemezExchange, AStartFromTheNeighbouringLengthSavesSteps) {
    const PiecewiseCase c{"", 401, {0, 0.2, 0.22, 1}, {1, 0}, {1, 100}, {}, 0};
    const gc::RemezResult cold = gc::RemezExchange(ProblemOf(c, 16));
    PiecewiseCase shorter = c;
    shorter.length = 384;
    const gc::RemezResult before = gc::RemezExchange(ProblemOf(shorter, 16));
    const gc::RemezResult warm = gc::RemezExchange(ProblemOf(c, 16), before.reference);
    ASSERT_TRUE(cold.converged);
    ASSERT_TRUE(warm.converged);
    EXPECT_LT(warm.steps, cold.steps);
    EXPECT_NEAR(warm.level, cold.level, 1e-6 * cold.level);
    for (size_t i = 0; i < cold.taps.size(); ++i)
        EXPECT_NEAR(warm.taps[i], cold.taps[i], 1e-9);
}

TEST(RemezExchange, NothingToDesign) {
    gc::RemezProblem p;
    p.length = 1;
    EXPECT_TRUE(gc::RemezExchange(p).taps.empty());
    p.length = 64;
    EXPECT_TRUE(gc::RemezExchange(p).taps.empty()); // no bands, no response
}

} // namespace
