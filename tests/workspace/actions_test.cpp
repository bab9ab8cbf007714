/*
 * Checks the workspace actions (start-up, reading, saving, shutdown save, recomputation and the
 * response and fit reports) against a temporary working folder. The fixture builds CONFIGS/,
 * FILTERS/ and a 64-tap filter and keeps a base settings value; each test writes its own settings
 * file with WriteLab and runs the actions on a Workspace whose workDir is that folder. Results are
 * checked both in the workspace state and in the files the actions leave behind.
 */
#include "workspace/Actions.h"

#include "registers/RegisterTableFile.h"
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

// A working folder with CONFIGS/ and FILTERS/, a symmetric 64-tap filter "sym64.taps" and a
// settings file that names it for every channel.
class ActionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(dir_ / "CONFIGS");
        fs::create_directory(dir_ / "FILTERS");
        std::ofstream taps(dir_ / "FILTERS" / "sym64.taps", std::ios::binary);
        for (int i = 0; i < 64; ++i)
            taps << ' ' << 100 + (i < 32 ? i : 63 - i) << "\r\n";
        taps.close();
        // CIC decimation 4 with FIR decimation 2 is the case the save test calls exactly the Full
        // rate minimum, so the base settings save without refusal.
        base_.CicDec = base_.CicM0Dec = {4, 4, 4, 4};
        base_.FirDec = {2, 2, 2, 2};
        for (int c = 0; c < kChannels; ++c)
            base_.SetPfirFileName(c, "sym64.taps");
        ws_.workDir = dir_;
    }
    fs::path WriteLab(const DdcSettings& s, const char* name = "in.lab") {
        const fs::path p = dir_ / "CONFIGS" / name;
        // EXPECT rather than ASSERT, so a failed write is reported and the test goes on with the
        // path.
        EXPECT_TRUE(WriteSettingsFile(s, 0, p));
        return p;
    }
    size_t FileCount(const fs::path& folder) const {
        // Counts only the folder's direct entries; the empty-folder test uses it to prove nothing
        // was written.
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
    }

    const TempFolder folder_{"gc_actions"};
    // Must stay declared after folder_, since members initialise in declaration order and dir_
    // reads folder_.path().
    const fs::path dir_ = folder_.path();
    DdcSettings base_;
    Workspace ws_;
};

// With no settings file each of the four channels reports its missing coefficient file, channel D
// naming FILTERS/cdma.taps, and the shutdown save declines and creates nothing.
TEST_F(ActionsTest, StartUpInAnEmptyFolderRunsOnDefaultsAndSavesNothing) {
    fs::remove_all(dir_ / "CONFIGS");
    fs::remove_all(dir_ / "FILTERS");
    const StartUpResult r = RunStartUp(ws_);
    EXPECT_FALSE(r.settingsRead);
    ASSERT_EQ(r.coefficientErrors.size(), 4u);
    EXPECT_EQ(r.coefficientErrors[3],
              (MessageLines{"Файл коэфициентов PFIR", "FILTERS/cdma.taps", "отсутствует!"}));
    EXPECT_EQ(ws_.settings.CicDecMin, 1); // no post-load fix-up without a file
    EXPECT_FALSE(ShutdownSave(ws_));
    EXPECT_EQ(FileCount(dir_), 0u);
}

TEST_F(ActionsTest, StartUpLoadsFiltersAndComputes) {
    // 0x12345 does not fit the register field, which then holds 0x2345, its low 16 bits.
    base_.sck_div = 0x12345;
    WriteLab(base_, "std.lab");
    const StartUpResult r = RunStartUp(ws_);
    EXPECT_TRUE(r.settingsRead);
    EXPECT_TRUE(r.coefficientErrors.empty());
    for (int c = 0; c < kChannels; ++c) {
        EXPECT_EQ(ws_.filters[c].FileTapCount, 64);
        EXPECT_EQ(ws_.store.ncoefs[c], 64);
        EXPECT_EQ(ws_.store.ch[c].sck_div, 0x2345);
        EXPECT_EQ(ws_.filters[c].summary.passCount, 2); // 64 symmetric taps: 64 / 32
    }
    // 15 sets one bit for each of the four channels.
    EXPECT_EQ(ws_.channelMask, 15);
    EXPECT_EQ(ws_.shiftControls.shiftText, "2");
    EXPECT_EQ(DescribeFit(ws_, 1).rfind("B N=64 symmetric=1 maxLen=128 used=64 passes=2 "
                                        "colour=yellow shift=",
                                        0),
              0u);
}

