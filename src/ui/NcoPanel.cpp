#include "ui/NcoPanel.h"

#include "ui/CommitEdit.h"
#include "ui/FieldText.h"

#include <QGridLayout>
#include <QLabel>

namespace gc::ui {

NcoPanel::NcoPanel(QWidget* parent) : MainPanel(parent) {
    QGroupBox* box = Box(QStringLiteral("NCO"));
    frequency_ = Edit(box, tr("NCO: Частота"));
    frequencyKilo_ = Readout(box, tr("NCO: Частота, кГц"));
    phase_ = Edit(box, tr("NCO: Фаза"));
    QLineEdit* mixerGain = Readout(box, tr("NCO: Усиление"));
    mixerGain->setText(QStringLiteral("0.5"));
    auto* g = new QGridLayout(box);
    g->addWidget(Label(box, tr("Частота")), 0, 0);
    g->addWidget(frequency_, 0, 1);
    g->addWidget(Label(box, tr("Гц")), 0, 2);
    g->addWidget(frequencyKilo_, 0, 3);
    g->addWidget(Label(box, tr("Фаза ")), 1, 0);
    g->addWidget(phase_, 1, 1);
    g->addWidget(Label(box, tr("рад")), 1, 2);
    g->addWidget(Label(box, tr("Усиление")), 2, 0);
    g->addWidget(mixerGain, 2, 1);
    Stack({box});
    connect(frequency_, &CommitEdit::Committed, this, &NcoPanel::Edited);
    connect(phase_, &CommitEdit::Committed, this, &NcoPanel::Edited);
}

void NcoPanel::Show(const ChannelView& v) {
    const auto c = static_cast<size_t>(v.channel);
    frequency_->Show(QString::number(v.settings.FreqNCO[c]));
    frequencyKilo_->setText(Kilo(v.settings.FreqNCO[c]));
    phase_->Show(Fixed(v.settings.PhaseNCO[c], 4, 3));
}

bool NcoPanel::ReadFrequency(int32_t& hz, Dialogs& dialogs) const {
    return ReadField(frequency_, hz, dialogs);
}

bool NcoPanel::ReadPhase(float& phase, Dialogs& dialogs) const {
    return ReadField(phase_, phase, dialogs);
}

} // namespace gc::ui
