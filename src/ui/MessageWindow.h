// The base of the small fixed windows (TErrDecim, TErrMinDecim, TErrFileCoeff): lines of text as
// labels, so the accessibility tree reads them.
#pragma once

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
    void SetLines(const std::vector<std::string>& lines);
    QStringList Lines() const;

  private:
    std::vector<QLabel*> labels_;
};

} // namespace gc::ui
