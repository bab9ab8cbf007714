/*
 * Builds the PFIR group of a channel panel and fills it from a ChannelView. User actions leave
 * only as the signals ResponseAsked, DecimationChosen and FileAsked, so the owner decides what
 * each one does. Show is the single path in: it writes the selected channel's file name and fit
 * colour, FirDec, DC gain and computed shift into the widgets. The owner reads, sets and enables
 * the manual shift field through the three small accessors.
 */
#include "ui/PfirPanel.h"

#include "ui/Accessibility.h"
#include "ui/CommitEdit.h"
#include "ui/FieldText.h"
#include "ui/PanelColour.h"
#include "ui/ShowHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace gc::ui {

PfirPanel::PfirPanel(QWidget* parent) : MainPanel(parent) {
    QGroupBox* box = Box(tr("PFIR Фильтр"));
    QPushButton* response = Button(box, tr("АЧХ"), tr("PFIR Фильтр: АЧХ"));
    // Item k stands for FirDec k + 1, and Show maps FirDec back to an index the same way, so the
    // list and Show must change together.
    decimation_ = List(box, {"1", "2", "3", "4", "5", "6", "7", "8"}, tr("PFIR Фильтр: Децимация"));
    manualShift_ =
        Field(box, tr("Ручной сдвиг"), EditKey::ManualShift, CommitEdit::Kind::IntOrHex, true);
    manualShift_->setMaximumWidth(50);
    // Never editable: it only shows v.figures.firShift, which Show writes on every call.
    shift_ = new QLineEdit(box);
    SetName(shift_, QStringLiteral("Shift"));
    shift_->setEnabled(false);
    shift_->setMaximumWidth(50);
    DebugOnly(shift_);
    gain_ = Readout(box, tr("PFIR Фильтр: Усиление"), true);
    QPushButton* file = Button(box, tr("Файл"), tr("PFIR Фильтр: Файл"));
    fileName_ = Readout(box, tr("PFIR Фильтр: имя файла"), true);
    fileName_->setMinimumWidth(150);
    auto* g = new QGridLayout(box);
    g->addWidget(response, 0, 0);
    g->addWidget(Label(box, tr("Децимация")), 0, 1);
    g->addWidget(decimation_, 0, 2);
    g->addWidget(manualShift_, 0, 3);
    g->addWidget(Label(box, QStringLiteral("Shift"), true), 1, 2, Qt::AlignRight);
    g->addWidget(shift_, 1, 3);
    g->addWidget(Label(box, tr("Усиление")), 1, 0);
    g->addWidget(gain_, 1, 1);
    g->addWidget(file, 2, 0);
    g->addWidget(fileName_, 2, 1, 1, 3);
    Stack({box});
    connect(response, &QPushButton::clicked, this, &PfirPanel::ResponseAsked);
    // A plain setCurrentIndex would also fire currentIndexChanged, and so DecimationChosen. That
    // is why Show sets the index through SetIndexQuietly.
    connect(decimation_, &QComboBox::currentIndexChanged, this, &PfirPanel::DecimationChosen);
    connect(file, &QPushButton::clicked, this, &PfirPanel::FileAsked);
}

void PfirPanel::Show(const ChannelView& v) {
    const int32_t firDec = v.settings.FirDec[static_cast<size_t>(v.channel)];
    fileName_->setText(QString::fromStdString(v.settings.PfirFileName(v.channel)));
    SetPanelColour(fileName_, FitQColor(v.filter.colour));
    // A damaged file may hold any FirDec, INT_MIN included; the list shows none outside 1..8.
    SetIndexQuietly(decimation_, firDec > 0 ? firDec - 1 : -1);
    gain_->setText(Fixed(v.filter.summary.dcGain, 5, 3));
    shift_->setText(QString::number(v.figures.firShift));
}

QString PfirPanel::ManualShiftText() const {
    return manualShift_->text();
}

void PfirPanel::ShowManualShift(int32_t shift) {
    manualShift_->Show(QString::number(shift));
}

void PfirPanel::EnableManualShift(bool on) {
    manualShift_->setEnabled(on);
}

} // namespace gc::ui
