// The base of the small fixed windows (TErrDecim, TErrMinDecim, TErrFileCoeff): lines of text as
// labels, so the accessibility tree reads them. Also how the small windows are shown.
#pragma once

#include "base/Message.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;

namespace gc::ui {

// A window of fixed lines, closed with its close box.
class MessageWindow : public QDialog {
    Q_OBJECT
  public:
    MessageWindow(const QString& caption, int lineCount, bool darkRed);
    // The message's lines, one to a label.
    void SetMessage(const Message& message);
    QStringList Lines() const;

  private:
    std::vector<QLabel*> labels_;
};

// Shows a non-modal window, or brings it forward when it is already shown.
void ShowForward(QWidget* window);

} // namespace gc::ui
