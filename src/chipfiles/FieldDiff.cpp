/*
 * Compares two FieldSets in two passes and returns their differences sorted by block, then by
 * channel, for the text and CSV formatters. The first pass walks a catalogue built once on first
 * use: one item per RegisterFieldTable row and channel, each tied to its place in the image
 * layout. The catalogue also records which bits of each address the named fields cover, so the
 * second, word-by-word pass reports only PFIR page words and bits that no field owns. What a set
 * holds (wordsWritten, hasFields, coverage) decides whether a field is compared by value, by its
 * register bits, or only counted as one-sided. ReadFieldSideFile and the FieldSetFrom builders
 * turn program files, tables and gc101 images into such sets.
 */
#include "chipfiles/FieldDiff.h"

#include "base/TextFile.h"
#include "chipfiles/Gc101.h"
#include "chipfiles/ProgramFile.h"
#include "registers/RegisterFieldTable.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace gc {

namespace {

// Page 0x21, register 0x14 gives 0x2114, an index into the 65536-entry word and coverage arrays.
constexpr int Address(int page, int reg) {
    return page * 256 + reg;
}

// One coverage bit per channel A..D; HoldsField tests bit c for channel c and bit 0 for a
// chip-wide field.
constexpr uint8_t kAllChannels = 0x0F;

// One value the comparison walks: a row of RegisterFieldTable in one channel, and where the image
// carries it (an index into ImageFieldPlaces(), or -1).
struct CatalogueItem {
    // Index into RegisterFieldTable, used for the field's name, type and coverage bit.
    int row;
    int channel; // -1 for a chip-wide field
    // The channel-instance row; its offset plus ChannelStride times the channel gives this value's
    // byte offset in the store.
    FieldRow instance;
    int place;
};

struct Catalogue {
    std::vector<CatalogueItem> items;
    // Per image address, the bits that named fields cover.
    std::vector<uint16_t> covered = std::vector<uint16_t>(kImageAddresses, 0);
};

// placeAt maps each store byte offset to its image place, so a field instance finds its place when
// its byte offset equals a place's storeOffset, and gets -1 otherwise.
Catalogue MakeCatalogue() {
    Catalogue cat;
    const std::span<const ImageFieldPlace> places = ImageFieldPlaces();
    std::vector<int> placeAt(sizeof(RegisterFieldStore), -1);
    for (size_t i = 0; i < places.size(); ++i) {
        const ImageFieldPlace& p = places[i];
        placeAt[p.storeOffset] = static_cast<int>(i);
        // Width 3 at low bit 4 marks ((1<<3)-1)<<4 = 0x70; a 16-bit field marks 0xFFFF.
        cat.covered[static_cast<size_t>(Address(p.page, p.reg))] |=
            static_cast<uint16_t>(((1u << p.width) - 1u) << p.lowBit);
    }
    const FieldTable table = RegisterFieldTable();
    for (size_t r = 0; r < table.size(); ++r) {
        const FieldRow instance = ChannelInstanceRow(table[r]);
        const bool perChannel = instance.shape != ShapeSingle;
        // A per-channel row yields four items at offset, offset+stride, offset+2*stride and
        // offset+3*stride; a single row yields one item with channel -1.
        for (int c = 0; c < (perChannel ? kFieldChannels : 1); ++c) {
            const uint32_t offset =
                instance.offset + ChannelStride(instance) * static_cast<uint32_t>(c);
            cat.items.push_back(
                {static_cast<int>(r), perChannel ? c : -1, instance, placeAt[offset]});
        }
    }
    return cat;
}

const Catalogue& TheCatalogue() {
    // Built on first use and shared by every comparison afterwards.
    static const Catalogue cat = MakeCatalogue();
    return cat;
}

// A set without field values never holds a field; otherwise the side's coverage bit for this row
// and channel decides.
bool HoldsField(const FieldSet& s, const CatalogueItem& item) {
    if (!s.hasFields) return false;
    const int bit = item.channel < 0 ? 0 : item.channel;
    return (s.coverage[static_cast<size_t>(item.row)] >> bit & 1) != 0;
}

int32_t WordAt(const FieldSet& s, const ImageFieldPlace& p) {
    return s.words[static_cast<size_t>(Address(p.page, p.reg))];
}

// Bits need an image place. For words packed from a table, only fields the table names count; for
// written words, the address must have been written (not -1).
bool HoldsBits(const FieldSet& s, const CatalogueItem& item) {
    if (item.place < 0) return false;
    if (!s.wordsWritten) return HoldsField(s, item);
    return WordAt(s, ImageFieldPlaces()[static_cast<size_t>(item.place)]) >= 0;
}

// A 16-bit word as the field is shown.
int64_t Shown16(uint16_t word, bool shownSigned) {
    // 0xFFFF gives -1 when signed and 65535 when not.
    return shownSigned ? int64_t{static_cast<int16_t>(word)} : int64_t{word};
}

// %f keeps six decimals, so 61.44 gives "61.440000".
std::string RealText(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", v);
    return text;
}

// Tries three cases in order: both sides hold the field's value, then both hold its register bits,
// then neither. Only a real difference is pushed to the result; equal values return early.
void CompareField(const FieldSet& a, const FieldSet& b, const CatalogueItem& item,
                  FieldDiffResult& out) {
    const FieldRow& row = RegisterFieldTable()[static_cast<size_t>(item.row)];
    FieldDifference d;
    d.block = item.channel < 0 ? DiffBlock::Chip : DiffBlock::Channel;
    d.channel = item.channel;
    d.field = std::string(row.name);
    const bool shownSigned = FieldShownSigned(row);
    if (item.place >= 0) {
        const ImageFieldPlace& p = ImageFieldPlaces()[static_cast<size_t>(item.place)];
        d.page = p.page;
        d.reg = p.reg;
        d.lowBit = p.lowBit;
        d.width = p.width;
    }
    const int channel = item.channel < 0 ? 0 : item.channel;
    // Values win over bits, so a table compared with a configuration uses whole field values even
    // where the image carries the field too.
    if (HoldsField(a, item) && HoldsField(b, item)) {
        if (row.type == FieldReal32) {
            d.form = ValueForm::Real;
            d.realA = ReadFieldReal(a.store, item.instance, channel);
            d.realB = ReadFieldReal(b.store, item.instance, channel);
            // A table keeps six decimals: values that print alike are the same setting.
            if (RealText(d.realA) == RealText(d.realB)) return;
        } else {
            d.a = ReadFieldInt(a.store, item.instance, channel);
            d.b = ReadFieldInt(b.store, item.instance, channel);
            // 16-bit fields are cut to 16 bits and shown as the field is shown; 32-bit fields keep
            // the value as read and are shown signed.
            if (row.type != FieldInt32) {
                d.form = shownSigned ? ValueForm::Signed : ValueForm::Unsigned;
                d.a = Shown16(static_cast<uint16_t>(d.a), shownSigned);
                d.b = Shown16(static_cast<uint16_t>(d.b), shownSigned);
            } else {
                d.form = ValueForm::Signed;
            }
            if (d.a == d.b) return;
        }
    } else if (HoldsBits(a, item) && HoldsBits(b, item)) {
        const ImageFieldPlace& p = ImageFieldPlaces()[static_cast<size_t>(item.place)];
        // Each side's field bits are taken from the word written at that address.
        const auto bitsA = FieldBits(p, static_cast<uint16_t>(WordAt(a, p)));
        const auto bitsB = FieldBits(p, static_cast<uint16_t>(WordAt(b, p)));
        if (bitsA == bitsB) return;
        // Only a full 16-bit word of a signed field is shown signed; a narrower field's bits are
        // shown unsigned.
        const bool whole = p.width == 16 && shownSigned;
        d.form = whole ? ValueForm::Signed : ValueForm::Unsigned;
        d.a = Shown16(bitsA, whole);
        d.b = Shown16(bitsB, whole);
    } else {
        // A field that only one side holds, by value or by bits, is counted once and not compared.
        if (HoldsField(a, item) || HoldsField(b, item) || HoldsBits(a, item) || HoldsBits(b, item))
            ++out.oneSidedFields;
        return;
    }
    out.differences.push_back(std::move(d));
}

// The PFIR pages of channel c: pages c*0x20 + 0x00..0x11, registers 0x10..0x1F.
bool IsPfirPageWord(int page, int reg, int& channel, DiffBlock& block, int& index) {
    // Page 0x45, register 0x13 gives local page 5 and channel 2, so coefficient index 5*16+3 = 83.
    // Page 0x30, register 0x1A gives local page 0x10 and channel 1, so order word 10. Local page
    // 0x11 is sequencing.
    if (page >= 0x80 || reg < 0x10 || reg > 0x1F) return false;
    const int local = page & 0x1F;
    if (local > 0x11) return false;
    channel = page >> 5;
    if (local < 0x10) {
        block = DiffBlock::Coefficients;
        index = local * 16 + (reg - 0x10);
    } else {
        block = local == 0x10 ? DiffBlock::Order : DiffBlock::Sequencing;
        index = reg - 0x10;
    }
    return true;
}

// A side whose words were only packed from a table counts as -1 at every address, so against a
// written side its words are only counted as one-sided.
void CompareWords(const FieldSet& a, const FieldSet& b, FieldDiffResult& out) {
    const Catalogue& cat = TheCatalogue();
    for (int address = 0; address < kImageAddresses; ++address) {
        const int32_t wa = a.wordsWritten ? a.words[static_cast<size_t>(address)] : -1;
        const int32_t wb = b.wordsWritten ? b.words[static_cast<size_t>(address)] : -1;
        if (wa < 0 && wb < 0) continue;
        const int page = address >> 8, reg = address & 0xFF;
        FieldDifference d;
        d.page = page;
        d.reg = reg;
        d.width = 16;
        const bool pageWord = IsPfirPageWord(page, reg, d.channel, d.block, d.index);
        if (wa < 0 || wb < 0) {
            if (pageWord)
                ++out.oneSidedPageWords;
            else if (cat.covered[static_cast<size_t>(address)] != 0xFFFF)
                ++out.oneSidedRegisters;
            continue;
        }
        if (pageWord) {
            // Page words are compared whole, with no field mask.
            if (wa == wb) continue;
            // Coefficients are shown as signed taps, order words unsigned, and sequencing words in
            // hexadecimal.
            d.form = d.block == DiffBlock::Coefficients ? ValueForm::Signed
                     : d.block == DiffBlock::Order      ? ValueForm::Unsigned
                                                        : ValueForm::Hex;
            const bool tap = d.form == ValueForm::Signed;
            d.a = Shown16(static_cast<uint16_t>(wa), tap);
            d.b = Shown16(static_cast<uint16_t>(wb), tap);
        } else {
            // Bits that no named field covers: fixed words, bit 15 of a CIC control register,
            // addresses our layout does not know.
            if (((wa ^ wb) & ~cat.covered[static_cast<size_t>(address)] & 0xFFFF) == 0) continue;
            d.block = DiffBlock::Register;
            // Pages 0x00..0x7F belong to channel page>>5 (page 0x61 gives 3, D); higher pages are
            // chip-wide.
            d.channel = page < 0x80 ? page >> 5 : -1;
            d.form = ValueForm::Hex;
            d.a = wa;
            d.b = wb;
        }
        out.differences.push_back(std::move(d));
    }
}

// The enum order is the sort order: chip, channel, coefficients, order, sequencing, register.
int BlockRank(DiffBlock b) {
    return static_cast<int>(b);
}

const char* BlockName(DiffBlock b) {
    switch (b) {
    case DiffBlock::Chip:
        return "chip";
    case DiffBlock::Channel:
        return "channel";
    case DiffBlock::Coefficients:
        return "coefficients";
    case DiffBlock::Order:
        return "order";
    case DiffBlock::Sequencing:
        return "sequencing";
    case DiffBlock::Register:
        return "register";
    }
    return "";
}

// 0 gives "A" and 3 gives "D"; -1 gives an empty name.
std::string ChannelName(int channel) {
    return channel < 0 ? std::string() : std::string(1, static_cast<char>('A' + channel));
}

// Hex(0x1c0, 4) gives "0x01c0"; the digit count is a minimum, not a limit.
std::string Hex(int v, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*x", digits, static_cast<unsigned>(v));
    return text;
}

// Low bit 4 with width 3 gives "4..6"; width 1 gives "4"; width 0 gives an empty string.
std::string BitsText(const FieldDifference& d) {
    if (d.width <= 0) return {};
    if (d.width == 1) return std::to_string(d.lowBit);
    return std::to_string(d.lowBit) + ".." + std::to_string(d.lowBit + d.width - 1);
}

// "tap 12", "word 3" or the field's name.
std::string ItemName(const FieldDifference& d) {
    if (d.block == DiffBlock::Coefficients) return "tap " + std::to_string(d.index);
    if (d.block == DiffBlock::Order || d.block == DiffBlock::Sequencing)
        return "word " + std::to_string(d.index);
    return d.field;
}

std::string PageTitle(const FieldDifference& d) {
    const std::string ch = ChannelName(d.channel);
    switch (d.block) {
    case DiffBlock::Coefficients:
        return "coefficients of channel " + ch;
    case DiffBlock::Order:
        return "order page of channel " + ch;
    case DiffBlock::Sequencing:
        return "sequencing page of channel " + ch;
    default:
        return {};
    }
}

// The arrow is a UTF-8 character, so the text output is UTF-8.
std::string Change(const FieldDifference& d) {
    return FormatDiffValue(d, false) + " \u2192 " + FormatDiffValue(d, true);
}

std::string Where(const FieldDifference& d) {
    // Page -1 marks a field the catalogue found no image place for.
    if (d.page < 0) return " (not in the register image)";
    std::string w = " (page " + Hex(d.page, 2) + ", register " + Hex(d.reg, 2);
    // Bits are named only for field blocks; page words and plain registers are whole words.
    if (d.block == DiffBlock::Chip || d.block == DiffBlock::Channel)
        w += d.width == 1 ? ", bit " + BitsText(d) : ", bits " + BitsText(d);
    return w + ")";
}

} // namespace

