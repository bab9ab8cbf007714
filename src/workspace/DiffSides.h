// The sides of "gc5016cli diff": any of the four kinds of file, read into a FieldSet. A settings
// file is computed into its register fields and image as "Записать" would, with the coefficient
// files of the working folder; the other kinds are read as they are (chipfiles/FieldDiff.h).
#pragma once

#include "chipfiles/FieldDiff.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gc {

struct DiffSide {
    SideRead read;                     // the set, or why the file was refused
    std::vector<std::string> warnings; // coefficient files that could not be loaded, and so on
};

// Starts up on the settings file as the configurator does with CONFIGS/std.lab (module type,
// coefficient files from <workDir>/FILTERS, computation), then prepares "Записать": the
// decimation rules, the PFIR pages and the image. A file that names no setting, or a
// configuration "Записать" refuses, is refused with the reason.
DiffSide ReadSettingsSide(const std::filesystem::path& path, const std::filesystem::path& workDir,
                          int moduleType);

// Any side, its kind told by the file name's extension.
DiffSide ReadDiffSide(const std::filesystem::path& path, const std::filesystem::path& workDir,
                      int moduleType);

} // namespace gc
