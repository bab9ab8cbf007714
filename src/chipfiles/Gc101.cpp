#include "chipfiles/Gc101.h"

#include "base/TextFile.h"

#include <algorithm>
#include <string>

namespace gc {

namespace {

bool IsScanSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One "%x" conversion from position `pos`. Only the low 16 bits are accumulated, so numbers of
// any length stay defined (modular arithmetic keeps exactly the low bits of the written number).
bool ScanHex(std::string_view text, size_t& pos, uint16_t& out) {
    size_t i = pos;
    while (i < text.size() && IsScanSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // "0x" is a prefix only when a hexadecimal digit follows; otherwise the "0" is the number.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        HexDigit(text[i + 2]) >= 0)
        i += 2;
    uint32_t value = 0;
    size_t digits = 0;
    while (i < text.size()) {
        const int d = HexDigit(text[i]);
        if (d < 0) break;
        value = ((value << 4) | static_cast<uint32_t>(d)) & 0xFFFFu;
        ++digits;
        ++i;
    }
    if (digits == 0) return false;
    if (negative) value = (0x10000u - value) & 0xFFFFu;
    out = static_cast<uint16_t>(value);
    pos = i;
    return true;
}

} // namespace

bool ScanGc101Pair(std::string_view text, uint16_t& address, uint16_t& value) {
    size_t pos = 0;
    uint16_t a = 0;
    uint16_t v = 0;
    // The blank between the two numbers in "%x %x" matches any run of white space, which the
    // second conversion skips anyway.
    if (!ScanHex(text, pos, a) || !ScanHex(text, pos, v)) return false;
    address = a;
    value = v;
    return true;
}

int ReadGc101(const std::filesystem::path& path, Gc101Store& store) {
    Gc101ReadFaults faults;
    return ReadGc101(path, store, faults);
}

int ReadGc101(const std::filesystem::path& path, Gc101Store& store, Gc101ReadFaults& faults) {
    faults = {};
    TextPieceReader reader(path);
    if (!reader.IsOpen()) return -1;
    int count = 0;
    int pieces = 0;
    std::string piece;
    while (reader.Next(piece, kGc101Piece)) {
        ++pieces;
        if (count == kGc101MaxRecords) {
            // Only a line that could carry a write counts as one left unread.
            faults.moreLines =
                AsCString(piece).find_first_not_of(" \t\r\n") != std::string_view::npos;
            if (faults.moreLines) break;
            continue;
        }
        // The line as a C string sees it, without its line end.
        std::string_view line = AsCString(piece);
        if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
        // A line too short to reach its numbers has none: skip it rather than scan what an
        // earlier line left in a buffer.
        if (line.size() <= kGc101Prefix) continue;
        Gc101Record& record = store.records[static_cast<size_t>(count)];
        if (!ScanGc101Pair(line.substr(kGc101Prefix), record.address, record.value) &&
            faults.unscanned++ == 0)
            faults.firstUnscanned = pieces;
        ++count;
    }
    store.count = count;
    return count;
}

namespace {

int RecordsToUse(const Gc101Store& store, int count) {
    return std::clamp(count, 0, std::clamp(store.count, 0, kGc101MaxRecords));
}

} // namespace

int Gc101ToRegisterList(const Gc101Store& store, int count, RegisterImage& image) {
    const int n = RecordsToUse(store, count);
    image.clear();
    uint16_t page = 0;
    for (int i = 0; i < n; ++i) {
        const Gc101Record& r = store.records[static_cast<size_t>(i)];
        if (r.address == kPageSelectAddress) {
            page = r.value & 0xFF;
            continue;
        }
        image.append(page, r.address & 0xFF, r.value);
    }
    return image.count();
}

std::array<uint16_t, kFieldPageWords> Gc101PageWords(const Gc101Store& store, int count,
                                                     uint16_t page) {
    std::array<uint16_t, kFieldPageWords> words{};
    const int n = RecordsToUse(store, count);
    for (int i = 0; i < n; ++i) {
        const Gc101Record& r = store.records[static_cast<size_t>(i)];
        if (r.address != kPageSelectAddress || r.value != page) continue;
        for (int j = 0; j < kFieldPageWords && i + 1 + j < n; ++j)
            words[static_cast<size_t>(j)] = store.records[static_cast<size_t>(i + 1 + j)].value;
        break;
    }
    return words;
}

void MergeReadBackPages(const Gc101Store& store, int count, RegisterFieldStore& fields) {
    for (int c = 0; c < kFieldChannels; ++c)
        fields.ch[static_cast<size_t>(c)].seqPage =
            Gc101PageWords(store, count, static_cast<uint16_t>(32 * c + 17));
    for (int c = 0; c < kFieldChannels; ++c)
        fields.ch[static_cast<size_t>(c)].orderPage =
            Gc101PageWords(store, count, static_cast<uint16_t>(32 * c + 16));
}

int ReadBeRam(const std::filesystem::path& workFolder, Gc101Store& store, BeRamStore& beRam) {
    const int read = ReadGc101(workFolder / "Appl" / "workcmd.gc101", store);
    for (int c = 0; c < kFieldChannels; ++c)
        beRam[static_cast<size_t>(c)] =
            Gc101PageWords(store, store.count, static_cast<uint16_t>(32 * c + 17));
    return read;
}

} // namespace gc