// The extension is lower-cased first, so ".PRG" is a program file; `kind` is left untouched when
// false is returned.
bool SideKindOf(const std::filesystem::path& path, SideKind& kind) {
    std::string ext = path.extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".prg")
        kind = SideKind::Program;
    else if (ext == ".tbl")
        kind = SideKind::Table;
    else if (ext == ".lab")
        kind = SideKind::Settings;
    else if (ext == ".gc101")
        kind = SideKind::Gc101;
    else
        return false;
    return true;
}

std::unique_ptr<FieldSet> FieldSetFromImage(const RegisterImage& image) {
    auto set = std::make_unique<FieldSet>();
    // Written words with no field values: fields are compared through their bits only.
    set->wordsWritten = true;
    // The chip keeps the last word written to an address.
    for (RegisterImageEntry e : image.entries())
        set->words[static_cast<size_t>(Address(EntryPage(e), EntryRegister(e)))] = EntryValue(e);
    return set;
}

std::unique_ptr<FieldSet> FieldSetFromTable(const RegisterFieldStore& store,
                                            const TableCoverage& coverage) {
    auto image = std::make_unique<RegisterImage>();
    // Packs the table's fields with empty PFIR pages and default coefficient emission, then marks
    // the words as not written. Their bits then count only for fields the table names, and
    // CompareWords ignores them.
    BuildRegisterImage(*image, store, PfirPages{}, CoefficientEmission{});
    auto set = FieldSetFromImage(*image);
    set->wordsWritten = false;
    set->hasFields = true;
    set->store = store;
    set->coverage = coverage;
    return set;
}

