/*
 * Builds the dialog's decimation planner and runs it. The group holds a choice of output form, a
 * field, Find and Apply buttons, a read-only plan table and a message panel, and a vertical
 * splitter puts the group above a preview plot. FindPlans reads the band and the output the
 * engineer asked for, then runs PlanChannel in the worker on a copy of the settings. When the
 * result is still the latest request, it stores the plans with the requirement and target they
 * were made for. ShowPlans fills the table and highlights the first row, PlanHighlighted redraws
 * the preview, and ApplyHighlightedPlan emits the chosen plan.
 */
#include "ui/DesignDialog.h"

#include "plots/DesignPreview.h"
#include "ui/Accessibility.h"
#include "ui/DesignPlot.h"
#include "ui/DesignWork.h"
#include "ui/WrappedReadout.h"
#include "ui/FieldText.h"
#include "workspace/Workspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace gc::ui {

namespace {

// The choices of the plan's output: index 0 a rate in Hz, 1 the total decimation.
constexpr int kByDecimation = 1;

// The columns of the plan table.
enum PlanColumn { ColMode, ColCic, ColFir, ColTaps, ColRipple, ColAtten, ColAlias, ColMeets };

// The least the table and the plan's preview keep when the splitter is dragged.
constexpr int kPlanTableMinHeight = 90;
constexpr int kPlanPlotMinHeight = 140;

} // namespace

void DesignDialog::BuildPlanner() {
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
    // Eight columns, one for each PlanColumn value from ColMode to ColMeets.
    planTable_ = new QTableWidget(0, ColMeets + 1, planGroup_);
    SetName(planTable_, tr("Подбор: планы"));
    planTable_->setHorizontalHeaderLabels({tr("Режим"), tr("CIC R"), tr("FIR D"), tr("Отводов"),
                                           tr("Неравн., дБ"), tr("Подавл., дБ"),
                                           tr("Наложение, дБ"), tr("Требования")});
    planTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows, one at a time, so currentRow alone names the plan that is previewed and applied.
    planTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    planTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    planTable_->verticalHeader()->hide();
    planTable_->horizontalHeader()->setStretchLastSection(true);
    planTable_->setMinimumHeight(kPlanTableMinHeight);
    planMessagePanel_ = new WrappedReadout(planGroup_, tr("Подбор: сообщение"));

    auto* planRow = new QHBoxLayout();
    planRow->addWidget(rateKindList_);
    planRow->addWidget(rateEdit_);
    planRow->addWidget(planButton_);
    planRow->addStretch(1);
    planRow->addWidget(applyButton_);
    auto* pl = new QVBoxLayout(planGroup_);
    pl->addLayout(planRow);
    pl->addWidget(planTable_, 1);
    pl->addWidget(planMessagePanel_);

    // The plans over the highlighted plan's preview; the engineer drags the share of each.
    planSplitter_ = new QSplitter(Qt::Vertical, this);
    // Neither pane can be squeezed to nothing: the table keeps its 90 pixels and the plot keeps
    // its 140-pixel area plus margins.
    planSplitter_->setChildrenCollapsible(false);
    planSplitter_->addWidget(planGroup_);
    // The preview keeps its own width (the dialog's growth), the plans take the dialog's.
    auto* preview = new QWidget(planSplitter_);
    planPlot_ = new DesignPlot(preview);
    SetName(planPlot_, tr("Подбор: АЧХ канала"));
    planPlot_->SetMinimumAreaHeight(kPlanPlotMinHeight);
    auto* previewRow = new QHBoxLayout(preview);
    previewRow->setContentsMargins(0, 0, 0, 0);
    previewRow->addWidget(planPlot_);
    previewRow->addStretch(1);
    planSplitter_->addWidget(preview);
    planSplitter_->setStretchFactor(0, 1);
    planSplitter_->setStretchFactor(1, 1);
    // When the plot's area changes size, the highlighted plan's preview is made again at the new
    // pixel size.
    connect(planPlot_, &DesignPlot::AreaResized, this, &DesignDialog::PlanHighlighted);

    connect(planningBox_, &QCheckBox::toggled, this, &DesignDialog::ShowPlanning);
    // Switching between rate and decimation rewrites the field with the channel's present output
    // in the new form.
    connect(rateKindList_, &QComboBox::currentIndexChanged, this,
            [this] { FillRate(ws_.Channel()); });
    connect(planButton_, &QPushButton::clicked, this, &DesignDialog::FindPlans);
    connect(applyButton_, &QPushButton::clicked, this, &DesignDialog::ApplyHighlightedPlan);
    connect(planTable_, &QTableWidget::currentCellChanged, this, &DesignDialog::PlanHighlighted);
}

