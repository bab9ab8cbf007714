// The small fixed windows: the two refusals of "Записать" (TErrDecim, TErrMinDecim), the
// coefficient file error (TErrFileCoeff) and the about window (TInfo). Their lines are labels, so
// the accessibility tree reads them.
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

// "Значения коэффициентов децимации каналов" / " различаются !" / "Файл не может быть записан !";
// shown without blocking.
class TErrDecim final : public MessageWindow {
    Q_OBJECT
  public:
    TErrDecim();
};

// The minimum decimation refusal; its third line names the mode before each showing.
class TErrMinDecim final : public MessageWindow {
    Q_OBJECT
  public:
    TErrMinDecim();
};

// "Файл коэфициентов PFIR" / the path / "отсутствует!" or "поврежден!", red on black, modal.
class TErrFileCoeff final : public MessageWindow {
    Q_OBJECT
  public:
    TErrFileCoeff();
};

// The about window, "ОК" closes it.
class TInfo final : public QDialog {
    Q_OBJECT
  public:
    TInfo();
};

// Shows a non-modal window, or brings it forward when it is already shown.
void ShowForward(QWidget* window);

} // namespace gc::ui