std::unique_ptr<FieldSet> FieldSetFromConfiguration(const RegisterFieldStore& store,
                                                    const RegisterImage& image) {
    auto set = FieldSetFromImage(image);
    set->hasFields = true;
    set->store = store;
    // A configuration holds every row in every channel.
    set->coverage.fill(kAllChannels);
    return set;
}

SideRead ReadFieldSideFile(const std::filesystem::path& path, SideKind kind) {
    SideRead r;
    switch (kind) {
    case SideKind::Program: {
        auto image = std::make_unique<RegisterImage>();
        const ProgramFileRead read = ReadProgramFile(path, *image);
        if (!read.ok)
            r.error = read.error;
        else
            r.set = FieldSetFromImage(*image);
        break;
    }
    case SideKind::Table: {
        auto store = std::make_unique<RegisterFieldStore>();
        TableCoverage coverage{};
        // A table that opens but names no field is refused rather than compared as all one-sided.
        if (!ReadRegisterTable(path, *store, coverage)) {
            r.error = "cannot open the file";
        } else if (std::all_of(coverage.begin(), coverage.end(),
                               [](uint8_t c) { return c == 0; })) {
            r.error = "no line names a register field";
        } else {
            r.set = FieldSetFromTable(*store, coverage);
        }
        break;
    }
    case SideKind::Gc101: {
        auto store = std::make_unique<Gc101Store>();
        Gc101ReadFaults faults;
        const int count = ReadGc101(path, *store, faults);
        // Checks run in order: the file cannot be opened, it has no writes, a line could not be
        // scanned, or it has too many records; only then is the image built.
        if (count < 0) {
            r.error = "cannot open the file";
        } else if (count == 0) {
            r.error = "no register writes";
        } else if (faults.unscanned > 0) {
            r.error = "line " + std::to_string(faults.firstUnscanned) +
                      ": no address and value after the first six characters";
        } else if (faults.moreLines) {
            r.error = "more than " + std::to_string(kGc101MaxRecords) + " register writes";
        } else {
            auto image = std::make_unique<RegisterImage>();
            Gc101ToRegisterList(*store, count, *image);
            r.set = FieldSetFromImage(*image);
        }
        break;
    }
    // Settings files are always refused here, because they need the working folder and the full
    // computation.
    case SideKind::Settings:
        r.error = "a settings file is read with its working folder";
        break;
    }
    return r;
}

