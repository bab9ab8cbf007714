// The few questions the windows ask a person: which file to open or save, and the error box.
// The program answers them with Qt's own (non-native) dialogs (QtDialogs); widget tests answer
// them from a script, so every chain that asks can run without a person.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace gc::ui {

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The chosen full path, or an empty string when the dialog was cancelled. `filter` is in Qt's
    // form, "RO5016Vorl (*.lab)".
    virtual QString OpenFile(QWidget* parent, const QString& title, const QString& folder,
                             const QString& filter) = 0;
    virtual QString SaveFile(QWidget* parent, const QString& title, const QString& folder,
                             const QString& filter, const QString& defaultSuffix) = 0;
    // The standard error box.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // Shows one of our own modal windows (TErrFileCoeff) and waits until it is closed.
    virtual void RunModal(QDialog* dialog) = 0;
};

} // namespace gc::ui
