#include "filters/ChannelResponse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// An independent DFT: sum of taps[j] * e^(-i j phi) with std::complex, phi = (i / z) * x.
gc::ResponseArray Dft(const std::vector<int32_t>& taps, double x, int z) {
    gc::ResponseArray out{};
    for (int i = 0; i < gc::kPlotPoints; ++i) {
        std::complex<double> sum = 0.0;
        for (size_t j = 0; j < taps.size(); ++j)
            sum +=
                static_cast<double>(taps[j]) * std::polar(1.0, -static_cast<double>(j) * i * x / z);
        out[static_cast<size_t>(i)] = std::abs(sum);
    }
    return out;
}

double WorstDeviation(const gc::ResponseArray& a, const gc::ResponseArray& ref) {
    double worst = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(a[i] - ref[i]));
    return worst / gc::LargestEntry(ref);
}

TEST(CicResponse, FlatForNoDecimationAndNullsAtMultiplesOfTheOutputRate) {
    for (double e : gc::CicResponse(1, 1))
        EXPECT_DOUBLE_EQ(e, 1.0);
    for (double e : gc::CicResponse(4096, 1))
        EXPECT_DOUBLE_EQ(e, 1.0);

    // R = 8, z = 1: nulls at Fs/8, 2Fs/8, 3Fs/8, which are points 64, 128, 192.
    const gc::ResponseArray r8 = gc::CicResponse(1, 8);
    for (size_t null : {64u, 128u, 192u})
        EXPECT_NEAR(r8[null], 1e-20, 1e-30) << null;
    EXPECT_EQ(r8[0], r8[1]);
    // Near DC each stage passes about R: sin(8x)/sin(x) at x = pi/512 is 7.99684 (by hand,
    // 8 (1 - 63 x^2 / 6)), so R^5 = 32768 less 0.2 %.
    EXPECT_NEAR(r8[1], 32703.3, 0.5);

    // A stretch of 2 puts the first null (Fs/8) at point 128; entry 0 still copies entry 1.
    const gc::ResponseArray z2 = gc::CicResponse(2, 8);
    EXPECT_NEAR(z2[128], 1e-20, 1e-30);
    EXPECT_GT(z2[127], 1e-20);
    EXPECT_EQ(z2[0], z2[1]);
}

TEST(CicResponse, FoldedBands) {
    // Band 0 of the folded view is the CIC response over its output band: CicResponse at z = R.
    const gc::ResponseArray band0 = gc::CicBandResponse(0, 4);
    const gc::ResponseArray stretched = gc::CicResponse(4, 4);
    for (size_t i = 0; i < band0.size(); ++i)
        EXPECT_NEAR(band0[i], stretched[i], 1e-12 * stretched[i]);

    const gc::FoldedCicResponse folded = gc::CicFoldedResponse(4);
    ASSERT_EQ(folded.bands.size(), 4u);
    // The reference is band 0's largest entry, its point 1 (point 0 copies it):
    // |sin(pi/512) / sin(pi/2048)|^5 = 1023.9698807604625 (by hand, 4^5 (1 - 15 x^2 / 6)^5 at
    // x = pi/2048).
    EXPECT_NEAR(folded.reference, 1023.9698807604625, 1e-9);
    // Band 1 reversed: its last entry is the first input frequency of the band, m = 1, i = 0,
    // which copies i = 1: |sin(257 pi/512) / sin(257 pi/2048)|^5 = 119.60146074838376.
    EXPECT_NEAR(folded.bands[1][255], 119.60146074838376, 1e-9);
    EXPECT_EQ(folded.bands[1][254], folded.bands[1][255]); // the copy, reversed
    EXPECT_EQ(gc::CicFoldedResponse(0).bands.size(), 1u);
    EXPECT_EQ(gc::CicFoldedResponse(1 << 30).bands.size(), 1024u);
}

