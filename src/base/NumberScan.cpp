#include "base/NumberScan.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace gc {

namespace {

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

int32_t Saturate(long long v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// One integer in the given base, strtol-style; false when no digits were found. Values beyond
// 32 bits saturate (strtoll itself saturates at 64 bits).
bool ParseInt(const char*& p, int base, int32_t& value) {
    char* end = nullptr;
    const long long v = std::strtoll(p, &end, base);
    if (end == p) return false;
    p = end;
    value = Saturate(v);
    return true;
}

bool ParseReal(const char*& p, float& value) {
    // strtof would read "0x1p3" as a hexadecimal float; a decimal scan reads its "0" and stops
    // at the "x".
    const char* q = p;
    while (IsSpace(*q))
        ++q;
    const bool negative = *q == '-';
    if (*q == '+' || *q == '-') ++q;
    if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) {
        p = q + 1;
        value = negative ? -0.0f : 0.0f;
        return true;
    }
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
    while (IsSpace(*p))
        ++p;
    if (*p == '+' || *p == '-') ++p;
    return IsDigit(*p);
}

bool LooksDecimalReal(const char* p) {
    while (IsSpace(*p))
        ++p;
    if (*p == '+' || *p == '-') ++p;
    if (*p == '.') ++p;
    return IsDigit(*p);
}

} // namespace

int32_t ScanScalarInt(const char* p) {
    while (IsSpace(*p))
        ++p;
    int32_t v = 0;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        ParseInt(p, 16, v);
    else if (LooksDecimalInt(p))
        ParseInt(p, 10, v);
    return v;
}

float ScanScalarReal(const char* p) {
    float v = 0.0f;
    if (LooksDecimalReal(p)) ParseReal(p, v);
    return v;
}

int ScanDecimalInts(const char* p, int32_t* values, int count) {
    for (int n = 0; n < count; ++n) {
        int32_t v = 0;
        if (!LooksDecimalInt(p) || !ParseInt(p, 10, v)) return n;
        values[n] = v;
    }
    return count;
}

int ScanDecimalReals(const char* p, float* values, int count) {
    for (int n = 0; n < count; ++n) {
        float v = 0.0f;
        if (!LooksDecimalReal(p) || !ParseReal(p, v)) return n;
        values[n] = v;
    }
    return count;
}

namespace {

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// The multiplier a frequency unit stands for, or 0 for no unit this reader knows.
double UnitScale(std::string_view unit) {
    if (unit.empty()) return 1.0;
    if (unit == "k" || unit == "K") return 1e3;
    if (unit == "M") return 1e6;
    if (unit == "G") return 1e9;
    std::string folded;
    for (const char c : unit)
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const struct {
        const char* name;
        double scale;
    } kUnits[] = {{"hz", 1.0},  {"khz", 1e3},  {"mhz", 1e6},  {"ghz", 1e9},
                  // Russian, compared as typed (the folding above leaves Cyrillic alone)
                  {"Гц", 1.0},  {"гц", 1.0},   {"ГЦ", 1.0},   {"кГц", 1e3},  {"кгц", 1e3},
                  {"КГц", 1e3}, {"КГЦ", 1e3},  {"МГц", 1e6},  {"Мгц", 1e6},  {"мгц", 1e6},
                  {"МГЦ", 1e6}, {"ГГц", 1e9},  {"Ггц", 1e9},  {"ггц", 1e9},  {"ГГЦ", 1e9}};
    for (const auto& u : kUnits)
        if (folded == u.name || unit == u.name) return u.scale;
    return 0.0;
}

} // namespace

DecimalPrefix ScanDecimalPrefix(std::string_view text) {
    DecimalPrefix out;
    size_t p = 0;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
    const auto digits = [&] {
        const size_t from = p;
        while (p < text.size() && IsDigit(text[p]))
            ++p;
        return p - from;
    };
    size_t mantissa = digits();
    if (p < text.size() && text[p] == '.') {
        out.point = true;
        ++p;
        mantissa += digits();
    }
    if (mantissa == 0) return {};
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        const size_t mark = p++;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
        if (digits() == 0)
            p = mark; // "80E" is 80 followed by an "E"
        else
            out.exponent = true;
    }
    out.length = p;
    return out;
}

std::optional<int32_t> ParseHertz(std::string_view typed) {
    const std::string_view text = TrimBlanks(typed);
    const DecimalPrefix scanned = ScanDecimalPrefix(text);
    if (scanned.length == 0) return std::nullopt;
    const std::string number(text.substr(0, scanned.length));
    const std::string_view unit = TrimBlanks(text.substr(scanned.length));
    const double scale = UnitScale(unit);
    if (scale == 0.0) return std::nullopt;
    // A bare decimal stays refused, as an integer field always refused it.
    if (scanned.point && !scanned.exponent && unit.empty()) return std::nullopt;
    // The process keeps the "C" locale, so strtod reads the point.
    const double value = std::strtod(number.c_str(), nullptr) * scale;
    if (!(value >= static_cast<double>(INT32_MIN) && value <= static_cast<double>(INT32_MAX)))
        return std::nullopt;
    const double whole = std::nearbyint(value);
    // Typed in MHz, 12.345678 is 12345678 Hz even though the double is a hair off it.
    if (std::fabs(value - whole) > 1e-6) return std::nullopt;
    return static_cast<int32_t>(whole);
}

} // namespace gc
