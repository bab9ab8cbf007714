#include "base/FixedText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gc {

namespace {

// The value's decimal digits, as the formatting takes them: 18 significant digits, then rounded
// half up to `keep` digits. `exponent` is the number of digits before the point (the value is
// 0.d1d2... * 10^exponent). Returns an empty string for a value that rounds to zero.
std::string RoundedDigits(double magnitude, int precision, int decimals, int& exponent) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17e", magnitude);
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    exponent = std::atoi(p + 1) + 1;
    if (magnitude == 0.0) return {};

    const int keep = std::min(precision, exponent + decimals);
    if (keep < 0) return {};
    const bool up =
        keep < static_cast<int>(digits.size()) && digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i)
            digits[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++digits[static_cast<size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++exponent;
            digits.pop_back();
            if (keep == 0) digits = "1";
        }
    }
    if (digits.find_first_not_of('0') == std::string::npos) return {};
    return digits;
}

} // namespace

std::string FormatFixed(double value, int precision, int decimals) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    precision = std::clamp(precision, 1, 18);
    decimals = std::clamp(decimals, 0, 18);

    int exponent = 0;
    const std::string digits = RoundedDigits(std::fabs(value), precision, decimals, exponent);
    if (digits.empty())
        return decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";

    std::string text = value < 0 ? "-" : "";
    if (exponent > precision) {
        // Too many integer digits for the precision: scientific form, trailing zeros dropped.
        std::string mantissa = digits.substr(0, static_cast<size_t>(precision));
        while (mantissa.size() > 1 && mantissa.back() == '0')
            mantissa.pop_back();
        text += mantissa.substr(0, 1);
        if (mantissa.size() > 1) text += "." + mantissa.substr(1);
        return text + "E" + std::to_string(exponent - 1);
    }
    const auto digitAt = [&](int position) { // position 0 is the first digit after the point
        const int index = exponent + position;
        return index >= 0 && index < static_cast<int>(digits.size())
                   ? digits[static_cast<size_t>(index)]
                   : '0';
    };
    if (exponent <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < exponent; ++i)
            text += i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)] : '0';
    }
    if (decimals > 0) {
        text += '.';
        for (int d = 0; d < decimals; ++d)
            text += digitAt(d);
    }
    return text;
}

} // namespace gc