// The folded view computes each band from shared tables; here every entry is checked against
// the ratio of sines evaluated directly, in extended precision so that the reference's own
// rounding (its angles reach 512 pi at R = 1024) stays below the tolerance.
TEST(CicResponse, FoldedBandsAgreeWithTheDirectRatio) {
    const auto direct = [](int m, int32_t r, int i) {
        const long double pi = 3.141592653589793238462643383279502884L;
        const long double f = static_cast<long double>(i) + 256.0L * m;
        long double q = std::sin(f * pi / 512.0L) / std::sin(f * pi / (512.0L * r));
        if (q < 0) q = -q;
        return static_cast<double>(q * q * q * q * q);
    };
    struct Case {
        int32_t r;
        int m;
        int i;
    };
    const Case cases[] = {{1, 0, 1},       {2, 1, 200},       {5, 3, 17},        {64, 33, 128},
                          {1024, 0, 1},    {1024, 1, 255},    {1024, 2, 3},      {1024, 3, 250},
                          {1024, 511, 64}, {1024, 1022, 100}, {1024, 1023, 255}, {777, 389, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "R " << c.r << " band " << c.m << " point " << c.i);
        const double expected = direct(c.m, c.r, c.i);
        ASSERT_GT(expected, 1e-12); // away from the floored nulls
        const gc::ResponseArray band = gc::CicBandResponse(c.m, c.r);
        EXPECT_NEAR(band[static_cast<size_t>(c.i)], expected, 1e-12 * expected);
        const gc::FoldedCicResponse folded = gc::CicFoldedResponse(c.r);
        const size_t at = static_cast<size_t>(c.m % 2 != 0 ? 255 - c.i : c.i);
        EXPECT_EQ(folded.bands[static_cast<size_t>(c.m)][at], band[static_cast<size_t>(c.i)]);
        EXPECT_NEAR(gc::CicBandResponseDirect(c.m, c.r)[static_cast<size_t>(c.i)], expected,
                    1e-9 * expected);
    }
    // Entry 0 copies entry 1 in every band, and the nulls are floored as in the direct form.
    for (int m = 0; m < 8; ++m) {
        const gc::ResponseArray fast = gc::CicBandResponse(m, 8);
        const gc::ResponseArray slow = gc::CicBandResponseDirect(m, 8);
        EXPECT_EQ(fast[0], fast[1]);
        for (size_t i = 0; i < fast.size(); ++i)
            EXPECT_NEAR(fast[i], slow[i], 1e-9 * slow[i]) << m << " " << i;
    }
}

TEST(PfirResponse, SmallFilterAgainstHandValues) {
    const std::vector<int32_t> taps{1, 2, 3};
    const gc::ResponseArray r = gc::PfirResponse(taps, 3, gc::PfirWindowPhaseStep(), 0, 1);
    EXPECT_NEAR(r[0], 6.0, 1e-12);                    // 1 + 2 + 3
    EXPECT_NEAR(r[128], 2.0 * std::sqrt(2.0), 1e-12); // phi = pi/2: 1 + 2i - 3
    const gc::ResponseArray z2 = gc::PfirResponse(taps, 3, gc::PfirWindowPhaseStep(), 0, 2);
    // phi = pi/4: |1 + 2 e^(i pi/4) + 3i| = |(1 + sqrt2) + (sqrt2 + 3) i|
    EXPECT_NEAR(z2[128], std::hypot(1 + std::sqrt(2.0), 3 + std::sqrt(2.0)), 1e-12);
    EXPECT_LT(WorstDeviation(r, Dft(taps, kPi / 256, 1)), 1e-14);
    // Only `count` taps take part; a zero response is floored.
    EXPECT_NEAR(gc::PfirResponse(taps, 2, kPi / 256, 0, 1)[0], 3.0, 1e-12);
    const std::vector<int32_t> dc0{1, -1};
    EXPECT_EQ(gc::PfirResponse(dc0, 2, kPi / 256, 0, 1)[0], 1e-300);
    for (double e : gc::PfirResponse(taps, 0, kPi / 256, 0, 1))
        EXPECT_EQ(e, 1e-300);
    EXPECT_NEAR(gc::PfirResponse(taps, 99, kPi / 256, 0, 1)[0], 6.0, 1e-12); // count > size
}

TEST(PfirResponse, LongFilterMatchesDirectSumAcrossStretches) {
    std::mt19937 rng(5016);
    std::uniform_int_distribution<int32_t> tap(-32768, 32767);
    std::vector<int32_t> taps(512);
    for (int32_t& t : taps)
        t = tap(rng);
    // A low-pass-like filter too, whose largest entry is far above most of the others.
    std::vector<int32_t> lowpass(512);
    for (size_t j = 0; j < lowpass.size(); ++j) {
        const double k = static_cast<double>(j) - 255.5;
        lowpass[j] = static_cast<int32_t>(30000.0 * std::sin(0.05 * k) / (0.05 * k));
    }
    for (const auto* t : {&taps, &lowpass})
        for (int32_t r : {1, 8, 1024})
            for (int z : {1, 2, 64, 4096}) {
                const double x = gc::MainPfirPhaseStep(r);
                const gc::ResponseArray fast = gc::PfirResponse(*t, 512, x, 0, z);
                EXPECT_LT(WorstDeviation(fast, gc::PfirResponseDirect(*t, 512, x, 0, z)), 1e-9)
                    << r << " " << z;
                EXPECT_LT(WorstDeviation(fast, Dft(*t, x, z)), 1e-9) << r << " " << z;
            }
}

