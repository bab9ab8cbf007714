#include "ui/GForm.h"

#include "base/TextFile.h"
#include "ui/Accessibility.h"
#include "ui/ChannelsPanel.h"
#include "ui/CicPanel.h"
#include "ui/ClockModePanel.h"
#include "ui/DebugActions.h"
#include "ui/DebugPanel.h"
#include "ui/Dialogs.h"
#include "ui/EditRunner.h"
#include "ui/FieldText.h"
#include "ui/HelpWindow.h"
#include "ui/MainPlotPanel.h"
#include "ui/NcoPanel.h"
#include "ui/NotWritten.h"
#include "ui/OutputPanel.h"
#include "ui/PfirPanel.h"
#include "ui/StatusLine.h"
#include "ui/Tooltips.h"
#include "workspace/ControlActions.h"
#include "workspace/PlanActions.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeySequence>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace gc::ui {

namespace {

constexpr int kDebugWidth = 1046;
constexpr int kNormalWidth = 870;
constexpr int kDebugColumnPlace = 2; // in the body row: after the two columns, before the stretch

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

QPushButton* TopButton(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    SetName(b, caption);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// ---------------------------------------------------------------- the window and its panels

TGForm::TGForm(Workspace& ws, Dialogs& dialogs) : QWidget(nullptr), ws_(ws), dialogs_(dialogs) {
    setWindowTitle(tr("Конфигуратор DDC GC5016"));
    edits_ = new EditRunner(
        ws_, dialogs_, this,
        {[this](const EditOutcome& o) { ShowOutcome(o); }, [this] { RefreshMainWindow(); }});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addLayout(BuildTopRow());
    outer->addLayout(BuildBody());
    outer->addStretch(1);
    QLineEdit* statusReadout = MakeReadout(this, tr("Состояние"));
    outer->addWidget(statusReadout);
    status_ = new StatusLine(statusReadout);
    connect(edits_, &EditRunner::Reported, status_, &StatusLine::Report);
    // The window opens at its designed size and may grow from there; the plot takes the growth.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    resize(kDebugWidth, sizeHint().height());
    setMinimumSize(size());
    ConnectPanels();
}

// The top row: help, the two file actions, the configuration's name, undo and redo.
QLayout* TGForm::BuildTopRow() {
    auto* top = new QHBoxLayout;
    QPushButton* info = TopButton(tr("Справка"), this);
    QPushButton* read = TopButton(tr("Считать"), this);
    QPushButton* write = TopButton(tr("Записать"), this);
    configReadout_ = MakeReadout(this, tr("Конфигурация"));
    configReadout_->setMinimumWidth(200);
    for (QPushButton* b : {info, read, write})
        top->addWidget(b);
    top->addSpacing(20);
    top->addWidget(new QLabel(tr("Конфигурация:"), this));
    top->addWidget(configReadout_);
    top->addSpacing(20);
    edits_->AddUndoButtons(top);
    top->addStretch(1);
    connect(info, &QPushButton::clicked, this, &TGForm::InfoAsked);
    InstallHelp(this, info);                // F1 too; the about window stays in front of the help
    read->setShortcut(QKeySequence::Open);  // Ctrl+O
    write->setShortcut(QKeySequence::Save); // Ctrl+S
    connect(read, &QPushButton::clicked, this,
            [this] { edits_->RunChain([this] { ReadSettings(); }); });
    connect(write, &QPushButton::clicked, this,
            [this] { edits_->RunChain([this] { WriteSettings(); }); });
    return top;
}

// Two columns of about equal height, so the window fits a laptop screen: the settings down the
// left, the PFIR and the channel's response down the right; the debug column beside, once debug
// mode first shows it.
QLayout* TGForm::BuildBody() {
    clockMode_ = new ClockModePanel(this);
    channels_ = new ChannelsPanel(this);
    nco_ = new NcoPanel(this);
    cic_ = new CicPanel(this);
    pfir_ = new PfirPanel(this);
    output_ = new OutputPanel(this);
    auto* plotBox = new QGroupBox(tr("АЧХ канала"), this);
    plot_ = new MainPlotPanel(
        [this] {
            return MainPlotSource{ws_.settings, ws_.Channel(), ws_.Filter(),
                                  Text(ws_.workDir.string())};
        },
        dialogs_, plotBox);
    (new QVBoxLayout(plotBox))->addWidget(plot_);

    auto* left = new QVBoxLayout;
    for (QWidget* panel :
         std::initializer_list<QWidget*>{clockMode_, channels_, nco_, cic_, output_})
        left->addWidget(panel);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(pfir_);
    right->addWidget(plotBox);
    right->addStretch(1);
    body_ = new QHBoxLayout;
    body_->addLayout(left);
    body_->addLayout(right);
    body_->addStretch(1);
    return body_;
}

// The debug column and its actions, made when debug mode first shows them (a session outside
// debug mode never does) and kept from then on.
void TGForm::BuildDebugColumn() {
    debug_ = new DebugPanel(this);
    debug_->setFixedWidth(kDebugWidth - kNormalWidth);
    body_->insertWidget(kDebugColumnPlace, debug_, 0, Qt::AlignTop);
    debugActions_ = new DebugActions(ws_, dialogs_, *edits_, debug_, *status_, this);
    connect(debug_, &MainPanel::FieldEntered, this, &TGForm::FieldEntered);
    ConnectDebugColumn();
    edits_->CollectCommitFields();
    // The window's controls were described when it was shown; the column's join them.
    if (isVisible()) DescribeControls(debug_);
}

void TGForm::RunValue(EditKey key, int value) {
    Edit e;
    e.key = key;
    e.value = value;
    RunEdit(e);
}

void TGForm::ConnectPanels() {
    const auto run = [this](EditKey key, int value) { RunValue(key, value); };
    for (MainPanel* panel :
         std::initializer_list<MainPanel*>{clockMode_, channels_, nco_, cic_, pfir_, output_})
        connect(panel, &MainPanel::FieldEntered, this, &TGForm::FieldEntered);
    connect(clockMode_, &ClockModePanel::ModeChosen, this, [run](int m) {
        if (m >= 0) run(EditKey::Mode, m);
    });
    ConnectChannels(run);
    ConnectFilters(run);
    // A double click on a gain, rate or file readout opens the PFIR window.
    for (MainPanel* panel : std::initializer_list<MainPanel*>{cic_, pfir_, output_})
        connect(panel, &MainPanel::PfirWindowAsked, this, &TGForm::PfirWindowAsked);
    edits_->CollectCommitFields();
}

void TGForm::ConnectChannels(const std::function<void(EditKey, int)>& run) {
    connect(channels_, &ChannelsPanel::EnablesClicked, this, [this, run] {
        if (refreshing_) return;
        const auto checked = channels_->Enables();
        int mask = 0;
        for (int c = 0; c < kChannels; ++c)
            mask |= checked[static_cast<size_t>(c)] ? 1 << c : 0;
        run(EditKey::Enables, mask);
    });
    connect(channels_, &ChannelsPanel::ChannelChosen, this,
            [run](int c) { run(EditKey::Channel, c); });
    connect(channels_, &ChannelsPanel::AdcChosen, this, [run](int adc) { run(EditKey::Adc, adc); });
    connect(channels_, &ChannelsPanel::ApplyToAllClicked, this,
            [this] { RunEdit(Edit{EditKey::ApplyToAll}); });
    connect(channels_, &ChannelsPanel::SyncModeChosen, this, [run](int index) {
        if (index >= 0) run(EditKey::SyncMode, index);
    });
    connect(channels_, &ChannelsPanel::TdmClicked, this, [this, run] {
        if (!refreshing_) run(EditKey::Tdm, channels_->Tdm());
    });
}

void TGForm::ConnectFilters(const std::function<void(EditKey, int)>& run) {
    connect(cic_, &CicPanel::ResponseAsked, this, &TGForm::CicWindowAsked);
    connect(cic_, &CicPanel::StepClicked, this, [this](int step) {
        Edit e{EditKey::CicStep};
        e.step = step;
        if (cic_->StepBase(e.value, dialogs_)) RunEdit(e);
    });
    connect(pfir_, &PfirPanel::ResponseAsked, this, &TGForm::PfirWindowAsked);
    connect(pfir_, &PfirPanel::DecimationChosen, this, [run](int index) {
        if (index >= 0) run(EditKey::FirDec, index + 1);
    });
    connect(pfir_, &PfirPanel::FileAsked, this, &TGForm::ChooseFile);
}

void TGForm::ConnectDebugColumn() {
    connect(debug_, &DebugPanel::KindChosen, this, [this](int index) {
        if (index >= 0) RunValue(EditKey::IndexFilter, index);
    });
    connect(debug_, &DebugPanel::ObkatkaClicked, this,
            [this](bool on) { RunValue(EditKey::Obkatka, on ? 1 : 0); });
    connect(debug_, &DebugPanel::ChirpToggled, this,
            [this](bool on) { RunValue(EditKey::Chirp, on ? 1 : 0); });
    connect(debug_, &DebugPanel::ActionClicked, this,
            [this](DebugAction a) { edits_->RunChain([this, a] { debugActions_->Run(a); }); });
    connect(debug_, &DebugPanel::WindowAsked, this, &TGForm::DebugWindowAsked);
    connect(debugActions_, &DebugActions::ComparisonAsked, this, &TGForm::ComparisonAsked);
    connect(debugActions_, &DebugActions::SettingsChanged, this, &TGForm::RefreshMainWindow);
}

QUndoStack* TGForm::undoStack() const {
    return edits_->stack();
}

// ---------------------------------------------------------------- events

void TGForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FollowFocusRequests(this);
    if (!started_) {
        started_ = true;
        FormShow();
    }
}

void TGForm::closeEvent(QCloseEvent* event) {
    FormClose();
    Q_EMIT Closing();
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------- the central operations

void TGForm::FieldEntered(EditKey key) {
    Edit e{key};
    if (key == EditKey::ManualShift) {
        // The manual shift is no setting: its text is taken as it stands, an integer or none.
        if (refreshing_) return;
        manualShiftText_ = pfir_->ManualShiftText();
        if (const auto shift = ParseIntOrHex(manualShiftText_)) e.value = *shift;
    } else if (key == EditKey::ScaleFir && refreshing_) {
        return;
    } else if (key == EditKey::Cic) {
        // The CIC chain reads its own field first, to round it to the mode's step.
        if (!edits_->ReadCommitField(key, e.value)) return;
    }
    RunEdit(e);
}

void TGForm::RunEdit(const Edit& edit) {
    edits_->Run(edit);
}

void TGForm::ShowOutcome(const EditOutcome& outcome) {
    if (!outcome.coefficientErrors.empty())
        Q_EMIT CoefficientErrorsFound(outcome.coefficientErrors);
    if (outcome.plotReload) ReloadPlot();
    RefreshMainWindow();
    // A reload has drawn the main plot already; the response windows follow.
    if (outcome.responses && outcome.plotReload)
        Q_EMIT ResponsesFollow();
    else if (outcome.responses)
        FollowUpResponse();
    ShowShiftError(outcome.shiftRefused);
}

void TGForm::RefreshMainWindow() {
    const DdcSettings& s = ws_.settings;
    refreshing_ = true;
    ApplyDebugVisibility();
    // The chirp option lives in the debug column; without the column it is off.
    pfir_->EnableManualShift(debug_ != nullptr && debug_->ChirpChecked());
    configReadout_->setText(Text(s.SettingsFileName));
    // The computing first: CIC gain, total decimation, output rate, overall gain, registers.
    const RefreshFigures figures = RefreshChannelFigures(ws_, ws_.Channel());
    const ChannelView view{s, ws_.Channel(), ws_.Filter(), figures, ChannelEnables(s)};
    // Then the showing, group by group, and the open windows after the computation.
    clockMode_->Show(view);
    channels_->Show(view);
    nco_->Show(view);
    cic_->Show(view);
    pfir_->Show(view);
    output_->Show(view);
    if (debug_ != nullptr) debug_->Show(view);
    Q_EMIT Refreshed();
    refreshing_ = false;
    ShowShiftError(figures.shiftRefused);
}

void TGForm::FollowUpResponse() {
    Q_EMIT ResponsesFollow();
    plot_->RefreshMainPlot();
}

void TGForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    plot_->Grow(size() - minimumSize());
}

void TGForm::ReloadPlot() {
    plot_->RefreshMainPlot();
    plot_->StartDeferredDraw();
}

void TGForm::ApplyDebugVisibility() {
    const bool debug = ws_.settings.DebugMode;
    for (MainPanel* panel : std::initializer_list<MainPanel*>{channels_, pfir_})
        panel->ShowDebug(debug);
    if (debug && debug_ == nullptr) BuildDebugColumn();
    if (debug_ != nullptr && debug_->isVisibleTo(this) != debug) debug_->setVisible(debug);
    const int width = debug ? kDebugWidth : kNormalWidth;
    if (minimumWidth() != width) {
        setMinimumWidth(width);
        resize(width, height());
    }
}

void TGForm::ShowShiftError(bool refused) {
    if (refused) dialogs_.Error(this, NotIntegerMessage(manualShiftText_));
}

// ---------------------------------------------------------------- start-up and shutdown

void TGForm::ApplyModule() {
    const ModuleInfo& module = ModuleOf(ws_.moduleType);
    setWindowTitle(tr("Конфигуратор DDC GC5016 для ") + QString::fromUtf8(module.name));
    channels_->SetModule(module);
    clockMode_->SetModes(module);
}

void TGForm::FormShow() {
    // No busy cursor: the first show event runs this before the window reaches the screen, so no
    // window is there to show one over, and loading the cursor theme would only hold it back.
    const StartUpResult r = RunStartUp(ws_);
    ApplyModule();
    // The error windows of the coefficient files come once the main window stands on the
    // screen, one after the other in channel order.
    QTimer::singleShot(
        0, this, [this, errors = r.coefficientErrors] { Q_EMIT CoefficientErrorsFound(errors); });
    plot_->RefreshMainPlot();
    RefreshMainWindow();
    plot_->StartDeferredDraw();
    // The manual shift field starts from shiftFir and is never written back to it.
    pfir_->ShowManualShift(ws_.settings.shiftFir);
    manualShiftText_ = QString::number(ws_.settings.shiftFir);
    ShowShiftError(r.shiftRefused);
    if (!r.settingsRead)
        status_->Report(tr("CONFIGS/std.lab не найден или не читается: начато с настроек по "
                           "умолчанию, при закрытии они запишутся в CONFIGS/std.lab"));
}

void TGForm::FormClose() {
    // The mode list shows ModeOfInput; the shutdown save stores the working CIC decimations.
    ShutdownSave(ws_);
}

// ---------------------------------------------------------------- "Считать", "Записать", "Файл"

void TGForm::ReadSettings() {
    const QString path = dialogs_.OpenFile(this, tr("Считать"), Text(ws_.ConfigsDir().string()),
                                           QStringLiteral("RO5016Vorl (*.lab)"));
    if (path.isEmpty()) return;
    const Snapshot before = TakeSnapshot(ws_);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ReadResult r = ReadConfiguration(ws_, path.toStdString());
    channels_->SetModule(ModuleOf(ws_.moduleType));
    QApplication::restoreOverrideCursor();
    Q_EMIT CoefficientErrorsFound(r.coefficientErrors);
    ShowShiftError(r.shiftRefused);
    plot_->RefreshMainPlot();
    RefreshMainWindow();
    plot_->StartDeferredDraw();
    edits_->Record(before, tr("считывание %1").arg(Text(ws_.settings.SettingsFileName)));
    status_->Report(r.settingsRead ? tr("Считан %1").arg(path)
                                   : tr("%1 не читается: настройки не изменены").arg(path));
}

void TGForm::WriteSettings() {
    // The mode list always shows ModeOfInput, whose store takes the working CIC decimations.
    const Message refusal = PrepareSave(ws_);
    if (refusal) {
        Q_EMIT SaveRefused(refusal);
        return;
    }
    const QString path =
        dialogs_.SaveFile(this, tr("Записать"), Text(ws_.ConfigsDir().string()),
                          QStringLiteral("RO5016Vor (*.lab)"), QStringLiteral("lab"));
    if (path.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SaveResult r = WritePreparedConfiguration(ws_, path.toStdString());
    QApplication::restoreOverrideCursor();
    QStringList failures;
    if (!r.settingsWritten)
        failures << NotWritten(tr("Файл настроек"), path.toStdString(), r.settingsError);
    if (!r.programWritten)
        failures << NotWritten(tr("Файл программы"), r.programPath, r.programError);
    if (!failures.isEmpty()) dialogs_.Error(this, failures.join(QLatin1Char('\n')));
    if (r.settingsWritten && r.programWritten)
        status_->Report(tr("Записаны %1 и %2").arg(path, Text(r.programPath.string())));
    else
        status_->Report(tr("Запись не удалась: %1").arg(failures.join(QStringLiteral("; "))));
    RefreshMainWindow();
}

void TGForm::ChooseFile() {
    const QString path = dialogs_.OpenFile(this, tr("Файл"), Text(ws_.FiltersDir().string()),
                                           QStringLiteral("PFIR5016 (*.taps)"));
    if (path.isEmpty()) return;
    LoadChosenFile(path.toStdString());
}

void TGForm::LoadChosenFile(const std::filesystem::path& path) {
    Edit e{EditKey::File};
    e.text = path.string();
    RunEdit(e);
}

void TGForm::ApplyChannelPlan(int channel, const ChannelPlan& plan) {
    const Snapshot before = TakeSnapshot(ws_);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PlanApplyResult r = SetPlan(ws_, channel, plan);
    QApplication::restoreOverrideCursor();
    if (r.save.refusal) {
        Q_EMIT SaveRefused(r.save.refusal);
    } else if (!r.tapsName.empty() && !r.tapsWritten) {
        const std::filesystem::path taps = ws_.FiltersDir() / r.tapsName;
        dialogs_.Error(this, NotWritten(tr("Файл"), taps, WriteFailureReason(taps)));
    } else if (r.error) {
        Q_EMIT CoefficientErrorsFound({r.error});
    }
    ShowShiftError(r.shiftRefused);
    ReloadPlot();
    RefreshMainWindow();
    FollowUpResponse();
    edits_->Record(before, tr("план канала"));
    if (!r.save.refusal && !r.error && (r.tapsName.empty() || r.tapsWritten))
        status_->Report(tr("План применён к каналу %1; файлы настроек и программы не записаны "
                           "до «Записать»")
                            .arg(QChar(u'A' + channel)));
}

} // namespace gc::ui
