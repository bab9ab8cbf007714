// Drives the command-line tool as a user or a script would: arguments in, files, stdout, stderr
// and the exit status out.
#include "support/TestFiles.h"

#include "settings/SettingsFile.h"
#include "workspace/Edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace gc::test;

namespace {

struct CliRun {
    int status = -1;
    std::string out, err;
};

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Every message is an English line of its own after the program's name.
void ExpectEnglishLines(const std::string& err) {
    EXPECT_TRUE(err.empty() || err.back() == '\n') << err;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.rfind("gc5016cli: ", 0), 0u) << line;
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        })) << line;
    }
}

// A bad invocation says what is wrong and where the usage is, in at most three lines.
void ExpectShortUsageError(const std::string& err) {
    ExpectEnglishLines(err);
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 3) << err;
    EXPECT_NE(err.find("try --help"), std::string::npos) << err;
    EXPECT_EQ(err.find("usage:"), std::string::npos) << err;
}

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::copy(GC_DEMO_DIR, dir_, fs::copy_options::recursive); }

    CliRun Cli(const std::string& args) {
        const std::string out = (dir_ / ".out").string(), err = (dir_ / ".err").string();
        // `timeout` bounds every run, so a hang fails its test instead of stalling the suite.
        const std::string cmd = "timeout -k 5 60 " + Quote(std::string(GC_BIN_DIR) + "/gc5016cli") +
                                " " + args + " >" + Quote(out) + " 2>" + Quote(err);
        CliRun r;
        const int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadWholeFile(out);
        r.err = ReadWholeFile(err);
        fs::remove(out);
        fs::remove(err);
        return r;
    }
    std::string Lab() const { return Quote((dir_ / "CONFIGS" / "std.lab").string()); }
    std::string Work() const { return "--workdir " + Quote(dir_.string()); }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir_))
            names.push_back(fs::relative(e.path(), dir_).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    const TempFolder folder_{"gc_cli"};
    const fs::path dir_ = folder_.path();
};

TEST_F(CliTest, SaveWritesBothFilesAndNothingElse) {
    auto before = Files();
    const CliRun r =
        Cli(Work() + " save " + Lab() + " " + Quote((dir_ / "CONFIGS" / "x.y.lab").string()));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    before.push_back("CONFIGS/x.y.lab");
    before.push_back("CONFIGS/x.y.prg");
    std::sort(before.begin(), before.end());
    EXPECT_EQ(Files(), before);
    const std::string prg = ReadWholeFile(dir_ / "CONFIGS" / "x.y.prg");
    EXPECT_EQ(prg.rfind("*** ProgFile DDC GC5016 for Lorvane ***\r\n", 0), 0u);
    // 1 header, 18 summary lines, the list header and 1328 register writes.
    EXPECT_EQ(std::count(prg.begin(), prg.end(), '\n'), 1 + 18 + 1 + 1328);
}

// The demo's program file byte for byte against tests/data/cli/demo.prg, which the independent
// model in tools/crosscheck wrote and a hand check confirmed (tests/data/cli/make_demo_prg.sh).
TEST_F(CliTest, SaveOfTheDemoIsTheCheckedProgramFile) {
    const CliRun r =
        Cli(Work() + " save " + Lab() + " " + Quote((dir_ / "CONFIGS" / "demo.lab").string()));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string expected = ReadWholeFile(fs::path(GC_TEST_DATA) / "cli" / "demo.prg");
    ASSERT_FALSE(expected.empty());
    std::istringstream got(ReadWholeFile(dir_ / "CONFIGS" / "demo.prg")), want(expected);
    std::string g, w;
    for (int line = 1; std::getline(want, w); ++line) {
        ASSERT_TRUE(std::getline(got, g)) << "ends before line " << line;
        ASSERT_EQ(g, w) << "line " << line;
    }
    EXPECT_FALSE(std::getline(got, g)) << "more lines than the fixture";
}