TEST_F(ActionsTest, DebugCodeSurvivesInStdLabButNotInSavedFiles) {
    // The debug code switches on DebugMode and is cleared from the live settings. A module type of
    // 2 reads back as 0 and TDM is forced on, yet the shutdown save of std.lab writes 579 back
    // while mine.lab gets 0.
    base_.FullDebug = kDebugCode;
    base_.TypeOfModule = 2;
    base_.EnableTDM = 0;
    WriteLab(base_, "std.lab");
    RunStartUp(ws_);
    EXPECT_TRUE(ws_.settings.DebugMode);
    EXPECT_EQ(ws_.settings.FullDebug, 0);
    EXPECT_EQ(ws_.settings.TypeOfModule, 0);
    EXPECT_EQ(ws_.settings.EnableTDM, 1); // forced by the Lorvane module
    const SaveResult saved = SaveConfiguration(ws_, dir_ / "CONFIGS" / "mine.lab");
    ASSERT_TRUE(saved.refusal.empty());
    EXPECT_NE(ReadWholeFile(dir_ / "CONFIGS" / "mine.lab").find("FullDebug              0\r\n"),
              std::string::npos);
    ASSERT_TRUE(ShutdownSave(ws_));
    const std::string stdLab = ReadWholeFile(dir_ / "CONFIGS" / "std.lab");
    EXPECT_NE(stdLab.find("FullDebug              579\r\n"), std::string::npos);
    EXPECT_NE(stdLab.find("TypeOfModule           0\r\n"), std::string::npos);
}

