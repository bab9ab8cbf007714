#include "base/NumberScan.h"

#include <cctype>
#include <climits>
#include <cstdlib>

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

} // namespace gc
