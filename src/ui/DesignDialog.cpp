/*
 * Builds the PFIR designer's dialog and carries out its design half. It reads the band fields,
 * hands a design to RunInWorker on a copy of the settings, and shows, previews and saves the
 * result. A shown design is tied to a DesignedFor snapshot of the channel, mode, clock and the CIC
 * and PFIR decimations. Refresh compares that snapshot, and what the pending requests were made
 * for, with the current selection and drops whatever no longer matches. Refresh runs on Open, on
 * window activation, before Save and after each design arrives. filledFor_ keeps the engineer's
 * typed edges for as long as the channel stays the same.
 */
#include "ui/DesignDialog.h"

#include "plots/DesignPreview.h"
#include "ui/Accessibility.h"
#include "ui/DesignPlot.h"
#include "ui/DesignWork.h"
#include "ui/WrappedReadout.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"
#include "ui/PanelColour.h"
#include "workspace/Edit.h"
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
#include <QSplitter>
#include <QVBoxLayout>

#include <filesystem>
#include <optional>
#include <utility>

namespace gc::ui {

namespace {

QString SymmetryText(bool symmetric) {
    return symmetric ? DesignDialog::tr("симметричный") : DesignDialog::tr("несимметричный");
}

// What the main window's file panel will tell once the file is loaded, in words and colour.
QString ColourText(FitColour colour) {
    switch (colour) {
    case FitColour::Red:
        return DesignDialog::tr("будет усечён");
    case FitColour::ButtonFace:
        return DesignDialog::tr("наибольшая длина");
    case FitColour::Yellow:
        break;
    }
    return DesignDialog::tr("возможна большая длина");
}

} // namespace

// The Build steps come first because LayOutDialog adds the widgets they set, such as
// messagePanel_, plot_ and legend_.
DesignDialog::DesignDialog(Workspace& ws, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), ws_(ws), dialogs_(dialogs) {
    setModal(false);
    QWidget* requirement = BuildRequirement();
    QWidget* result = BuildResult();
    QLayout* busyRow = BuildBusyRow();
    BuildPlanner();
    LayOutDialog(requirement, result, busyRow);

    // Only the ripple and attenuation fields are filled here. The edges come from FillDefaults,
    // which Refresh calls because filledFor_ starts at -1 and so differs from any channel.
    rippleEdit_->setText(RealFieldText(goal_.PassbandRippleDb));
    attenEdit_->setText(RealFieldText(goal_.StopbandAttenuationDb));
    compensationBox_->setChecked(goal_.cicCompensation);
    // No design exists yet: result_ has no taps, so ShowResult leaves every figure panel empty.
    ShowResult();
    ShowPlans();
    ShowPlanning(false);
}

QWidget* DesignDialog::BuildRequirement() {
    // The band requirement, "Рассчитать", "Сохранить" and the switch to the plans.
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
    connect(calculateButton_, &QPushButton::clicked, this, &DesignDialog::Calculate);
    connect(saveButton_, &QPushButton::clicked, this, &DesignDialog::Save);

    auto* goalBox = new QGroupBox(tr("Требования"), this);
    auto* sg = new QGridLayout(goalBox);
    int row = 0;
    // Each label is made the buddy of its field and placed beside it, one requirement per row.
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
    // After the five fields, row is 5, so the CIC box goes on row 5, the buttons on row 6 and the
    // planning switch on row 7.
    sg->addWidget(compensationBox_, row++, 0, 1, 2);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(calculateButton_);
    buttons->addWidget(saveButton_);
    sg->addLayout(buttons, row++, 0, 1, 2);
    // Planning: the same band requirement, an output rate or decimation instead of a length.
    planningBox_ = new QCheckBox(tr("Подобрать децимации"), this);
    SetName(planningBox_, tr("Расчёт: подобрать децимации"));
    sg->addWidget(planningBox_, row, 0, 1, 2);
    return goalBox;
}

QWidget* DesignDialog::BuildResult() {
    // What the design reached, and the preview of the channel with it.
    const auto panel = [this](const QString& name) {
        QLineEdit* p = MakeReadout(this, name);
        p->setFixedWidth(180);
        return p;
    };
    lengthPanel_ = panel(tr("Расчёт: длина фильтра"));
    symmetryPanel_ = panel(tr("Расчёт: симметрия"));
    ripplePanel_ = panel(tr("Расчёт: неравномерность в полосе, дБ"));
    attenPanel_ = panel(tr("Расчёт: подавление, дБ (достигнуто)"));
    colourPanel_ = panel(tr("Расчёт: цвет"));
    messagePanel_ = new WrappedReadout(this, tr("Расчёт: сообщение"));
    {
        // The message panel's text is red, so anything the designer reports stands out from the
        // figures.
        QPalette p = messagePanel_->palette();
        p.setColor(QPalette::Text, Qt::red);
        messagePanel_->setPalette(p);
    }

    auto* resultBox = new QGroupBox(tr("Результат"), this);
    auto* rg = new QGridLayout(resultBox);
    int row = 0;
    for (const auto& [caption, p] :
         {std::pair{tr("Длина фильтра"), lengthPanel_}, std::pair{tr("Симметрия"), symmetryPanel_},
          std::pair{tr("Неравномерность в полосе, дБ"), ripplePanel_},
          std::pair{tr("Подавление, дБ"), attenPanel_}, std::pair{tr("Цвет"), colourPanel_}}) {
        rg->addWidget(new QLabel(caption, resultBox), row, 0);
        rg->addWidget(p, row, 1);
        ++row;
    }

    plot_ = new DesignPlot(this);
    // A grown dialog previews on more points.
    connect(plot_, &DesignPlot::AreaResized, this, &DesignDialog::Redraw);
    legend_ = new QLabel(this);
    legend_->setWordWrap(true);
    return resultBox;
}

void DesignDialog::LayOutDialog(QWidget* requirement, QWidget* result, QLayout* busyRow) {
    auto* top = new QHBoxLayout();
    top->addWidget(requirement, 0, Qt::AlignTop);
    top->addWidget(result, 0, Qt::AlignTop);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(busyRow);
    layout->addWidget(messagePanel_);
    layout->addWidget(planSplitter_, 1);
    layout->addWidget(plot_, 1);
    layout->addWidget(legend_);
    // The dialog sizes itself (Fit); the room a grown dialog gives goes to the preview.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    legend_->setFixedWidth(plot_->width());
}

// c indexes CicDec and FirDec directly, so it must be a valid channel number. Changing any of the
// five fields makes a design stale.
DesignDialog::DesignedFor DesignDialog::Selected() const {
    const int c = ws_.Channel();
    const auto i = static_cast<size_t>(c);
    const DdcSettings& s = ws_.settings;
    return {c, s.ModeOfInput, s.SystemClock, s.CicDec[i], s.FirDec[i]};
}

void DesignDialog::FillDefaults(int channel) {
    // Only the edges come from the defaults; the ripple and attenuation fields keep what they
    // already hold.
    const PfirDesignGoal defaults = DefaultDesignGoal(ws_.settings, channel);
    goal_.PassbandHz = defaults.PassbandHz;
    goal_.StopbandHz = defaults.StopbandHz;
    passEdit_->setText(RealFieldText(defaults.PassbandHz));
    stopEdit_->setText(RealFieldText(defaults.StopbandHz));
    FillRate(channel);
    // Set last, so Refresh does not fill again until another channel is selected.
    filledFor_ = channel;
}

void DesignDialog::Open() {
    Refresh();
    // Opened the first time at the size its contents ask for.
    if (!fitted_.isValid()) Fit();
    show();
    raise();
    activateWindow();
}

void DesignDialog::Refresh() {
    const DesignedFor now = Selected();
    // Channel 0 shows as "A", channel 2 as "C".
    setWindowTitle(tr("Расчёт фильтра PFIR, канал %1").arg(QChar('A' + now.channel)));
    setAccessibleName(windowTitle());
    // The engineer's edges stay while the channel does; another channel starts from its own.
    if (filledFor_ != now.channel) FillDefaults(now.channel);
    // Work for settings that are gone is dropped as a shown result would be.
    if ((pending_ == Pending::Design && !(pendingDesign_ == now)) ||
        (pending_ == Pending::Plans && !(pendingPlans_ == SelectedForPlans())))
        CancelWork();
    // A channel of -1 means nothing is shown. Otherwise all five fields are compared, so a new CIC
    // decimation on the same channel also drops the design.
    if (designedFor_.channel >= 0 && !(designedFor_ == now)) {
        result_ = PfirDesignResult{};
        designedFor_ = DesignedFor{};
        ShowResult();
    }
    if (plannedFor_.channel >= 0 && !(plannedFor_ == SelectedForPlans())) {
        plans_ = PlanList{};
        plannedFor_ = PlannedFor{};
        ShowPlans();
    }
    // The preview is redrawn even when nothing is dropped, because the channel's current filter
    // may have changed.
    Redraw();
}

std::optional<PfirDesignGoal> DesignDialog::ReadBand() {
    // The fields in order; the first that is no number stops with the error box.
    const auto pass = ReadRealField(passEdit_, dialogs_);
    if (!pass) return std::nullopt;
    const auto stop = ReadRealField(stopEdit_, dialogs_);
    if (!stop) return std::nullopt;
    const auto ripple = ReadRealField(rippleEdit_, dialogs_);
    if (!ripple) return std::nullopt;
    const auto atten = ReadRealField(attenEdit_, dialogs_);
    if (!atten) return std::nullopt;
    PfirDesignGoal band;
    band.PassbandHz = *pass;
    band.StopbandHz = *stop;
    band.PassbandRippleDb = *ripple;
    band.StopbandAttenuationDb = *atten;
    band.cicCompensation = compensationBox_->isChecked();
    return band;
}

void DesignDialog::Calculate() {
    const auto band = ReadBand();
    if (!band) return;
    int32_t taps = 0; // empty: the shortest length that meets
    // A blank or spaces-only length means "auto" (taps 0). A length that is not a number stops
    // with the error box, and no design starts.
    if (!lengthEdit_->text().trimmed().isEmpty()) {
        const auto n = ReadIntField(lengthEdit_, dialogs_);
        if (!n) return;
        taps = *n;
    }

    const DesignedFor now = Selected();
    filledFor_ = now.channel; // what was typed is this channel's requirement now
    PfirDesignGoal goal = *band;
    goal.taps = taps;

    // Recorded before the work starts, so a Refresh that runs meanwhile can cancel the design if
    // the selection moves.
    pendingDesign_ = now;
    RunInWorker<PfirDesignResult>(
        Pending::Design,
        [settings = ws_.settings, channel = now.channel, goal](std::function<bool()> stopped) {
            PfirDesignGoal asked = goal;
            asked.stopped = std::move(stopped);
            return DesignPfir(settings, channel, asked);
        },
        [this, now, goal](PfirDesignResult designed) {
            goal_ = goal;
            result_ = std::move(designed);
            designedFor_ = now;
            Refresh(); // title and current filter of this channel
            ShowResult();
        });
}

void DesignDialog::ShowResult() {
    const PfirDesignResult& r = result_;
    // A result with no taps counts as no design: the panels clear and the colour returns to the
    // window's. The designer's message is still shown, so a failed design's reason stays visible.
    const bool designed = !r.taps.empty();
    lengthPanel_->setText(designed ? QString::number(r.length) : QString());
    symmetryPanel_->setText(designed ? SymmetryText(r.symmetric) : QString());
    // The ripple is shown to 3 decimals and the attenuation to 2.
    ripplePanel_->setText(designed ? QString::number(r.figures.passbandRippleDb, 'f', 3)
                                   : QString());
    attenPanel_->setText(designed ? QString::number(r.figures.stopbandAttenuationDb, 'f', 2)
                                  : QString());
    colourPanel_->setText(designed ? ColourText(r.colour) : QString());
    SetPanelColour(colourPanel_, designed ? FitQColor(r.colour)
                                          : QApplication::palette().color(QPalette::Window));
    messagePanel_->setText(QString::fromStdString(r.message));
    EnableActions();
    Redraw();
}

void DesignDialog::Redraw() {
    const int c = ws_.Channel();
    // The design is overlaid only when it was made for the channel now selected. Otherwise the
    // preview shows the current filter against goal_ alone.
    const bool ours = designedFor_.channel == c;
    const QSize area = plot_->AreaSize();
    plot_->SetPreview(MakeDesignPreview(ws_.settings, ws_.filters[static_cast<size_t>(c)], c, goal_,
                                        ours ? &result_ : nullptr, area.width(), area.height()));
}

void DesignDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Before the first Fit there is nothing to grow from, so resizes made then are not counted.
    if (!fitted_.isValid()) return;
    // Shrinking never gives a negative growth. For example, fitted 800×600 and now 900×550 gives a
    // growth of 100×0.
    growth_ = (size() - fitted_).expandedTo(QSize(0, 0));
    plot_->SetGrowth(growth_);
    planPlot_->SetGrowth(growth_, true);
}

