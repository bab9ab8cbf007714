// Running the vendor's command-line tool cmd5016 on our command file, in the FILTERS folder.
#pragma once

#include "chipfiles/ComparisonReport.h"
#include "workspace/Workspace.h"

#include <filesystem>

namespace gc {

// The tool's command line, fixed: no path is ever pasted into it.
inline constexpr const char* kToolCommandLine = "cmd5016.exe workcmd";

// The folder the command file is written to and the tool runs in: <work>/FILTERS, or the working
// folder itself when FILTERS is missing (the tool then works beside the settings).
std::filesystem::path ToolFolder(const std::filesystem::path& workFolder);

// Runs "cmd5016.exe workcmd" through /bin/sh and waits for it, however long it takes. The child
// alone works in ToolFolder(workFolder), which also comes first in its PATH, so a cmd5016.exe
// placed there (say a wrapper that starts the real tool under Wine) is the one run; our own
// current folder never changes. The child's standard output goes to our standard error (our
// standard output may carry data), its standard input is /dev/null (nobody can answer it while
// the program waits). A tool that cannot be found only makes the interpreter complain on
// standard error. Returns the child's wait status, or -1 when no child could be started; the
// actions do not look at it.
int RunCommandTool(const std::filesystem::path& workFolder);

// The debugging buttons that work with the tool, on the model as the last register computation
// left it. None of them changes the process's current folder.

inline constexpr const char* kToolTableName = "workcmd.tbl";
inline constexpr const char* kToolGc101Name = "workcmd.gc101";

struct CommandRunResult {
    int commandFile =
        -1; // WriteCommandFile: 1 written, -1 not (the tool then runs on what is there)
    int toolStatus = -1; // RunCommandTool's result; nobody acts on it
};

// "WriteCmdFile": writes the command file into the tool folder and runs the tool there.
CommandRunResult WriteCmdFileAndRunTool(Workspace& ws);

struct ToolPagesResult {
    CommandRunResult run;
    int gc101Lines = -1;      // ReadGc101 on the tool's gc101 file; -1 when it could not be read
    int orderDifferences = 0; // words of the order pages that differ from the tool's, 0..64
    int sequencingDifferences = 0; // likewise for the sequencing pages
};

// The first part of "Write *.prg": command file, tool run, the tool's gc101 file read back and
// its pages merged into the channel records (a file that cannot be read leaves the records of
// the previous read in use), our own order and sequencing pages filled, and the two counts.
ToolPagesResult CompareToolPages(Workspace& ws);

struct ToolProgramResult {
    bool written = false;
    std::filesystem::path path; // <work>/CONFIGS/std.prg
};

// The last part of "Write *.prg": the register image rebuilt from the fields and our pages,
// written as CONFIGS/std.prg, whatever the counts were.
ToolProgramResult WriteToolProgramFile(Workspace& ws);

struct WritePrgResult {
    ToolPagesResult pages;
    ToolProgramResult program;
};
// "Write *.prg": CompareToolPages, then WriteToolProgramFile.
WritePrgResult WritePrgWithTool(Workspace& ws);

struct ToolComparisonResult {
    bool tableRead = false; // false: the tool-side values are those of an earlier read
    ComparisonReportResult report;
    std::filesystem::path reportPath; // <work>/ErrTbl
};
// Reads FILTERS/workcmd.tbl into the comparison store and writes ErrTbl. The round trip compares
// with the values of an earlier read when the tool left no table; "Comp", asked for by hand,
// compares nothing without one (`keepEarlierRead` false): no report is written, count stays 0.
ToolComparisonResult CompareWithToolTable(Workspace& ws, bool keepEarlierRead = true);

struct RoundTripResult {
    ToolPagesResult pages;
    ToolComparisonResult comparison;
    ToolProgramResult program;
};
// The whole round trip through the tool: CompareToolPages, CompareWithToolTable, then
// WriteToolProgramFile.
RoundTripResult RunToolRoundTrip(Workspace& ws);

struct Gc101ConversionResult {
    int linesRead = -1; // ReadGc101's result; -1: the file could not be read, nothing written
    int entries = 0;    // writes in the program file's register list
    bool written = false;
};
// "gc101->prg" once the dialog has given the file: reads it, replaces the register image with
// its writes and writes the program file `prgPath` (header and summary from the settings).
Gc101ConversionResult ConvertGc101ToProgramFile(Workspace& ws,
                                                const std::filesystem::path& gc101Path,
                                                const std::filesystem::path& prgPath);
// Where "gc101->prg" puts the program file of a picked gc101 file: CONFIGS/ under the working
// folder, the picked file's bare name cut before its last "." with ".prg" appended.
std::filesystem::path Gc101ProgramPath(const Workspace& ws, const std::filesystem::path& picked);

} // namespace gc
