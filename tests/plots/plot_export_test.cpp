/*
 * Checks the CSV text the plot export writes: a header row, then one CR LF-terminated row per
 * drawn point or tap, carrying the values the views draw. Main-plot levels are dB relative to the
 * largest response entry. Tap rows stop at the filter length given. The folded CIC export carries
 * one column per band and is matched against independently computed levels, while PlotCsv of a
 * folded-shape view yields no text.
 */
#include "plots/PlotExport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The search begins at start, so a lone CR or LF inside a line stays part of that line; each
    // match moves past the two-character terminator.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // Text with a trailing fragment after its last CR LF leaves start short of the end and fails
    // here, while empty text passes with no lines.
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

TEST(PlotExport, ResponseRowsAreTheDrawnLevels) {
    gc::ResponseArray r{};
    r.fill(1.0);
    r[0] = 100.0;
    r[1] = 10.0;
    gc::PlotState s;
    s.z = 2;
    // With 100 the largest entry, 10 reads -20 dB and each remaining 1.0 reads -40 dB; the 257
    // lines are the header plus 256 points.
    const auto lines = Lines(gc::PlotCsv(gc::MainPlotView(r, 51200000, 4, 2, s)));
    ASSERT_EQ(lines.size(), 257u);
    EXPECT_EQ(lines[0], "point,freq_hz,level_db");
    EXPECT_EQ(lines[1], "0,0.000,0.000000");
    // 51.2 MHz / (2 * 256 * 2) = 50 kHz per point.
    EXPECT_EQ(lines[2], "1,50000.000,-20.000000");
    EXPECT_EQ(lines[256], "255,12750000.000,-40.000000");
}

TEST(PlotExport, TapsRowsAreTheTapsDrawn) {
    gc::ChannelFilter f;
    f.PfirTaps = {};
    f.PfirTaps[0] = -5;
    f.PfirTaps[2] = 7;
    f.PfirTaps[3] = 9; // past the length: not written
    gc::PlotState s;
    s.taps = true;
    // Three taps give three rows, the unset tap 1 reads 0, and even the last row ends in CR LF.
    EXPECT_EQ(gc::PlotCsv(gc::PfirPlotView(f, 3, 100000000, 4, 2, s)),
              "tap,value\r\n0,-5\r\n1,0\r\n2,7\r\n");
}

// The levels come from tests/data/plots/folded_levels.py, which evaluates the ratio of
// sines on its own.
TEST(PlotExport, FoldedBandsRelativeToBandZero) {
    const auto lines = Lines(gc::FoldedPlotCsv(102400000, 4));
    ASSERT_EQ(lines.size(), 257u);
    EXPECT_EQ(lines[0], "point,freq_hz,band_0,band_1,band_2,band_3");
    struct Row {
        int point;
        double freqHz; // Fs / R on 0 .. half of it: 25.6 MHz / 512 per point
        double levels[4];
    };
    const Row rows[] = {
        {1, 50000.0, {0.000000, -236.130694, -266.433043, -251.315639}},
        {100, 5000000.0, {-2.589495, -60.851991, -74.857108, -83.278701}},
        {255, 12750000.0, {-18.329343, -18.651014, -56.740441, -56.795631}},
    };
    // Only three sampled rows are checked, each split cell by cell; point p sits on line p + 1,
    // after the header.
    for (const Row& r : rows) {
        std::istringstream row(lines[static_cast<size_t>(r.point) + 1]);
        std::string cell;
        std::getline(row, cell, ',');
        EXPECT_EQ(std::stoi(cell), r.point);
        std::getline(row, cell, ',');
        EXPECT_NEAR(std::stod(cell), r.freqHz, 1e-3);
        for (size_t m = 0; m < 4; ++m) {
            std::getline(row, cell, ',');
            EXPECT_NEAR(std::stod(cell), r.levels[m], 2e-6) << r.point << " band " << m;
        }
        EXPECT_FALSE(std::getline(row, cell, ',')) << "four bands only";
    }
    gc::PlotView v;
    v.shape = gc::PlotShape::Folded;
    // A folded-shape view gives PlotCsv nothing to write; folded bands are exported through
    // FoldedPlotCsv instead.
    EXPECT_EQ(gc::PlotCsv(v), "");
}

} // namespace
