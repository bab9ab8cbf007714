// Label and readout texts are worked by hand: e.g. at z = 4096 the main plot's first MHz label
// is 100 MHz / 32768 = 0.0030518 MHz, shown with 3 decimals as "0.003".
#include "plots/PlotModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

using Labels4 = std::array<std::string, 4>;
using Labels7 = std::array<std::string, 7>;

TEST(PlotModel, StretchAndCursorActions) {
    gc::PlotState s;
    gc::StretchMax(s, gc::PlotKind::Main);
    EXPECT_EQ(s.z, 4096);
    gc::StretchDouble(s, gc::PlotKind::Main);
    EXPECT_EQ(s.z, 4096);
    gc::StretchHalve(s);
    EXPECT_EQ(s.z, 2048);
    gc::StretchOne(s);
    gc::StretchHalve(s);
    EXPECT_EQ(s.z, 1);
    gc::StretchDouble(s, gc::PlotKind::Pfir);
    gc::StretchDouble(s, gc::PlotKind::Pfir);
    EXPECT_EQ(s.z, 2);
    gc::VerticalMax(s, gc::PlotKind::Main);
    EXPECT_EQ(s.y, 512);
    gc::VerticalDouble(s, gc::PlotKind::Main);
    EXPECT_EQ(s.y, 512);

    gc::PlotState c;
    gc::CursorLeft(c);
    gc::CursorRight(c);
    EXPECT_EQ(c.cursor, -1);
    gc::CursorPress(c, 255, 10);
    gc::CursorRight(c);
    EXPECT_EQ(c.cursor, 255);
    gc::CursorMove(c, 0, 300); // dragged below the area: held at its edge
    gc::CursorLeft(c);
    EXPECT_EQ(c.cursor, 0);
    EXPECT_EQ(c.cursorHeight, 239);
    gc::CursorMove(c, -40, 5);
    EXPECT_EQ(c.cursor, 0);
    gc::CursorRelease(c);
    gc::CursorMove(c, 100, 5); // no longer following
    EXPECT_EQ(c.cursor, 0);
    gc::HideCursor(c);
    EXPECT_EQ(c.cursor, -1);
    EXPECT_EQ(c.cursorHeight, -1);
}

TEST(PlotModel, MainPlotLabelsAndCurve) {
    gc::ResponseArray r{};
    r.fill(1.0);
    r[0] = 100.0;
    r[1] = 10.0; // -20 dB
    r[2] = 50.0; // -6.02 dB: 12.04 pixels, truncated to 12

    gc::PlotState s;
    s.z = 4096;
    s.y = 2;
    gc::PlotView v = gc::MainPlotView(r, 100000000, 4, 2, s);
    EXPECT_EQ(v.title, "F/Fsinp");
    EXPECT_EQ(v.denominators, (Labels4{"32768", "16384", "32768", "8192"}));
    EXPECT_EQ(v.frequencyLabels, (Labels4{"0.003", "0.006", "0.009", "0.012"}));
    EXPECT_EQ(v.levelLabels, (Labels7{"0", "-10.0", "-20.0", "-30.0", "-40.0", "-50.0", "-60.0"}));
    EXPECT_EQ(v.stretchText, "4096");
    EXPECT_EQ(v.verticalStretchText, "2");
    EXPECT_EQ(v.bandEdgeX, 131072); // 256 * 4096 / 4 / 2: off the area
    ASSERT_EQ(v.curves.size(), 1u);
    EXPECT_FALSE(v.curves[0].red);
    EXPECT_EQ(v.curves[0].y[0], 0);
    EXPECT_EQ(v.curves[0].y[1], 80); // 20 dB at y = 2
    EXPECT_EQ(v.curves[0].y[2], 24);
    EXPECT_EQ(v.cursorX, -1);
    EXPECT_EQ(v.cursorFrequencyText, "");
    EXPECT_EQ(v.cursorLevelText, "");

    s = {};
    v = gc::MainPlotView(r, 100000000, 4, 2, s);
    EXPECT_EQ(v.frequencyLabels, (Labels4{"12.500", "25.000", "37.500", "50.000"}));
    EXPECT_EQ(v.levelLabels[6], "-120.0");
    EXPECT_EQ(v.bandEdgeX, 32);

    gc::CursorPress(s, 0, 100);
    v = gc::MainPlotView(r, 100000000, 4, 2, s);
    EXPECT_EQ(v.cursorFrequencyText, "0.000");
    EXPECT_EQ(v.cursorLevelText, "0.00");
    EXPECT_EQ(v.cursorY, 0);

    s.cursor = 1;
    v = gc::MainPlotView(r, 100000000, 4, 2, s);
    EXPECT_EQ(v.cursorFrequencyText, "195.313"); // 50000 kHz / 256, 3 decimals
    EXPECT_EQ(v.cursorLevelText, "-20.00");
    EXPECT_EQ(s.cursorHeight, 40);
    EXPECT_EQ(v.cursorY, 40);
}

