#include "ui/DesignDialog.h"

#include "workspace/Edit.h"

#include "plots/DesignPreview.h"
#include "ui/Accessibility.h"
#include "ui/DesignPlot.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"
#include "ui/PanelColour.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <optional>
#include <utility>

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

// The choices of the plan's output: index 0 a rate in Hz, 1 the total decimation.
constexpr int kByDecimation = 1;

// The columns of the plan table.
enum PlanColumn { ColMode, ColCic, ColFir, ColTaps, ColRipple, ColAtten, ColAlias, ColMeets };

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
    legend_ = new QLabel(this);
    legend_->setWordWrap(true);

    // Planning: the same band requirement, an output rate or decimation instead of a length.
    planningBox_ = new QCheckBox(tr("Подобрать децимации"), this);
    SetName(planningBox_, tr("Расчёт: подобрать децимации"));
    sg->addWidget(planningBox_, sg->rowCount(), 0, 1, 2);
    planGroup_ = new QGroupBox(tr("Подбор децимаций"), this);
    SetName(planGroup_, tr("Подбор децимаций"));
    rateKindList_ = new QComboBox(planGroup_);
    rateKindList_->addItem(tr("Выходная частота, Гц"));
    rateKindList_->addItem(tr("Децимация N"));
    AttachBuddy(rateKindList_, tr("Подбор: задание выхода"));
    rateEdit_ = new QLineEdit(planGroup_);
    SetName(rateEdit_, tr("Подбор: частота или децимация"));
    rateEdit_->setFixedWidth(110);
    planButton_ = new QPushButton(tr("Подобрать"), planGroup_);
    SetName(planButton_, tr("Подбор: Подобрать"));
    planButton_->setAutoDefault(false);
    applyButton_ = new QPushButton(tr("Применить"), planGroup_);
    SetName(applyButton_, tr("Подбор: Применить"));
    applyButton_->setAutoDefault(false);
    planTable_ = new QTableWidget(0, ColMeets + 1, planGroup_);
    SetName(planTable_, tr("Подбор: планы"));
    planTable_->setHorizontalHeaderLabels({tr("Режим"), tr("CIC R"), tr("FIR D"), tr("Отводов"),
                                           tr("Неравн., дБ"), tr("Подавл., дБ"),
                                           tr("Наложение, дБ"), tr("Требования")});
    planTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    planTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    planTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    planTable_->verticalHeader()->hide();
    planTable_->horizontalHeader()->setStretchLastSection(true);
    planTable_->setFixedHeight(170);
    planMessagePanel_ = MakePanel(planGroup_, tr("Подбор: сообщение"));
    planPlot_ = new DesignPlot(this);
    SetName(planPlot_, tr("Подбор: АЧХ канала"));

    auto* planRow = new QHBoxLayout();
    planRow->addWidget(rateKindList_);
    planRow->addWidget(rateEdit_);
    planRow->addWidget(planButton_);
    planRow->addStretch(1);
    planRow->addWidget(applyButton_);
    auto* pl = new QVBoxLayout(planGroup_);
    pl->addLayout(planRow);
    pl->addWidget(planTable_);
    pl->addWidget(planMessagePanel_);

    connect(planningBox_, &QCheckBox::toggled, this, &TDesignDialog::ShowPlanning);
    connect(rateKindList_, &QComboBox::currentIndexChanged, this,
            [this] { FillRate(ws_.Channel()); });
    connect(planButton_, &QPushButton::clicked, this, &TDesignDialog::FindPlans);
    connect(applyButton_, &QPushButton::clicked, this, &TDesignDialog::ApplyHighlightedPlan);
    connect(planTable_, &QTableWidget::currentCellChanged, this, &TDesignDialog::PlanHighlighted);

    // While a design or plans are in work: a running bar and the button that drops them. Both
    // keep their room when hidden, so the dialog does not jump.
    busyBar_ = new QProgressBar(this);
    busyBar_->setRange(0, 0); // no measure of how far a design has come: a running bar
    busyBar_->setTextVisible(false);
    SetName(busyBar_, tr("Расчёт: идёт расчёт"));
    cancelButton_ = new QPushButton(tr("Отмена"), this);
    SetName(cancelButton_, tr("Расчёт: Отмена"));
    cancelButton_->setAutoDefault(false);
    cancelButton_->setToolTip(tr("Прервать расчёт (Esc); поля остаются как есть"));
    connect(cancelButton_, &QPushButton::clicked, this, &TDesignDialog::CancelWork);
    for (QWidget* w : {static_cast<QWidget*>(busyBar_), static_cast<QWidget*>(cancelButton_)}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
        w->hide();
    }
    auto* busyRow = new QHBoxLayout();
    busyRow->addWidget(busyBar_, 1);
    busyRow->addWidget(cancelButton_);

    auto* top = new QHBoxLayout();
    top->addWidget(goalBox, 0, Qt::AlignTop);
    top->addWidget(resultBox, 0, Qt::AlignTop);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(busyRow);
    layout->addWidget(messagePanel_);
    layout->addWidget(planGroup_);
    layout->addWidget(plot_);
    layout->addWidget(planPlot_);
    layout->addWidget(legend_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    legend_->setFixedWidth(plot_->width());

    rippleEdit_->setText(Number(goal_.PassbandRippleDb));
    attenEdit_->setText(Number(goal_.StopbandAttenuationDb));
    compensationBox_->setChecked(goal_.cicCompensation);
    ShowResult();
    ShowPlans();
    ShowPlanning(false);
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
    FillRate(channel);
    filledFor_ = channel;
}

