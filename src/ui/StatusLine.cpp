#include "ui/StatusLine.h"

#include <QLineEdit>
#include <QTime>

namespace gc::ui {

StatusLine::StatusLine(QLineEdit* readout) : QObject(readout), readout_(readout) {}

void StatusLine::Report(const QString& sentence) {
    if (sentence.isEmpty()) return;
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
    if (history_.isEmpty()) {
        readout_->clear();
        return;
    }
    const QString& last = history_.back();
    readout_->setText(last.mid(last.indexOf(QLatin1Char(' ')) + 1));
    readout_->setCursorPosition(0);
}

QString StatusLine::Text() const {
    return readout_->text();
}

void StatusLine::ShowHistoryAsTooltip() {
    readout_->setToolTip(tr("Последние действия:") + QStringLiteral("\n") +
                         history_.join(QStringLiteral("\n")));
}

} // namespace gc::ui
