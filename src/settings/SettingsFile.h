// The settings file (*.lab): one setting per line, keyword first, driven by SettingsKeyTable.
#pragma once

#include "settings/DdcSettings.h"

#include <array>
#include <filesystem>
#include <string>

namespace gc {

enum class SettingType { Int, Real, Text };
enum class SettingShape { Scalar, PerChannel };

struct SettingsKeyRow {
    SettingType type;
    SettingShape shape;
    // Exactly one storage is set, by type and shape; text rows name their channel.
    int32_t DdcSettings::*intScalar;
    float DdcSettings::*realScalar;
    IntPerChannel DdcSettings::*intPerChannel;
    RealPerChannel DdcSettings::*realPerChannel;
    int textChannel;
    const char* keyword;
};

inline constexpr int kSettingsKeyRows = 41;
extern const std::array<SettingsKeyRow, kSettingsKeyRows> SettingsKeyTable;

// Pieces longer than this are cut, as the original line reader did.
inline constexpr size_t kSettingsPiece = 79;

// The whole file as it is written, CR LF line ends included.
std::string FormatSettingsFile(const DdcSettings& s, int moduleType);
// Writes the file atomically; false when it cannot be written (the old file stays as it was).
bool WriteSettingsFile(const DdcSettings& s, int moduleType, const std::filesystem::path& path);
// Reads the file into the model and runs the post-load fix-up; false (model unchanged) when the
// file cannot be opened.
bool ReadSettingsFile(DdcSettings& s, const std::filesystem::path& path);

} // namespace gc
