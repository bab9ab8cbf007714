#include "workspace/ConfigurationActions.h"

#include "registers/RegisterTableFile.h"
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
        base_.CicDec = base_.CicM0Dec = {4, 4, 4, 4};
        base_.FirDec = {2, 2, 2, 2};
        for (int c = 0; c < kChannels; ++c)
            base_.SetPfirFileName(c, "sym64.taps");
        ws_.workDir = dir_;
    }
    fs::path WriteLab(const DdcSettings& s, const char* name = "in.lab") {
        const fs::path p = dir_ / "CONFIGS" / name;
        EXPECT_TRUE(WriteSettingsFile(s, 0, p));
        return p;
    }
    size_t FileCount(const fs::path& folder) const {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
    }

    const TempFolder folder_{"gc_actions"};
    const fs::path dir_ = folder_.path();
    DdcSettings base_;
    Workspace ws_;
};

TEST_F(ActionsTest, StartUpInAnEmptyFolderRunsOnDefaultsAndSavesNothing) {
    fs::remove_all(dir_ / "CONFIGS");
    fs::remove_all(dir_ / "FILTERS");
    const StartUpResult r = RunStartUp(ws_);
    EXPECT_FALSE(r.settingsRead);
    ASSERT_EQ(r.coefficientErrors.size(), 4u);
    EXPECT_EQ(r.coefficientErrors[3],
              (Message{MessageCode::CoefficientFileMissing, {"FILTERS/cdma.taps"}}));
    EXPECT_EQ(ws_.settings.CicDecMin, 1); // no post-load fix-up without a file
    EXPECT_FALSE(ShutdownSave(ws_));
    EXPECT_EQ(FileCount(dir_), 0u);
}

TEST_F(ActionsTest, StartUpLoadsFiltersAndComputes) {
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
    EXPECT_EQ(ws_.channelMask, 15);
    EXPECT_EQ(ws_.shiftControls.manualShift, 2);
    EXPECT_EQ(DescribeFit(ws_, 1).rfind("B N=64 symmetric=1 maxLen=128 used=64 passes=2 "
                                        "colour=yellow shift=",
                                        0),
              0u);
}

TEST_F(ActionsTest, DebugCodeSurvivesInStdLabButNotInSavedFiles) {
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
    ASSERT_FALSE(saved.refusal);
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
        Message refusal;
    };
    const Case cases[] = {
        {"unequal in Full rate",
         0,
         ModeFullRate,
         {4, 4, 4, 8},
         {2, 2, 2, 2},
         DecimationsDifferRefusal()},
        {"below the Full rate minimum",
         0,
         ModeFullRate,
         {2, 2, 2, 2},
         {2, 2, 2, 2},
         MinimumDecimationRefusal(ModeFullRate)},
        {"SplitIQ compares A with C only", 0, ModeSplitIQ, {4, 9, 2, 1}, {1, 3, 2, 7}, {}},
        {"below the SplitIQ minimum",
         0,
         ModeSplitIQ,
         {1, 1, 1, 1},
         {2, 2, 2, 2},
         MinimumDecimationRefusal(ModeSplitIQ)},
        {"Double rate minimum",
         0,
         ModeDoubleRate,
         {2, 2, 2, 2},
         {2, 2, 2, 2},
         MinimumDecimationRefusal(ModeDoubleRate)},
        {"Quessil minimum is 1", 1, ModeFullRate, {2, 2, 2, 2}, {1, 1, 1, 1}, {}},
        {"exactly the minimum", 0, ModeFullRate, {4, 4, 4, 4}, {2, 2, 2, 2}, {}},
        {"mode outside the list", 0, 5, {4, 4, 4, 4}, {2, 2, 2, 2}, DecimationsDifferRefusal()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workspace ws;
        ws.workDir = dir_;
        ws.moduleType = c.moduleType;
        DdcSettings s = base_;
        s.ModeOfInput = c.mode;
        if (IntPerChannel* store = ModeStore(s, c.mode)) *store = c.cic;
        s.CicDec = c.cic;
        s.FirDec = c.fir;
        RunStartUp(ws, WriteLab(s));
        const fs::path out = dir_ / "out.lab";
        const SaveResult r = SaveConfiguration(ws, out);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(fs::exists(out), !c.refusal);
        EXPECT_EQ(fs::exists(dir_ / "out.prg"), !c.refusal);
        fs::remove(out);
        fs::remove(dir_ / "out.prg");
    }
    // The refusal names the mode whose least total it is; an unknown mode counts as Full rate.
    EXPECT_EQ(MinimumDecimationRefusal(ModeSplitIQ),
              (Message{MessageCode::MinimumDecimation, {"1"}}));
    EXPECT_EQ(MinimumDecimationRefusal(7), (Message{MessageCode::MinimumDecimation, {"0"}}));
}