void TDesignDialog::FillRate(int channel) {
    // The channel's present output, as a rate or as a decimation.
    const auto c = static_cast<size_t>(channel & 3);
    const DdcSettings& s = ws_.settings;
    const int64_t total = static_cast<int64_t>(s.CicDec[c]) * s.FirDec[c];
    if (rateKindList_->currentIndex() == kByDecimation)
        rateEdit_->setText(QString::number(total));
    else
        rateEdit_->setText(total > 0 ? Number(static_cast<double>(s.SystemClock) / total)
                                     : QString());
}

TDesignDialog::PlannedFor TDesignDialog::SelectedForPlans() const {
    return {ws_.Channel(), ws_.settings.SystemClock, ws_.moduleType};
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
    // Work for settings that are gone is dropped as a shown result would be.
    if ((pending_ == Pending::Design && !(pendingDesign_ == now)) ||
        (pending_ == Pending::Plans && !(pendingPlans_ == SelectedForPlans())))
        CancelWork();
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
    Redraw();
}

std::optional<PfirDesignGoal> TDesignDialog::ReadBand() {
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

void TDesignDialog::Calculate() {
    const auto band = ReadBand();
    if (!band) return;
    int32_t taps = 0; // empty: the shortest length that meets
    if (!lengthEdit_->text().trimmed().isEmpty()) {
        const auto n = ReadIntField(lengthEdit_, dialogs_);
        if (!n) return;
        taps = *n;
    }

    const DesignedFor now = Selected();
    filledFor_ = now.channel; // what was typed is this channel's requirement now
    PfirDesignGoal goal = *band;
    goal.taps = taps;

    pendingDesign_ = now;
    RunInWorker<PfirDesignResult>(
        Pending::Design,
        [settings = ws_.settings, channel = now.channel, goal] {
            return DesignPfir(settings, channel, goal);
        },
        [this, now, goal](PfirDesignResult designed) {
            goal_ = goal;
            result_ = std::move(designed);
            designedFor_ = now;
            Refresh(); // title and current filter of this channel
            ShowResult();
        });
}

template <class Result, class Work, class Done>
void TDesignDialog::RunInWorker(Pending kind, Work work, Done done) {
    // A queued older request never starts; a running one ends unseen.
    if (inWork_ != nullptr) inWork_->cancel();
    const quint64 request = ++asked_;
    auto* watcher = new QFutureWatcher<Result>(this);
    inWork_ = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, request, done = std::move(done)] {
                watcher->deleteLater();
                if (inWork_ == watcher) inWork_ = nullptr;
                if (request != asked_ || watcher->isCanceled()) return; // superseded or cancelled
                ShowBusy(Pending::None);
                done(watcher->future().takeResult());
            });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
    ShowBusy(kind);
}