void DesignDialog::FillRate(int channel) {
    // The channel's present output, as a rate or as a decimation.
    const auto c = static_cast<size_t>(channel & 3);
    const DdcSettings& s = ws_.settings;
    // A 64-bit product keeps CicDec times FirDec from overflowing int. For example, CicDec 8 and
    // FirDec 4 give 32, shown as 32 by decimation, or as a 64 MHz clock divided by 32, which is
    // 2000000 Hz.
    const int64_t total = static_cast<int64_t>(s.CicDec[c]) * s.FirDec[c];
    if (rateKindList_->currentIndex() == kByDecimation)
        rateEdit_->setText(QString::number(total));
    else
        rateEdit_->setText(total > 0 ? RealFieldText(static_cast<double>(s.SystemClock) / total)
                                     : QString());
}

// The channel, clock and module the plans would be made for now, stored with each request and its
// result.
DesignDialog::PlannedFor DesignDialog::SelectedForPlans() const {
    return {ws_.Channel(), ws_.settings.SystemClock, ws_.moduleType};
}

// Planning shows the splitter in place of the design plot. The dialog is refitted only after it
// has been fitted once.
void DesignDialog::ShowPlanning(bool planning) {
    planSplitter_->setVisible(planning);
    plot_->setVisible(!planning);
    // Enter in a field runs what the dialog is asked for: a design or the plans.
    calculateButton_->setDefault(!planning);
    planButton_->setDefault(planning);
    legend_->setText(
        planning ? tr("МГц, дБ. Синий — весь канал выбранного плана до половины тактовой "
                      "частоты; закрашены полосы, которые сворачиваются в полосу пропускания")
                 : tr("МГц, дБ. Чёрный — текущий фильтр канала, синий — расчёт, "
                      "серый пунктир — расчёт без квантования"));
    if (fitted_.isValid()) Fit();
}

void DesignDialog::Fit() {
    // The contents at their default sizes say what the dialog needs.
    plot_->SetGrowth({});
    // Growth is cleared first so that sizeHint measures the contents at their default sizes, not
    // at their grown ones.
    planPlot_->SetGrowth({}, true);
    layout()->activate();
    QSize size = sizeHint();
    if (planSplitter_->isVisibleTo(this)) {
        // Short enough for a laptop screen: the splitter gives up the room that is missing.
        int tallest = kPlanningHeight;
        // The height is capped at kPlanningHeight, or at the screen's free height less 40 pixels
        // if that is smaller, and never drops below the layout's own minimum.
        if (const QScreen* screen = this->screen())
            tallest = std::min(tallest, screen->availableGeometry().height() - 40);
        size.setHeight(std::clamp(size.height(), layout()->minimumSize().height(), tallest));
    }
    // The fitted size becomes the dialog's minimum. The engineer's extra size, growth_, is added
    // back on top of it and then given back to both plots.
    fitted_ = size;
    setMinimumSize(fitted_);
    resize(fitted_ + growth_);
    // The plans and their preview share the splitter's room about evenly.
    if (planSplitter_->isVisibleTo(this)) planSplitter_->setSizes({1, 1});
    plot_->SetGrowth(growth_);
    planPlot_->SetGrowth(growth_, true);
}

void DesignDialog::FindPlans() {
    const auto band = ReadBand();
    // Nothing is started when the band or the field cannot be read.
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
    // The work captures the settings, the target and the requirement by value. The request's stop
    // test goes into its own copy of the requirement so that PlanChannel can give up early.
    RunInWorker<PlanList>(
        Pending::Plans,
        [settings = ws_.settings, now, req](std::function<bool()> stopped) {
            PlanRequirement asked = req;
            asked.stopped = std::move(stopped);
            return PlanChannel(settings, now.module, now.channel, asked);
        },
        [this, now, req](PlanList planned) {
            // The plans, their requirement and their target are replaced together, so the preview
            // and the summary always describe the same request.
            plans_ = std::move(planned);
            planReq_ = req;
            plannedFor_ = now;
            ShowPlans();
        });
}