TEST_F(CliTest, SaveRefusedByTheDecimationRule) {
    WriteWholeFile(dir_ / "bad.lab", "CicM0Dec 4 4 4 8\n");
    const CliRun r = Cli(Work() + " save " + Quote((dir_ / "bad.lab").string()) + " " +
                         Quote((dir_ / "o.lab").string()));
    EXPECT_EQ(r.status, 2);
    // The bare settings name no coefficient file of the demo, hence a line per channel first.
    const std::string refusal =
        "gc5016cli: the total decimations of the channels differ; the file cannot be written\n";
    EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), refusal.size())), refusal)
        << r.err;
    ExpectEnglishLines(r.err);
    EXPECT_FALSE(fs::exists(dir_ / "o.lab"));
    EXPECT_FALSE(fs::exists(dir_ / "o.prg"));
}

// Failures that are not the user's typing: one English line each, naming the file and the reason.
TEST_F(CliTest, FailuresSayWhatAndWhyInOneLine) {
    const std::string gone = (dir_ / "gone").string();
    const struct {
        std::string args;
        int status;
        std::string err; // the whole of stderr
    } cases[] = {
        {Work() + " save " + Lab() + " " + Quote(gone + "/o.lab"), 4,
         "gc5016cli: cannot write " + gone + "/o.lab: the folder " + gone +
             " does not exist\n"
             "gc5016cli: cannot write " +
             gone + "/o.prg: the folder " + gone + " does not exist\n"},
        {Work() + " table " + Lab() + " " + Quote(dir_.string()), 4,
         "gc5016cli: cannot write " + dir_.string() + ": " + dir_.string() + " is a folder\n"},
        {Work() + " fit " + Quote(gone + ".lab"), 3,
         "gc5016cli: cannot read settings file " + gone + ".lab\n"},
        {Work() + " set " + Lab() + " " + Quote((dir_ / "o.lab").string()) + " file=none.taps", 1,
         "gc5016cli: set: file=none.taps: PFIR coefficient file FILTERS/none.taps is missing; "
         "nothing written\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        ExpectEnglishLines(r.err);
    }
}

TEST_F(CliTest, ArgumentsAndExitStatus) {
    struct Case {
        std::string args;
        int status;
    };
    const Case cases[] = {
        {"", 1},
        {"frobnicate " + Lab(), 1},
        {"save " + Lab(), 1},
        {"--module 4 fit " + Lab(), 1},
        {"--module x fit " + Lab(), 1},
        {"--workdir", 1},
        {"--bogus fit " + Lab(), 1},
        {"fit " + Lab() + " --zoom 2", 1},
        {Work() + " response " + Lab() + " --channel E", 1},
        {Work() + " response " + Lab() + " --zoom 0", 1},
        {"--workdir /no/such/folder fit " + Lab(), 1},
        {Work() + " fit " + Quote((dir_ / "missing.lab").string()), 3},
        {Work() + " fit " + Quote(dir_.string()), 3},
        {Work() + " --module 3 fit " + Lab(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        ExpectEnglishLines(r.err);
        if (c.status == 1) ExpectShortUsageError(r.err);
        if (c.status != 0) {
            EXPECT_EQ(r.out, "");
        }
        if (c.status == 3) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
    const CliRun help = Cli("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: gc5016cli [--workdir DIR] [--module N] COMMAND ARGS\n", 0),
              0u);
    // The version the package and the manual pages carry, on stdout, whatever else is given.
    for (const char* args : {"--version", "--workdir /no/such/folder --version fit"}) {
        SCOPED_TRACE(args);
        const CliRun version = Cli(args);
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, "gc5016cli " GC_VERSION "\n");
    }
}

TEST_F(CliTest, FitAndResponseOfTheDemo) {
    const CliRun fit = Cli(Work() + " fit " + Lab());
    ASSERT_EQ(fit.status, 0) << fit.err;
    EXPECT_EQ(fit.err, "");
    std::istringstream lines(fit.out);
    std::string line;
    for (char ch : std::string("ABCD")) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line.substr(0, 4), std::string(1, ch) + " N=");
        EXPECT_NE(line.find(" colour="), std::string::npos);
        EXPECT_NE(line.find(" dcGain="), std::string::npos);
    }
    // Channel A runs the longest filter its decimations allow.
    EXPECT_NE(fit.out.find("colour=face"), std::string::npos);

    const CliRun resp = Cli(Work() + " response " + Lab() + " --channel C --zoom 4");
    ASSERT_EQ(resp.status, 0) << resp.err;
    std::istringstream rows(resp.out);
    ASSERT_TRUE(std::getline(rows, line));
    EXPECT_EQ(line, "point,freq_hz,cic,pfir,channel");
    int n = 0;
    while (std::getline(rows, line)) {
        int i = -1;
        double f = 0, cic = 0, pfir = 0, ch = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d,%lf,%lf,%lf,%lf", &i, &f, &cic, &pfir, &ch), 5);
        EXPECT_EQ(i, n);
        EXPECT_DOUBLE_EQ(f, n * 100e6 / (2 * 256 * 4));
        EXPECT_NEAR(ch, cic * pfir, 1e-9 * std::abs(ch));
        ++n;
    }
    EXPECT_EQ(n, 256);
}

