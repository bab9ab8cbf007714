/*
 * Report keeps a sentence as the last outcome, shows it from its start and adds it, time-stamped,
 * to the tooltip history. Busy only overwrites the text, and Done puts the last outcome back.
 */
#include "ui/StatusLine.h"

#include <QLineEdit>
#include <QTime>

namespace gc::ui {

StatusLine::StatusLine(QLineEdit* readout) : QObject(readout), readout_(readout) {}

void StatusLine::Report(const QString& sentence) {
    // An empty sentence changes nothing, neither the line nor the history.
    if (sentence.isEmpty()) return;
    last_ = sentence;
    readout_->setText(sentence);
    readout_->setCursorPosition(0);
    history_.append(QTime::currentTime().toString(QStringLiteral("HH:mm:ss ")) + sentence);
    while (history_.size() > kHistory)
        history_.removeFirst();
    ShowHistoryAsTooltip();
}

void StatusLine::Busy(const QString& sentence) {
    readout_->setText(sentence);
    readout_->repaint();
}

void StatusLine::Done() {
    readout_->setText(last_);
    readout_->setCursorPosition(0);
}

void StatusLine::ShowHistoryAsTooltip() {
    readout_->setToolTip(tr("Последние действия:") + QStringLiteral("\n") +
                         history_.join(QStringLiteral("\n")));
}

} // namespace gc::ui
