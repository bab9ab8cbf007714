#include "ui/CommitEdit.h"

#include "base/NumberScan.h"
#include "ui/Accessibility.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace gc::ui {

CommitEdit::CommitEdit(const QString& name, QWidget* parent) : QLineEdit(parent) {
    SetName(this, name);
    setMaximumWidth(110);
}

void CommitEdit::Show(const QString& text) {
    setText(text);
    MarkShown(this);
}

bool IsUndoRedoKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           event->keyCombination() ==
               QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

bool CommitEdit::event(QEvent* event) {
    // The field's own undo would take Ctrl+Z from the window: the window's shortcut runs.
    if (event->type() == QEvent::ShortcutOverride &&
        IsUndoRedoKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void CommitEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is the user's own request: it commits also an unchanged text.
        Q_EMIT Committed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CommitEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Only a move of the focus inside the window: an error box or another window taking the
    // focus is not the engineer leaving the field, and passing through it without typing is no
    // edit.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        EditedSinceShown(this))
        Q_EMIT Committed();
}

bool CommitEdit::ReadEditedValue(std::optional<double>& value, Dialogs& dialogs) {
    value.reset();
    if (!EditedSinceShown(this)) return true;
    switch (kind_) {
    case Kind::Real:
        value = ReadRealField(this, dialogs);
        break;
    case Kind::IntOrHex:
        if (const auto v = ParseIntOrHex(text())) value = *v;
        return true; // the manual shift's refusal comes from the PFIR setup
    case Kind::Int:
        if (const auto v = ReadIntField(this, dialogs)) value = *v;
        break;
    case Kind::Hertz:
        if (const auto v = ParseHertz(text().toStdString())) {
            value = *v;
        } else {
            dialogs.Error(window(), NotIntegerMessage(text()));
            ShowAgainForCorrection(this);
        }
        break;
    }
    return value.has_value();
}

} // namespace gc::ui
