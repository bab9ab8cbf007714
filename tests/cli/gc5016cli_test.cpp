// Drives the command-line tool as a user or a script would: arguments in, files, stdout, stderr
// and the exit status out.
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::copy(GC_DEMO_DIR, dir_, fs::copy_options::recursive); }

    CliRun Cli(const std::string& args) {
        const std::string out = (dir_ / ".out").string(), err = (dir_ / ".err").string();
        const std::string cmd = Quote(std::string(GC_BIN_DIR) + "/gc5016cli") + " " + args + " >" +
                                Quote(out) + " 2>" + Quote(err);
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

TEST_F(CliTest, SaveRefusedByTheDecimationRule) {
    WriteWholeFile(dir_ / "bad.lab", "CicM0Dec 4 4 4 8\n");
    const CliRun r = Cli(Work() + " save " + Quote((dir_ / "bad.lab").string()) + " " +
                         Quote((dir_ / "o.lab").string()));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Значения коэффициентов децимации каналов\n различаются !\n"
                         "Файл не может быть записан !\n"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "o.lab"));
    EXPECT_FALSE(fs::exists(dir_ / "o.prg"));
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
        if (c.status == 1) {
            EXPECT_NE(r.err.find("usage: gc5016cli"), std::string::npos);
        }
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

TEST_F(CliTest, TableAndMissingFilters) {
    fs::remove_all(dir_ / "FILTERS");
    const fs::path tbl = dir_ / "out.tbl";
    const CliRun r = Cli(Work() + " table " + Lab() + " " + Quote(tbl.string()));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Файл коэфициентов PFIR\nFILTERS/lp_long.taps\nотсутствует!\n"),
              std::string::npos);
    const std::string t = ReadWholeFile(tbl);
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 242);
    EXPECT_EQ(t.rfind("ck_loss_status         -1\r\n", 0), 0u);
}

} // namespace