TEST(PlotModel, CicWindowNormalAndFolded) {
    gc::PlotState s;
    gc::CursorPress(s, 10, 0);
    gc::PlotView v = gc::CicPlotView(100000000, 4, s);
    EXPECT_EQ(v.levelLabels, (Labels7{"0", "-20", "-40", "-60", "-80", "-100", "-120"}));
    EXPECT_EQ(v.bandEdgeX, 64);
    EXPECT_EQ(v.cursorFrequencyText, "1.9531"); // 50 MHz * 10 / 256
    ASSERT_EQ(v.curves.size(), 1u);

    s.alias = true;
    gc::CursorPress(s, 100, 50);
    v = gc::CicPlotView(100000000, 4, s);
    EXPECT_EQ(v.title, "F/Fsout");
    EXPECT_EQ(v.denominators, (Labels4{"8", "4", "8", "2"}));
    EXPECT_EQ(v.frequencyLabels, (Labels4{"3.125", "6.250", "9.375", "12.500"}));
    EXPECT_EQ(v.stretchText, "1");
    EXPECT_EQ(v.bandEdgeX, -1);
    ASSERT_EQ(v.curves.size(), 4u);
    for (const gc::PlotCurve& c : v.curves)
        EXPECT_TRUE(c.red);
    // Band 0 holds the reference, so its curve starts at 0 dB; the folded bands lie below it.
    EXPECT_EQ(*std::min_element(v.curves[0].y.begin(), v.curves[0].y.end()), 0);
    EXPECT_GT(v.curves[1].y[0], 0);
    EXPECT_EQ(v.cursorX, 100);
    EXPECT_EQ(v.cursorY, 50);
    EXPECT_EQ(v.cursorFrequencyText, "4.8828"); // 12.5 MHz * 100 / 256
    EXPECT_EQ(v.cursorLevelText, "-25.00");
}

TEST(PlotModel, PfirWindowResponseAndTaps) {
    gc::ChannelFilter f;
    f.PfirTaps[0] = -120;
    f.PfirTaps[1] = 0;
    f.PfirTaps[2] = 120;
    f.PfirTaps[3] = 60;
    gc::PlotState s;
    s.cursor = 64;
    gc::PlotView v = gc::PfirPlotView(f, 4, 100000000, 4, 2, s);
    EXPECT_EQ(v.frequencyLabels, (Labels4{"3.125", "6.250", "9.375", "12.500"})); // Fs/R = 25 MHz
    EXPECT_EQ(v.bandEdgeX, 128);
    EXPECT_EQ(v.cursorFrequencyText, "3.125");

    s.taps = true;
    s.cursor = 3;
    v = gc::PfirPlotView(f, 4, 100000000, 4, 2, s);
    EXPECT_FALSE(v.normalControlsVisible);
    EXPECT_EQ(v.denominators, Labels4{});
    EXPECT_EQ(v.frequencyLabels, (Labels4{"64", "128", "192", "256"}));
    EXPECT_EQ(v.levelLabels, (Labels7{"120", "", "", "", "", "", "-120"}));
    ASSERT_EQ(v.curves.size(), 1u);
    EXPECT_EQ(v.curves[0].y, (std::vector<int32_t>{240, 120, 0, 60})); // scale 1 pixel per unit
    EXPECT_EQ(v.bandEdgeX, -1);
    EXPECT_EQ(v.cursorY, -1);
    EXPECT_EQ(v.cursorFrequencyText, "3");
    EXPECT_EQ(v.cursorLevelText, "60");

    // A 64-tap filter draws the left quarter only; all-zero taps have no scale and lie on top.
    gc::ChannelFilter zero;
    v = gc::PfirPlotView(zero, 64, 100000000, 4, 2, s);
    EXPECT_EQ(v.curves[0].y, std::vector<int32_t>(64, 0));
    EXPECT_EQ(v.levelLabels[0], "0");
}