TEST(ChannelResponse, IsCicTimesPfirOnTheMainGrid) {
    gc::DdcSettings s;
    s.CicDec = {8, 2, 2, 4};
    gc::ChannelFilter f;
    f.PfirTaps[0] = 1;
    f.PfirTaps[1] = 1;
    f.summary.usedLength = 2;
    const gc::ChannelResponseArrays a = gc::ChannelResponse(s, f, 0, 1);
    // The CIC against its closed form |sin(8 pi i/512) / sin(pi i/512)|^5, floored to 1e-20 at
    // the nulls (points 64, 128, 192), point 0 a copy of point 1.
    for (int i = 1; i < gc::kPlotPoints; ++i) {
        const long double pi = 3.141592653589793238462643383279502884L;
        const long double q = std::fabs(std::sin(pi * i / 64.0L) / std::sin(pi * i / 512.0L));
        const double expected = i % 64 == 0 ? 1e-20 : static_cast<double>(std::pow(q, 5));
        EXPECT_NEAR(a.cic[static_cast<size_t>(i)], expected, 1e-12 * expected) << i;
    }
    EXPECT_EQ(a.cic[0], a.cic[1]);
    // Two equal taps at the PFIR rate Fs/8 null at its half rate, Fs/16: main point 32.
    EXPECT_NEAR(a.pfir[32], 0.0, 1e-12);
    EXPECT_NEAR(a.pfir[0], 2.0, 1e-15);
    // The channel against a closed form of its own: point i is i Fs/512; the CIC passes
    // |sin(8 pi i/512) / sin(pi i/512)|^5, the two taps at Fs/8 pass 2 |cos(8 pi i/512)|.
    const auto closed = [](int i) {
        const long double pi = 3.141592653589793238462643383279502884L;
        const long double q = std::sin(pi * i / 64.0L) / std::sin(pi * i / 512.0L);
        return static_cast<double>(std::fabs(q * q * q * q * q * 2.0L * std::cos(pi * i / 64.0L)));
    };
    const double largest = gc::LargestEntry(a.channel);
    for (int i = 1; i < gc::kPlotPoints; ++i)
        EXPECT_NEAR(a.channel[static_cast<size_t>(i)], closed(i), 1e-12 * largest) << i;
    // Spot values from a calculator: point 0 takes the CIC entry of point 1 and the PFIR's 2.
    EXPECT_NEAR(a.channel[0], 65406.57883325327, 1e-6);
    EXPECT_NEAR(a.channel[16], 27633.11662915311, 1e-6);
    EXPECT_NEAR(a.channel[48], 121.28845059534106, 1e-9);
    // The PFIR window: the same taps on the grid of Fs/8, half rate at point 256 (not shown).
    EXPECT_NEAR(gc::PfirWindowResponse(f, 1)[128], std::sqrt(2.0), 1e-12);
}

TEST(ChannelResponse, BandEdgesAndNormalisation) {
    EXPECT_EQ(gc::MainBandEdge(1, 4, 2), 32);
    EXPECT_EQ(gc::MainBandEdge(4096, 4, 2), 131072);
    EXPECT_EQ(gc::MainBandEdge(1, 3, 1), 85);
    EXPECT_EQ(gc::CicBandEdge(1, 8), 32);
    EXPECT_EQ(gc::PfirBandEdge(2, 2), 256);
    EXPECT_EQ(gc::MainBandEdge(1, 0, 2), -1);
    EXPECT_EQ(gc::PfirBandEdge(1, 0), -1);

    gc::ResponseArray r{};
    r.fill(1.0);
    r[3] = 2.0;
    const gc::ResponseArray db = gc::NormalisedDb(r);
    EXPECT_EQ(db[3], 0.0);
    EXPECT_NEAR(db[0], -6.0206, 1e-4); // 20 log10(1/2)
}

} // namespace
