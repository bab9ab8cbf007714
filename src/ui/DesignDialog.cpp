#include "ui/DesignDialog.h"

#include "plots/DesignPreview.h"
#include "ui/Accessibility.h"
#include "ui/DesignPlot.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"
#include "ui/PanelColour.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace gc::ui {

namespace {

QString Number(double v) {
    // Always a point, whatever the locale; no exponent for any frequency a chip clock allows.
    return QString::number(v, 'g', 12);
}

QString SymmetryText(bool symmetric) {
    return symmetric ? TDesignDialog::tr("симметричный") : TDesignDialog::tr("несимметричный");
}

// What the main window's file panel will tell once the file is loaded, in words and colour.
QString ColourText(FitColour colour) {
    switch (colour) {
    case FitColour::Red:
        return TDesignDialog::tr("будет усечён");
    case FitColour::ButtonFace:
        return TDesignDialog::tr("наибольшая длина");
    case FitColour::Yellow:
        break;
    }
    return TDesignDialog::tr("возможна большая длина");
}

} // namespace

TDesignDialog::TDesignDialog(Workspace& ws, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), ws_(ws), dialogs_(dialogs) {
    setModal(false);

    const auto field = [this](const QString& name) {
        auto* e = new QLineEdit(this);
        SetName(e, name);
        e->setFixedWidth(110);
        return e;
    };
    passEdit_ = field(tr("Расчёт: полоса пропускания, Гц"));
    stopEdit_ = field(tr("Расчёт: полоса задерживания, Гц"));
    rippleEdit_ = field(tr("Расчёт: неравномерность, дБ"));
    attenEdit_ = field(tr("Расчёт: подавление, дБ"));
    lengthEdit_ = field(tr("Расчёт: длина"));
    lengthEdit_->setPlaceholderText(tr("авто"));
    compensationBox_ = new QCheckBox(tr("Компенсация CIC"), this);
    SetName(compensationBox_, tr("Расчёт: компенсация CIC"));
    calculateButton_ = new QPushButton(tr("Рассчитать"), this);
    SetName(calculateButton_, tr("Расчёт: Рассчитать"));
    saveButton_ = new QPushButton(tr("Сохранить"), this);
    SetName(saveButton_, tr("Расчёт: Сохранить"));
    // Enter in a field designs; it never saves.
    calculateButton_->setDefault(true);
    saveButton_->setAutoDefault(false);
    connect(calculateButton_, &QPushButton::clicked, this, &TDesignDialog::Calculate);
    connect(saveButton_, &QPushButton::clicked, this, &TDesignDialog::Save);

    const auto panel = [this](const QString& name) {
        QLineEdit* p = MakePanel(this, name);
        p->setFixedWidth(180);
        return p;
    };
    lengthPanel_ = panel(tr("Расчёт: длина фильтра"));
    symmetryPanel_ = panel(tr("Расчёт: симметрия"));
    ripplePanel_ = panel(tr("Расчёт: неравномерность в полосе, дБ"));
    attenPanel_ = panel(tr("Расчёт: подавление, дБ (достигнуто)"));
    colourPanel_ = panel(tr("Расчёт: цвет"));
    messagePanel_ = MakePanel(this, tr("Расчёт: сообщение"));
    {
        QPalette p = messagePanel_->palette();
        p.setColor(QPalette::Text, Qt::red);
        messagePanel_->setPalette(p);
    }

    auto* goalBox = new QGroupBox(tr("Требования"), this);
    auto* sg = new QGridLayout(goalBox);
    int row = 0;
    for (const auto& [caption, edit] :
         {std::pair{tr("Полоса пропускания, Гц"), passEdit_},
          std::pair{tr("Полоса задерживания, Гц"), stopEdit_},
          std::pair{tr("Неравномерность, дБ"), rippleEdit_},
          std::pair{tr("Подавление, дБ"), attenEdit_}, std::pair{tr("Длина"), lengthEdit_}}) {
        auto* label = new QLabel(caption, goalBox);
        label->setBuddy(edit);
        sg->addWidget(label, row, 0);
        sg->addWidget(edit, row, 1);
        ++row;
    }
    sg->addWidget(compensationBox_, row++, 0, 1, 2);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(calculateButton_);
    buttons->addWidget(saveButton_);
    sg->addLayout(buttons, row, 0, 1, 2);

    auto* resultBox = new QGroupBox(tr("Результат"), this);
    auto* rg = new QGridLayout(resultBox);
    row = 0;
    for (const auto& [caption, p] :
         {std::pair{tr("Длина фильтра"), lengthPanel_}, std::pair{tr("Симметрия"), symmetryPanel_},
          std::pair{tr("Неравномерность в полосе, дБ"), ripplePanel_},
          std::pair{tr("Подавление, дБ"), attenPanel_}, std::pair{tr("Цвет"), colourPanel_}}) {
        rg->addWidget(new QLabel(caption, resultBox), row, 0);
        rg->addWidget(p, row, 1);
        ++row;
    }

    plot_ = new DesignPlot(this);
    auto* legend = new QLabel(tr("МГц, дБ. Чёрный — текущий фильтр канала, синий — расчёт, "
                                 "серый пунктир — расчёт без квантования"),
                              this);

    auto* top = new QHBoxLayout();
    top->addWidget(goalBox, 0, Qt::AlignTop);
    top->addWidget(resultBox, 0, Qt::AlignTop);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(messagePanel_);
    layout->addWidget(plot_);
    layout->addWidget(legend);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    rippleEdit_->setText(Number(goal_.PassbandRippleDb));
    attenEdit_->setText(Number(goal_.StopbandAttenuationDb));
    compensationBox_->setChecked(goal_.cicCompensation);
    ShowResult();
}

