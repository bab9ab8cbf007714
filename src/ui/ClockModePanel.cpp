/*
 * Builds the clock and mode group of the main window: the clock field with its kilohertz readout,
 * and the mode list, which is filled per module type and shown from a channel view.
 */
#include "ui/ClockModePanel.h"

#include "ui/CommitEdit.h"
#include "ui/FieldText.h"
#include "ui/ShowHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace gc::ui {

ClockModePanel::ClockModePanel(QWidget* parent) : MainPanel(parent) {
    QGroupBox* box = Box();
    clock_ = Field(box, tr("Тактовая частота"), EditKey::Clock, CommitEdit::Kind::Hertz);
    clockKilo_ = Readout(box, tr("Тактовая частота, кГц"));
    QLabel* modeLabel = nullptr;
    // List hands back its label through the last argument, so the grid can place the label beside
    // the list.
    mode_ = List(box, {}, tr("Режим"), false, &modeLabel);
    auto* g = new QGridLayout(box);
    g->addWidget(Label(box, tr("Тактовая частота")), 0, 0);
    g->addWidget(clock_, 0, 1);
    g->addWidget(Label(box, tr("Гц")), 0, 2);
    g->addWidget(clockKilo_, 0, 3);
    g->addWidget(modeLabel, 1, 0);
    g->addWidget(mode_, 1, 1, 1, 2);
    Stack({box});
    connect(mode_, &QComboBox::currentIndexChanged, this, &ClockModePanel::ModeChosen);
}

void ClockModePanel::SetModes(const ModuleInfo& module) {
    // Clearing and refilling the list move its current index; the blocker keeps those moves from
    // reaching ModeChosen while it lives.
    const QSignalBlocker block(mode_);
    mode_->clear();
    // List index m is mode m, which lets Show select ModeOfInput directly.
    for (int m = 0; m < module.modeCount; ++m)
        mode_->addItem(QString::fromUtf8(kModeNames[static_cast<size_t>(m)]));
}

void ClockModePanel::Show(const ChannelView& v) {
    // Show marks the text as the model's, so leaving the field without typing commits nothing.
    clock_->Show(QString::number(v.settings.SystemClock));
    SetIndexQuietly(mode_, v.settings.ModeOfInput);
    clockKilo_->setText(Kilo(v.settings.SystemClock));
}

} // namespace gc::ui
