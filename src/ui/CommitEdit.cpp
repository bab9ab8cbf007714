#include "ui/CommitEdit.h"

#include "ui/Accessibility.h"
#include "ui/FieldText.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace gc::ui {

CommitEdit::CommitEdit(const QString& name, QWidget* parent) : QLineEdit(parent) {
    SetName(this, name);
    setMaximumWidth(110);
}

void CommitEdit::Show(const QString& text) {
    setText(text);
    MarkShown(this);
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

} // namespace gc::ui