// The demo runs CicDec 4, FirDec 2 in Full rate: half the PFIR's input rate is 12.5 MHz, the
// designed lengths are 63, 64, 127 and 128.
TEST_F(CliTest, DesignWritesTheTapsAndPrintsTheFigures) {
    const fs::path out = dir_ / "FILTERS" / "designed.taps";
    const CliRun r =
        Cli(Work() + " design " + Lab() +
            " --channel B --pass 2e6 --stop 3e6 --ripple 0.1 --atten 80 " + Quote(out.string()));
    ASSERT_EQ(r.status, 0) << r.err;
    int taps = 0, symmetric = -1;
    double ripple = -1, atten = -1;
    char fit[16] = {};
    ASSERT_EQ(std::sscanf(r.out.c_str(),
                          "taps=%d symmetric=%d passband_ripple_db=%lf stopband_atten_db=%lf "
                          "fit=%15s",
                          &taps, &symmetric, &ripple, &atten, fit),
              5)
        << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    EXPECT_EQ(taps, 127);
    EXPECT_EQ(symmetric, 1);
    EXPECT_LE(ripple, 0.1);
    EXPECT_GE(atten, 80.0);
    EXPECT_STREQ(fit, "face");
    const std::string text = ReadWholeFile(out);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 127);
    EXPECT_EQ(text.rfind(" ", 0), 0u);
    EXPECT_NE(text.find("\r\n"), std::string::npos);

    // A given length, without compensation, on a narrow passband where the CIC hardly droops.
    const CliRun given =
        Cli(Work() + " design " + Lab() + " --pass 0.3e6 --stop 4e6 --taps 64 --no-cic-comp " +
            Quote(out.string()));
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(given.out.rfind("taps=64 symmetric=1 ", 0), 0u) << given.out;
    EXPECT_NE(given.out.find(" fit=yellow\n"), std::string::npos);
}

TEST_F(CliTest, DesignRefusals) {
    const fs::path out = dir_ / "d.taps";
    struct Case {
        std::string args;
        int status;
    };
    const Case cases[] = {
        {"--pass 3e6 --stop 3e6", 1},
        {"--pass 3e6 --stop 2e6", 1},
        {"--pass 3e6 --stop 12.5e6", 1},
        {"--pass 0 --stop 2e6", 1},
        {"--pass 1e6 --stop 2e6 --ripple 0", 1},
        {"--pass 1e6 --stop 2e6 --atten -1", 1},
        {"--pass 1e6 --stop 2e6 --taps 100", 1},
        {"--pass 1e6 --stop x", 1},
        {"--pass 1e6", 1},
        {"--pass 2e6 --stop 2.2e6", 2},
        {"--pass 2e6 --stop 4e6 --taps 63 --atten 120", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun r =
            Cli(Work() + " design " + Lab() + " " + c.args + " " + Quote(out.string()));
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(out));
        ExpectEnglishLines(r.err);
        if (c.status == 1) {
            ExpectShortUsageError(r.err);
        } else {
            EXPECT_NE(r.err.find("the requirement cannot be met: at "), std::string::npos) << r.err;
        }
    }
    // Design options belong to design.
    EXPECT_EQ(Cli(Work() + " fit " + Lab() + " --pass 1e6").status, 1);
}

