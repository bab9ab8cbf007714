// A group of the main window's controls: a group box that owns its controls and their
// accessible names, shows the selected channel's figures from a plain view, and reports the
// user's edits through signals. The debug-only controls of a group are shown only in debug mode.
#pragma once

#include "ui/CommitEdit.h"

#include <QGroupBox>
#include <QWidget>

#include <initializer_list>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gc::ui {

class Dialogs;

class MainPanel : public QWidget {
    Q_OBJECT
  public:
    explicit MainPanel(QWidget* parent);
    // Shows or hides the debug-only controls.
    void ShowDebug(bool debug);

  protected:
    // The controls are made in the group box `in` that shows them, so that a list's buddy label
    // shares the list's parent and screen readers announce it as the list's label.
    QGroupBox* Box(const QString& title = {});
    QLabel* Label(QWidget* in, const QString& caption, bool debug = false);
    QPushButton* Button(QWidget* in, const QString& caption, const QString& name,
                        bool debug = false);
    // A list with its buddy label, which carries the name (hidden unless `labelShown`).
    QComboBox* List(QWidget* in, const QStringList& items, const QString& name, bool debug = false,
                    QLabel** labelShown = nullptr);
    CommitEdit* Edit(QWidget* in, const QString& name, bool debug = false);
    // A field bound to a setting: Enter in it (or leaving it changed) reports FieldEntered(key).
    CommitEdit* Field(QWidget* in, const QString& name, gc::EditKey key, CommitEdit::Kind kind,
                      bool debug = false);
    // A readout, which opens the PFIR window on a double click when `opensPfir`.
    QLineEdit* Readout(QWidget* in, const QString& name, bool opensPfir = false);
    void DebugOnly(QWidget* w) { debugOnly_.push_back(w); }
    // The panel shows these parts one under the other, edge to edge.
    void Stack(std::initializer_list<QWidget*> parts, int spacing = -1);

  Q_SIGNALS:
    // A double click on a panel that opens the PFIR window.
    void PfirWindowAsked();
    // A bound field was entered; the window reads the edited fields and runs the key's chain.
    void FieldEntered(gc::EditKey key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<QWidget*> debugOnly_;
    std::vector<QLineEdit*> opensPfir_;
};

} // namespace gc::ui
