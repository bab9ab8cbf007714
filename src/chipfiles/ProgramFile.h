// The program file (*.prg): the configurator's main product. A header naming the module type,
// summary lines with the main settings, then the register image one write per line, from which
// the module's software loads the GC5016.
#pragma once

#include "registers/RegisterImage.h"
#include "settings/DdcSettings.h"

#include <cstdint>
#include <filesystem>
#include <string>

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

// Name of the program file written beside a settings file: the bare name up to its last "."
// followed by ".prg" ("test" -> "test.prg", "a.b.lab" -> "a.b.prg"). A folder part, if any, is
// kept and its dots are not looked at.
std::string ProgramFileName(const std::string& settingsFileName);

} // namespace gc