TEST_F(CliTest, TableAndMissingFilters) {
    fs::remove_all(dir_ / "FILTERS");
    const fs::path tbl = dir_ / "out.tbl";
    const CliRun r = Cli(Work() + " table " + Lab() + " " + Quote(tbl.string()));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    // One English line per channel whose file is missing, not the error window's three lines.
    EXPECT_NE(r.err.find("gc5016cli: PFIR coefficient file FILTERS/lp_long.taps is missing\n"),
              std::string::npos)
        << r.err;
    ExpectEnglishLines(r.err);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 4) << r.err;
    const std::string t = ReadWholeFile(tbl);
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 242);
    EXPECT_EQ(t.rfind("ck_loss_status         -1\r\n", 0), 0u);
}

// diff exits as diff and cmp do: 0 same, 1 different, 2 trouble, bad arguments included.
TEST_F(CliTest, DiffExitStatusesAndOutput) {
    const fs::path configs = dir_ / "CONFIGS";
    ASSERT_EQ(Cli(Work() + " save " + Lab() + " " + Quote((configs / "a.lab").string())).status, 0);
    const std::string nco = std::string(GC_TEST_DATA) + "/diff/nco_b.lab";
    ASSERT_EQ(
        Cli(Work() + " table " + Quote(nco) + " " + Quote((configs / "b.tbl").string())).status, 0);
    // One coefficient of channel C moved in a copy of the program file (tap 12, page 0x40).
    std::string prg = ReadWholeFile(configs / "a.prg");
    const size_t at = prg.find("\n0x40    0x1c   ");
    ASSERT_NE(at, std::string::npos);
    const size_t value = at + 16;
    const std::string old = prg.substr(value, prg.find('\r', value) - value);
    prg.replace(value, old.size(), "0x4d8 ");
    ASSERT_TRUE(WriteWholeFile(configs / "c.prg", prg));
    const auto F = [&](const char* name) { return Quote((configs / name).string()); };
    const std::string damaged = Quote(std::string(GC_TEST_DATA) + "/diff/damaged.prg");

    const struct {
        std::string args;
        int status;
        std::string out; // "" for none; checked as a prefix
        std::string err; // a piece of stderr
    } cases[] = {
        {F("a.lab") + " " + F("a.prg"), 0, "", ""},
        {F("a.prg") + " " + F("b.tbl"), 1,
         "channel B: freq_lsb = 0 \u2192 34079 (page 0x80, register 0x1a, bits 0..15)\n"
         "channel B: freq_mid = 0 \u2192 20971 (page 0x80, register 0x1b, bits 0..15)\n"
         "channel B: freq_msb = 57344 \u2192 57016 (page 0x80, register 0x1c, bits 0..15)\n",
         "not compared, held by one side only: "},
        {F("a.prg") + " " + F("b.tbl") + " --format csv --channel B", 1,
         "block,channel,field,page,register,bits,a,b\nchannel,B,freq_lsb,0x80,0x1a,0..15,0,34079\n",
         ""},
        {F("a.prg") + " " + F("b.tbl") + " --channel A", 0, "", ""},
        {F("a.prg") + " " + F("c.prg"), 1,
         "coefficients of channel C: 1 of 256 taps differ (first at tap 12: ", ""},
        {F("a.prg") + " " + F("c.prg") + " --all", 1, "coefficients of channel C: tap 12 = ", ""},
        {F("a.prg") + " " + damaged, 2, "", "damaged.prg: line 5: expected"},
        {F("a.prg") + " " + F("none.tbl"), 2, "", "none.tbl: cannot open the file"},
        {F("a.prg"), 2, "", "two files to compare are needed"},
        {F("a.prg") + " " + F("a.prg") + " --format xml", 2, "", "--format needs text or csv"},
        {F("a.prg") + " " + F("a.prg") + " --zoom 2", 2, "", "unknown option --zoom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun r = Cli(Work() + " diff " + c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.out.empty())
            EXPECT_EQ(r.out, "");
        else
            EXPECT_EQ(r.out.rfind(c.out, 0), 0u) << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        ExpectEnglishLines(r.err);
        if (c.err.find("needs") != std::string::npos || c.err.find("unknown") != std::string::npos)
            ExpectShortUsageError(r.err);
    }
    EXPECT_NE(Cli("--help").out.find("diff exits as diff and cmp do"), std::string::npos);
}

} // namespace

