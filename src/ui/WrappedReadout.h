// A read-only message that wraps: one line high while its text fits, as tall as the text needs
// (up to a few lines) when it does not, so a long message is shown whole and a short one takes
// no more room than a plain readout.
#pragma once

#include <QPlainTextEdit>

namespace gc::ui {

class WrappedReadout final : public QPlainTextEdit {
    Q_OBJECT
  public:
    WrappedReadout(QWidget* parent, const QString& name);

    void setText(const QString& text);
    QString text() const { return toPlainText(); }

    static constexpr int kMostLines = 4;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FitHeight();

    int oneLine_; // the height of a one-line readout
};

} // namespace gc::ui
