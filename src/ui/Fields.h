// What every window does with its controls: numbers read from edit fields the way the window
// framework converts them (a failure shows the standard error box and stops the chain there),
// numbers shown with "precision p with d decimals", and the accessible names that screen readers
// and desktop automation find the controls by.
#pragma once

#include "filters/ChannelFilter.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace gc::ui {

class Dialogs;

// "'%s' is not a valid integer value" / "'%s' is not a valid floating point value".
QString NotIntegerMessage(const QString& text);
QString NotRealMessage(const QString& text);

// A signed 32-bit decimal integer (blanks around it allowed), or nothing.
std::optional<int32_t> ParseInt(const QString& text);
// A decimal real with a decimal point whatever the locale (an exponent allowed), or nothing.
std::optional<double> ParseReal(const QString& text);

// The field's text converted; on failure the error box is shown and nothing comes back.
std::optional<int32_t> ReadIntField(const QLineEdit* edit, Dialogs& dialogs);
std::optional<double> ReadRealField(const QLineEdit* edit, Dialogs& dialogs);

// A refresh only shows, so a field that loses the focus is committed only when the user changed
// it: MarkShown records what the window last showed, EditedSinceShown tells whether the text is
// still that. Enter always commits; it is the user's own request.
void MarkShown(QLineEdit* edit);
bool EditedSinceShown(const QLineEdit* edit);

// Rounded to `precision` significant digits, fixed notation with `decimals` decimals, always
// with a decimal point.
QString Fixed(double value, int precision, int decimals);

// Sets the accessible name (a run of blanks becomes one blank, "&x" shortcut markers go).
void SetName(QWidget* widget, const QString& name);

// A panel: a read-only line edit without a frame, so its text is what the accessibility tree
// shows under the panel's name.
QLineEdit* MakePanel(QWidget* parent, const QString& name);

// Qt 6.4's bridge names a drop-down list by its current item, so each list gets a buddy label
// carrying its name; the label is hidden when the window shows no caption of its own there. An
// item toggled through the accessibility bridge becomes the list's choice.
QLabel* AttachBuddy(QComboBox* list, const QString& name, bool visible = false);

// Our top-level windows are plain widgets, which the accessibility bridge would report as
// fillers; this makes them windows ("frame"), as desktop automation expects. Run once at start.
void InstallWindowRoles();
// A control that automation gives the focus brings its (shown) window forward.
void FollowFocusRequests(QWidget* window);

// A panel's background (a read-only line edit shows its Base colour).
void SetPanelColour(QLineEdit* panel, const QColor& colour);
// The colour a channel's fit is shown in: red, yellow, or the button face.
QColor FitQColor(FitColour colour);

// A label whose text is also in its accessible description, for labels that carry a name.
void SetLabelText(QLabel* label, const QString& text);

} // namespace gc::ui
