/*
 * Writes and reads the program file. FormatProgramFile builds the whole text in memory: a header,
 * eighteen "Name= value" summary lines taken from the settings and the channel mask, the list
 * header, and one "0xPP 0xRR 0xVVVV" line per register image entry. WriteProgramFile hands that
 * text to WriteFileAtomically. ParseProgramFile walks a text line by line through four states
 * (header, summary, list, trailing blanks), appends each list line to the image, and clears the
 * image through Refuse at the first line it cannot accept. ReadProgramFile loads a file of bounded
 * size into a string and parses it.
 */
#include "chipfiles/ProgramFile.h"

#include "base/TextFile.h"

#include <cstdio>

namespace gc {

namespace {

// SplitIQ and Double rate use the channels in pairs A/B and C/D; any other mode value, in range or
// not, is treated as unpaired.
bool IsPairedMode(int32_t mode) {
    return mode == ModeSplitIQ || mode == ModeDoubleRate;
}

// Bit `adc` for an ADC input the chip has, nothing for any other value.
int32_t AdcBit(int32_t adc) {
    // The shift is done only for 0..3, so an out-of-range input sets no bit and never reaches the
    // shift.
    return adc >= 0 && adc <= 3 ? int32_t{1} << adc : 0;
}

} // namespace

int32_t ProgramAdcMask(const DdcSettings& s, int32_t channelMask) {
    int32_t mask = 0;
    // Example: Double rate with channelMask 0b10 and InpADC[2] = 3 gives 0x8; SplitIQ with the
    // same input gives 0x9, because bit 0 is added below.
    if (IsPairedMode(s.ModeOfInput)) {
        // One bit per pair A/B, C/D; a pair takes the ADC of its first channel.
        for (int p = 0; p < 2; ++p)
            if (channelMask & (1 << p)) mask |= AdcBit(s.InpADC[static_cast<size_t>(2 * p)]);
        // SplitIQ keeps bit 0 whatever ADCs its pairs take; Double rate gets bit 0 only from an
        // enabled pair on ADC 0.
        if (s.ModeOfInput == ModeSplitIQ) mask |= 1;
    } else {
        // Full rate example: channelMask 0b0101 with InpADC {1, 0, 2, 3} sets bits 1 and 2 from
        // channels A and C; with bit 0 added below, the mask is 0x7.
        for (int c = 0; c < kChannels; ++c)
            if (channelMask & (1 << c)) mask |= AdcBit(s.InpADC[static_cast<size_t>(c)]);
        // Bit 0 is set in Full rate even when no enabled channel takes ADC 0, or when no channel
        // is enabled at all.
        mask |= 1;
    }
    return mask;
}

std::string FormatProgramFile(const RegisterImage& image, const DdcSettings& s, int moduleType,
                              int32_t channelMask) {
    // An unknown type falls back to 0 before both the ModuleOf name lookup and the OrkType line,
    // so the header and that line name the same type.
    if (moduleType < 0 || moduleType > 3) moduleType = 0;
    std::string out;
    // Room for the fixed part plus about 24 bytes per list line; this only saves reallocations and
    // does not limit the size.
    out.reserve(400 + static_cast<size_t>(image.count()) * 24);
    AppendF(out, "*** ProgFile DDC GC5016 for %s ***\r\n", ModuleOf(moduleType).name);
    AppendF(out, "OrkType= %d\r\n", moduleType);
    AppendF(out, "Clock= %d\r\n", s.SystemClock);
    AppendF(out, "ModeOfDdc= %d\r\n", s.ModeOfInput);
    AppendF(out, "MaskADC= 0x%x\r\n", static_cast<unsigned>(ProgramAdcMask(s, channelMask)));
    // MaskDDC and CHAN carry the same mask. These six lines plus the twelve per-channel lines
    // below make the 18 summary lines the reader expects.
    AppendF(out, "MaskDDC= 0x%x\r\n", static_cast<unsigned>(channelMask));
    AppendF(out, "CHAN= 0x%x\r\n", static_cast<unsigned>(channelMask));

    // In the paired modes the file describes two logical channels, those of A and C.
    const IntPerChannel& d = s.TotalDecimation;
    const IntPerChannel& f = s.FreqNCO;
    const IntPerChannel& a = s.InpADC;
    IntPerChannel dec = d, freq = f, adc = a;
    // Paired example: TotalDecimation {8, 9, 16, 17} is written as 8, 16, 0, 0, and the NCO
    // frequencies and ADCs are written as those of A, C, A, C.
    if (IsPairedMode(s.ModeOfInput)) {
        dec = {d[0], d[2], 0, 0};
        freq = {f[0], f[2], f[0], f[2]};
        adc = {a[0], a[2], a[0], a[2]};
    }
    for (int c = 0; c < kChannels; ++c)
        AppendF(out, "Decimation Ch%d= %d\r\n", c, dec[static_cast<size_t>(c)]);
    for (int c = 0; c < kChannels; ++c)
        AppendF(out, "FreqNCO%d= %d\r\n", c, freq[static_cast<size_t>(c)]);
    for (int c = 0; c < kChannels; ++c)
        AppendF(out, "ADC Ch%d= %d\r\n", c, adc[static_cast<size_t>(c)]);

    // The trailing blank is removed by TrimRight on reading, so this line then matches kListHeader
    // exactly.
    out += "Page    Reg    Value \r\n";
    // The left-justified widths leave at least four blanks between fields: page 3, register 0x1a
    // and value 5 give "0x3     0x1a   0x5   ", which ParseListLine accepts once the trailing
    // blanks are trimmed.
    for (RegisterImageEntry e : image.entries())
        AppendF(out, "0x%-2x    0x%-2x   0x%-4x\r\n", unsigned{EntryPage(e)},
                unsigned{EntryRegister(e)}, unsigned{EntryValue(e)});
    return out;
}

bool WriteProgramFile(const std::filesystem::path& path, const RegisterImage& image,
                      const DdcSettings& s, int moduleType, int32_t channelMask) {
    return WriteFileAtomically(path, FormatProgramFile(image, s, moduleType, channelMask));
}

namespace {

// Only the start of the first line is checked, so the module name after it may be anything.
constexpr std::string_view kProgramHeaderStart = "*** ProgFile DDC GC5016";
constexpr std::string_view kListHeader = "Page    Reg    Value";
// Summary lines between the header and the list header: 18 are written; a few more are taken.
constexpr int kMaxSummaryLines = 32;

std::string_view TrimRight(std::string_view s) {
    // CR is trimmed along with the blanks, which is how CR LF line ends are accepted.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

size_t SkipBlanks(std::string_view s, size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    return i;
}

// "0x" and one to `maxDigits` hexadecimal digits at `i`, at most `limit`.
bool ScanPrefixedHex(std::string_view s, size_t& i, size_t maxDigits, uint32_t limit,
                     uint32_t& out) {
    // The full "0x" prefix is required; a bare "0", or a number without the prefix, fails with `i`
    // unchanged.
    if (i + 2 > s.size() || s[i] != '0' || (s[i + 1] != 'x' && s[i + 1] != 'X')) return false;
    size_t j = i + 2;
    uint32_t value = 0;
    size_t digits = 0;
    // The loop may count one digit past maxDigits so that a longer number is rejected below
    // instead of being split: with maxDigits 2, "0x123" reads three digits and fails.
    for (; j < s.size() && digits <= maxDigits; ++j, ++digits) {
        const char c = s[j];
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0) break;
        value = value << 4 | static_cast<uint32_t>(d);
    }
    // On failure both `i` and `out` keep their previous values.
    if (digits == 0 || digits > maxDigits || value > limit) return false;
    out = value;
    i = j;
    return true;
}

bool ParseListLine(std::string_view line, uint32_t& page, uint32_t& reg, uint32_t& value) {
    size_t i = SkipBlanks(line, 0);
    if (!ScanPrefixedHex(line, i, 2, 0xFF, page)) return false;
    size_t j = SkipBlanks(line, i);
    // j == i means no blank stood between the numbers: in "0x10x2" the page reads as 0x10 and the
    // 'x' that follows refuses the line.
    if (j == i || !ScanPrefixedHex(line, j, 2, 0xFF, reg)) return false;
    i = SkipBlanks(line, j);
    if (i == j || !ScanPrefixedHex(line, i, 4, 0xFFFF, value)) return false;
    // Anything left after the value refuses the line; trailing blanks were already trimmed away.
    return i == line.size();
}

ProgramFileRead Refuse(RegisterImage& image, size_t lineNumber, const char* why) {
    // Clearing here keeps the rule that a refused file leaves no entries, whatever was appended
    // before the bad line.
    image.clear();
    ProgramFileRead r;
    r.error = "line " + std::to_string(lineNumber) + ": " + why;
    return r;
}

} // namespace

ProgramFileRead ParseProgramFile(std::string_view text, RegisterImage& image) {
    image.clear();
    // Checked first, so an oversized text, which ReadProgramFile can pass on, is refused before
    // any line is parsed.
    if (text.size() > kProgramFileMaxBytes) return Refuse(image, 1, "file too large");
    enum class Part { Header, Summary, List, Tail } part = Part::Header;
    int summaryLines = 0;
    size_t lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        // Lines are split on LF alone. A last line without LF is still read, and a final LF adds
        // no empty line because the loop stops at the end of the text.
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = TrimRight(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        switch (part) {
        case Part::Header:
            if (line.substr(0, kProgramHeaderStart.size()) != kProgramHeaderStart)
                return Refuse(image, lineNumber, "not a program file (no ProgFile header)");
            part = Part::Summary;
            break;
        case Part::Summary:
            // The list header is tested before the count, so it never counts as a summary line; an
            // empty summary line has no '=' and is refused.
            if (line == kListHeader) {
                part = Part::List;
            } else if (++summaryLines > kMaxSummaryLines || line.find('=') == line.npos ||
                       line.find('\0') != line.npos) {
                return Refuse(image, lineNumber, "expected a summary line or the list header");
            }
            break;
        case Part::List:
        case Part::Tail: {
            // A blank line ends the list; only more blank lines may follow it.
            if (line.empty()) {
                part = Part::Tail;
                break;
            }
            if (part == Part::Tail) return Refuse(image, lineNumber, "text after a blank line");
            uint32_t page = 0, reg = 0, value = 0;
            if (!ParseListLine(line, page, reg, value))
                return Refuse(image, lineNumber, "expected \"0xPP 0xRR 0xVVVV\"");
            if (!image.append(static_cast<uint16_t>(page), static_cast<uint16_t>(reg),
                              static_cast<uint16_t>(value)))
                return Refuse(image, lineNumber, "more than 4096 register writes");
            break;
        }
        }
    }
    // An empty text never leaves Header, and a file that ends inside the summary has no list. A
    // list header followed by no lines is accepted as an empty image.
    if (part == Part::Header) return Refuse(image, 1, "empty file");
    if (part == Part::Summary) return Refuse(image, lineNumber, "no register list header");
    ProgramFileRead r;
    r.ok = true;
    return r;
}

ProgramFileRead ReadProgramFile(const std::filesystem::path& path, RegisterImage& image) {
    image.clear();
    // The file is opened in binary mode, so any CR stays in the text for TrimRight to remove.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return {false, "cannot open the file"};
    std::string text;
    char buffer[1 << 14];
    size_t n = 0;
    // Reading stops once the text is larger than the limit. A file larger than
    // kProgramFileMaxBytes therefore reaches the parser still over the limit and is refused as too
    // large, never parsed cut short.
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() <= kProgramFileMaxBytes)
        text.append(buffer, n);
    // ferror separates a read error from the normal end of file, which also ends the loop.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return {false, "cannot read the file"};
    return ParseProgramFile(text, image);
}

std::string ProgramFileName(const std::string& settingsFileName) {
    // Both separators are searched for, so a folder written with either one keeps its dots out of
    // the extension search.
    const size_t slash = settingsFileName.find_last_of("/\\");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = settingsFileName.rfind('.');
    // A dot inside the folder part, or no dot at all, means the name has no extension:
    // "dir.v/test" gives "dir.v/test.prg".
    if (dot == std::string::npos || dot < nameStart) return settingsFileName + ".prg";
    return settingsFileName.substr(0, dot) + ".prg";
}

} // namespace gc
