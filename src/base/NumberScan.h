// Number scanning shared by the line-oriented readers (settings file, register table files).
// The rules are those of the files' original printf/scanf round trip, made safe: values beyond
// 32 bits saturate instead of being undefined, and "inf", "nan" or hexadecimal floats, which a
// plain decimal scan would not take, are not taken here either.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace gc {

// A single integer value: white space skipped, then "0x"/"0X" reads hexadecimal, anything else
// decimal with an optional sign; the number ends at the first character that is no digit of its
// base. No digits give 0.
int32_t ScanScalarInt(const char* text);

// A single decimal real (sign, fraction, exponent), nearest 32-bit float; no number gives 0.
// A value beyond the float range comes back as an infinity.
float ScanScalarReal(const char* text);

// Up to `count` white-space separated decimal integers, as "%d%d%d%d" scans them (no
// hexadecimal). Stops at the first text that is no number; the values not reached are left as
// they were. Returns how many were read.
int ScanDecimalInts(const char* text, int32_t* values, int count);

// The same for decimal reals ("%f%f%f%f").
int ScanDecimalReals(const char* text, float* values, int count);

// The decimal number at the start of `text` as a field takes it: an optional sign, digits with an
// optional point (one digit at least), then an exponent, counted only when it has digits. No
// blanks are skipped; length 0 means there is no number.
struct DecimalPrefix {
    size_t length = 0;
    bool point = false;
    bool exponent = false;
};
DecimalPrefix ScanDecimalPrefix(std::string_view text);

// A frequency in Hz as an engineer types it: a plain integer ("80000000"), or a decimal number
// with an exponent or a unit: "80e6", "80M", "80 MHz", "80 МГц", "80k", "12.5 kHz", "1G" (k, M, G
// and the words Hz, kHz, MHz, GHz, Гц, кГц, МГц, ГГц, any case for the words). The value must come
// to a whole number of hertz within 32 bits. A bare decimal without exponent or unit ("80.5")
// and anything else give nothing.
std::optional<int32_t> ParseHertz(std::string_view text);

} // namespace gc
