/*
 * Gives the panels derived from MainPanel their control factories. Each factory makes a control in
 * a given group box, names it, and can register it as debug-only or as a readout that opens the
 * PFIR window. debugOnly_ is the list that ShowDebug toggles, and opensPfir_ is the list that
 * eventFilter checks on double clicks. Field turns a CommitEdit's Committed signal into
 * FieldEntered with the bound key. Stack installs the panel's layout, so a panel calls it once,
 * after its boxes are built.
 */
#include "ui/MainPanel.h"

#include "ui/Accessibility.h"
#include "ui/CommitEdit.h"
#include "ui/FieldText.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace gc::ui {

MainPanel::MainPanel(QWidget* parent) : QWidget(parent) {}

QGroupBox* MainPanel::Box(const QString& title) {
    return new QGroupBox(title, this);
}

// isVisibleTo(parent) reads the widget's own visibility flag even while the window is hidden.
// setVisible is called only when that flag differs from the mode.
void MainPanel::ShowDebug(bool debug) {
    // A hidden control stays hidden; only the debug-only ones follow the mode.
    for (QWidget* w : debugOnly_)
        if (w->isVisibleTo(w->parentWidget()) != debug) w->setVisible(debug);
}

void MainPanel::Stack(std::initializer_list<QWidget*> parts, int spacing) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0) v->setSpacing(spacing);
    for (QWidget* part : parts)
        v->addWidget(part);
}

QLabel* MainPanel::Label(QWidget* in, const QString& caption, bool debug) {
    auto* label = new QLabel(caption, in);
    if (debug) DebugOnly(label);
    return label;
}

QPushButton* MainPanel::Button(QWidget* in, const QString& caption, const QString& name,
                               bool debug) {
    auto* button = new QPushButton(caption, in);
    SetName(button, name);
    button->setAutoDefault(false);
    if (debug) DebugOnly(button);
    return button;
}

QComboBox* MainPanel::List(QWidget* in, const QStringList& items, const QString& name, bool debug,
                           QLabel** labelShown) {
    auto* list = new QComboBox(in);
    list->addItems(items);
    // AttachBuddy makes the label that carries the name and shows it only when the caller asked
    // for it. The label is handed back through labelShown.
    QLabel* label = AttachBuddy(list, name, labelShown != nullptr);
    if (labelShown != nullptr) *labelShown = label;
    if (debug) DebugOnly(list);
    return list;
}

CommitEdit* MainPanel::Edit(QWidget* in, const QString& name, bool debug) {
    auto* edit = new CommitEdit(name, in);
    if (debug) DebugOnly(edit);
    return edit;
}

CommitEdit* MainPanel::Field(QWidget* in, const QString& name, gc::EditKey key,
                             CommitEdit::Kind kind, bool debug) {
    CommitEdit* edit = Edit(in, name, debug);
    edit->Bind(key, kind);
    // key is captured by value, so each field reports its own key, even when several fields share
    // this panel.
    connect(edit, &CommitEdit::Committed, this, [this, key] { Q_EMIT FieldEntered(key); });
    return edit;
}

QLineEdit* MainPanel::Readout(QWidget* in, const QString& name, bool opensPfir) {
    QLineEdit* panel = MakeReadout(in, name);
    if (opensPfir) {
        opensPfir_.push_back(panel);
        panel->installEventFilter(this);
    }
    return panel;
}

// A double click on a registered readout emits PfirWindowAsked and is consumed by returning true.
// Every other event and watched object goes to the base class's handling.
bool MainPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        std::find(opensPfir_.begin(), opensPfir_.end(), watched) != opensPfir_.end()) {
        Q_EMIT PfirWindowAsked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace gc::ui