// A cursor move redone from the kept view reads exactly what a full redraw reads, in every view.
TEST(PlotModel, CursorMoveMatchesFullRedraw) {
    gc::ChannelFilter f;
    for (int j = 0; j < 32; ++j)
        f.PfirTaps[static_cast<size_t>(j)] = 100 + (j < 16 ? j : 31 - j) * 7;
    gc::ResponseArray r{};
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = 1.0 + 1000.0 / (1.0 + static_cast<double>(i));

    struct Case {
        const char* name;
        gc::PlotState state;
        std::function<gc::PlotView(gc::PlotState&)> view;
    };
    gc::PlotState main;
    main.y = 4;
    main.z = 8;
    gc::PlotState folded;
    folded.alias = true;
    gc::PlotState taps;
    taps.taps = true;
    const std::vector<Case> cases = {
        {"main", main, [&](gc::PlotState& s) { return gc::MainPlotView(r, 61440000, 8, 2, s); }},
        {"cic", {}, [](gc::PlotState& s) { return gc::CicPlotView(61440000, 16, s); }},
        {"folded", folded, [](gc::PlotState& s) { return gc::CicPlotView(61440000, 6, s); }},
        {"pfir", {}, [&](gc::PlotState& s) { return gc::PfirPlotView(f, 32, 61440000, 4, 2, s); }},
        {"taps", taps,
         [&](gc::PlotState& s) { return gc::PfirPlotView(f, 32, 61440000, 4, 2, s); }},
    };
    for (const Case& c : cases) {
        gc::PlotState kept = c.state;
        gc::PlotView moved = c.view(kept);
        const std::vector<std::pair<int, int>> presses = {{17, 30}, {0, 0}, {255, 239}, {300, -5}};
        for (const auto& [x, y] : presses) {
            gc::CursorPress(kept, x, y);
            gc::PlotState fresh = kept;
            gc::MovePlotCursor(moved, kept);
            const gc::PlotView full = c.view(fresh);
            EXPECT_EQ(moved.cursorX, full.cursorX) << c.name << " " << x;
            EXPECT_EQ(moved.cursorY, full.cursorY) << c.name << " " << x;
            EXPECT_EQ(moved.cursorFrequencyText, full.cursorFrequencyText) << c.name << " " << x;
            EXPECT_EQ(moved.cursorLevelText, full.cursorLevelText) << c.name << " " << x;
            EXPECT_EQ(kept.cursorHeight, fresh.cursorHeight) << c.name << " " << x;
        }
        gc::HideCursor(kept);
        gc::MovePlotCursor(moved, kept);
        EXPECT_EQ(moved.cursorX, -1) << c.name;
        EXPECT_EQ(moved.cursorFrequencyText, "") << c.name;
        EXPECT_EQ(moved.cursorLevelText, "") << c.name;
    }
}

TEST(PlotModel, FoldedCurvesAreKeptWhileRStays) {
    gc::PlotState s;
    s.alias = true;
    gc::FoldedCurvesCache cache;
    const gc::PlotView first = gc::CicPlotView(100000000, 8, s, cache);
    EXPECT_EQ(cache.r, 8);
    ASSERT_EQ(cache.curves.size(), 8u);
    cache.curves[3].y[0] = -77; // a kept curve is used as it is
    EXPECT_EQ(gc::CicPlotView(100000000, 8, s, cache).curves[3].y[0], -77);
    EXPECT_EQ(gc::CicPlotView(50000000, 8, s, cache).frequencyLabels[3], "3.125");
    const gc::PlotView other = gc::CicPlotView(100000000, 4, s, cache);
    EXPECT_EQ(cache.r, 4);
    EXPECT_EQ(other.curves.size(), 4u);
    EXPECT_EQ(gc::CicPlotView(100000000, 8, s, cache).curves[3].y, first.curves[3].y);
}

} // namespace

