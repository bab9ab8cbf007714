/*
 * The output group: the rate and overall gain readouts open the PFIR window on a double click, and
 * the gain field is bound to EditKey::Gain. Show takes the gain from the channel's settings and
 * both readouts from the computed figures.
 */
#include "ui/OutputPanel.h"

#include "ui/CommitEdit.h"
#include "ui/FieldText.h"
#include "ui/ShowHelpers.h"

#include <QGridLayout>
#include <QLabel>

namespace gc::ui {

OutputPanel::OutputPanel(QWidget* parent) : MainPanel(parent) {
    QGroupBox* box = Box(tr("Выходные параметры"));
    rate_ = Readout(box, tr("Выходная частота"), true);
    gain_ = Field(box, tr("Выходные параметры: Усиление"), EditKey::Gain, CommitEdit::Kind::Real);
    overallGain_ = Readout(box, tr("Общее усиление"), true);
    auto* g = new QGridLayout(box);
    g->addWidget(Label(box, tr("Выходная частота")), 0, 0);
    g->addWidget(rate_, 0, 1);
    g->addWidget(Label(box, tr("Усиление")), 1, 0);
    g->addWidget(gain_, 1, 1);
    g->addWidget(Label(box, tr("Общее усиление")), 2, 0);
    g->addWidget(overallGain_, 2, 1);
    Stack({box});
}

void OutputPanel::Show(const ChannelView& v) {
    // The stored gain and the computed overall gain use the same Fixed format, so the two stay
    // comparable.
    gain_->Show(Fixed(v.settings.Gain[static_cast<size_t>(v.channel)], 5, 2));
    rate_->setText(Kilo(v.figures.outputRate));
    overallGain_->setText(Fixed(v.figures.overallGain, 5, 2));
}

} // namespace gc::ui
