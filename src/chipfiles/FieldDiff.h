// Field-by-field difference of two configurations. Each side, whatever file it came from, is
// turned into a FieldSet: the register words it writes to the chip and, where the file names
// them, the register field values. Two sets are compared on what both hold: the named fields
// (chip-wide and per channel), the PFIR coefficient, order and sequencing pages word by word, and
// register words that carry no named field.
//
// What each kind of file holds:
// - a program file and a gc101 image: register writes only (the last write of an address
//   counts); fields are read out of the words through the image layout;
// - a register table: field values only, all 242 rows (or those its lines name); the bits of
//   the fields the image carries come from packing them as the image builder does, and it holds
//   no PFIR pages and no fixed register words;
// - a settings file (workspace/DiffSides.h): both, as "Записать" computes them.
// Where both sides hold a field's value it is compared whole; where one side only has register
// words, the field's bits are compared. What only one side holds is counted, not compared.
#pragma once

#include "registers/RegisterFieldStore.h"
#include "registers/RegisterImage.h"
#include "registers/RegisterTableFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gc {

enum class SideKind { Program, Table, Settings, Gc101 };

// The kind a file name says (.prg, .tbl, .lab, .gc101, in any letter case); false for another.
bool SideKindOf(const std::filesystem::path& path, SideKind& kind);

inline constexpr int kImageAddresses = 256 * 256; // page * 256 + register

struct FieldSet {
    // The word each address holds, -1 where the side writes nothing.
    std::vector<int32_t> words = std::vector<int32_t>(kImageAddresses, -1);
    // True when `words` are writes the chip gets; false when they were only packed from the
    // fields of a table, so that only the bits of the fields the table names count.
    bool wordsWritten = false;
    bool hasFields = false;
    RegisterFieldStore store{};
    TableCoverage coverage{}; // per RegisterFieldTable row, the channels the side names
};

// A register list (program file, gc101 image): words only.
std::unique_ptr<FieldSet> FieldSetFromImage(const RegisterImage& image);
// A register table: fields, and the words the image builder packs from them.
std::unique_ptr<FieldSet> FieldSetFromTable(const RegisterFieldStore& store,
                                            const TableCoverage& coverage);
// A computed configuration: every field and the image built from them.
std::unique_ptr<FieldSet> FieldSetFromConfiguration(const RegisterFieldStore& store,
                                                    const RegisterImage& image);

struct SideRead {
    std::unique_ptr<FieldSet> set; // null when the file was refused
    std::string error;             // why, for a message "cannot read FILE: error"
};

// Reads a program file, register table or gc101 image. A settings file needs the working folder
// and the whole computation: workspace/DiffSides.h reads it. A side that is damaged (a program
// file off its format, a table that names no field, a gc101 line without two numbers or past
// the 2000th record) is refused rather than half read.
SideRead ReadFieldSideFile(const std::filesystem::path& path, SideKind kind);

enum class DiffBlock { Chip, Channel, Coefficients, Order, Sequencing, Register };

// How a value is shown: as the register editors show the field (16-bit signed or unsigned,
// 32-bit, real with six decimals), coefficients as signed taps, other words in hexadecimal.
enum class ValueForm { Unsigned, Signed, Real, Hex };

struct FieldDifference {
    DiffBlock block = DiffBlock::Chip;
    int channel = -1;  // 0..3 = A..D; -1 for a chip-wide field or register
    std::string field; // field name; empty for page words and plain registers
    int index = -1;    // tap (0..255) of the coefficient memory or word (0..15) of a page
    int page = -1;     // where the value lives in the register image; -1 when not in it
    int reg = -1;
    int lowBit = 0; // bits lowBit..lowBit+width-1 of the register; width 0 when not in it
    int width = 0;
    ValueForm form = ValueForm::Unsigned;
    int64_t a = 0, b = 0; // integer values, in their display form (sign applied)
    double realA = 0, realB = 0;
};

struct FieldDiffResult {
    std::vector<FieldDifference> differences; // chip, channels A..D, pages, registers
    // Values held by one side only, not compared.
    int oneSidedFields = 0;
    int oneSidedPageWords = 0;
    int oneSidedRegisters = 0;
};

FieldDiffResult CompareFieldSets(const FieldSet& a, const FieldSet& b);

// A value in its display form ("-1", "65535", "61.440000", "0x01c0").
std::string FormatDiffValue(const FieldDifference& d, bool sideB);

// One line per differing field, grouped by block and channel; each page of a channel summarised
// in one line unless `allWords`. UTF-8, LF line ends.
std::string FormatDiffText(const std::vector<FieldDifference>& differences, bool allWords);
// "block,channel,field,page,register,bits,a,b" and one row per differing value.
std::string FormatDiffCsv(const std::vector<FieldDifference>& differences);

} // namespace gc