namespace {

// The planner on the demo (100 MHz): 12.5 MS/s out, flat to 4.5 MHz, 80 dB down from 6.25 MHz.
TEST_F(CliTest, PlanListsEveryModeAndSplitBestFirst) {
    const std::string band = " --channel A --pass 4.5e6 --stop 6.25e6";
    const CliRun r = Cli(Work() + " plan " + Lab() + " --rate 12.5e6" + band);
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);)
        all.push_back(line);
    ASSERT_EQ(all.size(), 10u) << r.out; // Lorvane, N = 8: 3 + 4 + 3 splits
    EXPECT_EQ(all.front().rfind("mode=SplitIQ cic=1 fir=8 taps=255 symmetric=1 ripple_db=", 0), 0u);
    EXPECT_NE(all.front().find(" meets=yes"), std::string::npos);
    EXPECT_NE(all.back().find(" meets=no miss="), std::string::npos);
    EXPECT_EQ(Cli(Work() + " plan " + Lab() + " --decimation 8" + band).out, r.out);

    // Full rate alone cannot keep 80 dB with a stopband from 5.6 MHz: listed, exit 2.
    const CliRun none =
        Cli(Work() + " plan " + Lab() +
            " --rate 12.5e6 --channel A --pass 4.5e6 --stop 5.6e6 --mode 'Full rate'");
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(std::count(none.out.begin(), none.out.end(), '\n'), 3);
    EXPECT_EQ(none.out.find("meets=yes"), std::string::npos);
}

TEST_F(CliTest, PlanRefusesBadArguments) {
    const std::string band = " --pass 4.5e6 --stop 6.25e6";
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {" --channel A --rate 3e7", "does not divide the clock"},
        {" --channel A --rate 12.5e6 --decimation 8", "either --decimation or --rate"},
        {" --channel A", "either --decimation or --rate"},
        {" --rate 12.5e6", "--channel is needed"},
        {" --channel A --rate 12.5e6 --mode quad", "--mode needs"},
        {" --channel A --rate 12.5e6 --taps 63", "--taps belongs to design"},
        {" --channel A --rate 12.5e6 --apply 0 x.lab", "--apply needs"},
    };
    for (const auto& c : cases) {
        const CliRun r = Cli(Work() + " plan " + Lab() + c.args + band);
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
}

// --apply 1 writes the coefficient file, the settings and the program file, and the program
// file is the one "save" writes for those settings.
TEST_F(CliTest, PlanApplyWritesWhatSaveWritesForTheSameSettings) {
    const std::string out = Quote((dir_ / "CONFIGS" / "planned.lab").string());
    const CliRun r = Cli(Work() + " plan " + Lab() +
                         " --channel A --rate 12.5e6 --pass 4.5e6 --stop 6.25e6 --apply 1 " + out);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir_ / "FILTERS" / "plan_splitiq_r1_d8_255.taps"));
    const CliRun save =
        Cli(Work() + " save " + out + " " + Quote((dir_ / "CONFIGS" / "again.lab").string()));
    EXPECT_EQ(save.status, 0) << save.err;
    EXPECT_EQ(ReadWholeFile(dir_ / "CONFIGS" / "again.prg"),
              ReadWholeFile(dir_ / "CONFIGS" / "planned.prg"));
    // A plan that misses is not applied.
    const CliRun miss = Cli(Work() + " plan " + Lab() +
                            " --channel A --rate 12.5e6 --pass 4.5e6 --stop 6.25e6 --apply 10 " +
                            Quote((dir_ / "CONFIGS" / "miss.lab").string()));
    EXPECT_EQ(miss.status, 2);
    EXPECT_FALSE(fs::exists(dir_ / "CONFIGS" / "miss.lab"));
}

} // namespace

