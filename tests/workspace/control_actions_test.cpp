// What the main window's controls do to the model, without the window. Every expected value is
// worked by hand in the comment beside it.
#include "workspace/ControlActions.h"
#include "workspace/Edits.h"

#include "filters/CoefficientFiles.h"
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

// A working folder with FILTERS/sym64.taps (64 symmetric taps 100..131..100) named by every
// channel, CIC 4 x PFIR 2 in Full rate.
class ControlActionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(dir_ / "FILTERS");
        ASSERT_TRUE(WriteWholeFile(dir_ / "FILTERS" / "sym64.taps", SymmetricTapsText(64, 100, 1)));
        ws_.workDir = dir_;
        DdcSettings& s = ws_.settings;
        s.CicDec = s.CicM0Dec = {4, 4, 4, 4};
        s.FirDec = {2, 2, 2, 2};
        for (int c = 0; c < kChannels; ++c)
            s.SetPfirFileName(c, "sym64.taps");
        SetInputMode(s, ModeFullRate, ModeFullRate);
    }

    const TempFolder folder_{"gc_edit_actions"};
    const fs::path dir_ = folder_.path();
    Workspace ws_;
};

TEST(ControlActions, TypedCicDecimationIsRoundedToTheStepThenHeldInRange) {
    DdcSettings full; // Full rate: minimum 2, step 1
    SetInputMode(full, ModeFullRate, ModeFullRate);
    DdcSettings split;
    SetInputMode(split, ModeFullRate, ModeSplitIQ); // minimum 1, step 1
    DdcSettings dbl;
    SetInputMode(dbl, ModeFullRate, ModeDoubleRate); // minimum 2, step 2
    DdcSettings noStep = dbl;
    noStep.CicDecStep = 0; // a damaged step counts as 1
    struct Case {
        const DdcSettings* s;
        int32_t typed, normal;
    };
    const Case cases[] = {
        {&full, 7, 7},         {&full, 1, 2},      {&full, 1025, 1024}, {&split, 1, 1},
        {&split, 0, 1},        {&dbl, 7, 6},       {&dbl, 1023, 1022},  {&dbl, 3, 2},
        {&dbl, 1, 2},          {&dbl, -3, 2}, // -3 / 2 * 2 = -2, then the minimum
        {&dbl, INT_MAX, 1024}, {&dbl, INT_MIN, 2}, {&noStep, 7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormaliseCicDecimation(*c.s, c.typed), c.normal)
            << "min " << c.s->CicDecMin << " step " << c.s->CicDecStep << " typed " << c.typed;
}

TEST(ControlActions, StepsAreNotRoundedAndStopAtTheLimits) {
    DdcSettings dbl;
    SetInputMode(dbl, ModeFullRate, ModeDoubleRate);
    struct Case {
        int32_t value, step, result;
    };
    const Case cases[] = {
        {7, 2, 9}, // not rounded to the step of 2
        {7, -2, 5},       {1023, 2, 1024},    {3, -2, 2},
        {2, -100, 2},     {INT_MAX, 1, 1024}, // no overflow on the way
        {INT_MIN, -1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepCicDecimation(dbl, c.value, c.step), c.result) << c.value << " " << c.step;
}

TEST(ControlActions, ModeChangeKeepsEachModesDecimationsAndMovesSplitIqOffBAndD) {
    Workspace ws;
    DdcSettings& s = ws.settings;
    s.CicDec = s.CicM0Dec = {8, 8, 8, 8};
    s.CicM1Dec = {5, 5, 6, 6};
    s.CicM2Dec = {10, 10, 12, 12};
    s.CurrentChannel = 3;
    ChangeInputMode(ws, ModeDoubleRate);
    EXPECT_EQ(s.ModeOfInput, ModeDoubleRate);
    EXPECT_EQ(s.CicDec, (IntPerChannel{10, 10, 12, 12}));
    EXPECT_EQ(s.CurrentChannel, 3); // only SplitIQ moves the selection
    s.CicDec = {20, 20, 20, 20};
    ChangeInputMode(ws, ModeSplitIQ);
    EXPECT_EQ(s.CicM2Dec, (IntPerChannel{20, 20, 20, 20}));
    EXPECT_EQ(s.CicDec, (IntPerChannel{5, 5, 6, 6}));
    EXPECT_EQ(s.CicDecMin, 1);
    EXPECT_EQ(s.CurrentChannel, 0);
    ChangeInputMode(ws, ModeFullRate);
    EXPECT_EQ(s.CicDec, (IntPerChannel{8, 8, 8, 8}));
    s.CurrentChannel = 2;
    ChangeInputMode(ws, ModeSplitIQ);
    EXPECT_EQ(s.CurrentChannel, 2); // A and C stay
    s.CurrentChannel = 1;
    ChangeInputMode(ws, ModeSplitIQ);
    EXPECT_EQ(s.CurrentChannel, 0);
}

TEST(ControlActions, ChannelEnablesAreBitsOfTheModesMask) {
    DdcSettings s;
    s.MaskChan2x = 3;
    SetChannelEnables(s, {true, false, true, true});
    EXPECT_EQ(s.MaskChan4x, 13); // 1 + 4 + 8
    EXPECT_EQ(s.MaskChan2x, 3);  // untouched in Full rate
    EXPECT_EQ(ChannelEnables(s), (std::array<bool, 4>{true, false, true, true}));

    s.ModeOfInput = ModeSplitIQ;
    SetChannelEnables(s, {false, true, true, false}); // B and D are not boxes of their own
    EXPECT_EQ(s.MaskChan2x, 2);
    EXPECT_EQ(s.MaskChan4x, 13);
    EXPECT_EQ(ChannelEnables(s), (std::array<bool, 4>{false, false, true, true}));
    s.ModeOfInput = ModeDoubleRate;
    s.MaskChan2x = 1;
    EXPECT_EQ(ChannelEnables(s), (std::array<bool, 4>{true, true, false, false}));
}

TEST_F(ControlActionsTest, ApplyToAllCopiesTheCurrentChannelReloadsAndComputes) {
    DdcSettings& s = ws_.settings;
    s.CurrentChannel = 2;
    s.CicDec = {4, 4, 6, 4};
    s.FirDec = {2, 2, 3, 2};
    s.FreqNCO = {1, 2, 12500000, 4};
    s.Gain = {1.0f, 1.0f, 2.5f, 1.0f};
    s.SetPfirFileName(0, "gone.taps");
    s.SetPfirFileName(3, "gone.taps");
    EXPECT_TRUE(ApplyEdit(ws_, Edit{EditKey::ApplyToAll}).coefficientErrors.empty());
    for (int c = 0; c < kChannels; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(s.PfirFileName(c), "sym64.taps");
        EXPECT_EQ(s.FreqNCO[c], 12500000);
        EXPECT_EQ(s.TotalDecimation[c], 18); // 6 x 3
        EXPECT_EQ(ws_.filters[c].FileTapCount, 64);
        EXPECT_EQ(ws_.store.cic_dec[c], 6); // computed after the copy
        EXPECT_EQ(ws_.store.fir_dec[c], 3);
        EXPECT_EQ(ws_.store.gain[c], 2.5f);
        EXPECT_EQ(ws_.store.freq[c], -12.5f);
    }

    // The current channel's file missing: one window per channel, in channel order.
    s.SetPfirFileName(2, "gone.taps");
    const std::vector<Message> errors = ApplyEdit(ws_, Edit{EditKey::ApplyToAll}).coefficientErrors;
    ASSERT_EQ(errors.size(), 4u);
    for (const Message& e : errors)
        EXPECT_EQ(e, (Message{MessageCode::CoefficientFileMissing, {"FILTERS/gone.taps"}}));
    EXPECT_EQ(ws_.filters[0].FileTapCount, 64); // each keeps its previous filter
}

// "Файл" once the dialog gave `path`: the error window's lines, or none.
Message ChooseFile(Workspace& ws, const fs::path& path) {
    Edit e{EditKey::File};
    e.text = path.string();
    const EditOutcome o = ApplyEdit(ws, e);
    return o.coefficientErrors.empty() ? Message{} : o.coefficientErrors.front();
}

TEST_F(ControlActionsTest, ChosenFileBecomesTheCurrentChannelsFile) {
    ws_.settings.CurrentChannel = 1;
    // "DFDP->Filter" first: its output in FILTERS/ is a coefficient file the channel can load.
    const fs::path flt = folder_.WriteFile("edge.flt", "DFDP\n4\n-300\n2000\n2000\n-300\n");
    const DfdpConversionResult converted = ConvertDfdpFile(flt, dir_);
    ASSERT_TRUE(converted.written);
    EXPECT_FALSE(ChooseFile(ws_, converted.output));
    EXPECT_EQ(ws_.settings.PfirFileName(1), "edge.taps");
    EXPECT_EQ(ws_.settings.PfirFileName(0), "sym64.taps");
    const ChannelFilter& f = ws_.filters[1];
    EXPECT_EQ(f.FileTapCount, 4);
    EXPECT_EQ(ws_.store.ncoefs[1], 4);
    EXPECT_EQ(f.summary.symmetryCode, 2); // symmetric, even length
    EXPECT_EQ(f.summary.tapSum, 3400);    // -300 + 2000 + 2000 - 300
    EXPECT_EQ(f.FileTaps[0], -300);
    EXPECT_EQ(f.FileTaps[1], 2000);

    // A file that cannot be read: the name is taken, the channel keeps what it had.
    const Message e = ChooseFile(ws_, dir_ / "FILTERS" / "none.taps");
    EXPECT_EQ(e, (Message{MessageCode::CoefficientFileMissing, {"none.taps"}}));
    EXPECT_EQ(ws_.settings.PfirFileName(1), "none.taps");
    EXPECT_EQ(ws_.filters[1].FileTapCount, 4);
    EXPECT_EQ(ws_.store.ncoefs[1], 4);
}

// "Read *tbl": a table typed by hand. fck and freq are 32-bit reals in the table, so 61.44 MHz
// comes back as the float nearest to it, 61.439998626708984, times 10^6, truncated.
TEST_F(ControlActionsTest, ReadTableTakesClockTuningDecimationsAndGains) {
    const fs::path tbl =
        folder_.WriteFile("hand.tbl", "fck                    61.44\r\n"
                                      "freq                     -10.5 2.25 0 -0.5\r\n"
                                      "cic_dec                  8 16 32 1024\r\n"
                                      "fir_dec                  1 2 3 8\r\n"
                                      "gain                     0.5 1 2 127.9\r\n");
    const DdcSettings before = ws_.settings;
    ASSERT_TRUE(ReadRegisterTableIntoSettings(ws_, tbl));
    const DdcSettings& s = ws_.settings;
    EXPECT_EQ(s.SystemClock, 61439998);
    EXPECT_EQ(s.FreqNCO, (IntPerChannel{10500000, -2250000, 0, 500000}));
    EXPECT_EQ(s.CicDec, (IntPerChannel{8, 16, 32, 1024}));
    EXPECT_EQ(s.FirDec, (IntPerChannel{1, 2, 3, 8}));
    EXPECT_EQ(s.Gain, (RealPerChannel{0.5f, 1.0f, 2.0f, 127.9f}));
    EXPECT_EQ(ws_.store.cic_dec[3], 1024);
    EXPECT_EQ(s.PhaseNCO, before.PhaseNCO); // not a table value
    EXPECT_EQ(s.ModeOfInput, before.ModeOfInput);

    // A file that cannot be opened changes nothing.
    Workspace other;
    const DdcSettings untouched = other.settings;
    EXPECT_FALSE(ReadRegisterTableIntoSettings(other, dir_ / "absent.tbl"));
    EXPECT_FALSE(ReadRegisterTableIntoSettings(other, dir_));
    EXPECT_EQ(other.settings.SystemClock, untouched.SystemClock);
    EXPECT_EQ(other.settings.FreqNCO, untouched.FreqNCO);
    EXPECT_EQ(other.settings.CicDec, untouched.CicDec);
}

// "Write *.tbl" computes before it writes, so an edit not yet computed reaches the table; the
// table read back into a fresh workspace gives the edited settings again.
TEST_F(ControlActionsTest, WrittenTableReadsBackIntoTheSameSettings) {
    Recompute(ws_);
    DdcSettings& s = ws_.settings;
    s.SystemClock = 80000000;
    s.FreqNCO = {-7000000, 1250000, 20000000, 0};
    s.CicDec = {6, 6, 6, 6};
    s.FirDec = {4, 4, 4, 4};
    s.Gain = {0.25f, 1.5f, 3.0f, 64.0f};
    const fs::path tbl = dir_ / "exper.tbl";
    ASSERT_TRUE(WriteRegisterTableOf(ws_, tbl));
    const std::string text = ReadWholeFile(tbl);
    EXPECT_NE(text.find("\r\nfck                    80.000000\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\ncic_dec                  6       6       6       6       \r\n"),
              std::string::npos);

    Workspace fresh;
    ASSERT_TRUE(ReadRegisterTableIntoSettings(fresh, tbl));
    EXPECT_EQ(fresh.settings.SystemClock, 80000000);
    EXPECT_EQ(fresh.settings.FreqNCO, s.FreqNCO);
    EXPECT_EQ(fresh.settings.CicDec, s.CicDec);
    EXPECT_EQ(fresh.settings.FirDec, s.FirDec);
    EXPECT_EQ(fresh.settings.Gain, s.Gain);
}

// CIC gain d^5 brought under 2^39: d = 4 is 2^10 (shift 29, nothing left), d = 5 is 3125 under
// 2^12 (shift 27, 3125/4096 left), d = 6 is 7776 under 2^13 (shift 26, 7776/8192).
TEST_F(ControlActionsTest, CicGainTotalsAndOverallGain) {
    ws_.store.cic_dec = {4, 5, 6, 0};
    ws_.store.cic[1].cic_shift = 7; // showing the gain leaves the computation's field alone
    EXPECT_EQ(CicGainOf(ws_, 0), 1.0f);
    EXPECT_EQ(CicGainOf(ws_, 1), 0.762939453125f);
    EXPECT_EQ(CicGainOf(ws_, 2 + 4), 0.94921875f); // channel numbers wrap at 4
    EXPECT_EQ(CicGainOf(ws_, 3), 0.0f);
    EXPECT_EQ(ws_.store.cic[1].cic_shift, 7);

    DdcSettings& s = ws_.settings;
    s.SystemClock = 100000000;
    s.CicDec = {1024, 4, 0, 5};
    s.FirDec = {8, 2, 2, 3};
    for (int c = 0; c < kChannels; ++c)
        RecomputeTotal(s, c);
    EXPECT_EQ(s.TotalDecimation, (IntPerChannel{8192, 8, 0, 15}));
    EXPECT_EQ(UpdateOutputRate(ws_, 0), 12207.03125f); // 10^8 / 8192, exact
    EXPECT_EQ(UpdateOutputRate(ws_, 1), 12500000.0f);
    EXPECT_EQ(UpdateOutputRate(ws_, 2), 0.0f); // a damaged total: no division by zero
    EXPECT_EQ(s.OutputRate[1], 12500000.0f);

    // CIC gain x 0.5 (mixer) x PFIR DC gain x output gain: 0.75 x 0.5 x 0.5 x 2 = 0.375.
    ws_.filters[1].summary.dcGain = 0.5f;
    s.Gain[1] = 2.0f;
    EXPECT_EQ(OverallGainOf(ws_, 1, 0.75f), 0.375);
}

// The figures a main-window refresh shows, computed without the window. The CIC gain comes from
// the cic_dec the last computation left (so a new decimation shows after the next refresh, as
// the chains refresh twice); the rest follows the computation it runs.
TEST_F(ControlActionsTest, RefreshFiguresComeInTheWindowsOrder) {
    ASSERT_TRUE(LoadAllChannels(ws_).empty());
    DdcSettings& s = ws_.settings;
    s.SystemClock = 100000000;
    s.Gain = {2.0f, 2.0f, 2.0f, 2.0f};
    s.CicDec[1] = 5; // channel B: CIC 5 x PFIR 2
    s.InpADC[1] = 1;
    ws_.store.cic_dec[1] = 4; // as an earlier computation left it

    const RefreshFigures before = RefreshChannelFigures(ws_, 1);
    EXPECT_EQ(before.cicGain, 1.0f);           // d = 4 leaves nothing over the shift
    EXPECT_EQ(before.outputRate, 10000000.0f); // 10^8 / (5 x 2)
    EXPECT_EQ(s.TotalDecimation[1], 10);
    EXPECT_FALSE(before.shiftRefused);
    EXPECT_EQ(ws_.store.cic_dec[1], 5); // the computation ran
    EXPECT_EQ(before.port, 2);          // Lorvane: ADC input 1 comes in on port CI
    // The 64 file taps 100..131..100 sum to 7392, below 2^13: shifts 8 and 9 give gains 0.902
    // and 1.805, and 0.902 lies nearer to 1, so shift 8 and a PFIR DC gain of 7392 / 8192.
    EXPECT_EQ(before.firShift, 8);
    EXPECT_EQ(ws_.store.ch[1].fir_shift, 8);

    const RefreshFigures after = RefreshChannelFigures(ws_, 1);
    EXPECT_EQ(after.cicGain, 0.762939453125f); // d = 5: 3125 / 4096
    // 0.762939453125 x 0.5 (mixer) x 7392 / 8192 (PFIR DC gain) x 2 = 0.68843364715576171875.
    EXPECT_DOUBLE_EQ(after.overallGain, 0.68843364715576171875);
}

} // namespace