void TDesignDialog::CancelWork() {
    if (!Busy()) return;
    if (inWork_ != nullptr) inWork_->cancel();
    inWork_ = nullptr;
    ++asked_; // whatever comes now is older than this
    ShowBusy(Pending::None);
}

void TDesignDialog::ShowBusy(Pending kind) {
    pending_ = kind;
    const bool busy = kind != Pending::None;
    busyBar_->setVisible(busy);
    cancelButton_->setVisible(busy);
    // The busy cursor over this dialog only: the other windows are not held up.
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    EnableActions();
}

void TDesignDialog::EnableActions() {
    saveButton_->setEnabled(!Busy() && result_.ok() && designedFor_.channel >= 0);
    const ChannelPlan* plan = HighlightedPlan();
    applyButton_->setEnabled(!Busy() && plan != nullptr && plan->meets);
}

void TDesignDialog::reject() {
    if (Busy())
        CancelWork();
    else
        QDialog::reject();
}

void TDesignDialog::hideEvent(QHideEvent* event) {
    // Closed, or gone with the main window: nobody waits for the work any more. Minimising
    // (a spontaneous hide) keeps it.
    if (!event->spontaneous()) CancelWork();
    QDialog::hideEvent(event);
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
    EnableActions();
    Redraw();
}

void TDesignDialog::Redraw() {
    const int c = ws_.Channel();
    const bool ours = designedFor_.channel == c;
    plot_->SetPreview(MakeDesignPreview(ws_.settings, ws_.filters[static_cast<size_t>(c)], c, goal_,
                                        ours ? &result_ : nullptr));
}

void TDesignDialog::Save() {
    // Not while another design is coming: the one shown is about to be replaced.
    if (Busy()) return;
    // The channel may have changed since the design; then it is dropped and nothing is saved.
    Refresh();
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
    if (WriteDesignedTaps(result_, path.toStdString()) != 1) {
        dialogs_.Error(this, tr("Файл %1 не записан").arg(path));
        return;
    }
    Q_EMIT FileWritten(path);
}

void TDesignDialog::ShowPlanning(bool planning) {
    planGroup_->setVisible(planning);
    planPlot_->setVisible(planning);
    plot_->setVisible(!planning);
    // Enter in a field runs what the dialog is asked for: a design or the plans.
    calculateButton_->setDefault(!planning);
    planButton_->setDefault(planning);
    legend_->setText(
        planning ? tr("МГц, дБ. Синий — весь канал выбранного плана до половины тактовой "
                      "частоты; закрашены полосы, которые сворачиваются в полосу пропускания")
                 : tr("МГц, дБ. Чёрный — текущий фильтр канала, синий — расчёт, "
                      "серый пунктир — расчёт без квантования"));
}

void TDesignDialog::FindPlans() {
    const auto band = ReadBand();
    if (!band) return;
    PlanRequirement req;
    if (rateKindList_->currentIndex() == kByDecimation) {
        const auto n = ReadIntField(rateEdit_, dialogs_);
        if (!n) return;
        // 0 would ask for the rate instead; the planner refuses it as a decimation below 1.
        req.totalDecimation = *n == 0 ? -1 : *n;
    } else {
        const auto rate = ReadRealField(rateEdit_, dialogs_);
        if (!rate) return;
        req.outputRateHz = *rate;
    }
    req.PassbandHz = band->PassbandHz;
    req.StopbandHz = band->StopbandHz;
    req.PassbandRippleDb = band->PassbandRippleDb;
    req.StopbandAttenuationDb = band->StopbandAttenuationDb;
    req.cicCompensation = band->cicCompensation;

    const PlannedFor now = SelectedForPlans();
    filledFor_ = now.channel; // what was typed is this channel's requirement now
    pendingPlans_ = now;
    RunInWorker<PlanList>(
        Pending::Plans,
        [settings = ws_.settings, now, req] {
            return PlanChannel(settings, now.module, now.channel, req);
        },
        [this, now, req](PlanList planned) {
            plans_ = std::move(planned);
            planReq_ = req;
            plannedFor_ = now;
            ShowPlans();
        });
}