namespace {

// A settings file as key -> its values with single blanks (the first line under "***"), so two
// files compare field by field whatever their line ends and column widths.
std::map<std::string, std::string> LabFields(const fs::path& path) {
    std::map<std::string, std::string> fields;
    std::istringstream lines(ReadWholeFile(path));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key, word, values;
        words >> key;
        while (words >> word)
            values += (values.empty() ? "" : " ") + word;
        if (!key.empty()) fields[key] = values;
    }
    return fields;
}

std::string Real(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(v));
    return text;
}

class SetTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        fs::copy_file(fs::path(GC_TEST_DATA) / "cli" / "precise.lab", In());
    }
    // A settings file whose reals carry six decimals, more than the window's fields show.
    fs::path In() const { return dir_ / "CONFIGS" / "precise.lab"; }
    fs::path Out() const { return dir_ / "CONFIGS" / "out.lab"; }
    CliRun Set(const std::string& edits) {
        return Cli(Work() + " set " + Quote(In().string()) + " " + Quote(Out().string()) + " " +
                   edits);
    }
};

// Each row: the edits and the fields they must change, as the settings file spells them; every
// other field keeps the input's text. The program file is the one `save` writes for OUT.lab.
TEST_F(SetTest, EditsChangeExactlyTheirFields) {
    const struct {
        std::string edits;
        std::map<std::string, std::string> changed;
        bool asSave = true; // whether a start-up on OUT.lab computes the same program file
    } cases[] = {
        {"", {}},
        {"phase=2.718282", {{"PhaseNCO", "2.718282 -0.654321 3.141592 0.000001"}}},
        {"--channel B gain=200", {{"Gain", "1.234567 " + Real(127.9f) + " 0.987654 3.141593"}}},
        {"--channel D overall-gain=0.654321 nco=-5",
         {{"OverallGain", "3.000001 2.999999 1.500001 0.654321"},
          {"FreqNCO", "10000000 12500000 21400000 -5"}}},
        {"scale_fir=0.654321", {{"scaleFir", "0.654321"}}},
        {"clock=80000000", {{"SystemClock", "80000000"}}},
        {"clock=80M", {{"SystemClock", "80000000"}}},
        {"enable=AC", {{"MaskChan4x", "5"}}},
        // Start-up takes EnableTDM from the module type, so only this program file has it off.
        {"tdm=off", {{"EnableTDM", "0"}}, false},
        {"enable=- --channel B adc=1", {{"MaskChan4x", "0"}, {"InpADC", "0 1 0 0"}}},
        {"--channel C freq_sync=SIB pwr-mtr-sync=5 sob-sync=TC",
         {{"freq_sync", "7 7 3 7"}, {"pwr_mtr_sync", "7 7 5 7"}, {"soB_sync", "5"}}},
        {"sync-preset=one_shot",
         {{"nco_sync", "4 4 4 4"},
          {"cic_sync", "4 4 4 4"},
          {"fir_sync", "4 4 4 4"},
          {"sck_sync", "4 4 4 4"}}},
        // The mode stores: Full rate's decimations kept, Double rate's taken; then the fields.
        {"mode=DoubleRate fir=4 --channel C fir=4",
         {{"ModeOfInput", "2"}, {"CicDec", "2 2 2 2"}, {"FirDec", "4 2 4 2"}}},
        // Double rate steps by 2: 7 becomes 6.
        {"mode='Double rate' cic=7 --channel C cic=7",
         {{"ModeOfInput", "2"}, {"CicDec", "6 2 6 2"}, {"CicM2Dec", "6 2 6 2"}}},
        {"mode=SplitIQ", {{"ModeOfInput", "1"}, {"CicDec", "2 2 2 2"}}},
        // The addressed channel is the source of apply-to-all.
        {"--channel B cic=7 phase=0.5 apply-to-all",
         {{"CicDec", "7 7 7 7"},
          {"CicM0Dec", "7 7 7 7"},
          {"FreqNCO", "12500000 12500000 12500000 12500000"},
          {"Gain", "2.345678 2.345678 2.345678 2.345678"},
          {"OverallGain", "2.999999 2.999999 2.999999 2.999999"},
          {"PhaseNCO", "0.500000 0.500000 0.500000 0.500000"},
          {"NameOfPFIR2:", "lp_long.taps"},
          {"NameOfPFIR3:", "lp_long.taps"}}},
        // --channel stays in force until the next one and does not select; channel= selects.
        {"--channel B gain=2 nco=7 --channel D gain=3",
         {{"Gain", "1.234567 2.000000 0.987654 3.000000"},
          {"FreqNCO", "10000000 7 21400000 35000000"}}},
        {"channel=C gain=4 --channel A channel=D gain=5 --channel D file=lp_long.taps",
         {{"Gain", "5.000000 2.345678 4.000000 3.141593"}, {"NameOfPFIR3:", "lp_long.taps"}}},
        // In order: the later edit of a field wins.
        {"gain=2 gain=1.5 phase=1 phase=-1",
         {{"Gain", "1.500000 2.345678 0.987654 3.141593"},
          {"PhaseNCO", "-1.000000 -0.654321 3.141592 0.000001"}}},
    };
    const auto input = LabFields(In());
    ASSERT_EQ(input.at("PhaseNCO"), "1.234567 -0.654321 3.141592 0.000001");
    const fs::path again = dir_ / "CONFIGS" / "again.lab";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edits);
        fs::remove(Out());
        const CliRun r = Set(c.edits);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        auto expected = input;
        for (const auto& [key, values] : c.changed) {
            ASSERT_TRUE(expected.count(key)) << key;
            expected[key] = values;
        }
        EXPECT_EQ(LabFields(Out()), expected);
        const CliRun save =
            Cli(Work() + " save " + Quote(Out().string()) + " " + Quote(again.string()));
        ASSERT_EQ(save.status, 0) << save.err;
        const std::string prg = ReadWholeFile(dir_ / "CONFIGS" / "out.prg");
        EXPECT_FALSE(prg.empty());
        EXPECT_EQ(prg == ReadWholeFile(dir_ / "CONFIGS" / "again.prg"), c.asSave);
    }
}

