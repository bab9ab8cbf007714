// An edit field of the main window: the user's value is committed when Enter is pressed in it,
// or when the focus moves on to another control of the window after the user changed the text.
// A refresh shows the model with Show(), which is never taken for an edit.
#pragma once

#include <QLineEdit>

namespace gc::ui {

class CommitEdit final : public QLineEdit {
    Q_OBJECT
  public:
    CommitEdit(const QString& name, QWidget* parent);

    // The model's value, shown; leaving the field with this text commits nothing.
    void Show(const QString& text);

  Q_SIGNALS:
    void Committed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace gc::ui