TEST_F(ActionsTest, ProgramFileIsNamedAfterTheSettingsFile) {
    RunStartUp(ws_, WriteLab(base_));
    for (const auto& [lab, prg] :
         {std::pair{"test", "test.prg"}, std::pair{"a.b.lab", "a.b.prg"}}) {
        const SaveResult r = SaveConfiguration(ws_, dir_ / lab);
        EXPECT_TRUE(r.settingsWritten && r.programWritten);
        EXPECT_EQ(r.programPath, dir_ / prg);
        EXPECT_TRUE(fs::exists(dir_ / prg));
        EXPECT_EQ(ws_.settings.SettingsFileName, lab);
    }
    // The saved program file starts with the summary of the settings.
    const std::string prg = ReadWholeFile(dir_ / "test.prg");
    EXPECT_EQ(prg.rfind("*** ProgFile DDC GC5016 for Lorvane ***\r\nOrkType= 0\r\n"
                        "Clock= 100000000\r\nModeOfDdc= 0\r\nMaskADC= 0x1\r\nMaskDDC= 0xf\r\n",
                        0),
              0u);
}

TEST_F(ActionsTest, ReadKeepsAChannelsFilterWhenItsFileHasGone) {
    RunStartUp(ws_, WriteLab(base_));
    const auto before = ws_.filters[0].PfirTaps;
    fs::remove(dir_ / "FILTERS" / "sym64.taps");
    WriteWholeFile(dir_ / "FILTERS" / "empty.taps", "");
    DdcSettings s = base_;
    s.SetPfirFileName(1, "empty.taps");
    const ReadResult r = ReadConfiguration(ws_, WriteLab(s, "next.lab"));
    EXPECT_TRUE(r.settingsRead);
    ASSERT_EQ(r.coefficientErrors.size(), 4u);
    EXPECT_EQ(r.coefficientErrors[0].code, MessageCode::CoefficientFileMissing);
    EXPECT_EQ(r.coefficientErrors[1],
              (Message{MessageCode::CoefficientFileDamaged, {"FILTERS/empty.taps"}}));
    EXPECT_EQ(ws_.filters[0].PfirTaps, before);
    EXPECT_EQ(ws_.filters[0].FileTapCount, 64);
    EXPECT_EQ(ws_.settings.SettingsFileName, "next.lab");
}