TDesignDialog::DesignedFor TDesignDialog::Selected() const {
    const int c = ws_.Channel();
    const auto i = static_cast<size_t>(c);
    const DdcSettings& s = ws_.settings;
    return {c, s.ModeOfInput, s.SystemClock, s.CicDec[i], s.FirDec[i]};
}

void TDesignDialog::FillDefaults(int channel) {
    const PfirDesignGoal defaults = DefaultDesignGoal(ws_.settings, channel);
    goal_.PassbandHz = defaults.PassbandHz;
    goal_.StopbandHz = defaults.StopbandHz;
    passEdit_->setText(Number(defaults.PassbandHz));
    stopEdit_->setText(Number(defaults.StopbandHz));
    filledFor_ = channel;
}

void TDesignDialog::Open() {
    Refresh();
    show();
    raise();
    activateWindow();
}

void TDesignDialog::Refresh() {
    const DesignedFor now = Selected();
    setWindowTitle(tr("Расчёт фильтра PFIR, канал %1").arg(QChar('A' + now.channel)));
    setAccessibleName(windowTitle());
    // The engineer's edges stay while the channel does; another channel starts from its own.
    if (filledFor_ != now.channel) FillDefaults(now.channel);
    if (designedFor_.channel >= 0 && !(designedFor_ == now)) {
        result_ = PfirDesignResult{};
        designedFor_ = DesignedFor{};
        ShowResult();
    }
    Redraw();
}

void TDesignDialog::Calculate() {
    // The fields in order; the first that is no number stops the design with the error box.
    const auto pass = ReadRealField(passEdit_, dialogs_);
    if (!pass) return;
    const auto stop = ReadRealField(stopEdit_, dialogs_);
    if (!stop) return;
    const auto ripple = ReadRealField(rippleEdit_, dialogs_);
    if (!ripple) return;
    const auto atten = ReadRealField(attenEdit_, dialogs_);
    if (!atten) return;
    int32_t taps = 0; // empty: the shortest length that meets
    if (!lengthEdit_->text().trimmed().isEmpty()) {
        const auto n = ReadIntField(lengthEdit_, dialogs_);
        if (!n) return;
        taps = *n;
    }

    const DesignedFor now = Selected();
    filledFor_ = now.channel; // what was typed is this channel's requirement now
    goal_.PassbandHz = *pass;
    goal_.StopbandHz = *stop;
    goal_.PassbandRippleDb = *ripple;
    goal_.StopbandAttenuationDb = *atten;
    goal_.taps = taps;
    goal_.cicCompensation = compensationBox_->isChecked();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    result_ = DesignPfir(ws_.settings, now.channel, goal_);
    QApplication::restoreOverrideCursor();
    designedFor_ = now;
    Refresh(); // title and current filter of this channel
    ShowResult();
}

void TDesignDialog::ShowResult() {
    const PfirDesignResult& r = result_;
    const bool designed = !r.taps.empty();
    lengthPanel_->setText(designed ? QString::number(r.length) : QString());
    symmetryPanel_->setText(designed ? SymmetryText(r.symmetric) : QString());
    ripplePanel_->setText(designed ? QString::number(r.figures.passbandRippleDb, 'f', 3)
                                   : QString());
    attenPanel_->setText(designed ? QString::number(r.figures.stopbandAttenuationDb, 'f', 2)
                                  : QString());
    colourPanel_->setText(designed ? ColourText(r.colour) : QString());
    SetPanelColour(colourPanel_, designed ? FitQColor(r.colour)
                                          : QApplication::palette().color(QPalette::Window));
    messagePanel_->setText(QString::fromStdString(r.message));
    messagePanel_->setCursorPosition(0);
    saveButton_->setEnabled(r.ok() && designedFor_.channel >= 0);
    Redraw();
}

void TDesignDialog::Redraw() {
    const int c = ws_.Channel();
    const bool ours = designedFor_.channel == c;
    plot_->SetPreview(MakeDesignPreview(ws_.settings, ws_.filters[static_cast<size_t>(c)], c, goal_,
                                        ours ? &result_ : nullptr));
}

void TDesignDialog::Save() {
    // The channel may have changed since the design; then it is dropped and nothing is saved.
    Refresh();
    if (!result_.ok() || !(designedFor_ == Selected())) return;
    const QString path =
        dialogs_.SaveFile(this, tr("Сохранить"), QString::fromStdString(ws_.FiltersDir().string()),
                          QStringLiteral("PFIR5016 (*.taps)"), QStringLiteral("taps"));
    if (path.isEmpty()) return;
    if (WriteDesignedTaps(result_, path.toStdString()) != 1) {
        dialogs_.Error(this, tr("Файл %1 не записан").arg(path));
        return;
    }
    Q_EMIT FileWritten(path);
}

bool TDesignDialog::event(QEvent* event) {
    // Coming back to the dialog: the main window may have changed the channel meanwhile.
    if (event->type() == QEvent::WindowActivate) Refresh();
    return QDialog::event(event);
}

} // namespace gc::ui
