/*
 * Builds the CIC group of the main window and shows one channel in it: the decimation field, the
 * gain readout, the response button, and eight step buttons whose clicks leave the panel as
 * StepClicked with the step value.
 */
#include "ui/CicPanel.h"

#include "ui/CommitEdit.h"
#include "ui/FieldText.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace gc::ui {

namespace {
// Positive steps sit at indexes 0–3 and negative ones at 4–7; Show relies on +1 and -1 being at 0
// and 4.
constexpr std::array<int, 8> kSteps{1, 2, 10, 100, -1, -2, -10, -100};
} // namespace

CicPanel::CicPanel(QWidget* parent) : MainPanel(parent) {
    QGroupBox* box = Box(tr("CIC Фильтр"));
    QPushButton* response = Button(box, tr("АЧХ"), tr("CIC Фильтр: АЧХ"));
    decimation_ = Field(box, tr("CIC Фильтр: Децимация"), EditKey::Cic, CommitEdit::Kind::Int);
    gain_ = Readout(box, tr("CIC Фильтр: Усиление"), true);
    auto* g = new QGridLayout(box);
    g->addWidget(response, 0, 0);
    g->addWidget(Label(box, tr("Децимация")), 0, 1);
    g->addWidget(decimation_, 0, 2, 1, 2);
    for (size_t i = 0; i < kSteps.size(); ++i) {
        const int step = kSteps[i];
        // A negative step already carries its minus sign: 10 gives "+10" and -10 gives "-10".
        const QString caption = (step > 0 ? QStringLiteral("+%1") : QStringLiteral("%1")).arg(step);
        QPushButton* b = Button(box, caption, tr("CIC Фильтр: ") + caption);
        b->setMaximumWidth(44);
        steps_[i] = b;
        // The buttons go four to a grid row under the decimation: i = 5 (-2) lands in row 2,
        // column 1.
        g->addWidget(b, 1 + static_cast<int>(i / 4), static_cast<int>(i % 4));
        // step is captured by value, so each button emits its own step rather than the loop's last
        // one.
        connect(b, &QPushButton::clicked, this, [this, step] { Q_EMIT StepClicked(step); });
    }
    g->addWidget(Label(box, tr("Усиление")), 3, 0);
    g->addWidget(gain_, 3, 1, 1, 2);
    Stack({box});
    connect(response, &QPushButton::clicked, this, &CicPanel::ResponseAsked);
}

void CicPanel::Show(const ChannelView& v) {
    // Double rate steps by two: "+1" and "-1" have nothing to do there.
    const bool singleSteps = v.settings.ModeOfInput != ModeDoubleRate;
    steps_[0]->setEnabled(singleSteps);
    steps_[4]->setEnabled(singleSteps);
    decimation_->Show(QString::number(v.settings.CicDec[static_cast<size_t>(v.channel)]));
    gain_->setText(Fixed(v.figures.cicGain, 5, 3));
}

// Delegates wholly to the field's ReadEditedValue, which resets base first.
bool CicPanel::StepBase(std::optional<double>& base, Dialogs& dialogs) const {
    return decimation_->ReadEditedValue(base, dialogs);
}

} // namespace gc::ui