// Nothing is written on a bad key or value or a refused edit, and one line says which.
TEST_F(SetTest, BadOrRefusedEditsWriteNothing) {
    const std::string tooLong(124, 'n'); // + ".taps": 129 bytes
    const struct {
        std::string args; // after IN.lab OUT.lab
        std::string says;
    } cases[] = {
        {"gain=2 colour=red", "unknown key 'colour'"},
        {"gain=2 gain=1,5", "'1,5' for gain"},
        {"phase=0x1p3", "'0x1p3' for phase"},
        {"phase=nan", "'nan' for phase"},
        {"clock=80MHzz", "'80MHzz' for clock"},
        {"clock=80.5", "'80.5' for clock"},
        {"nco=99999999999", "'99999999999' for nco"},
        {"mode=quad", "'quad' for mode"},
        {"--module 1 mode=DoubleRate", "does not offer"},
        {"--module 3 mode=SplitIQ", "does not offer"},
        {"channel=E", "'E' for channel"},
        {"channel=4", "'4' for channel"},
        {"enable=ABX", "'ABX' for enable"},
        {"enable=16", "'16' for enable"},
        {"fir=0", "'0' for fir"},
        {"fir=9", "'9' for fir"},
        {"adc=2", "'2' for adc"},
        {"tdm=2", "'2' for tdm"},
        {"freq-sync=8", "'8' for freq-sync"},
        {"sob_sync=7", "'7' for sob_sync"},
        {"sync-preset=TC", "'TC' for sync-preset"},
        {"gain", "gain=VALUE"},
        {"apply-to-all=1", "takes no value"},
        {"file=", "file= needs"},
        {"file=missing.taps", "FILTERS/missing.taps is missing"},
        {"file=" + tooLong + ".taps", "129 bytes long"},
        {"gain=2 --channel B", "--channel after the last edit"},
    };
    const auto before = Files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun r = Set(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("gc5016cli: set: ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(Files(), before);
    }
    // The decimation rule refuses the save as `save` does.
    const CliRun refused = Set("cic=7");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("the file cannot be written"), std::string::npos) << refused.err;
    ExpectEnglishLines(refused.err);
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(Set("").status, 0);
    EXPECT_EQ(Cli(Work() + " set " + Quote(In().string())).status, 1);
}

