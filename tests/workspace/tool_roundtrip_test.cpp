// The round trip through the stand-in for cmd5016 (tests/support/FakeCmd5016.h), installed as
// FILTERS/cmd5016.exe of a temporary working folder.
#include "workspace/ToolRun.h"

#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "workspace/ConfigurationActions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

std::string Pad(const std::string& s, size_t width) {
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

const std::string kHeader = "Error                 our         gc\r\n";

class ToolRoundTripTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(dir_ / "CONFIGS");
        fs::create_directory(dir_ / "FILTERS");
        // Three kinds of filter: symmetric of even length, symmetric of odd length, unsymmetric.
        WriteTaps("sym32.taps", 32, [](int i) { return 200 + 50 * (i < 16 ? i : 31 - i); });
        WriteTaps("odd21.taps", 21, [](int i) { return 300 + 40 * (i < 10 ? i : 20 - i); });
        WriteTaps("asym24.taps", 24, [](int i) { return 1000 - 30 * i; });
        fs::create_symlink(fs::path(GC_BIN_DIR) / "fake_cmd5016", dir_ / "FILTERS" / "cmd5016.exe");
        ws_ = std::make_unique<Workspace>();
        ws_->workDir = dir_;
        unsetenv("FAKE_CMD5016_PERTURB");
    }
    void TearDown() override { unsetenv("FAKE_CMD5016_PERTURB"); }
    template <typename F> void WriteTaps(const char* name, int n, F tap) {
        std::ofstream out(dir_ / "FILTERS" / name, std::ios::binary);
        for (int i = 0; i < n; ++i)
            out << ' ' << tap(i) << "\r\n";
    }
    // Starts up on a settings file in the given mode with the given filter names.
    void StartUp(int32_t mode, std::array<const char*, 4> names) {
        DdcSettings s;
        s.ModeOfInput = mode;
        s.CicM0Dec = {4, 4, 4, 4};
        s.CicM1Dec = {2, 2, 2, 2};
        s.CicM2Dec = {4, 4, 4, 4};
        s.FirDec = {2, 2, 2, 2};
        s.FreqNCO = {10000000, -12500000, 21400000, 35000000};
        s.Gain = {1.0f, 2.5f, 0.5f, 127.9f};
        s.nco_sync = {1, 2, 3, 4};
        s.sck_sync = {5, 6, 7, 0};
        for (int c = 0; c < kChannels; ++c)
            s.SetPfirFileName(c, names[static_cast<size_t>(c)]);
        ASSERT_TRUE(WriteSettingsFile(s, 0, dir_ / "CONFIGS" / "std.lab"));
        const StartUpResult r = RunStartUp(*ws_);
        ASSERT_TRUE(r.settingsRead);
        ASSERT_TRUE(r.coefficientErrors.empty());
    }
    // Runs the round trip with the tool's chatter (on stderr) swallowed.
    RoundTripResult RoundTrip() {
        ::testing::internal::CaptureStderr();
        RoundTripResult r = RunToolRoundTrip(*ws_);
        tool_output_ = ::testing::internal::GetCapturedStderr();
        return r;
    }

    const TempFolder folder_{"gc_roundtrip"};
    const fs::path dir_ = folder_.path();
    std::unique_ptr<Workspace> ws_;
    std::string tool_output_;
};