// The rows come from a fast logarithm that defers to log10 near a whole row; they must be
// exactly the documented truncation of 40 y log10(e / largest) for every entry, ordinary or not.
TEST(PlotModel, CurveRowsAreTheDocumentedTruncation) {
    // By hand first, 40 y rows a decade below the largest entry, 2, truncated toward zero: a
    // half is 12.04 rows down, a sixth 31.13 (124.5 at y = 4), a twentieth 52.04; twice the
    // largest is 12.04 rows up.
    gc::ResponseArray hand{};
    hand.fill(1.0);
    const double entries[] = {2.0, 1.0, 0.5, 1.0 / 3, 0.1, 1e-3, 4.0};
    std::copy(std::begin(entries), std::end(entries), hand.begin());
    const std::vector<int32_t> y1 = gc::CurveRows(hand, 2.0, 1);
    EXPECT_EQ(std::vector<int32_t>(y1.begin(), y1.begin() + 7),
              (std::vector<int32_t>{0, 12, 24, 31, 52, 132, -12}));
    const std::vector<int32_t> y4 = gc::CurveRows(hand, 2.0, 4);
    EXPECT_EQ(std::vector<int32_t>(y4.begin(), y4.begin() + 7),
              (std::vector<int32_t>{0, 48, 96, 124, 208, 528, -48}));

    // Entries that are not ordinary numbers, and quotients e / largest that leave the ordinary
    // numbers, worked out by hand: 1e-300 of 1 is 300 decades, 12000 rows at y = 1; 5e-324 is
    // 323.306 decades, 12932 rows; of 3.7e15 that quotient underflows to 0, whose logarithm is
    // -inf, so the curve sits at the lowest row the plot keeps (10^7), as do 0, -1 and NaN;
    // HUGE_VAL, and 1e300 of 1e-290, at the highest (-10^7).
    constexpr int32_t kLow = 10000000, kHigh = -10000000;
    struct Special {
        int y;
        double largest;
        double entry;
        int32_t row;
    };
    const Special specials[] = {
        {1, 1.0, 1e-300, 12000},
        {1, 1.0, 5e-324, 12932},
        {1, 1.0, 1e300, -12000},
        {1, 3.7e15, 1e-300, 12622},
        {1, 3.7e15, 5e-324, kLow},
        {1, 3.7e15, 1e300, -11377},
        {1, 1e-290, 1e-300, 400},
        {1, 1e-290, 5e-324, 1332},
        {1, 1e-290, 1e300, kHigh},
        {512, 1.0, 1e-300, 6144000},
        {512, 1.0, 5e-324, 6621311},
        {512, 1.0, 1e300, -6144000},
        {512, 3.7e15, 1e-300, 6462836},
        {512, 3.7e15, 5e-324, kLow},
        {512, 3.7e15, 1e300, -5825163},
        {512, 1e-290, 1e-300, 204800},
        {512, 1e-290, 5e-324, 682111},
        {512, 1e-290, 1e300, kHigh},
        {1, 1.0, 0.0, kLow},
        {512, 1e-3, -1.0, kLow},
        {2, 1.0, NAN, kLow},
        {2, 1e-290, HUGE_VAL, kHigh},
        {512, 1.0, 1.0, 0},
        {2, 3.7e15, 3.7e15, 0},
    };
    for (const Special& c : specials) {
        gc::ResponseArray r{};
        r.fill(c.largest);
        r[7] = c.entry;
        EXPECT_EQ(gc::CurveRows(r, c.largest, c.y)[7], c.row)
            << "entry " << c.entry << " largest " << c.largest << " y " << c.y;
    }

    // Ordinary entries against the definition of a truncated row, in extended precision: row r
    // of an entry below the largest holds 10^(-(r+1)/(40y)) < e/largest <= 10^(-r/(40y)), and
    // row -k of one above it 10^(k/(40y)) <= e/largest < 10^((k+1)/(40y)). An entry within
    // 1e-12 of a bound is left to the next check, since there the double quotient decides.
    const auto holdsRow = [](double e, double largest, int y, int32_t row) {
        const long double ratio = static_cast<long double>(e) / largest;
        const long double step = 40.0L * y;
        const long double slack = 1e-12L;
        if (ratio <= 1.0L) {
            const long double upper = std::pow(10.0L, -row / step);
            const long double lower = std::pow(10.0L, -(row + 1) / step);
            return row >= 0 && ratio > lower * (1 - slack) && ratio <= upper * (1 + slack);
        }
        const long double lower = std::pow(10.0L, -row / step);
        const long double upper = std::pow(10.0L, (-row + 1) / step);
        return row <= 0 && ratio >= lower * (1 - slack) && ratio < upper * (1 + slack);
    };
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> decades(-40.0, 5.0);
    for (const int y : {1, 2, 512}) {
        for (const double largest : {1.0, 3.7e15, 1e-3, 1e-290}) {
            gc::ResponseArray r{};
            for (size_t i = 0; i < r.size(); ++i)
                r[i] = largest * std::pow(10.0, decades(rng));
            // Entries on the row bounds themselves: there the documented step, the double
            // quotient's logarithm truncated, decides between the two rows it lies between.
            for (size_t k = 0; k < 40; ++k)
                r[k] = largest * std::pow(10.0, -static_cast<double>(k) / (40.0 * y));
            r[50] = largest;
            const std::vector<int32_t> rows = gc::CurveRows(r, largest, y);
            for (size_t i = 0; i < r.size(); ++i) {
                SCOPED_TRACE(::testing::Message()
                             << "entry " << r[i] << " largest " << largest << " y " << y);
                if (i < 40) {
                    const int32_t k = static_cast<int32_t>(i);
                    ASSERT_TRUE(rows[i] == k || rows[i] == k - 1) << rows[i];
                    ASSERT_EQ(rows[i], -static_cast<int32_t>(std::log10(r[i] / largest) * 40 * y));
                } else if (!(r[i] / largest > 0)) {
                    ASSERT_EQ(rows[i], kLow); // the quotient underflows: 1e-330 of 1e-290
                } else {
                    ASSERT_TRUE(holdsRow(r[i], largest, y, rows[i])) << rows[i];
                }
            }
        }
    }
}

