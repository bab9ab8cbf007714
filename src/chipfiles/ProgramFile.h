// The program file (*.prg): the configurator's main product. A header naming the module type,
// summary lines with the main settings, then the register image one write per line, from which
// the module's software loads the GC5016.
#pragma once

#include "registers/RegisterImage.h"
#include "settings/DdcSettings.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace gc {

// The "MaskADC" value: one bit per ADC input that an enabled channel (Full rate) or channel
// pair (SplitIQ, Double rate) takes. Bit 0 is always set except in Double rate, where it is set
// only when an enabled pair takes ADC 0. InpADC values outside 0..3 add nothing; a ModeOfInput
// outside 0..2 is taken as Full rate.
int32_t ProgramAdcMask(const DdcSettings& s, int32_t channelMask);

// The whole file as it is written, CR LF line ends included. A module type outside 0..3 is
// written as type 0.
std::string FormatProgramFile(const RegisterImage& image, const DdcSettings& s, int moduleType,
                              int32_t channelMask);

// Writes the file atomically; false when it cannot be written (the old file stays as it was).
// Neither the image nor the settings change.
bool WriteProgramFile(const std::filesystem::path& path, const RegisterImage& image,
                      const DdcSettings& s, int moduleType, int32_t channelMask);

// Largest program file the reader takes: a full register list with room to spare.
inline constexpr size_t kProgramFileMaxBytes = 1 << 20;

struct ProgramFileRead {
    bool ok = false;
    std::string error; // why the file was refused, with the line it was refused at
};

// Reads back the register list of a program file, strictly: the header line, summary lines of
// the form "Name= value", the list header, then only "0xPP 0xRR 0xVVVV" lines (page and register
// below 0x100, value below 0x10000, at most 4096 of them; blank lines only at the end). Line ends
// LF or CR LF. The summary lines are not kept: they repeat settings, not register writes.
// On refusal the image is left empty.
ProgramFileRead ParseProgramFile(std::string_view text, RegisterImage& image);
ProgramFileRead ReadProgramFile(const std::filesystem::path& path, RegisterImage& image);

// Name of the program file written beside a settings file: the bare name up to its last "."
// followed by ".prg" ("test" -> "test.prg", "a.b.lab" -> "a.b.prg"). A folder part, if any, is
// kept and its dots are not looked at.
std::string ProgramFileName(const std::string& settingsFileName);

} // namespace gc
