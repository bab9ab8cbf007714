#include "registers/RegisterTableFile.h"

#include "base/NumberScan.h"
#include "base/TextFile.h"
#include "registers/Truncation.h"

#include <cstdint>
#include <string_view>

namespace gc {

namespace {

void AppendValue(std::string& out, const RegisterFieldStore& store, const FieldRow& row,
                 int channel, const char* intFormat, const char* realFormat) {
    if (row.type == FieldReal32)
        AppendF(out, realFormat, ReadFieldReal(store, row, channel));
    else // every integer type fits an int: 16-bit unsigned and signed, 32-bit signed
        AppendF(out, intFormat, static_cast<int>(ReadFieldInt(store, row, channel)));
}

// The name a line gives: its characters up to the first blank, tab or line end.
std::string_view FirstWord(std::string_view line) {
    const size_t end = line.find_first_of(" \t\r\n");
    return end == std::string_view::npos ? line : line.substr(0, end);
}

// Stores the value(s) after the name. A single integer may be written in hexadecimal ("0x4");
// a per-channel line is scanned as "%d%d%d%d" (or "%f..."), and the channels a short line does
// not reach keep their values. Returns the number of values stored.
int ReadValues(RegisterFieldStore& store, const FieldRow& row, const char* text) {
    if (row.shape == ShapeSingle) {
        if (row.type == FieldReal32)
            WriteFieldReal(store, row, 0, ScanScalarReal(text));
        else
            WriteFieldInt(store, row, 0, ScanScalarInt(text));
        return 1;
    }
    int n = 0;
    if (row.type == FieldReal32) {
        float values[kFieldChannels] = {};
        n = ScanDecimalReals(text, values, kFieldChannels);
        for (int c = 0; c < n; ++c)
            WriteFieldReal(store, row, c, values[c]);
    } else {
        int32_t values[kFieldChannels] = {};
        n = ScanDecimalInts(text, values, kFieldChannels);
        for (int c = 0; c < n; ++c)
            WriteFieldInt(store, row, c, values[c]);
    }
    return n;
}

} // namespace

std::string FormatFieldTable(FieldTable table, const RegisterFieldStore& store) {
    std::string out;
    out.reserve(table.size() * 64);
    for (const FieldRow& row : table) {
        const std::string name(row.name);
        if (row.shape == ShapeSingle) {
            AppendF(out, "%-22s ", name.c_str());
            AppendValue(out, store, row, 0, "%d", "%f");
        } else {
            AppendF(out, "%-25s", name.c_str());
            // "%-7d " and "%-11f " print what "%-8d" and "%-12f" print for every value that
            // fits those widths; a wider one (a sumtap of eight digits, a gain of 10000) keeps a
            // blank before the next channel's value, so the four still read back apart.
            for (int c = 0; c < kFieldChannels; ++c)
                AppendValue(out, store, row, c, "%-7d ", "%-11f ");
        }
        out += "\r\n";
    }
    return out;
}

bool WriteRegisterTable(const std::filesystem::path& path, const RegisterFieldStore& store) {
    return WriteFileAtomically(path, FormatFieldTable(RegisterFieldTable(), store));
}

bool ReadRegisterTable(const std::filesystem::path& path, RegisterFieldStore& store,
                       TableCoverage& coverage) {
    coverage.fill(0);
    TextPieceReader reader(path);
    if (!reader.IsOpen()) return false;
    const FieldTable table = RegisterFieldTable();
    std::string piece;
    while (reader.Next(piece, kTablePiece)) {
        const std::string_view line = AsCString(piece);
        const std::string_view name = FirstWord(line);
        const int row = FindField(table, name);
        if (row < 0) continue;
        const auto r = static_cast<size_t>(row);
        const int n = ReadValues(store, table[r], line.data() + name.size());
        coverage[r] = static_cast<uint8_t>(coverage[r] | ((1u << n) - 1u));
    }
    return true;
}

bool ReadRegisterTable(const std::filesystem::path& path, RegisterFieldStore& store) {
    TableCoverage coverage;
    return ReadRegisterTable(path, store, coverage);
}

bool ReadToolTable(const std::filesystem::path& path, ComparisonFieldStore& store) {
    TextPieceReader reader(path);
    if (!reader.IsOpen()) return false;
    const FieldTable table = ComparisonFieldTable();
    std::string piece;
    // Lines past the last row have no row to belong to.
    for (size_t k = 0; k < table.size() && reader.Next(piece, kTablePiece); ++k) {
        const std::string_view line = AsCString(piece);
        const std::string_view name = FirstWord(line);
        if (name == table[k].name) ReadValues(store, table[k], line.data() + name.size());
    }
    return true;
}

void ApplyTableToSettings(const RegisterFieldStore& store, DdcSettings& s) {
    s.SystemClock = TruncSaturated<int32_t>(static_cast<long double>(store.fck) * 1e6L);
    for (size_t c = 0; c < kChannels; ++c) {
        // freq carries the down-conversion sign: the tuning frequency is its negation.
        s.FreqNCO[c] = TruncSaturated<int32_t>(-(static_cast<long double>(store.freq[c]) * 1e6L));
        s.CicDec[c] = store.cic_dec[c];
        s.FirDec[c] = store.fir_dec[c];
        s.Gain[c] = store.gain[c];
    }
}

} // namespace gc
