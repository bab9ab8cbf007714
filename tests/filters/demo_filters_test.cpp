// The shipped demo filters against the demo configuration: "Full rate", CIC decimation 4, PFIR
// decimation 2 on every channel (demo/CONFIGS/std.lab). The pass- and stop-band limits are those
// that demo/tools/design_lowpass.py reports from its own DFT of the quantised taps.
#include "filters/ChannelResponse.h"
#include "filters/PfirSetup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int32_t kMode = gc::ModeFullRate;
constexpr int32_t kCicDec = 4;
constexpr int32_t kFirDec = 2;

gc::ChannelFilter Load(const char* name) {
    gc::DdcSettings s;
    s.ModeOfInput = kMode;
    s.CicDec = {kCicDec, kCicDec, kCicDec, kCicDec};
    s.FirDec = {kFirDec, kFirDec, kFirDec, kFirDec};
    gc::ChannelFilter f;
    const gc::ChannelLoadResult r =
        gc::LoadAndSetupChannel(f, std::filesystem::path(GC_DEMO_DIR) / "FILTERS" / name, s, 0, {});
    EXPECT_TRUE(r.load.ok()) << name;
    EXPECT_TRUE(r.setup.ok);
    return f;
}

// PFIR response in dB relative to DC, on the grid of its 25 MHz input: point i is i * 25/512 MHz.
double PfirDb(const gc::ResponseArray& r, int i) {
    return 20 * std::log10(r[static_cast<size_t>(i)] / r[0]);
}

// The longest filter, by hand: in Full rate the PFIR gets 16 taps per PFIR decimation step for
// every second CIC step, 16 x 2 x (4 / 2) = 64 taps, of which a symmetric filter of even length
// keeps only half: 128 taps, run in 128 / 32 = 4 passes.
TEST(DemoFilters, LongFilterIsTheLongestChannelACanRun) {
    const gc::ChannelFilter f = Load("lp_long.taps");
    EXPECT_EQ(f.FileTapCount, 128);
    EXPECT_EQ(f.maxLen, 128);
    EXPECT_EQ(f.summary.usedLength, 128);
    EXPECT_EQ(f.summary.passCount, 4);
    EXPECT_EQ(f.colour, gc::FitColour::ButtonFace);
    EXPECT_EQ(f.summary.symmetryCode, 2);
    EXPECT_EQ(f.summary.tapSum, 65536);
    EXPECT_EQ(f.shift, 5);
    EXPECT_EQ(f.summary.dcGain, 1.0f);

    const gc::ResponseArray r = gc::PfirWindowResponse(f, 1);
    for (int i = 0; i <= 92; ++i) // up to 4.49 MHz
        EXPECT_GT(PfirDb(r, i), -0.01) << i;
    for (int i = 128; i < gc::kPlotPoints; ++i) // from 6.25 MHz, the output band's edge
        EXPECT_LT(PfirDb(r, i), -71.5) << i;
}

TEST(DemoFilters, ShortFilterIsShorterAndUsedAsItIs) {
    const gc::ChannelFilter f = Load("lp_short.taps");
    EXPECT_EQ(f.FileTapCount, 63);
    EXPECT_EQ(f.summary.usedLength, 63);
    EXPECT_EQ(f.maxLen, 127);
    EXPECT_EQ(f.colour, gc::FitColour::Yellow);
    EXPECT_EQ(f.summary.symmetryCode, 1);
    EXPECT_EQ(f.summary.dcGain, 1.0f);

    const gc::ResponseArray r = gc::PfirWindowResponse(f, 1);
    for (int i = 0; i <= 92; ++i)
        EXPECT_GT(PfirDb(r, i), -0.01) << i;
    for (int i = 128; i < gc::kPlotPoints; ++i)
        EXPECT_LT(PfirDb(r, i), -52.0) << i;
}

} // namespace
