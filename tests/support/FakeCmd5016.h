// Test double for the vendor's command-line tool cmd5016. It reads a command file in the tool's
// command language, computes the chip configuration with this project's own library from what
// the file states (and the coefficient files it names), and writes the three outputs the real
// tool leaves beside the command file: the register table (.tbl), the register writes for the
// evaluation module (.gc101) and an analysis file (.analysis).
//
// Since both sides compute with the same code, a round trip through it agrees field by field
// unless the command file loses something (a frequency finer than 10 kHz, a gain finer than 0.1,
// settings the file does not state) or a perturbation is asked for:
//   FAKE_CMD5016_PERTURB="field:channel:value[,field:channel:value...]"
// sets a field of the tool's table (field named as in ComparisonFieldTable, channel 0..3, ignored
// for single fields; value decimal, 0x hexadecimal or real), and
//   "order:channel:word:value" / "seq:channel:word:value"
// changes a word of a channel's order or sequencing page before the gc101 file is written.
#pragma once

#include "settings/DdcSettings.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace gc::testing {

inline constexpr const char* kFakePerturbVariable = "FAKE_CMD5016_PERTURB";
// Every gc101 line starts with this six-character prefix, then "%x %x".
inline constexpr const char* kFakeGc101Prefix = "write ";

// What a command file states, as settings our computation understands.
struct FakeToolCommands {
    DdcSettings settings;
    std::array<std::string, kChannels> taps{}; // fir_coef of each channel
    std::array<int, kChannels> mixRcvSel{};    // taken as stated, whatever InpADC would give
    std::array<int, kChannels> firCmplx{};     // likewise
    std::vector<std::string> ignoredLines;     // lines the stand-in does not understand
};

// Parses a command file; false when it cannot be opened.
bool ParseFakeCommandFile(const std::filesystem::path& path, FakeToolCommands& commands);

// One requested change.
struct FakePerturbation {
    std::string field; // a ComparisonFieldTable name, or "order" / "seq"
    int channel = 0;
    int word = 0; // for "order" / "seq"
    std::string value;
};
// Parses the perturbation list; false (with `error` set) on a malformed entry or unknown field.
bool ParseFakePerturbations(const std::string& text, std::vector<FakePerturbation>& out,
                            std::string& error);

// Runs the stand-in on `commandFile` (its outputs go beside it, named after it) with the given
// perturbation list. Progress goes to `out`, problems to `err`. 0 on success.
int RunFakeCmd5016(const std::filesystem::path& commandFile, const std::string& perturb,
                   std::FILE* out, std::FILE* err);

} // namespace gc::testing
