#include "workspace/ToolRun.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

// A stand-in tool that tells where it ran, with which arguments, and what it printed.
void InstallEchoTool(const fs::path& folder) {
    const fs::path tool = folder / "cmd5016.exe";
    // The script writes ran_in and ran_with into whatever folder it runs in, so they show where it
    // ran.
    WriteWholeFile(tool, "#!/bin/sh\n"
                         "pwd > ran_in\n"
                         "echo \"$@\" > ran_with\n"
                         "echo tool-says-hello\n"
                         "exit 3\n");
    // The added owner permissions let the script run directly.
    fs::permissions(tool, fs::perms::owner_all, fs::perm_options::add);
}

class ToolRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // create_directories also creates the oddly named folder under the temporary one.
        fs::create_directories(work_);
        before_ = fs::current_path();
    }
    // Every test must leave the process in the folder it started in.
    void TearDown() override { EXPECT_EQ(fs::current_path(), before_); }
    const TempFolder folder_{"gc_toolrun"};
    // Blanks, quotes and a command substitution in the folder name: none of it may reach a
    // command line.
    const fs::path work_ = folder_.path() / "work dir 'x' $(touch pwned)";
    fs::path before_;
};

TEST_F(ToolRunTest, RunsTheToolFoundInFiltersWithFiltersAsItsFolder) {
    fs::create_directory(work_ / "FILTERS");
    InstallEchoTool(work_ / "FILTERS");
    EXPECT_EQ(ToolFolder(work_), work_ / "FILTERS");

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunCommandTool(work_);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();

    // Only -1 marks a failed run; the tool's own exit status passes through unchecked.
    EXPECT_NE(status, -1); // the exit status 3 is the tool's business
    EXPECT_EQ(ReadWholeFile(work_ / "FILTERS" / "ran_in"), (work_ / "FILTERS").string() + "\n");
    EXPECT_EQ(ReadWholeFile(work_ / "FILTERS" / "ran_with"), "workcmd\n");
    // The tool's standard output is empty on stdout and shows up on stderr.
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("tool-says-hello"), std::string::npos);
    // "pwned" must exist in none of these three folders, so the $(touch pwned) in the folder name
    // was never run.
    EXPECT_FALSE(fs::exists(work_ / "FILTERS" / "pwned"));
    EXPECT_FALSE(fs::exists(work_ / "pwned"));
    EXPECT_FALSE(fs::exists(before_ / "pwned"));
}

TEST_F(ToolRunTest, WithoutFiltersTheToolRunsInTheWorkingFolder) {
    InstallEchoTool(work_);
    EXPECT_EQ(ToolFolder(work_), work_);
    testing::internal::CaptureStderr();
    RunCommandTool(work_);
    // The captured text is dropped; capturing only keeps the tool's output out of the test log.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadWholeFile(work_ / "ran_in"), work_.string() + "\n");
}

TEST_F(ToolRunTest, AMissingToolLeavesAMessageAndEverythingAsItWas) {
    fs::create_directory(work_ / "FILTERS");
    testing::internal::CaptureStderr();
    const int status = RunCommandTool(work_);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0);
    EXPECT_NE(err.find("cmd5016.exe"), std::string::npos);
    // FILTERS stays empty, so nothing was written when the tool is missing.
    EXPECT_TRUE(fs::is_empty(work_ / "FILTERS"));
}

} // namespace