// A grown area: 20 dB still take a sixth of the height, the grid still quarters and sixths it,
// and a cursor keeps its frequency and level when the area changes size.
TEST(PlotModel, ALargerAreaKeepsTheScales) {
    const std::vector<double> decades{1.0, 0.1, 0.01, 0.001};
    EXPECT_EQ(gc::CurveRows(decades, 1.0, 1, 360), (std::vector<int32_t>{0, 60, 120, 180}));
    EXPECT_EQ(gc::CurveRows(decades, 1.0, 2, 360), (std::vector<int32_t>{0, 120, 240, 360}));
    EXPECT_EQ(gc::CurveRows(decades, 1.0, 1), (std::vector<int32_t>{0, 40, 80, 120}));
    EXPECT_EQ(gc::PlotGridX(512), (std::array<int, 3>{128, 256, 384}));
    EXPECT_EQ(gc::PlotGridY(360), (std::array<int, 5>{60, 120, 180, 240, 300}));
    EXPECT_EQ(gc::PlotGridX(256), gc::kPlotGridX);
    EXPECT_EQ(gc::PlotGridY(240), gc::kPlotGridY);

    gc::PlotState s;
    gc::CursorPress(s, 64, 40);
    gc::ResizePlot(s, 512, 360);
    EXPECT_EQ(s.cursor, 128);
    EXPECT_EQ(s.cursorHeight, 60);
    gc::CursorPress(s, 600, 400); // held at the larger area's edges
    EXPECT_EQ(s.cursor, 511);
    EXPECT_EQ(s.cursorHeight, 359);
    gc::ResizePlot(s, 256, 240);
    EXPECT_EQ(s.cursor, 255);
    EXPECT_EQ(s.cursorHeight, 239);

    // The CIC of R = 4 on 512 points: the band edge at 512 / 4, the readout of point 256 is
    // Fs / 4 (100 MHz: 25 MHz), as point 128 of 256 is.
    gc::PlotState wide;
    gc::ResizePlot(wide, 512, 240);
    gc::CursorPress(wide, 256, 0);
    const gc::PlotView v = gc::CicPlotView(100000000, 4, wide);
    EXPECT_EQ(v.curves.at(0).y.size(), 512u);
    EXPECT_EQ(v.bandEdgeX, 128);
    EXPECT_EQ(v.cursorFrequencyText, "25.0000");
}