void DesignDialog::ShowPlans() {
    // Signals stay blocked through the whole fill and the first-row highlight, so PlanHighlighted
    // runs once, explicitly, at the end and not once for each cell change.
    const QSignalBlocker block(planTable_);
    planTable_->clearContents();
    planTable_->setRowCount(static_cast<int>(plans_.plans.size()));
    const auto cell = [this](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        // Mode and verdict stay left-aligned; every number column is right-aligned.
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
        // A plan with no design leaves the taps, ripple, attenuation and aliasing cells empty.
        if (p.designed) {
            cell(row, ColTaps, QString::number(p.design.length));
            cell(row, ColRipple, QString::number(f.passbandRippleDb, 'f', 4));
            cell(row, ColAtten, QString::number(f.stopbandAttenuationDb, 'f', 1));
            // An infinite alias rejection is written as the infinity sign.
            cell(row, ColAlias,
                 std::isfinite(f.aliasRejectionDb) ? QString::number(f.aliasRejectionDb, 'f', 1)
                                                   : QStringLiteral("∞"));
        }
        QString verdict;
        // The verdict is a pass, the planner's reason when there is no design, or a list of
        // misses: ripple over the limit (to 4 decimals) and attenuation short of it (to 1
        // decimal).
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
    // Stretching of the last column is set again after the columns are sized to their contents.
    planTable_->horizontalHeader()->setStretchLastSection(true);

    QString message;
    // A planner error replaces the summary. The summary names the channel by letter (channel 2
    // gives C) and is shown only once a result has arrived.
    if (!plans_.error.empty())
        message = QString::fromStdString(plans_.error);
    else if (plannedFor_.channel >= 0)
        message = tr("N = %1, канал %2: планов %3, выполняют требования %4")
                      .arg(plans_.totalDecimation)
                      .arg(QChar('A' + plannedFor_.channel))
                      .arg(plans_.plans.size())
                      .arg(meeting);
    planMessagePanel_->setText(message);
    // The first plan is highlighted when there is one; with the signals still blocked, the
    // explicit call below draws its preview.
    if (planTable_->rowCount() > 0) planTable_->setCurrentCell(0, 0);
    PlanHighlighted();
}

const ChannelPlan* DesignDialog::HighlightedPlan() const {
    const int row = planTable_->currentRow();
    // Null when no result has arrived, no row is current, or the row lies past the plan list.
    if (plannedFor_.channel < 0 || row < 0 || row >= static_cast<int>(plans_.plans.size()))
        return nullptr;
    return &plans_.plans[static_cast<size_t>(row)];
}

void DesignDialog::PlanHighlighted() {
    const ChannelPlan* plan = HighlightedPlan();
    // Apply's enabled state follows the new highlight before the preview is drawn.
    EnableActions();
    const QSize area = planPlot_->AreaSize();
    // The preview is computed for the plot's present area in pixels. With no plan, an empty
    // DesignPreview clears the plot.
    planPlot_->SetPreview(plan != nullptr
                              ? MakePlanPreview(plannedFor_.clock, plans_.totalDecimation, *plan,
                                                planReq_, area.width(), area.height())
                              : DesignPreview{});
}

void DesignDialog::ApplyHighlightedPlan() {
    if (Busy()) return; // the plans shown are about to be replaced
    // Plans made for another channel, clock or module are dropped rather than applied.
    Refresh();
    const ChannelPlan* plan = HighlightedPlan();
    // Only a plan that meets the requirement is applied, the same rule EnableActions uses for the
    // Apply button.
    if (plan == nullptr || !plan->meets) return;
    // A copy: the main window's refresh comes back here while the plan is being set.
    const ChannelPlan chosen = *plan;
    Q_EMIT PlanChosen(plannedFor_.channel, chosen);
}

} // namespace gc::ui
