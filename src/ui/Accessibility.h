// The accessible names that screen readers and desktop automation find the controls by: names,
// read-only readouts, buddy labels of drop-down lists, window roles and focus requests.
#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace gc::ui {

// Sets the accessible name (a run of blanks becomes one blank, "&x" shortcut markers go).
void SetName(QWidget* widget, const QString& name);

// A readout: a read-only line edit without a frame, so its text is what the accessibility tree
// shows under the readout's name.
QLineEdit* MakeReadout(QWidget* parent, const QString& name);

// Qt 6.4's bridge names a drop-down list by its current item, so each list gets a buddy label
// carrying its name; the label is hidden when the window shows no caption of its own there. An
// item toggled through the accessibility bridge becomes the list's choice.
QLabel* AttachBuddy(QComboBox* list, const QString& name, bool visible = false);

// Our top-level windows are plain widgets, which the accessibility bridge would report as
// fillers; this makes them windows ("frame"), as desktop automation expects. Run once at start.
void InstallWindowRoles();
// A control that automation gives the focus brings its (shown) window forward.
void FollowFocusRequests(QWidget* window);

// A label whose text is also in its accessible description, for labels that carry a name.
void SetLabelText(QLabel* label, const QString& text);

} // namespace gc::ui