TEST_F(ToolRoundTripTest, TheToolAgreesInEveryInputMode) {
    struct Case {
        int32_t mode;
        std::array<const char*, 4> names;
    };
    // In the paired modes B and D run A's and C's filter, so the pairs name the same file.
    const Case cases[] = {
        {ModeFullRate, {"sym32.taps", "odd21.taps", "asym24.taps", "sym32.taps"}},
        {ModeSplitIQ, {"odd21.taps", "odd21.taps", "asym24.taps", "asym24.taps"}},
        {ModeDoubleRate, {"sym32.taps", "sym32.taps", "odd21.taps", "odd21.taps"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        StartUp(c.mode, c.names);
        const RoundTripResult r = RoundTrip();
        EXPECT_NE(tool_output_.find("fake cmd5016: workcmd ->"), std::string::npos) << tool_output_;
        EXPECT_EQ(r.pages.run.commandFile, 1);
        // The 1328 writes and the page selects: page 0, the 21 pages of each channel (channel
        // A's first page is page 0 again), pages 0x80, 0xA0, 0x81 and 0xA1.
        EXPECT_EQ(r.pages.gc101Lines, 1328 + 1 + 4 * 21 - 1 + 4);
        EXPECT_EQ(r.pages.orderDifferences, 0);
        EXPECT_EQ(r.pages.sequencingDifferences, 0);
        EXPECT_TRUE(r.comparison.tableRead);
        EXPECT_EQ(r.comparison.report.count, 0);
        EXPECT_EQ(ReadWholeFile(dir_ / "ErrTbl"), kHeader);
        EXPECT_TRUE(r.program.written);
        const std::string prg = ReadWholeFile(dir_ / "CONFIGS" / "std.prg");
        EXPECT_EQ(prg.rfind("*** ProgFile DDC GC5016 for Lorvane ***\r\n", 0), 0u);
        EXPECT_NE(prg.find("0xa1    0x15   0x0   \r\n"), std::string::npos);
        EXPECT_TRUE(fs::exists(dir_ / "FILTERS" / "workcmd.analysis"));
    }
}

TEST_F(ToolRoundTripTest, PerturbedFieldsAreReportedAndCounted) {
    StartUp(ModeFullRate, {"sym32.taps", "odd21.taps", "asym24.taps", "sym32.taps"});
    // Our own channel B pattern generator differs too, but only channel A's is compared.
    ws_->store.ch[1].tx_pat_gen = 1;
    setenv("FAKE_CMD5016_PERTURB",
           "en_AO:0:0xFFFF,tinf_src:3:5,rcv_noise_A:0:0xFFFF,overall_gain:2:7.5,"
           "order:2:5:0x77,seq:0:0:0,seq:3:15:0",
           1);
    const RoundTripResult r = RoundTrip();
    EXPECT_EQ(r.pages.orderDifferences, 1);
    EXPECT_EQ(r.pages.sequencingDifferences, 2);
    EXPECT_EQ(ws_->store.ch[2].orderPage[5], 0x77);

    // en_AO is ours 1 and prints signed; tinf_src differs in channel D only; rcv_noise_A prints
    // unsigned; the overall gain is not compared. Laid out by hand from the report formats.
    const std::string expected =
        kHeader + Pad("en_AO", 22) + " " + Pad("1", 8) + "  " + Pad("-1", 8) + "\r\n" +
        Pad("tinf_src", 22) + " 2      2      2      2         2      2      2      5     \r\n" +
        Pad("rcv_noise_A", 22) + " " + Pad("0", 8) + "  " + Pad("65535", 8) + "\r\n";
    EXPECT_EQ(ReadWholeFile(dir_ / "ErrTbl"), expected);
    EXPECT_EQ(r.comparison.report.count, 3);
    EXPECT_TRUE(r.program.written); // whatever the counts
}

TEST_F(ToolRoundTripTest, WithoutTheToolTheActionGoesOnOnWhatIsThere) {
    StartUp(ModeFullRate, {"sym32.taps", "sym32.taps", "sym32.taps", "sym32.taps"});
    fs::remove(dir_ / "FILTERS" / "cmd5016.exe");
    const fs::path before = fs::current_path();
    const RoundTripResult r = RoundTrip();
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_NE(tool_output_.find("cmd5016.exe"), std::string::npos);
    EXPECT_EQ(r.pages.run.commandFile, 1);
    EXPECT_EQ(r.pages.gc101Lines, -1);
    EXPECT_FALSE(r.comparison.tableRead);
    // No read-back pages at all: every non-zero word of our pages counts.
    EXPECT_GT(r.pages.orderDifferences, 0);
    EXPECT_GT(r.pages.sequencingDifferences, 0);
    EXPECT_TRUE(r.program.written);
    EXPECT_TRUE(fs::exists(dir_ / "FILTERS" / "workcmd"));
    EXPECT_TRUE(fs::exists(dir_ / "ErrTbl"));
}

TEST_F(ToolRoundTripTest, CompByHandWithoutATableComparesNothing) {
    StartUp(ModeFullRate, {"sym32.taps", "sym32.taps", "sym32.taps", "sym32.taps"});
    fs::remove(dir_ / "FILTERS" / "workcmd.tbl");
    const ToolComparisonResult r = CompareWithToolTable(*ws_, false);
    EXPECT_FALSE(r.tableRead);
    EXPECT_FALSE(r.report.written);
    EXPECT_EQ(r.report.count, 0);
    EXPECT_FALSE(fs::exists(dir_ / "ErrTbl"));
}

TEST_F(ToolRoundTripTest, Gc101ConversionWritesTheWritesInFileOrder) {
    StartUp(ModeFullRate, {"sym32.taps", "sym32.taps", "sym32.taps", "sym32.taps"});
    fs::create_directory(dir_ / "Appl");
    WriteWholeFile(dir_ / "Appl" / "demo.gc101", "write 10 1\r\nwrite 2 81\r\nwrite 12 abcd\r\n");
    const fs::path prg = Gc101ProgramPath(*ws_, dir_ / "Appl" / "demo.gc101");
    EXPECT_EQ(prg, dir_ / "CONFIGS" / "demo.prg");
    const Gc101ConversionResult r =
        ConvertGc101ToProgramFile(*ws_, dir_ / "Appl" / "demo.gc101", prg);
    EXPECT_EQ(r.linesRead, 3);
    EXPECT_EQ(r.entries, 2);
    EXPECT_TRUE(r.written);
    const std::string text = ReadWholeFile(prg);
    EXPECT_NE(
        text.find("Page    Reg    Value \r\n0x0     0x10   0x1   \r\n0x81    0x12   0xabcd\r\n"),
        std::string::npos);
    EXPECT_TRUE(text.ends_with("0xabcd\r\n"));

    // A file that cannot be read writes nothing: the program file there stays as it was.
    const Gc101ConversionResult missing =
        ConvertGc101ToProgramFile(*ws_, dir_ / "Appl" / "none.gc101", prg);
    EXPECT_EQ(missing.linesRead, -1);
    EXPECT_EQ(missing.entries, 0);
    EXPECT_FALSE(missing.written);
    EXPECT_EQ(ReadWholeFile(prg), text);
    // A readable file without records gives an empty register list.
    WriteWholeFile(dir_ / "Appl" / "empty.gc101", "");
    const Gc101ConversionResult empty =
        ConvertGc101ToProgramFile(*ws_, dir_ / "Appl" / "empty.gc101", prg);
    EXPECT_EQ(empty.linesRead, 0);
    EXPECT_TRUE(empty.written);
    EXPECT_TRUE(ReadWholeFile(prg).ends_with("Page    Reg    Value \r\n"));
}

} // namespace
