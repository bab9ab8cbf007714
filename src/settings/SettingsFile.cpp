#include "settings/SettingsFile.h"

#include "settings/TextFile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace gc {

namespace {

constexpr SettingsKeyRow IntRow(int32_t DdcSettings::*m, const char* k) {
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
    AppendF(out, "*** LabFile DDC GC5016 for %s ***\r\n", ModuleOf(moduleType).name);
    for (const SettingsKeyRow& row : SettingsKeyTable) {
        if (row.type == SettingType::Text) {
            AppendF(out, "%s%s\r\n", row.keyword, s.PfirFileName(row.textChannel).c_str());
        } else if (row.shape == SettingShape::Scalar) {
            if (row.type == SettingType::Int)
                AppendF(out, "%-22s %d\r\n", row.keyword, s.*row.intScalar);
            else
                AppendF(out, "%-22s %f\r\n", row.keyword, static_cast<double>(s.*row.realScalar));
        } else {
            AppendF(out, "%-25s", row.keyword);
            for (int n = 0; n < kChannels; ++n) {
                if (row.type == SettingType::Int)
                    AppendF(out, "%-12d", (s.*row.intPerChannel)[n]);
                else
                    AppendF(out, "%-12f", static_cast<double>((s.*row.realPerChannel)[n]));
            }
            out += "\r\n";
        }
    }
    return out;
}

bool WriteSettingsFile(const DdcSettings& s, int moduleType, const std::filesystem::path& path) {
    return WriteFileAtomically(path, FormatSettingsFile(s, moduleType));
}

namespace {

int32_t Saturate(long long v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// One integer in the given base, strtol-style; false when no digits were found. Values beyond
// 32 bits saturate.
bool ParseInt(const char*& p, int base, int32_t& value) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(p, &end, base);
    if (end == p) return false;
    p = end;
    value = Saturate(v);
    return true;
}

bool ParseReal(const char*& p, float& value) {
    char* end = nullptr;
    const float v = std::strtof(p, &end);
    if (end == p) return false;
    p = end;
    value = v;
    return true;
}

// strtof/strtoll also take "inf", "nan" and hexadecimal floats or "0x" integers where a plain
// scan of a decimal number would not; keep to what a decimal scan accepts.
bool LooksDecimalInt(const char* p) {
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (*p == '+' || *p == '-') ++p;
    return std::isdigit(static_cast<unsigned char>(*p)) != 0;
}

bool LooksDecimalReal(const char* p) {
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (*p == '+' || *p == '-') ++p;
    if (*p == '.') ++p;
    return std::isdigit(static_cast<unsigned char>(*p)) != 0;
}

int32_t ScalarInt(const char* p) {
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    int32_t v = 0;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        ParseInt(p, 16, v);
    else if (LooksDecimalInt(p))
        ParseInt(p, 10, v);
    return v;
}

float ScalarReal(const char* p) {
    float v = 0.0f;
    if (LooksDecimalReal(p)) ParseReal(p, v);
    return v;
}

// Reads up to four numbers; the channels the line does not reach keep their values.
void PerChannelInts(const char* p, IntPerChannel& values) {
    for (int n = 0; n < kChannels; ++n) {
        int32_t v = 0;
        if (!LooksDecimalInt(p) || !ParseInt(p, 10, v)) return;
        values[n] = v;
    }
}

void PerChannelReals(const char* p, RealPerChannel& values) {
    for (int n = 0; n < kChannels; ++n) {
        float v = 0.0f;
        if (!LooksDecimalReal(p) || !ParseReal(p, v)) return;
        values[n] = v;
    }
}

void ApplyPiece(DdcSettings& s, std::string_view piece) {
    for (const SettingsKeyRow& row : SettingsKeyTable) {
        const size_t k = std::strlen(row.keyword);
        if (piece.size() < k || piece.compare(0, k, row.keyword) != 0) continue;
        const std::string rest(piece.substr(k));
        if (row.type == SettingType::Text) {
            std::string name = rest;
            if (!name.empty() && name.back() == '\n') name.pop_back();
            s.SetPfirFileName(row.textChannel, name);
        } else if (row.shape == SettingShape::Scalar) {
            if (row.type == SettingType::Int)
                s.*row.intScalar = ScalarInt(rest.c_str());
            else
                s.*row.realScalar = ScalarReal(rest.c_str());
        } else {
            if (row.type == SettingType::Int)
                PerChannelInts(rest.c_str(), s.*row.intPerChannel);
            else
                PerChannelReals(rest.c_str(), s.*row.realPerChannel);
        }
        return; // no keyword begins another, so a piece sets at most one setting
    }
}

} // namespace

bool ReadSettingsFile(DdcSettings& s, const std::filesystem::path& path) {
    TextPieceReader reader(path);
    if (!reader.IsOpen()) return false;
    std::string piece;
    while (reader.Next(piece, kSettingsPiece))
        ApplyPiece(s, AsCString(piece));
    PostLoadFixup(s);
    return true;
}

} // namespace gc
