/*
 * Reads and writes the *.lab settings file from one table, SettingsKeyTable, whose rows pair a
 * keyword with a member pointer into DdcSettings. Writing walks the table in order under a header
 * line naming the module. Reading takes the file in pieces of at most kSettingsPiece characters,
 * applies each piece whose start matches a keyword, and ends with PostLoadFixup. Lines may appear
 * in any order, unknown lines are ignored, and settings missing from the file keep their previous
 * values.
 */
#include "settings/SettingsFile.h"

#include "base/NumberScan.h"
#include "base/TextFile.h"

#include <cstring>

namespace gc {

namespace {

constexpr SettingsKeyRow IntRow(int32_t DdcSettings::*m, const char* k) {
    // Non-text rows carry textChannel -1; only the member pointer matching type and shape is set,
    // and the others stay nullptr.
    return {SettingType::Int, SettingShape::Scalar, m, nullptr, nullptr, nullptr, -1, k};
}
constexpr SettingsKeyRow RealRow(float DdcSettings::*m, const char* k) {
    return {SettingType::Real, SettingShape::Scalar, nullptr, m, nullptr, nullptr, -1, k};
}
constexpr SettingsKeyRow IntsRow(IntPerChannel DdcSettings::*m, const char* k) {
    return {SettingType::Int, SettingShape::PerChannel, nullptr, nullptr, m, nullptr, -1, k};
}
constexpr SettingsKeyRow RealsRow(RealPerChannel DdcSettings::*m, const char* k) {
    return {SettingType::Real, SettingShape::PerChannel, nullptr, nullptr, nullptr, m, -1, k};
}
constexpr SettingsKeyRow TextRow(int channel, const char* k) {
    return {
        SettingType::Text, SettingShape::Scalar, nullptr, nullptr, nullptr, nullptr, channel, k};
}

} // namespace

// Row order is the order lines are written; reading does not depend on it. A row added here also
// needs kSettingsKeyRows raised to match.
const std::array<SettingsKeyRow, kSettingsKeyRows> SettingsKeyTable{{
    IntRow(&DdcSettings::FullDebug, "FullDebug"),
    IntRow(&DdcSettings::TypeOfModule, "TypeOfModule"),
    IntRow(&DdcSettings::SystemClock, "SystemClock"),
    IntRow(&DdcSettings::ModeOfInput, "ModeOfInput"),
    IntRow(&DdcSettings::EnableTDM, "EnableTDM"),
    IntRow(&DdcSettings::MaskChan4x, "MaskChan4x"),
    IntRow(&DdcSettings::MaskChan2x, "MaskChan2x"),
    IntsRow(&DdcSettings::CicDec, "CicDec"),
    IntsRow(&DdcSettings::CicM0Dec, "CicM0Dec"),
    IntsRow(&DdcSettings::CicM1Dec, "CicM1Dec"),
    IntsRow(&DdcSettings::CicM2Dec, "CicM2Dec"),
    IntsRow(&DdcSettings::FirDec, "FirDec"),
    IntsRow(&DdcSettings::InpADC, "InpADC"),
    IntsRow(&DdcSettings::FreqNCO, "FreqNCO"),
    RealsRow(&DdcSettings::Gain, "Gain"),
    RealsRow(&DdcSettings::OverallGain, "OverallGain"),
    RealsRow(&DdcSettings::PhaseNCO, "PhaseNCO"),
    IntRow(&DdcSettings::sync_mode, "sync_mode"),
    IntRow(&DdcSettings::soB_sync, "soB_sync"),
    IntsRow(&DdcSettings::freq_sync, "freq_sync"),
    IntsRow(&DdcSettings::phase_sync, "phase_sync"),
    IntsRow(&DdcSettings::dith_sync, "dith_sync"),
    IntsRow(&DdcSettings::nco_sync, "nco_sync"),
    IntsRow(&DdcSettings::flush_sync, "flush_sync"),
    IntsRow(&DdcSettings::cic_sync, "cic_sync"),
    IntsRow(&DdcSettings::fir_sync, "fir_sync"),
    IntsRow(&DdcSettings::coef_sync, "coef_sync"),
    IntsRow(&DdcSettings::gain_sync, "gain_sync"),
    IntsRow(&DdcSettings::pwr_mtr_sync, "pwr_mtr_sync"),
    IntsRow(&DdcSettings::sck_sync, "sck_sync"),
    IntRow(&DdcSettings::IndexFilter, "IndexFilter"),
    IntRow(&DdcSettings::NumTapsFilter, "NumTapsFilter"),
    IntRow(&DdcSettings::Deviation, "Deviation"),
    IntRow(&DdcSettings::Obkatka, "Obkatka"),
    IntRow(&DdcSettings::sck_div, "sck_div"),
    IntRow(&DdcSettings::shiftFir, "shiftFir"),
    RealRow(&DdcSettings::scaleFir, "scaleFir"),
    TextRow(0, "NameOfPFIR0: "),
    TextRow(1, "NameOfPFIR1: "),
    TextRow(2, "NameOfPFIR2: "),
    TextRow(3, "NameOfPFIR3: "),
}};

std::string FormatSettingsFile(const DdcSettings& s, int moduleType) {
    std::string out;
    // The header names the module by the moduleType argument, not by s.TypeOfModule.
    AppendF(out, "*** LabFile DDC GC5016 for %s ***\r\n", ModuleOf(moduleType).name);
    for (const SettingsKeyRow& row : SettingsKeyTable) {
        if (row.type == SettingType::Text) {
            // Text keywords already end in ": ", so the name follows directly, as in "NameOfPFIR0:
            // cdma.taps".
            AppendF(out, "%s%s\r\n", row.keyword, s.PfirFileName(row.textChannel).c_str());
        } else if (row.shape == SettingShape::Scalar) {
            // The keyword is padded to 22 columns, so "SystemClock" is followed by 11 blanks and
            // then 100000000.
            if (row.type == SettingType::Int)
                AppendF(out, "%-22s %d\r\n", row.keyword, s.*row.intScalar);
            else
                AppendF(out, "%-22s %f\r\n", row.keyword, static_cast<double>(s.*row.realScalar));
        } else {
            // The keyword takes 25 columns and each value 12, e.g. a gain of 1.0 gives "1.000000"
            // padded to 12.
            AppendF(out, "%-25s", row.keyword);
            // "%-11f " is "%-12f" for every value of up to 11 characters; a wider one (10000
            // and more) keeps a blank before the next value, so the four still read back apart.
            for (int n = 0; n < kChannels; ++n) {
                if (row.type == SettingType::Int)
                    AppendF(out, "%-12d", (s.*row.intPerChannel)[n]);
                else
                    AppendF(out, "%-11f ", static_cast<double>((s.*row.realPerChannel)[n]));
            }
            out += "\r\n";
        }
    }
    return out;
}

bool WriteSettingsFile(const DdcSettings& s, int moduleType, const std::filesystem::path& path) {
    // Formatting finishes before the write starts, so a file is never left half written by this
    // code.
    return WriteFileAtomically(path, FormatSettingsFile(s, moduleType));
}

namespace {

void ApplyPiece(DdcSettings& s, std::string_view piece) {
    for (const SettingsKeyRow& row : SettingsKeyTable) {
        const size_t k = std::strlen(row.keyword);
        // The piece is matched by prefix; the length check keeps compare within the piece.
        if (piece.size() < k || piece.compare(0, k, row.keyword) != 0) continue;
        // The remainder keeps its leading blanks and any trailing newline, which the scanners read
        // past.
        const std::string rest(piece.substr(k));
        if (row.type == SettingType::Text) {
            std::string name = rest;
            // Only the final '\n' is removed; a name longer than the 127 bytes of its buffer is
            // cut by MakeFileName.
            if (!name.empty() && name.back() == '\n') name.pop_back();
            s.SetPfirFileName(row.textChannel, name);
        } else if (row.shape == SettingShape::Scalar) {
            if (row.type == SettingType::Int)
                s.*row.intScalar = ScanScalarInt(rest.c_str());
            else
                s.*row.realScalar = ScanScalarReal(rest.c_str());
        } else {
            // The channels a short line does not reach keep their values.
            if (row.type == SettingType::Int)
                ScanDecimalInts(rest.c_str(), (s.*row.intPerChannel).data(), kChannels);
            else
                ScanDecimalReals(rest.c_str(), (s.*row.realPerChannel).data(), kChannels);
        }
        // A piece that matches no keyword, such as the header line, changes nothing.
        return; // no keyword begins another, so a piece sets at most one setting
    }
}

bool IsFileNameLine(const std::string& piece) {
    // Pieces shorter than a text keyword compare unequal here and count as no file name line.
    for (const SettingsKeyRow& row : SettingsKeyTable)
        if (row.type == SettingType::Text &&
            piece.compare(0, std::strlen(row.keyword), row.keyword) == 0)
            return true;
    return false;
}

// Enough for the longest keyword and a whole name buffer.
constexpr size_t kFileNameLineMax = 16 + kFileNameSize;

} // namespace

// The model is written in place: each recognised piece overwrites its setting as it is read.
bool ReadSettingsFile(DdcSettings& s, const std::filesystem::path& path) {
    TextPieceReader reader(path);
    // When the file cannot be opened the model is returned untouched, and no fix-up runs.
    if (!reader.IsOpen()) return false;
    std::string piece;
    // The code treats a piece that does not end in '\n' as cut from a longer line.
    while (reader.Next(piece, kSettingsPiece)) {
        // A coefficient file name may run past the first piece: the rest of its line is read
        // into it (up to what the name's buffer keeps), never taken for a setting of its own.
        if (!piece.empty() && piece.back() != '\n' && IsFileNameLine(piece)) {
            std::string more;
            // Pieces are joined until the line ends or 144 characters are held. Example: keyword
            // 13 + name 200 + '\n' comes as pieces of 79 and 79, and joining stops at 158.
            while (piece.back() != '\n' && piece.size() < kFileNameLineMax &&
                   reader.Next(more, kSettingsPiece))
                piece += more;
            // The rest of an over-long line is read and dropped; its closing '\n' is put back so
            // ApplyPiece strips it like any other. In the example the name keeps 145 characters,
            // and then 127 after MakeFileName.
            while (piece.back() != '\n' && reader.Next(more, kSettingsPiece))
                if (!more.empty() && more.back() == '\n') piece.push_back('\n');
        }
        ApplyPiece(s, AsCString(piece));
    }
    // This runs even for an empty file, so CicDec always comes from the store of the mode that was
    // read.
    PostLoadFixup(s);
    return true;
}

} // namespace gc