// A long coefficient file name is kept whole through set, the settings file and a start-up; 127
// bytes is the most the settings file keeps.
TEST_F(SetTest, LongCoefficientFileNamesSurvive) {
    for (const size_t length : {100u, 127u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 5, 'L') + ".taps";
        fs::copy_file(dir_ / "FILTERS" / "lp_short.taps", dir_ / "FILTERS" / name,
                      fs::copy_options::overwrite_existing);
        const CliRun r = Set("--channel B file=" + name);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(LabFields(Out()).at("NameOfPFIR1:"), name);
        gc::DdcSettings s;
        ASSERT_TRUE(gc::ReadSettingsFile(s, Out()));
        EXPECT_EQ(s.PfirFileName(1), name);
        // Start-up on OUT.lab loads it: no error, and the same program file.
        const fs::path again = dir_ / "CONFIGS" / "again.lab";
        const CliRun save =
            Cli(Work() + " save " + Quote(Out().string()) + " " + Quote(again.string()));
        ASSERT_EQ(save.status, 0);
        EXPECT_EQ(save.err, "");
        EXPECT_TRUE(ReadWholeFile(dir_ / "CONFIGS" / "out.prg") ==
                    ReadWholeFile(dir_ / "CONFIGS" / "again.prg"));
        EXPECT_EQ(LabFields(again).at("NameOfPFIR1:"), name);
    }
    // A path with a folder is read from there; the settings keep the bare name.
    const CliRun path = Set("file=" + Quote((dir_ / "FILTERS" / "lp_short.taps").string()));
    ASSERT_EQ(path.status, 0) << path.err;
    EXPECT_EQ(LabFields(Out()).at("NameOfPFIR0:"), "lp_short.taps");
}

// The usage text and the manual page name every key the tool takes.
TEST_F(SetTest, HelpAndManualListTheKeysAndTheOrder) {
    const CliRun help = Cli("--help");
    ASSERT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("set IN.lab OUT.lab [--channel A|B|C|D] KEY=VALUE..."),
              std::string::npos);
    EXPECT_NE(help.out.find("order given"), std::string::npos);
    std::string manual =
        ReadWholeFile(fs::path(GC_DEMO_DIR).parent_path() / "packaging" / "man" / "gc5016cli.1.in");
    ASSERT_FALSE(manual.empty());
    for (size_t at; (at = manual.find("\\-")) != std::string::npos;)
        manual.erase(at, 1);
    EXPECT_NE(manual.find("apply in the order given"), std::string::npos);
    for (const std::string& key : gc::EditKeyNames()) {
        SCOPED_TRACE(key);
        EXPECT_NE(help.out.find(key), std::string::npos);
        EXPECT_NE(manual.find(key), std::string::npos);
    }
}

} // namespace
