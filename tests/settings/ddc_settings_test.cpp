/*
 * Tests the DdcSettings helpers. ModuleTypeFixup sets the per-type limits, and SetInputMode saves
 * the CIC decimations of the mode being left and restores those of the mode entered. Also covers
 * PostLoadFixup with an unknown mode, ApplyToAllChannels, and the gain cap and source-channel
 * lookup.
 */
#include "settings/DdcSettings.h"

#include <gtest/gtest.h>

using namespace gc;

TEST(DdcSettings, ModuleTypeFixupForEveryType) {
    struct Case {
        int type;
        std::array<int32_t, 3> minDec;
        int32_t tdm;
        bool adc23;
        const char* name;
        int modes;
    };
    const Case cases[] = {{0, {8, 4, 8}, 1, false, "Lorvane", 3},
                          {1, {1, 1, 1}, 0, true, "Quessil", 2},
                          {2, {1, 1, 1}, 0, false, "Tamprex", 3},
                          {3, {8, 4, 8}, 1, true, "Dorvik", 1}};
    for (const Case& c : cases) {
        DdcSettings s;
        // 3 - type always differs from type, and 1 - tdm flips it, so the fixup has to set both
        // fields itself.
        s.TypeOfModule = 3 - c.type;
        s.EnableTDM = 1 - c.tdm;
        ModuleTypeFixup(s, c.type);
        EXPECT_EQ(s.TypeOfModule, c.type);
        EXPECT_EQ(s.MinTotalDecimation, c.minDec);
        EXPECT_EQ(s.EnableTDM, c.tdm);
        EXPECT_EQ(ModuleOf(s.TypeOfModule).adcInputs23, c.adc23);
        EXPECT_STREQ(ModuleOf(c.type).name, c.name);
        EXPECT_EQ(ModuleOf(c.type).modeCount, c.modes);
    }
}

TEST(DdcSettings, EachModeKeepsItsOwnCicDecimations) {
    DdcSettings s;
    SetInputMode(s, ModeFullRate, ModeFullRate);
    EXPECT_EQ(s.CicDecMin, 2);
    s.CicDec = {4, 5, 6, 7};
    // Leaving full rate stores {4, 5, 6, 7} for that mode; split IQ starts at its minimum of 2 on
    // every channel.
    SetInputMode(s, ModeFullRate, ModeSplitIQ);
    EXPECT_EQ(s.CicDec, (IntPerChannel{2, 2, 2, 2}));
    EXPECT_EQ(s.CicDecStep, 1);
    s.CicDec = {9, 9, 9, 9};
    SetInputMode(s, ModeSplitIQ, ModeDoubleRate);
    EXPECT_EQ(s.CicDecMin, 2);
    EXPECT_EQ(s.CicDecStep, 2);
    SetInputMode(s, ModeDoubleRate, ModeFullRate);
    // Returning to full rate restores its saved values. CicM1Dec holds the 9s saved when split IQ
    // was left.
    EXPECT_EQ(s.CicDec, (IntPerChannel{4, 5, 6, 7}));
    EXPECT_EQ(s.CicM1Dec, (IntPerChannel{9, 9, 9, 9}));
}

TEST(DdcSettings, FixupWithAModeOutOfRange) {
    DdcSettings s;
    s.ModeOfInput = 3;
    s.CicDec = {3, 3, 3, 3};
    s.FirDec = {2, 2, 2, 2};
    PostLoadFixup(s);
    EXPECT_EQ(s.CicDec, (IntPerChannel{3, 3, 3, 3}));
    // An out-of-range mode keeps CicDec and gets a minimum of 1; the total decimation is 3 x 2 =
    // 6.
    EXPECT_EQ(s.CicDecMin, 1);
    EXPECT_EQ(s.TotalDecimation, (IntPerChannel{6, 6, 6, 6}));
    SetInputMode(s, -1, 7); // neither a store nor a mode: nothing happens
    EXPECT_EQ(s.CicDec, (IntPerChannel{3, 3, 3, 3}));
}

TEST(DdcSettings, ApplyToAllCopiesTheCurrentChannelButNotTheModeStores) {
    DdcSettings s;
    s.CurrentChannel = 2;
    s.CicDec[2] = 10;
    s.FirDec[2] = 4;
    s.Gain[2] = 2.5f;
    s.sck_sync[2] = 5;
    s.SetPfirFileName(2, "c.taps");
    s.CicM0Dec = {1, 2, 3, 4};
    ApplyToAllChannels(s);
    for (int n = 0; n < kChannels; ++n) {
        EXPECT_EQ(s.CicDec[n], 10);
        // The total decimation is recomputed per channel: 10 x 4 = 40.
        EXPECT_EQ(s.TotalDecimation[n], 40);
        EXPECT_EQ(s.Gain[n], 2.5f);
        EXPECT_EQ(s.sck_sync[n], 5);
        EXPECT_EQ(s.PfirFileName(n), "c.taps");
    }
    EXPECT_EQ(s.CicM0Dec, (IntPerChannel{1, 2, 3, 4}));
}

TEST(DdcSettings, GainCapAndSourceChannels) {
    EXPECT_EQ(CapGain(200.0f), 127.9f);
    // Only values above 127.9 are capped; negative gains pass unchanged.
    EXPECT_EQ(CapGain(-300.0f), -300.0f);
    EXPECT_EQ(CapGain(127.9f), 127.9f);
    DdcSettings s;
    // In the default mode each channel is its own source; in split IQ, B maps to A and D to C.
    EXPECT_EQ(SourceChannel(s, 3), 3);
    s.ModeOfInput = ModeSplitIQ;
    EXPECT_EQ(SourceChannel(s, 1), 0);
    EXPECT_EQ(SourceChannel(s, 3), 2);
}
