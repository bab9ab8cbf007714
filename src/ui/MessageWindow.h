// The base of the small fixed windows (TErrDecim, TErrMinDecim, TErrFileCoeff): lines of text as
// labels, so the accessibility tree reads them.
#pragma once

#include "base/Message.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace gc::ui {

// A window of lines, closed with its "OK" button, Enter, Escape or its close box. SetLines adds
// lines when it is given more than the window was made with.
class MessageWindow : public QDialog {
    Q_OBJECT
  public:
    MessageWindow(const QString& caption, int lineCount, bool darkRed);
    // The message's lines, one to a label.
    void SetMessage(const Message& message);
    // Lines as shown, for a window that lists several messages.
    void SetLines(const QStringList& lines);
    QStringList Lines() const;

  private:
    void AddLabel();

    bool darkRed_;
    QVBoxLayout* lines_;
    std::vector<QLabel*> labels_;
    size_t madeWith_ = 0; // the lines the window was made with
    size_t shown_ = 0;
};

} // namespace gc::ui