FieldDiffResult CompareFieldSets(const FieldSet& a, const FieldSet& b) {
    FieldDiffResult out;
    for (const CatalogueItem& item : TheCatalogue().items)
        CompareField(a, b, item, out);
    CompareWords(a, b, out);
    // The sort is stable, so within one block and channel, fields keep catalogue order and words
    // keep ascending address order. For a page this is tap or word order, which FormatDiffText's
    // run grouping and its "first at" item rely on.
    std::stable_sort(out.differences.begin(), out.differences.end(),
                     [](const FieldDifference& x, const FieldDifference& y) {
                         if (BlockRank(x.block) != BlockRank(y.block))
                             return BlockRank(x.block) < BlockRank(y.block);
                         return x.channel < y.channel;
                     });
    return out;
}

// Real values print with six decimals, Hex values with at least four digits, and the rest as plain
// decimal integers.
std::string FormatDiffValue(const FieldDifference& d, bool sideB) {
    switch (d.form) {
    case ValueForm::Real:
        return RealText(sideB ? d.realB : d.realA);
    case ValueForm::Hex:
        return Hex(static_cast<int>(sideB ? d.b : d.a), 4);
    default:
        return std::to_string(sideB ? d.b : d.a);
    }
}

// Chip, channel and register differences take one line each. The page blocks are consumed as runs
// of the same block and channel, so the loop advances by a whole run.
std::string FormatDiffText(const std::vector<FieldDifference>& differences, bool allWords) {
    std::string out;
    for (size_t i = 0; i < differences.size();) {
        const FieldDifference& d = differences[i];
        switch (d.block) {
        case DiffBlock::Chip:
            out += "chip: " + d.field + " = " + Change(d) + Where(d) + "\n";
            ++i;
            break;
        case DiffBlock::Channel:
            out += "channel " + ChannelName(d.channel) + ": " + d.field + " = " + Change(d) +
                   Where(d) + "\n";
            ++i;
            break;
        case DiffBlock::Register:
            out += "register: page " + Hex(d.page, 2) + ", register " + Hex(d.reg, 2) + " = " +
                   Change(d) + "\n";
            ++i;
            break;
        default: {
            // The words of one page of one channel lie together.
            size_t end = i;
            while (end < differences.size() && differences[end].block == d.block &&
                   differences[end].channel == d.channel)
                ++end;
            // Every word of the run on its own line, each with its page title.
            if (allWords) {
                for (size_t k = i; k < end; ++k)
                    out += PageTitle(differences[k]) + ": " + ItemName(differences[k]) + " = " +
                           Change(differences[k]) + Where(differences[k]) + "\n";
            } else {
                // For example, three differing taps in channel B give "coefficients of channel B:
                // 3 of 256 taps differ", followed by the first tap and its change.
                const bool taps = d.block == DiffBlock::Coefficients;
                out += PageTitle(d) + ": " + std::to_string(end - i) + " of " +
                       (taps ? "256 taps" : "16 words") + " differ (first at " + ItemName(d) +
                       ": " + Change(d) + ")\n";
            }
            i = end;
            break;
        }
        }
    }
    return out;
}

std::string FormatDiffCsv(const std::vector<FieldDifference>& differences) {
    // Register rows leave the field column empty; values not in the image leave page, register and
    // bits empty, which keeps eight columns per row.
    std::string out = "block,channel,field,page,register,bits,a,b\n";
    for (const FieldDifference& d : differences) {
        out += BlockName(d.block);
        out += "," + ChannelName(d.channel) + ",";
        if (d.block != DiffBlock::Register) out += ItemName(d);
        out += ",";
        if (d.page >= 0)
            out += Hex(d.page, 2) + "," + Hex(d.reg, 2) + "," + BitsText(d);
        else
            out += ",,";
        out += "," + FormatDiffValue(d, false) + "," + FormatDiffValue(d, true) + "\n";
    }
    return out;
}

} // namespace gc