// The register lines of a program file: after the header, every line is "page register value"
// in hexadecimal, each within its field; -1 when a line is anything else.
int ProgramRegisterLines(const std::string& prg) {
    int count = 0;
    bool header = true;
    size_t start = 0;
    for (size_t end; (end = prg.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = prg.substr(start, end - start);
        unsigned page = 0, reg = 0, value = 0;
        char tail = 0;
        const bool reading =
            std::sscanf(line.c_str(), "0x%x 0x%x 0x%x %c", &page, &reg, &value, &tail) == 3;
        if (!reading) {
            if (!header) return -1;
            continue;
        }
        header = false;
        if (page > 0xff || reg > 0x1f || value > 0xffff) return -1;
        ++count;
    }
    return start == prg.size() ? count : -1;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The lines of a written file that do not come back when it is read and written again. A
// reader cuts a line longer than its piece (CR LF counted as one character), as the original
// line reader did, and takes no "inf" or "nan", which the writers print for a real beyond the
// float range; such lines are left out, every other line must come back unchanged.
std::vector<std::string> LinesNotReadBack(const std::string& written, const std::string& again,
                                          size_t piece) {
    const std::vector<std::string> w = SplitLines(written);
    const std::vector<std::string> a = SplitLines(again);
    if (w.size() != a.size()) return {"line count " + std::to_string(w.size())};
    std::vector<std::string> lost;
    for (size_t i = 0; i < w.size(); ++i) {
        const bool unreadable = w[i].size() + 1 > piece || w[i].find("inf") != std::string::npos ||
                                w[i].find("nan") != std::string::npos;
        if (!unreadable && w[i] != a[i]) lost.push_back(w[i]);
    }
    return lost;
}

// Settings files that break every precondition of the computation still run the whole chain:
// start-up, computation, pages, image, both files, the table and the responses. "Записать"
// either refuses and writes nothing, or writes both files whole: the settings file reads back
// into the same settings (but for values too wide for a line), the program file has every
// register line, and the table reads back.
TEST_F(ActionsTest, HostileSettingsRunTheWholeChain) {
    RunStartUp(ws_, WriteLab(base_));
    ASSERT_FALSE(SaveConfiguration(ws_, dir_ / "sound.lab").refusal);
    const int registerLines = ProgramRegisterLines(ReadWholeFile(dir_ / "sound.prg"));
    ASSERT_GT(registerLines, 1000);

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
        // Sound decimations, so these reach the writers.
        ("CicM0Dec 4 4 4 4\nFirDec 2 2 2 2\nGain 1e38 -1e38 3.4e38 -0\nPhaseNCO 1e30 -1e30 1e-30 "
         "7\n"),
        "CicM0Dec 4 4 4 4\nFirDec 2 2 2 2\nSystemClock 0\nFreqNCO -2147483648 2147483647 0 1\n",
        "CicM0Dec 4 4 4 4\nFirDec 2 2 2 2\nMaskChan4x -1\nInpADC 7 -1 3 2\nsck_div -1\n",
        "CicM0Dec 4 4 4 4\nFirDec 2 2 2 2\nshiftFir 99999\nscaleFir 1e30\nsoB_sync 65537\n",
    };
    int written = 0;
    for (const char* text : lines) {
        SCOPED_TRACE(text);
        const fs::path p = dir_ / "hostile.lab";
        WriteWholeFile(p, text);
        Workspace ws;
        ws.workDir = dir_;
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(m);
            ws.moduleType = m;
            RunStartUp(ws, p);
            ws.shiftControls.chirp = true;
            ws.shiftControls.manualShift = 77;
            Recompute(ws);
            const fs::path lab = dir_ / "h.lab";
            const fs::path prg = dir_ / "h.prg";
            fs::remove(lab);
            fs::remove(prg);
            const SaveResult r = SaveConfiguration(ws, lab);
            if (r.refusal) {
                EXPECT_FALSE(r.settingsWritten || r.programWritten);
                EXPECT_FALSE(fs::exists(lab) || fs::exists(prg));
            } else {
                ++written;
                EXPECT_TRUE(r.settingsWritten && r.programWritten);
                DdcSettings back;
                ASSERT_TRUE(ReadSettingsFile(back, lab));
                EXPECT_EQ(LinesNotReadBack(ReadWholeFile(lab), FormatSettingsFile(back, m),
                                           kSettingsPiece),
                          std::vector<std::string>{});
                EXPECT_EQ(ProgramRegisterLines(ReadWholeFile(prg)), registerLines);
            }
            ASSERT_TRUE(WriteRegisterTableOf(ws, dir_ / "h.tbl"));
            RegisterFieldStore table;
            ASSERT_TRUE(ReadRegisterTable(dir_ / "h.tbl", table));
            EXPECT_EQ(LinesNotReadBack(ReadWholeFile(dir_ / "h.tbl"),
                                       FormatFieldTable(RegisterFieldTable(), table), kTablePiece),
                      std::vector<std::string>{});
            // Every response entry is a number the plot can take the logarithm of: the CIC
            // floors its nulls at 1e-20, the PFIR at 1e-300, so their product stays above 0.
            for (int c = 0; c < kChannels; ++c) {
                const ResponseTable t = ComputeResponseTable(ws, c, 4096);
                for (size_t i = 0; i < t.channel.size(); ++i) {
                    ASSERT_TRUE(std::isfinite(t.freqHz[i])) << c << " " << i;
                    ASSERT_TRUE(std::isfinite(t.cic[i]) && t.cic[i] >= 0.99e-20) << c << " " << i;
                    ASSERT_TRUE(std::isfinite(t.pfir[i]) && t.pfir[i] >= 1e-300) << c << " " << i;
                    ASSERT_TRUE(std::isfinite(t.channel[i]) && t.channel[i] > 0) << c << " " << i;
                }
            }
            EXPECT_EQ(DescribeFit(ws, 0).rfind("A N=", 0), 0u);
            ws.shiftControls.chirp = false;
        }
    }
    EXPECT_GE(written, 16); // the four sound files on every module type at least
}

} // namespace
