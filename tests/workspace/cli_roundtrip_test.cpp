// The command-line tool's cmdfile, gc101 and roundtrip commands, run as a user runs them, with
// the stand-in for cmd5016 (tests/support/FakeCmd5016.h) installed as FILTERS/cmd5016.exe.
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace gc::test;

namespace {

// Result of one tool run: the exit code, or -1 when the process did not exit normally (for
// example, killed by a signal), plus the text it wrote to stdout and stderr.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

class CliRoundTripTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(dir_ / "CONFIGS");
        fs::create_directory(dir_ / "FILTERS");
        std::ofstream taps(dir_ / "FILTERS" / "sym32.taps", std::ios::binary);
        // Writes 32 symmetric taps, one per CRLF line: i = 0 gives 100, i = 15 and i = 16 both
        // give 400, and i = 31 gives 100 again.
        for (int i = 0; i < 32; ++i)
            taps << ' ' << 100 + 20 * (i < 16 ? i : 31 - i) << "\r\n";
        taps.close();
        WriteWholeFile(
            dir_ / "CONFIGS" / "in.lab",
            "*** LabFile DDC GC5016 for Lorvane ***\r\n"
            "CicM0Dec                 4           4           4           4           \r\n"
            "FirDec                   2           2           2           2           \r\n"
            "FreqNCO                  -13000000    20000000    30000000    40000000    \r\n"
            "NameOfPFIR0: sym32.taps\r\nNameOfPFIR1: sym32.taps\r\n"
            "NameOfPFIR2: sym32.taps\r\nNameOfPFIR3: sym32.taps\r\n");
        // The tool finds FILTERS/cmd5016.exe in the work folder, so the built helper from
        // GC_BIN_DIR is linked in under that name; this needs a file system that allows symlinks.
        fs::create_symlink(fs::path(GC_BIN_DIR) / "fake_cmd5016", dir_ / "FILTERS" / "cmd5016.exe");
    }

    // The temporary paths hold no quote, so they can stand in single quotes.
    CliRun Cli(const std::string& args, const std::string& env = "") {
        // env goes before the command as shell assignments, so a variable such as
        // FAKE_CMD5016_PERTURB applies to this one run only.
        const std::string cmd = env + " '" + GC_BIN_DIR + "/gc5016cli' --workdir '" +
                                dir_.string() + "' " + args + " >'" + (dir_ / "out").string() +
                                "' 2>'" + (dir_ / "err").string() + "'";
        CliRun r;
        const int raw = std::system(cmd.c_str());
        // A run that ends without exiting reports -1, which no expected status matches.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadWholeFile(dir_ / "out");
        r.err = ReadWholeFile(dir_ / "err");
        // Both capture files are removed so the next run in the same test cannot read stale
        // output, and they do not stay in the work folder.
        fs::remove(dir_ / "out");
        fs::remove(dir_ / "err");
        return r;
    }
    std::string Lab() const { return "'" + (dir_ / "CONFIGS" / "in.lab").string() + "'"; }

    // folder_ must stay declared before dir_, because dir_ is initialised from folder_.path() in
    // declaration order.
    const TempFolder folder_{"gc_cli_roundtrip"};
    const fs::path dir_ = folder_.path();
};

TEST_F(CliRoundTripTest, RoundTripPrintsTheThreeCountsOnly) {
    const CliRun r = Cli("roundtrip " + Lab());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "order differences: 0\nsequencing differences: 0\ntable differences: 0\n");
    EXPECT_NE(r.err.find("fake cmd5016: workcmd ->"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(dir_ / "ErrTbl"), "Error                 our         gc\r\n");
    // Channel A's FreqNCO of -13000000 Hz comes out in workcmd as 13.00, in MHz with the sign
    // reversed.
    EXPECT_NE(ReadWholeFile(dir_ / "FILTERS" / "workcmd").find("freq 13.00    #sets tuning"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(dir_ / "CONFIGS" / "std.prg"));
}

TEST_F(CliRoundTripTest, DifferencesAreCountsNotFailures) {
    const CliRun r =
        Cli("roundtrip " + Lab(), "FAKE_CMD5016_PERTURB='gain:1:9.5,cic_dec:3:5,order:0:0:0x99'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "order differences: 1\nsequencing differences: 0\ntable differences: 2\n");
    EXPECT_TRUE(fs::exists(dir_ / "CONFIGS" / "std.prg"));

    // Without CONFIGS/ the program file cannot be written: the counts still come, the status
    // says a file was not written.
    fs::remove_all(dir_ / "CONFIGS" / "std.prg");
    // in.lab is moved out before CONFIGS/ is deleted, so the settings can still be read while
    // std.prg has nowhere to go.
    fs::rename(dir_ / "CONFIGS" / "in.lab", dir_ / "in.lab");
    fs::remove_all(dir_ / "CONFIGS");
    const CliRun noConfigs = Cli("roundtrip '" + (dir_ / "in.lab").string() + "'");
    EXPECT_EQ(noConfigs.status, 4);
    // This run sets no perturbation variable, so all three counts are back to 0.
    EXPECT_EQ(noConfigs.out,
              "order differences: 0\nsequencing differences: 0\ntable differences: 0\n");
    EXPECT_NE(noConfigs.err.find("std.prg"), std::string::npos);
}

TEST_F(CliRoundTripTest, CmdfileAndGc101WriteTheirFilesQuietly) {
    const CliRun cmd = Cli("cmdfile " + Lab() + " '" + (dir_ / "cmd.txt").string() + "'");
    EXPECT_EQ(cmd.status, 0) << cmd.err;
    EXPECT_EQ(cmd.out, "");
    const std::string text = ReadWholeFile(dir_ / "cmd.txt");
    // rfind(..., 0) == 0 checks that the text starts with this line.
    EXPECT_EQ(text.rfind("mode ab receive #puts channels a and b in receive mode\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\nfir_coef sym32.taps #points"), std::string::npos);

    WriteWholeFile(dir_ / "demo.gc101", "write 2 81\r\nwrite 12 abcd\r\n");
    const fs::path prg = dir_ / "CONFIGS" / "demo.prg";
    const CliRun conv =
        Cli("gc101 '" + (dir_ / "demo.gc101").string() + "' " + Lab() + " '" + prg.string() + "'");
    EXPECT_EQ(conv.status, 0) << conv.err;
    EXPECT_EQ(conv.out, "");
    const std::string program = ReadWholeFile(prg);
    EXPECT_NE(program.find("FreqNCO0= -13000000\r\n"), std::string::npos); // summary: settings
    // "write 2 81" adds no register line of its own: its 81 is the page under which the next
    // record, register 12 with value abcd, is listed.
    EXPECT_TRUE(program.ends_with("Page    Reg    Value \r\n0x81    0x12   0xabcd\r\n"));

    const CliRun missing =
        Cli("gc101 '" + (dir_ / "none.gc101").string() + "' " + Lab() + " '" + prg.string() + "'");
    // A missing input file gives status 3 and exactly one line of error text.
    EXPECT_EQ(missing.status, 3);
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
    EXPECT_EQ(ReadWholeFile(prg), program); // the program file the user had stays

    // A readable file without records still converts, into an empty register list.
    WriteWholeFile(dir_ / "empty.gc101", "");
    const CliRun empty =
        Cli("gc101 '" + (dir_ / "empty.gc101").string() + "' " + Lab() + " '" + prg.string() + "'");
    EXPECT_EQ(empty.status, 0) << empty.err;
    // Only the header is left, with no register lines after it.
    EXPECT_TRUE(ReadWholeFile(prg).ends_with("Page    Reg    Value \r\n"));
}

} // namespace