TEST_F(ActionsTest, SaveRefusesDecimationsThatCannotBeProgrammed) {
    struct Case {
        const char* name;
        int moduleType;
        int32_t mode;
        IntPerChannel cic, fir;
        MessageLines refusal;
    };
    // A case is refused either with the unequal-decimations lines or with the mode's minimum
    // lines. In SplitIQ only A and C are compared: A gives 4 × 1 and C gives 2 × 2, both 4, so
    // {4,9,2,1} with {1,3,2,7} saves despite B and D.
    const Case cases[] = {
        {"unequal in Full rate",
         0,
         ModeFullRate,
         {4, 4, 4, 8},
         {2, 2, 2, 2},
         DecimationsDifferLines()},
        {"below the Full rate minimum",
         0,
         ModeFullRate,
         {2, 2, 2, 2},
         {2, 2, 2, 2},
         MinimumDecimationLines(ModeFullRate)},
        {"SplitIQ compares A with C only", 0, ModeSplitIQ, {4, 9, 2, 1}, {1, 3, 2, 7}, {}},
        {"below the SplitIQ minimum",
         0,
         ModeSplitIQ,
         {1, 1, 1, 1},
         {2, 2, 2, 2},
         MinimumDecimationLines(ModeSplitIQ)},
        {"Double rate minimum",
         0,
         ModeDoubleRate,
         {2, 2, 2, 2},
         {2, 2, 2, 2},
         MinimumDecimationLines(ModeDoubleRate)},
        {"Quessil minimum is 1", 1, ModeFullRate, {2, 2, 2, 2}, {1, 1, 1, 1}, {}},
        {"exactly the minimum", 0, ModeFullRate, {4, 4, 4, 4}, {2, 2, 2, 2}, {}},
        {"mode outside the list", 0, 5, {4, 4, 4, 4}, {2, 2, 2, 2}, DecimationsDifferLines()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workspace ws;
        ws.workDir = dir_;
        ws.moduleType = c.moduleType;
        DdcSettings s = base_;
        s.ModeOfInput = c.mode;
        // ModeStore can give null, as the if allows; then only CicDec carries the case's values.
        if (IntPerChannel* store = ModeStore(s, c.mode)) *store = c.cic;
        s.CicDec = c.cic;
        s.FirDec = c.fir;
        // Each case loads its own file into a fresh workspace so the module type and mode apply
        // from start-up.
        RunStartUp(ws, WriteLab(s));
        const fs::path out = dir_ / "out.lab";
        const SaveResult r = SaveConfiguration(ws, out);
        EXPECT_EQ(r.refusal, c.refusal);
        // The settings file and the program file are written together or not at all.
        EXPECT_EQ(fs::exists(out), c.refusal.empty());
        EXPECT_EQ(fs::exists(dir_ / "out.prg"), c.refusal.empty());
        // Removing both files lets the next case's existence checks start from nothing.
        fs::remove(out);
        fs::remove(dir_ / "out.prg");
    }
    EXPECT_EQ(MinimumDecimationLines(ModeFullRate)[2], "Full rate равно 8 !");
    EXPECT_EQ(MinimumDecimationLines(ModeSplitIQ)[2], "SplitIQ rate равно 4 !");
}

TEST_F(ActionsTest, ProgramFileIsNamedAfterTheSettingsFile) {
    RunStartUp(ws_, WriteLab(base_));
    for (const auto& [lab, prg] :
         {std::pair{"test", "test.prg"}, std::pair{"a.b.lab", "a.b.prg"}}) {
        // The program file takes the settings file's name with its last extension replaced by
        // .prg, or .prg appended when there is none: "a.b.lab" gives "a.b.prg".
        const SaveResult r = SaveConfiguration(ws_, dir_ / lab);
        EXPECT_TRUE(r.settingsWritten && r.programWritten);
        EXPECT_EQ(r.programPath, dir_ / prg);
        EXPECT_TRUE(fs::exists(dir_ / prg));
        EXPECT_EQ(ws_.settings.SettingsFileName, lab);
    }
    // The saved program file starts with the summary of the settings.
    const std::string prg = ReadWholeFile(dir_ / "test.prg");
    // rfind from position 0 returning 0 checks that the text is a prefix of the file.
    EXPECT_EQ(prg.rfind("*** ProgFile DDC GC5016 for Lorvane ***\r\nOrkType= 0\r\n"
                        "Clock= 100000000\r\nModeOfDdc= 0\r\nMaskADC= 0x1\r\nMaskDDC= 0xf\r\n",
                        0),
              0u);
}

TEST_F(ActionsTest, ReadKeepsAChannelsFilterWhenItsFileHasGone) {
    RunStartUp(ws_, WriteLab(base_));
    const auto before = ws_.filters[0].PfirTaps;
    // Removing sym64.taps leaves channels A, C and D with a missing file and B with an empty one,
    // so all four report errors, each of a different kind for A and B.
    fs::remove(dir_ / "FILTERS" / "sym64.taps");
    WriteWholeFile(dir_ / "FILTERS" / "empty.taps", "");
    DdcSettings s = base_;
    s.SetPfirFileName(1, "empty.taps");
    const ReadResult r = ReadConfiguration(ws_, WriteLab(s, "next.lab"));
    EXPECT_TRUE(r.settingsRead);
    ASSERT_EQ(r.coefficientErrors.size(), 4u);
    EXPECT_EQ(r.coefficientErrors[0][2], "отсутствует!");
    EXPECT_EQ(r.coefficientErrors[1][1], "FILTERS/empty.taps");
    EXPECT_EQ(r.coefficientErrors[1][2], "поврежден!");
    // A failed load keeps the taps already in memory rather than clearing them.
    EXPECT_EQ(ws_.filters[0].PfirTaps, before);
    EXPECT_EQ(ws_.filters[0].FileTapCount, 64);
    EXPECT_EQ(ws_.settings.SettingsFileName, "next.lab");
}

// Settings files that break every precondition of the computation still run the whole chain:
// start-up, computation, pages, image, both files, the table and the responses.
TEST_F(ActionsTest, HostileSettingsRunTheWholeChain) {
    const char* const lines[] = {
        "ModeOfInput 7\n",
        "ModeOfInput -1\nCicM0Dec 0 0 0 0\n",
        "FirDec 9 0 -3 2147483647\n",
        "CicM0Dec -5 2147483647 1 -2147483648\nFirDec 8 8 8 8\n",
        "SystemClock 0\n",
        "SystemClock -100\nFreqNCO -2147483648 2147483647 0 1\n",
        "Gain 1e38 -1e38 3.4e38 -0\nPhaseNCO 1e30 -1e30 1e-30 7\nOverallGain 1e39 0 0 0\n",
        "ModeOfInput 2\nCicM2Dec 1 1 1 1\nFirDec 8 8 8 8\n",
        "ModeOfInput 1\nCicM1Dec 1024 1024 1024 1024\nFirDec 1 1 1 1\n",
        "MaskChan4x -1\nMaskChan2x 99\nInpADC 7 -1 3 2\nsck_div -1\n",
        "shiftFir 99999\nscaleFir 1e30\n",
        "sync_mode -5\nsoB_sync 65537\nfreq_sync -1 99 7 7\n",
    };
    for (const char* text : lines) {
        SCOPED_TRACE(text);
        const fs::path p = dir_ / "hostile.lab";
        WriteWholeFile(p, text);
        Workspace ws;
        ws.workDir = dir_;
        // All four module types run in turn on the same workspace, so each start-up also follows
        // the state the previous pass left.
        for (int m = 0; m < 4; ++m) {
            ws.moduleType = m;
            RunStartUp(ws, p);
            // Set after the start-up so Recompute sees a chirp and an out-of-range shift text on
            // top of the hostile file.
            ws.shiftControls.chirp = true;
            ws.shiftControls.shiftText = "77";
            Recompute(ws);
            SaveConfiguration(ws, dir_ / "h.lab");
            WriteRegisterTableOf(ws, dir_ / "h.tbl");
            for (int c = 0; c < kChannels; ++c) {
                const ResponseTable t = ComputeResponseTable(ws, c, 4096);
                // Only a NaN at point 10 is checked; for the rest of the chain finishing without a
                // crash is the test.
                EXPECT_FALSE(std::isnan(t.channel[10]));
            }
            DescribeFit(ws, 0);
            ws.shiftControls.chirp = false;
        }
    }
}

} // namespace
