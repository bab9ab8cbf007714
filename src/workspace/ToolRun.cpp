#include "workspace/ToolRun.h"

#include "chipfiles/CommandFile.h"
#include "chipfiles/Gc101.h"
#include "chipfiles/ProgramFile.h"
#include "registers/CoefficientMemory.h"
#include "registers/RegisterImage.h"
#include "registers/RegisterTableFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace gc {

namespace fs = std::filesystem;

fs::path ToolFolder(const fs::path& workFolder) {
    const fs::path filters = workFolder / "FILTERS";
    std::error_code ec;
    return fs::is_directory(filters, ec) ? filters : workFolder;
}

namespace {

// The child's environment: ours, with the tool folder in front of PATH. The folder goes in as an
// absolute path; a path holding ':' cannot be a PATH element, and then "." (the child's own
// working folder, which is the tool folder) stands for it.
std::vector<std::string> ChildEnvironment(const fs::path& folder) {
    std::error_code ec;
    const std::string dir = fs::absolute(folder, ec).string();
    const bool usable = !ec && !dir.empty() && dir.find(':') == std::string::npos;
    std::string path("PATH=");
    path.append(usable ? dir.c_str() : ".");
    std::vector<std::string> env;
    bool pathSeen = false;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        if (std::strncmp(*e, "PATH=", 5) == 0) {
            if (pathSeen) continue;
            pathSeen = true;
            if ((*e)[5] != '\0') {
                path.push_back(':');
                path.append(*e + 5);
            }
            continue;
        }
        env.emplace_back(*e);
    }
    if (!pathSeen) path += ":/usr/local/bin:/usr/bin:/bin";
    env.push_back(path);
    return env;
}

} // namespace

int RunCommandTool(const fs::path& workFolder) {
    const fs::path folder = ToolFolder(workFolder);
    std::vector<std::string> env = ChildEnvironment(folder);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    std::string shell = "/bin/sh";
    std::string dashC = "-c";
    std::string command = kToolCommandLine;
    char* argv[] = {shell.data(), dashC.data(), command.data(), nullptr};

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    int rc = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (rc == 0)
        rc = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (rc == 0) rc = posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t pid = -1;
    if (rc == 0) rc = posix_spawn(&pid, shell.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status;
}

CommandRunResult WriteCmdFileAndRunTool(Workspace& ws) {
    CommandRunResult r;
    r.commandFile =
        WriteCommandFile(ToolFolder(ws.workDir) / kCommandFileName, ws.store, ws.settings);
    r.toolStatus = RunCommandTool(ws.workDir);
    return r;
}

ToolPagesResult CompareToolPages(Workspace& ws) {
    ToolPagesResult r;
    r.run = WriteCmdFileAndRunTool(ws);
    r.gc101Lines = ReadGc101(ToolFolder(ws.workDir) / kToolGc101Name, ws.gc101);
    // A gc101 file that could not be read leaves the store with the records of the last read.
    MergeReadBackPages(ws.gc101, ws.gc101.count, ws.store);
    FillOrderPages(ws.pages, ws.settings);
    FillSequencingPages(ws.pages, ws.settings, ws.filters);
    r.orderDifferences = CountOrderDifferences(ws.pages, ws.store, ws.settings);
    r.sequencingDifferences = CountSequencingDifferences(ws.pages, ws.store, ws.settings);
    return r;
}

ToolProgramResult WriteToolProgramFile(Workspace& ws) {
    ToolProgramResult r;
    BuildRegisterImage(ws.image, ws.store, ws.pages, ws.Emission());
    r.path = ws.ConfigsDir() / "std.prg";
    r.written = WriteProgramFile(r.path, ws.image, ws.settings, ws.moduleType, ws.channelMask);
    return r;
}

WritePrgResult WritePrgWithTool(Workspace& ws) {
    WritePrgResult r;
    r.pages = CompareToolPages(ws);
    r.program = WriteToolProgramFile(ws);
    return r;
}

ToolComparisonResult CompareWithToolTable(Workspace& ws, bool keepEarlierRead) {
    ToolComparisonResult r;
    r.tableRead = ReadToolTable(ws.FiltersDir() / kToolTableName, ws.comparison);
    r.reportPath = ws.workDir / kComparisonReportName;
    if (!r.tableRead && !keepEarlierRead) return r;
    r.report = WriteComparisonReport(r.reportPath, ws.store, ws.comparison);
    return r;
}

RoundTripResult RunToolRoundTrip(Workspace& ws) {
    RoundTripResult r;
    r.pages = CompareToolPages(ws);
    r.comparison = CompareWithToolTable(ws);
    r.program = WriteToolProgramFile(ws);
    return r;
}

Gc101ConversionResult ConvertGc101ToProgramFile(Workspace& ws, const fs::path& gc101Path,
                                                const fs::path& prgPath) {
    Gc101ConversionResult r;
    r.linesRead = ReadGc101(gc101Path, ws.gc101);
    // A file that could not be opened is not turned into a program file with an empty register
    // list: that would replace a good program file with one that loads nothing. A readable file
    // without records still converts, into an empty list.
    if (r.linesRead < 0) return r;
    r.entries = Gc101ToRegisterList(ws.gc101, r.linesRead, ws.image);
    r.written = WriteProgramFile(prgPath, ws.image, ws.settings, ws.moduleType, ws.channelMask);
    return r;
}

fs::path Gc101ProgramPath(const Workspace& ws, const fs::path& picked) {
    return ws.ConfigsDir() / ProgramFileName(picked.filename().string());
}

} // namespace gc
