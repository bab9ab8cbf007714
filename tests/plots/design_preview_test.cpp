// The designer dialog's opening requirement and its preview plot: edges, limit, grid labels
// and the curves' pixel rows, checked against the requirement a design met.
#include "plots/DesignPreview.h"

#include "filters/PfirSetup.h"

#include <gtest/gtest.h>

namespace {

gc::DdcSettings Settings(int32_t clock, int32_t cicDec, int32_t firDec) {
    gc::DdcSettings s;
    s.SystemClock = clock;
    s.ModeOfInput = 0;
    s.CicDec = {cicDec, cicDec, cicDec, cicDec};
    s.FirDec = {firDec, firDec, firDec, firDec};
    return s;
}

TEST(DefaultDesignGoal, EdgesFollowTheOutputRateInsideThePfirBand) {
    struct Case {
        int32_t clock, cicDec, firDec;
        int channel;
        double pass, stop;
    };
    const Case cases[] = {
        {100000000, 4, 2, 0, 4375000, 6250000},  // 0.35 and 0.5 of the 12.5 MHz output
        {100000000, 8, 4, 3, 1093750, 1562500},  //
        {100000000, 4, 1, 1, 7875000, 11250000}, // no PFIR decimation: 0.9 of the band
        {0, 4, 2, 0, 0, 0},                      // no clock: no edges
        {100000000, 0, 2, 0, 0, 0},              // no CIC decimation
        {100000000, 4, 2, 4, 0, 0},              // no such channel
    };
    for (const Case& c : cases) {
        const gc::DdcSettings s = Settings(c.clock, c.cicDec, c.firDec);
        const gc::PfirDesignGoal goal = gc::DefaultDesignGoal(s, c.channel);
        EXPECT_EQ(goal.PassbandHz, c.pass) << c.clock << " " << c.cicDec << " " << c.firDec;
        EXPECT_EQ(goal.StopbandHz, c.stop) << c.clock << " " << c.cicDec << " " << c.firDec;
        EXPECT_EQ(goal.taps, 0);
        EXPECT_TRUE(goal.cicCompensation);
        if (c.pass > 0) {
            EXPECT_EQ(gc::CheckDesignGoal(s, c.channel, goal), "");
        }
    }
}

TEST(DesignPreview, ShowsTheDesignWithinItsEdgesAndLimit) {
    const gc::DdcSettings s = Settings(100000000, 4, 2);
    const gc::PfirDesignGoal goal = gc::DefaultDesignGoal(s, 0);
    const gc::PfirDesignResult design = gc::DesignPfir(s, 0, goal);
    ASSERT_TRUE(design.ok()) << design.message;

    const gc::DesignPreview p = gc::MakeDesignPreview(s, gc::ChannelFilter{}, 0, goal, &design);
    EXPECT_EQ(p.bandHz, 12500000.0);
    EXPECT_EQ(p.dbRange, 120.0); // 80 dB asked: the plot's usual 120 dB
    EXPECT_EQ(p.passbandX, 179); // 4.375 / 12.5 of 511
    EXPECT_EQ(p.stopbandX, 256);
    EXPECT_EQ(p.limitY, 160);
    EXPECT_TRUE(p.current.empty()); // the channel has no filter loaded
    ASSERT_EQ(p.designed.size(), 512u);
    ASSERT_EQ(p.ideal.size(), 512u);
    for (int x = 0; x <= p.passbandX; ++x) // 0.1 dB ripple is less than a pixel
        EXPECT_LE(p.designed[static_cast<size_t>(x)], 1) << x;
    for (int x = p.stopbandX; x < 512; ++x) {
        EXPECT_GE(p.designed[static_cast<size_t>(x)], p.limitY) << x;
        EXPECT_LE(p.designed[static_cast<size_t>(x)], p.height) << x;
    }

    ASSERT_EQ(p.frequencyLines.size(), 5u);
    EXPECT_EQ(p.frequencyLines[2].position, 256);
    EXPECT_EQ(p.frequencyLines[2].label, "6.250");
    EXPECT_EQ(p.frequencyLines[4].label, "12.500");
    ASSERT_EQ(p.levelLines.size(), 6u);
    EXPECT_EQ(p.levelLines[0].position, 40);
    EXPECT_EQ(p.levelLines[5].label, "-120");
}

TEST(DesignPreview, CurrentFilterAndDeeperLimits) {
    gc::DdcSettings s = Settings(100000000, 4, 2);
    gc::ChannelFilter f;
    for (int i = 0; i < 64; ++i)
        f.FileTaps[static_cast<size_t>(i)] = 1000;
    f.FileTapCount = 64;
    gc::SetupPfir(f, 64, 0, 4, 2, gc::PfirShiftControls{});
    gc::PfirDesignGoal goal = gc::DefaultDesignGoal(s, 0);
    goal.StopbandAttenuationDb = 130;
    const gc::DesignPreview p = gc::MakeDesignPreview(s, f, 0, goal, nullptr);
    ASSERT_EQ(p.current.size(), 512u);
    EXPECT_EQ(p.current[0], 0); // a boxcar is largest at DC
    EXPECT_TRUE(p.designed.empty());
    EXPECT_EQ(p.dbRange, 160.0);
    EXPECT_EQ(p.limitY, 195); // 130 of 160 dB on 240 rows

    s.SystemClock = 0; // nothing to draw, and nothing breaks
    const gc::DesignPreview none = gc::MakeDesignPreview(s, f, 0, goal, nullptr);
    EXPECT_TRUE(none.current.empty());
    EXPECT_EQ(none.passbandX, -1);
    EXPECT_TRUE(none.frequencyLines.empty());
}

} // namespace
