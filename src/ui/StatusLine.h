// The main window's bottom line: one sentence on what the last action did (the files written, a
// mode change's adjustments, what undo undid), or what the window is waiting for. The last
// sentences stay readable in its tooltip.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLineEdit;

namespace gc::ui {

class StatusLine final : public QObject {
    Q_OBJECT
  public:
    // Shows in `readout`, a read-only field the window owns.
    explicit StatusLine(QLineEdit* readout);

    // An action's outcome: shown, and kept in the history.
    void Report(const QString& sentence);
    // What the window waits for while it cannot answer (drawn at once); Done() shows the last
    // outcome again.
    void Busy(const QString& sentence);
    void Done();

    static constexpr int kHistory = 10;

  private:
    void ShowHistoryAsTooltip();

    QLineEdit* readout_;
    QString last_;        // the last outcome reported
    QStringList history_; // the newest last, each with its time
};

} // namespace gc::ui
