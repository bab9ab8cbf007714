// Running the vendor's command-line tool cmd5016 on our command file, in the FILTERS folder.
#pragma once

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

} // namespace gc