void DesignDialog::Save() {
    // Not while another design is coming: the one shown is about to be replaced.
    if (Busy()) return;
    // The channel may have changed since the design; then it is dropped and nothing is saved.
    Refresh();
    // Only a successful design made for exactly the current selection can be saved.
    if (!result_.ok() || !(designedFor_ == Selected())) return;
    const QString path =
        dialogs_.SaveFile(this, tr("Сохранить"), QString::fromStdString(ws_.FiltersDir().string()),
                          QStringLiteral("PFIR5016 (*.taps)"), QStringLiteral("taps"));
    if (path.isEmpty()) return;
    // The channel takes the file by its bare name, which the settings keep up to 127 bytes.
    const std::string bare = std::filesystem::path(path.toStdString()).filename().string();
    if (bare.size() > kMaxPfirFileName) {
        dialogs_.Error(this, tr("Имя файла %1 длиннее %2 байт: файл не записан")
                                 .arg(QString::fromStdString(bare))
                                 .arg(kMaxPfirFileName));
        return;
    }
    // Only a return of 1 counts as written. Anything else shows the error box, and FileWritten is
    // not emitted.
    if (WriteDesignedTaps(result_, path.toStdString()) != 1) {
        dialogs_.Error(this, tr("Файл %1 не записан").arg(path));
        return;
    }
    Q_EMIT FileWritten(path);
}

bool DesignDialog::event(QEvent* event) {
    // Coming back to the dialog: the main window may have changed the channel meanwhile.
    if (event->type() == QEvent::WindowActivate) Refresh();
    return QDialog::event(event);
}

} // namespace gc::ui
