// Register table files (*.tbl): every named register field with its value, one field per line
// in table order. The configurator writes and reads its own ("exper.tbl") through
// RegisterFieldTable and reads the outside tool's ("FILTERS/workcmd.tbl") through
// ComparisonFieldTable for the comparison report.
#pragma once

#include "registers/RegisterFieldTable.h"
#include "settings/DdcSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace gc {

// Lines longer than this are read as several pieces, each taken as a line of its own.
inline constexpr size_t kTablePiece = 79;

// One line per row of `table`: "%-22s %d" / "%-22s %f" for a single value, "%-25s" and four
// "%-8d" / "%-12f" for a per-channel field (a value wider than its column keeps one blank after
// it); CR LF line ends, no header.
std::string FormatFieldTable(FieldTable table, const RegisterFieldStore& store);

// The 242 rows of RegisterFieldTable, written atomically; false when the file cannot be written
// (an old file stays as it was).
bool WriteRegisterTable(const std::filesystem::path& path, const RegisterFieldStore& store);

// Reads a table into the working store: each line sets the row named by its first word (up to
// the first blank, tab or line end; exact, case-sensitive); lines that name no row and rows no
// line names change nothing. False, store unchanged, when the file cannot be opened.
bool ReadRegisterTable(const std::filesystem::path& path, RegisterFieldStore& store);

// Per row of RegisterFieldTable, bit c set when a line gave channel c's value (bit 0 alone for a
// single value): what a table file holds, as opposed to what it leaves at the store's values.
using TableCoverage = std::array<uint8_t, kRegisterFieldRows>;
bool ReadRegisterTable(const std::filesystem::path& path, RegisterFieldStore& store,
                       TableCoverage& coverage);

// Reads the outside tool's table: line k (every line counted) belongs to row k of
// ComparisonFieldTable and is read only when its first word is that row's name. Lines past the
// 250th have no row and are ignored. False, store unchanged, when the file cannot be opened.
bool ReadToolTable(const std::filesystem::path& path, ComparisonFieldStore& store);

// Copies the pseudo registers a table carries back into the settings: SystemClock from fck (MHz),
// FreqNCO from freq (MHz, down-conversion sign), CicDec, FirDec and Gain. Products are taken in
// extended precision from the stored floats and truncated toward zero; a result beyond the
// 32-bit range saturates and NaN gives 0.
void ApplyTableToSettings(const RegisterFieldStore& store, DdcSettings& s);

} // namespace gc
