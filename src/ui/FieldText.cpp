/*
 * Reads and shows the numbers of line edits: a strict integer parser, an integer-or-hexadecimal
 * parser and a real parser, readers that raise the standard error box when parsing fails, and a
 * per-field record of the text the window last showed, kept in a dynamic property that MarkShown
 * writes and EditedSinceShown and ShowAgainForCorrection read.
 */
#include "ui/FieldText.h"

#include "base/FixedText.h"
#include "ui/Dialogs.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QVariant>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace gc::ui {

QString NotIntegerMessage(const QString& text) {
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

QString NotRealMessage(const QString& text) {
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

std::optional<int32_t> ParseInt(const QString& text) {
    // The whole text must match, so "12abc", "1.0" and an empty text fail before conversion; a
    // match too large for 32 bits, such as "3000000000", fails the range check.
    static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    if (!pattern.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<int32_t> ParseIntOrHex(const QString& qtext) {
    const std::string text = qtext.toStdString();
    size_t p = 0;
    // Only leading blanks and tabs are skipped; a trailing blank fails below, since each remaining
    // character must be a digit.
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
        ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
    int base = 10;
    if (p < text.size() && text[p] == '$') {
        base = 16;
        ++p;
    } else if (p + 1 < text.size() && text[p] == '0' &&
               (text[p + 1] == 'x' || text[p + 1] == 'X')) {
        base = 16;
        p += 2;
    }
    // An empty text, a bare sign or a bare prefix such as "0x" gives nothing.
    if (p == text.size()) return std::nullopt;
    uint64_t value = 0;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        // Checked after each digit, so value never exceeds 0xFFFFFFFF * 16 + 15 and the
        // multiplication cannot overflow 64 bits.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    if (base == 16) {
        // Hexadecimal text spells the 32-bit pattern: $FFFFFFFF is -1.
        const auto bits = static_cast<int32_t>(static_cast<uint32_t>(value));
        if (!negative) return bits;
        // "$80000000" gives INT32_MIN, which has no positive counterpart, so "-$80000000" fails;
        // "-$FFFFFFFF" is -(-1), which is 1.
        if (bits == INT32_MIN) return std::nullopt;
        return -bits;
    }
    const int64_t signedValue =
        negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
    // The decimal range is checked after the sign: "-2147483648" passes and "2147483648" fails.
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(signedValue);
}

std::optional<double> ParseReal(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?\\s*$"));
    // "5.", ".5" and "1e3" pass; a comma, a bare "e3", "inf" and "nan" fail.
    if (!pattern.match(text).hasMatch()) return std::nullopt;
    // strtod would follow the C locale; the text was checked to hold only a point as separator,
    // and QString::toDouble always reads the point.
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // The ok flag and the finiteness check together refuse an exponent too large for a double,
    // such as "1e999".
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int32_t> ReadIntField(const QLineEdit* edit, Dialogs& dialogs) {
    const auto v = ParseInt(edit->text());
    // The box is parented to the field's top-level window and quotes the text untrimmed.
    if (!v) dialogs.Error(edit->window(), NotIntegerMessage(edit->text()));
    return v;
}

std::optional<double> ReadRealField(const QLineEdit* edit, Dialogs& dialogs) {
    const auto v = ParseReal(edit->text());
    if (!v) dialogs.Error(edit->window(), NotRealMessage(edit->text()));
    return v;
}

namespace {
const char* const kShownText = "gcShownText";
} // namespace

bool ReadField(const QLineEdit* edit, int32_t& into, Dialogs& dialogs) {
    const auto value = ReadIntField(edit, dialogs);
    if (value) into = *value;
    return value.has_value();
}

bool ReadField(const QLineEdit* edit, float& into, Dialogs& dialogs) {
    const auto value = ReadRealField(edit, dialogs);
    // Parsed as a double, then narrowed to float, so digits beyond float precision are lost;
    // `into` is untouched on failure.
    if (value) into = static_cast<float>(*value);
    return value.has_value();
}

void MarkShown(QLineEdit* edit) {
    edit->setProperty(kShownText, edit->text());
}

void ShowAgainForCorrection(QLineEdit* edit) {
    const QVariant shown = edit->property(kShownText);
    // A field never marked keeps its text.
    if (!shown.isValid()) return;
    edit->setText(shown.toString());
    edit->selectAll();
}

bool EditedSinceShown(const QLineEdit* edit) {
    const QVariant shown = edit->property(kShownText);
    // A field with no recorded text counts as edited, so it commits when it loses the focus.
    return !shown.isValid() || shown.toString() != edit->text();
}

QString Fixed(double value, int precision, int decimals) {
    return QString::fromStdString(FormatFixed(value, precision, decimals));
}

QString RealFieldText(double v) {
    // Twelve significant digits in 'g' form: 61440000 shows as "61440000", and an exponent appears
    // only from 1e12 up or below 1e-4.
    return QString::number(v, 'g', 12);
}

} // namespace gc::ui
