/*
 * The NCO group: editable frequency and phase fields bound to EditKey::Nco and EditKey::Phase, a
 * kilohertz readout, and a mixer gain readout. Show fills them from the selected channel's entries
 * of the per-channel settings arrays, indexed by v.channel.
 */
#include "ui/NcoPanel.h"

#include "ui/CommitEdit.h"
#include "ui/FieldText.h"
#include "ui/ShowHelpers.h"

#include <QGridLayout>
#include <QLabel>

namespace gc::ui {

NcoPanel::NcoPanel(QWidget* parent) : MainPanel(parent) {
    QGroupBox* box = Box(QStringLiteral("NCO"));
    frequency_ = Field(box, tr("NCO: Частота"), EditKey::Nco, CommitEdit::Kind::Hertz);
    frequencyKilo_ = Readout(box, tr("NCO: Частота, кГц"));
    phase_ = Field(box, tr("NCO: Фаза"), EditKey::Phase, CommitEdit::Kind::Real);
    QLineEdit* mixerGain = Readout(box, tr("NCO: Усиление"));
    // Set once here; Show never changes it.
    mixerGain->setText(QStringLiteral("0.5"));
    // Columns: label, field, unit, and the kilohertz readout beside the frequency.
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
}

void NcoPanel::Show(const ChannelView& v) {
    const auto c = static_cast<size_t>(v.channel);
    // Frequency and kilohertz panels come from the same setting, so they always change together.
    frequency_->Show(QString::number(v.settings.FreqNCO[c]));
    frequencyKilo_->setText(Kilo(v.settings.FreqNCO[c]));
    phase_->Show(Fixed(v.settings.PhaseNCO[c], 4, 3));
}

} // namespace gc::ui
