// The command file "workcmd" that hands our chip and channel settings to the vendor's command-line
// tool cmd5016, in the tool's own command language.
#pragma once

#include "registers/RegisterFieldStore.h"
#include "settings/DdcSettings.h"

#include <filesystem>
#include <string>

namespace gc {

inline constexpr const char* kCommandFileName = "workcmd";
// The coefficient file a channel names before the register computation has assigned one.
inline constexpr const char* kDefaultCommandTaps = "exam.taps";

// The channel's PFIR file name as the command file states it: the name the register computation
// copied into the store, or "exam.taps" while that buffer is still empty.
std::string CommandFileTapsName(const RegisterFieldStore& store, int channel);

// The whole command file, CR LF line ends included: the 10 chip lines, then one 16-line block
// per channel, every line always, whatever the mode or module type.
std::string FormatCommandFile(const RegisterFieldStore& store, const DdcSettings& settings);

// Writes the command file to `path` (replaced atomically). 1 when written, -1 when it cannot be
// created (then nothing is written). Reads the values only.
int WriteCommandFile(const std::filesystem::path& path, const RegisterFieldStore& store,
                     const DdcSettings& settings);

} // namespace gc