void TDesignDialog::ShowPlans() {
    const QSignalBlocker block(planTable_);
    planTable_->clearContents();
    planTable_->setRowCount(static_cast<int>(plans_.plans.size()));
    const auto cell = [this](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        if (column != ColMode && column != ColMeets)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        planTable_->setItem(row, column, item);
    };
    int meeting = 0;
    for (int row = 0; row < planTable_->rowCount(); ++row) {
        const ChannelPlan& p = plans_.plans[static_cast<size_t>(row)];
        const ChannelFigures& f = p.figures;
        meeting += p.meets ? 1 : 0;
        cell(row, ColMode, QString::fromUtf8(kModeNames[static_cast<size_t>(p.split.mode)]));
        cell(row, ColCic, QString::number(p.split.cicDec));
        cell(row, ColFir, QString::number(p.split.firDec));
        if (p.designed) {
            cell(row, ColTaps, QString::number(p.design.length));
            cell(row, ColRipple, QString::number(f.passbandRippleDb, 'f', 4));
            cell(row, ColAtten, QString::number(f.stopbandAttenuationDb, 'f', 1));
            cell(row, ColAlias,
                 std::isfinite(f.aliasRejectionDb) ? QString::number(f.aliasRejectionDb, 'f', 1)
                                                   : QStringLiteral("∞"));
        }
        QString verdict;
        if (p.meets) {
            verdict = tr("выполняет");
        } else if (!p.designed) {
            verdict = tr("нет расчёта: %1").arg(QString::fromStdString(p.problem));
        } else {
            QStringList misses;
            if (p.rippleOverDb > 0.0)
                misses << tr("неравномерность +%1 дБ").arg(p.rippleOverDb, 0, 'f', 4);
            if (p.attenuationShortDb > 0.0)
                misses << tr("подавление −%1 дБ").arg(p.attenuationShortDb, 0, 'f', 1);
            verdict = tr("не выполняет: %1").arg(misses.join(QStringLiteral(", ")));
        }
        cell(row, ColMeets, verdict);
    }
    planTable_->resizeColumnsToContents();
    planTable_->horizontalHeader()->setStretchLastSection(true);

    QString message;
    if (!plans_.error.empty())
        message = QString::fromStdString(plans_.error);
    else if (plannedFor_.channel >= 0)
        message = tr("N = %1, канал %2: планов %3, выполняют требования %4")
                      .arg(plans_.totalDecimation)
                      .arg(QChar('A' + plannedFor_.channel))
                      .arg(plans_.plans.size())
                      .arg(meeting);
    planMessagePanel_->setText(message);
    planMessagePanel_->setCursorPosition(0);
    if (planTable_->rowCount() > 0) planTable_->setCurrentCell(0, 0);
    PlanHighlighted();
}

const ChannelPlan* TDesignDialog::HighlightedPlan() const {
    const int row = planTable_->currentRow();
    if (plannedFor_.channel < 0 || row < 0 || row >= static_cast<int>(plans_.plans.size()))
        return nullptr;
    return &plans_.plans[static_cast<size_t>(row)];
}

void TDesignDialog::PlanHighlighted() {
    const ChannelPlan* plan = HighlightedPlan();
    EnableActions();
    planPlot_->SetPreview(plan != nullptr ? MakePlanPreview(plannedFor_.clock,
                                                            plans_.totalDecimation, *plan, planReq_)
                                          : DesignPreview{});
}

void TDesignDialog::ApplyHighlightedPlan() {
    if (Busy()) return; // the plans shown are about to be replaced
    // Plans made for another channel, clock or module are dropped rather than applied.
    Refresh();
    const ChannelPlan* plan = HighlightedPlan();
    if (plan == nullptr || !plan->meets) return;
    // A copy: the main window's refresh comes back here while the plan is being set.
    const ChannelPlan chosen = *plan;
    Q_EMIT PlanChosen(plannedFor_.channel, chosen);
}

bool TDesignDialog::event(QEvent* event) {
    // Coming back to the dialog: the main window may have changed the channel meanwhile.
    if (event->type() == QEvent::WindowActivate) Refresh();
    return QDialog::event(event);
}

} // namespace gc::ui
