// The text of edit fields: numbers read from them the way the window framework converts them (a
// failure shows the standard error box and stops the chain there), numbers shown with "precision
// p with d decimals", and whether the user changed a field since the window last showed it.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;

namespace gc::ui {

class Dialogs;

// "'%s' is not a valid integer value" / "'%s' is not a valid floating point value".
QString NotIntegerMessage(const QString& text);
QString NotRealMessage(const QString& text);

// A real for a field the user edits: always a point, whatever the locale, and no exponent for
// any frequency a chip clock allows.
QString RealFieldText(double v);

// A signed 32-bit decimal integer (blanks around it allowed), or nothing.
std::optional<int32_t> ParseInt(const QString& text);
// An integer as the manual shift field takes it: blanks before it, an optional sign, decimal
// digits or "$"/"0x" hexadecimal (which spells the 32-bit pattern: "$FFFFFFFF" is -1), nothing
// after; 32-bit range.
std::optional<int32_t> ParseIntOrHex(const QString& text);
// A decimal real with a decimal point whatever the locale (an exponent allowed), or nothing.
std::optional<double> ParseReal(const QString& text);

// The field's text converted; on failure the error box is shown and nothing comes back.
std::optional<int32_t> ReadIntField(const QLineEdit* edit, Dialogs& dialogs);
std::optional<double> ReadRealField(const QLineEdit* edit, Dialogs& dialogs);
// The same into a setting: false (after the error box) when the text is no number, and the
// setting is left as it was.
bool ReadField(const QLineEdit* edit, int32_t& into, Dialogs& dialogs);
bool ReadField(const QLineEdit* edit, float& into, Dialogs& dialogs);

// A refresh only shows, so a field that loses the focus is committed only when the user changed
// it: MarkShown records what the window last showed, EditedSinceShown tells whether the text is
// still that. Enter always commits; it is the user's own request.
void MarkShown(QLineEdit* edit);
bool EditedSinceShown(const QLineEdit* edit);
// After a refusal: the text the window last showed back in the field, selected, so that the field
// and its readouts agree and the next keystroke replaces it.
void ShowAgainForCorrection(QLineEdit* edit);

// Rounded to `precision` significant digits, fixed notation with `decimals` decimals, always
// with a decimal point.
QString Fixed(double value, int precision, int decimals);

} // namespace gc::ui
