// The desktop program answers --version and --help on a machine without a display (a build
// server, an ssh session): they are read before the window system is loaded.
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace gc::test;

namespace {

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// Runs gc5016cfg with no display of any kind in its environment and no platform chosen.
ProgramRun WithoutDisplay(const std::string& args) {
    const TempFolder folder("gc_cfg_options");
    const fs::path out = folder.path() / "out", err = folder.path() / "err";
    const std::string cmd = "timeout -k 5 30 env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= '" +
                            std::string(GC_BIN_DIR) + "/gc5016cfg' " + args + " >'" + out.string() +
                            "' 2>'" + err.string() + "'";
    const int raw = std::system(cmd.c_str());
    ProgramRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadWholeFile(out);
    r.err = ReadWholeFile(err);
    return r;
}

TEST(Gc5016cfgOptions, VersionAndHelpNeedNoDisplay) {
    const ProgramRun version = WithoutDisplay("--version");
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "gc5016cfg " GC_VERSION "\n");

    for (const char* help : {"--help", "-h", "--workdir /tmp --help"}) {
        SCOPED_TRACE(help);
        const ProgramRun r = WithoutDisplay(help);
        EXPECT_EQ(r.status, 0) << r.err;
        for (const char* option : {"--workdir <DIR>", "--module <N>", "--lang <LANG>", "--version"})
            EXPECT_NE(r.out.find(option), std::string::npos) << r.out;
    }
}

} // namespace
