// An edit field of the main window: the user's value is committed when Enter is pressed in it,
// or when the focus moves on to another control of the window after the user changed the text.
// A refresh shows the model with Show(), which is never taken for an edit. A field bound to a
// setting knows its key and how its text converts; Ctrl+Z and Ctrl+Y in it undo and redo the
// window's edits, not the typing.
#pragma once

#include "workspace/Edit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

namespace gc::ui {

class Dialogs;

class CommitEdit final : public QLineEdit {
    Q_OBJECT
  public:
    CommitEdit(const QString& name, QWidget* parent);

    // The model's value, shown; leaving the field with this text commits nothing.
    void Show(const QString& text);

    // Hertz: an integer field that also takes "80e6", "80M", "80 MHz", "80 МГц", "80k".
    enum class Kind { Int, Real, IntOrHex, Hertz };
    void Bind(gc::EditKey key, Kind kind) {
        key_ = key;
        kind_ = kind;
    }
    gc::EditKey Key() const { return key_; }
    Kind NumberKind() const { return kind_; }
    // The value the field holds for an edit: `value` stays empty when the text is what the
    // window last showed (the model keeps its own value, at full precision); false after the
    // error box when the text is no number of the field's kind.
    bool ReadEditedValue(std::optional<double>& value, Dialogs& dialogs);

  Q_SIGNALS:
    void Committed();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    gc::EditKey key_ = gc::EditKey::ChirpSum;
    Kind kind_ = Kind::Int;
};

// Whether a key press is one of the window's undo or redo keys.
bool IsUndoRedoKey(const QKeyEvent* event);

} // namespace gc::ui
