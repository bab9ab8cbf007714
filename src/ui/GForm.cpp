#include "ui/GForm.h"

#include "base/TextFile.h"
#include "filters/CoefficientFiles.h"
#include "filters/FilterGenerator.h"
#include "ui/Accessibility.h"
#include "ui/ChannelsPanel.h"
#include "ui/CicPanel.h"
#include "ui/ClockModePanel.h"
#include "ui/CommitEdit.h"
#include "ui/CoreText.h"
#include "ui/DebugPanel.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"
#include "ui/MainPlotPanel.h"
#include "ui/NcoPanel.h"
#include "ui/OutputPanel.h"
#include "ui/PfirPanel.h"
#include "ui/Configurator.h"
#include "workspace/ControlActions.h"
#include "workspace/PlanActions.h"
#include "workspace/ToolRun.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace gc::ui {

namespace {

constexpr int kDebugWidth = 1046;
constexpr int kNormalWidth = 870;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// "<what> <path> не записан: <why>" for the error box.
QString NotWritten(const QString& what, const std::filesystem::path& path, const std::string& why) {
    return TGForm::tr("%1 %2 не записан: %3").arg(what, Text(path.string()), CoreText(why));
}

QPushButton* TopButton(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    SetName(b, caption);
    b->setAutoDefault(false);
    return b;
}

// What an edit changed, for the undo history.
QString EditName(EditKey key) {
    switch (key) {
    case EditKey::Clock:
        return TGForm::tr("тактовая частота");
    case EditKey::Nco:
        return TGForm::tr("частота NCO");
    case EditKey::Cic:
    case EditKey::CicStep:
        return TGForm::tr("децимация CIC");
    case EditKey::Phase:
        return TGForm::tr("фаза NCO");
    case EditKey::Gain:
        return TGForm::tr("усиление");
    case EditKey::OverallGain:
        return QStringLiteral("Overall Gain");
    case EditKey::NumTaps:
        return QStringLiteral("N");
    case EditKey::Deviation:
        return TGForm::tr("девиация");
    case EditKey::SckDiv:
        return QStringLiteral("sck_div");
    case EditKey::ScaleFir:
        return TGForm::tr("масштаб Fir");
    case EditKey::FirDec:
        return TGForm::tr("децимация PFIR");
    case EditKey::Mode:
        return TGForm::tr("режим");
    case EditKey::Tdm:
        return TGForm::tr("режим TDM");
    case EditKey::SyncMode:
        return QStringLiteral("sync_mode");
    case EditKey::IndexFilter:
        return TGForm::tr("тип фильтра");
    case EditKey::Enables:
        return TGForm::tr("включенные каналы");
    case EditKey::Obkatka:
        return QStringLiteral("O");
    case EditKey::Channel:
        return TGForm::tr("канал");
    case EditKey::Adc:
        return TGForm::tr("АЦП");
    case EditKey::ApplyToAll:
        return TGForm::tr("применить ко всем");
    case EditKey::File:
        return TGForm::tr("файл коэффициентов");
    case EditKey::SyncSource:
    case EditKey::SyncPreset:
        return TGForm::tr("синхронизация");
    default:
        return {};
    }
}

// Why the core refused an edit.
QString EditRefusalText(EditRefusal refusal, const Edit& edit) {
    if (refusal == EditRefusal::FileNameTooLong)
        return TGForm::tr("Имя файла %1 длиннее %2 байт: файл не выбран")
            .arg(Text(std::filesystem::path(edit.text).filename().string()))
            .arg(kMaxPfirFileName);
    return TGForm::tr("Этот режим модулем не поддерживается");
}

} // namespace

// ---------------------------------------------------------------- the window and its panels

TGForm::TGForm(Workspace& ws, Dialogs& dialogs, Configurator& windows)
    : QWidget(nullptr), ws_(ws), dialogs_(dialogs), windows_(windows) {
    setWindowTitle(tr("Конфигуратор DDC GC5016"));

    // The top row: help, the two file actions and the configuration's name.
    auto* top = new QHBoxLayout;
    QPushButton* info = TopButton(tr("Справка"), this);
    QPushButton* read = TopButton(tr("Считать"), this);
    QPushButton* write = TopButton(tr("Записать"), this);
    configPanel_ = MakeReadout(this, tr("Конфигурация"));
    configPanel_->setMinimumWidth(200);
    for (QPushButton* b : {info, read, write})
        top->addWidget(b);
    top->addSpacing(20);
    top->addWidget(new QLabel(tr("Конфигурация:"), this));
    top->addWidget(configPanel_);
    top->addSpacing(20);
    BuildUndo(top);
    top->addStretch(1);
    connect(info, &QPushButton::clicked, this, [this] { windows_.ShowInfo(); });
    connect(read, &QPushButton::clicked, this, [this] { RunChain([this] { ReadSettings(); }); });
    connect(write, &QPushButton::clicked, this, [this] { RunChain([this] { WriteSettings(); }); });

    clockMode_ = new ClockModePanel(this);
    channels_ = new ChannelsPanel(this);
    nco_ = new NcoPanel(this);
    cic_ = new CicPanel(this);
    pfir_ = new PfirPanel(this);
    output_ = new OutputPanel(this);
    auto* plotBox = new QGroupBox(tr("АЧХ канала"), this);
    plot_ = new MainPlotPanel(ws_, dialogs_, plotBox);
    (new QVBoxLayout(plotBox))->addWidget(plot_);
    debug_ = new DebugPanel(this);
    debug_->setFixedWidth(kDebugWidth - kNormalWidth);

    // Two columns of about equal height, so the window fits a laptop screen: the settings down
    // the left, the PFIR and the channel's response down the right; the debug column beside.
    auto* left = new QVBoxLayout;
    for (QWidget* panel :
         std::initializer_list<QWidget*>{clockMode_, channels_, nco_, cic_, output_})
        left->addWidget(panel);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(pfir_);
    right->addWidget(plotBox);
    right->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right);
    body->addWidget(debug_, 0, Qt::AlignTop);
    body->addStretch(1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addLayout(top);
    outer->addLayout(body);
    outer->addStretch(1);
    status_ = MakeReadout(this, tr("Состояние"));
    outer->addWidget(status_);
    resize(kDebugWidth, sizeHint().height());
    ConnectPanels();
}

// Each control's edit.
void TGForm::ConnectPanels() {
    const auto run = [this](EditKey key, int value) {
        Edit e;
        e.key = key;
        e.value = value;
        RunEdit(e);
    };
    const auto idle = [this] { return !ws_.settings.Refreshing; };
    for (MainPanel* panel : std::initializer_list<MainPanel*>{clockMode_, channels_, nco_, cic_,
                                                              pfir_, output_, debug_})
        connect(panel, &MainPanel::FieldEntered, this, &TGForm::FieldEntered);

    connect(clockMode_, &ClockModePanel::ModeChosen, this, [run](int m) {
        if (m >= 0) run(EditKey::Mode, m);
    });
    connect(channels_, &ChannelsPanel::EnablesClicked, this, [this, run, idle] {
        if (!idle()) return;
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
    connect(channels_, &ChannelsPanel::TdmClicked, this, [this, run, idle] {
        if (idle()) run(EditKey::Tdm, channels_->Tdm());
    });

    connect(cic_, &CicPanel::ResponseAsked, this, [this] { windows_.OpenCicWindow(); });
    connect(cic_, &CicPanel::StepClicked, this, [this](int step) {
        Edit e{EditKey::CicStep};
        e.step = step;
        if (cic_->StepBase(e.value, dialogs_)) RunEdit(e);
    });

    connect(pfir_, &PfirPanel::ResponseAsked, this, [this] { windows_.OpenPfirWindow(); });
    connect(pfir_, &PfirPanel::DecimationChosen, this, [run](int index) {
        if (index >= 0) run(EditKey::FirDec, index + 1);
    });
    connect(pfir_, &PfirPanel::FileAsked, this, &TGForm::ChooseFile);

    connect(debug_, &DebugPanel::KindChosen, this, [run](int index) {
        if (index >= 0) run(EditKey::IndexFilter, index);
    });
    connect(debug_, &DebugPanel::ObkatkaClicked, this,
            [run](bool on) { run(EditKey::Obkatka, on ? 1 : 0); });
    connect(debug_, &DebugPanel::ChirpToggled, this,
            [run](bool on) { run(EditKey::Chirp, on ? 1 : 0); });
    connect(debug_, &DebugPanel::ActionClicked, this,
            [this](DebugAction a) { RunChain([this, a] { RunDebugAction(a); }); });
    connect(debug_, &DebugPanel::WindowAsked, this,
            [this](int index) { windows_.OpenModelWindow(index); });

    // A double click on a gain, rate or file panel opens the PFIR window.
    for (MainPanel* panel : std::initializer_list<MainPanel*>{cic_, pfir_, output_})
        connect(panel, &MainPanel::PfirWindowAsked, this, [this] { windows_.OpenPfirWindow(); });

    // The fields a commit reads: every field bound to a setting, in the order of the keys.
    for (CommitEdit* field : findChildren<CommitEdit*>())
        if (field->Key() < EditKey::ChirpSum) commitFields_.push_back(field);
    std::sort(commitFields_.begin(), commitFields_.end(),
              [](const CommitEdit* a, const CommitEdit* b) { return a->Key() < b->Key(); });
}

void TGForm::BuildUndo(QLayout* row) {
    undo_ = new QUndoStack(this);
    undo_->setUndoLimit(200);
    auto* undo = new QAction(tr("Отменить"), this);
    undo->setShortcut(QKeySequence::Undo);
    auto* redo = new QAction(tr("Повторить"), this);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* a : {undo, redo}) {
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(false);
        addAction(a);
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        SetName(b, a->text());
        row->addWidget(b);
    }
    connect(undo, &QAction::triggered, this, [this] {
        if (!inChain_) undo_->undo();
    });
    connect(redo, &QAction::triggered, this, [this] {
        if (!inChain_) undo_->redo();
    });
    connect(undo_, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(undo_, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(undo_, &QUndoStack::undoTextChanged, undo, [undo](const QString& what) {
        undo->setToolTip(what.isEmpty() ? tr("Отменить") : tr("Отменить: %1").arg(what));
    });
    connect(undo_, &QUndoStack::redoTextChanged, redo, [redo](const QString& what) {
        redo->setToolTip(what.isEmpty() ? tr("Повторить") : tr("Повторить: %1").arg(what));
    });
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
    windows_.HideAll();
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------- the central operations

void TGForm::RunChain(const std::function<void()>& chain) {
    // An error box raised inside a chain moves the focus; the chain it interrupted is not
    // started again meanwhile.
    if (inChain_) return;
    inChain_ = true;
    chain();
    inChain_ = false;
}

void TGForm::FieldEntered(EditKey key) {
    Edit e{key};
    if (key == EditKey::ManualShift) {
        // The manual shift is no setting: its text is taken as it stands, an integer or none.
        if (ws_.settings.Refreshing) return;
        manualShiftText_ = pfir_->ManualShiftText();
        if (const auto shift = ParseIntOrHex(manualShiftText_)) e.value = *shift;
    } else if (key == EditKey::ScaleFir && ws_.settings.Refreshing) {
        return;
    } else if (key == EditKey::Cic) {
        // The CIC chain reads its own field first, to round it to the mode's step.
        for (CommitEdit* field : commitFields_)
            if (field->Key() == key && !ReadEditedValue(field, e.value, dialogs_)) return;
    }
    RunEdit(e);
}

bool TGForm::PendingEdits(std::vector<Edit>& out) {
    for (CommitEdit* field : commitFields_) {
        Edit e{field->Key()};
        if (!ReadEditedValue(field, e.value, dialogs_)) return false;
        if (e.value) out.push_back(e);
    }
    return true;
}

void TGForm::RunEdit(const Edit& edit) {
    RunChain([this, &edit] { EditChain(edit); });
}

void TGForm::EditChain(const Edit& edit) {
    {
        std::vector<Edit> pending;
        const Snapshot before = TakeSnapshot(ws_);
        if (EditCommits(edit.key) && !PendingEdits(pending)) {
            // The fields before the one that is no number stay committed; the chain stops.
            WriteEdits(ws_, pending);
            RecordStep(before, EditName(edit.key));
            return;
        }
        const bool busy = edit.key == EditKey::ApplyToAll || edit.key == EditKey::File;
        if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
        const EditOutcome outcome = ApplyEdit(ws_, edit, pending);
        if (busy) QApplication::restoreOverrideCursor();
        if (outcome.refusal != EditRefusal::None) {
            if (outcome.refusal != EditRefusal::OutOfRange)
                dialogs_.Error(this, EditRefusalText(outcome.refusal, edit));
            RefreshMainWindow();
            return;
        }
        ShowOutcome(outcome);
        RecordStep(before, EditName(edit.key));
    }
}

void TGForm::ShowOutcome(const EditOutcome& outcome) {
    if (!outcome.coefficientErrors.empty())
        windows_.ShowCoefficientErrors(outcome.coefficientErrors);
    if (outcome.plotReload) {
        plot_->RefreshMainPlot();
        plot_->StartDeferredDraw();
    }
    RefreshMainWindow();
    // A reload has drawn the main plot already; the response windows follow.
    if (outcome.responses && outcome.plotReload)
        windows_.FollowUpResponses();
    else if (outcome.responses)
        FollowUpResponse();
    ShowShiftError(outcome.shiftRefused);
}

namespace {

// One step of the undo history: the settings and filters before and after a change.
class SettingsStep final : public QUndoCommand {
  public:
    SettingsStep(std::function<void(const Snapshot&)> restore, Snapshot before, Snapshot after,
                 const QString& what)
        : QUndoCommand(what), restore_(std::move(restore)), before_(std::move(before)),
          after_(std::move(after)) {}
    void undo() override { restore_(before_); }
    void redo() override {
        // Pushed once the change is made: the first redo has nothing to do.
        if (!pushed_) {
            pushed_ = true;
            return;
        }
        restore_(after_);
    }

  private:
    std::function<void(const Snapshot&)> restore_;
    Snapshot before_;
    Snapshot after_;
    bool pushed_ = false;
};

} // namespace

void TGForm::RecordStep(const Snapshot& before, const QString& what) {
    if (!SettingsDiffer(before.settings, ws_.settings)) return;
    undo_->push(new SettingsStep([this](const Snapshot& s) { Restore(s); }, before,
                                 TakeSnapshot(ws_), what));
}

void TGForm::Restore(const Snapshot& snapshot) {
    EditOutcome outcome;
    outcome.shiftRefused = !RestoreSnapshot(ws_, snapshot);
    outcome.responses = true;
    outcome.plotReload = true;
    ShowOutcome(outcome);
}

void TGForm::RefreshMainWindow() {
    DdcSettings& s = ws_.settings;
    s.Refreshing = true;
    ApplyDebugVisibility();
    pfir_->EnableManualShift(debug_->ChirpChecked());
    configPanel_->setText(Text(s.SettingsFileName));
    // The computing first: CIC gain, total decimation, output rate, overall gain, registers.
    const RefreshFigures figures = RefreshChannelFigures(ws_, ws_.Channel());
    const ChannelView view{s, ws_.Channel(), ws_.Filter(), figures};
    // Then the showing, group by group, and the open windows after the computation.
    clockMode_->Show(view);
    channels_->Show(view);
    nco_->Show(view);
    cic_->Show(view);
    pfir_->Show(view);
    output_->Show(view);
    debug_->Show(view);
    windows_.RefreshOpenWindows();
    s.Refreshing = false;
    ShowShiftError(figures.shiftRefused);
}

void TGForm::FollowUpResponse() {
    windows_.FollowUpResponses();
    plot_->RefreshMainPlot();
}

void TGForm::ApplyDebugVisibility() {
    const bool debug = ws_.settings.DebugMode;
    for (MainPanel* panel : std::initializer_list<MainPanel*>{channels_, pfir_})
        panel->ShowDebug(debug);
    if (debug_->isVisibleTo(this) != debug) debug_->setVisible(debug);
    const int width = debug ? kDebugWidth : kNormalWidth;
    if (this->width() != width) setFixedWidth(width);
}

// ---------------------------------------------------------------- chains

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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const StartUpResult r = RunStartUp(ws_);
    ApplyModule();
    QApplication::restoreOverrideCursor();
    // The error windows of the coefficient files come once the main window stands on the
    // screen, one after the other in channel order.
    QTimer::singleShot(
        0, this, [this, errors = r.coefficientErrors] { windows_.ShowCoefficientErrors(errors); });
    plot_->RefreshMainPlot();
    RefreshMainWindow();
    plot_->StartDeferredDraw();
    // The manual shift field starts from shiftFir and is never written back to it.
    pfir_->ShowManualShift(ws_.settings.shiftFir);
    manualShiftText_ = QString::number(ws_.settings.shiftFir);
    ShowShiftError(r.shiftRefused);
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
    windows_.ShowCoefficientErrors(r.coefficientErrors);
    ShowShiftError(r.shiftRefused);
    plot_->RefreshMainPlot();
    RefreshMainWindow();
    plot_->StartDeferredDraw();
    windows_.RefreshOpenWindows();
    RecordStep(before, tr("считывание %1").arg(Text(ws_.settings.SettingsFileName)));
}

void TGForm::WriteSettings() {
    // The mode list always shows ModeOfInput, whose store takes the working CIC decimations.
    const MessageLines refusal = PrepareSave(ws_);
    if (!refusal.empty()) {
        windows_.ShowSaveRefusal(refusal);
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
    if (!r.save.refusal.empty()) {
        windows_.ShowSaveRefusal(r.save.refusal);
    } else if (!r.tapsName.empty() && !r.tapsWritten) {
        const std::filesystem::path taps = ws_.FiltersDir() / r.tapsName;
        dialogs_.Error(this, NotWritten(tr("Файл"), taps, WriteFailureReason(taps)));
    } else if (!r.error.empty()) {
        windows_.ShowCoefficientErrors(std::vector<MessageLines>{MessageLines{r.error}});
    }
    ShowShiftError(r.shiftRefused);
    plot_->RefreshMainPlot();
    plot_->StartDeferredDraw();
    RefreshMainWindow();
    FollowUpResponse();
    RecordStep(before, tr("план канала"));
}

// ---------------------------------------------------------------- debug column

void TGForm::RunDebugAction(DebugAction action) {
    switch (action) {
    case DebugAction::WriteFilter:
        WriteFilter();
        break;
    case DebugAction::DfdpToFilter:
        DfdpToFilter();
        break;
    case DebugAction::WriteTable:
        WriteTable();
        break;
    case DebugAction::ReadTable:
        ReadTable();
        break;
    case DebugAction::WritePrg:
        WritePrg();
        break;
    case DebugAction::WriteCmdFile:
        RunWithTool([this] { WriteCmdFileAndRunTool(ws_); });
        break;
    case DebugAction::Gc101ToPrg:
        Gc101ToPrg();
        break;
    case DebugAction::ReadBeRam:
        ReadBeRam(ws_.workDir, ws_.gc101, ws_.beRam);
        break;
    case DebugAction::Compare:
        debug_->ShowComparisonCount(CompareWithToolTable(ws_).report.count);
        break;
    case DebugAction::CompareFile:
        CompareWithFile();
        break;
    }
}

void TGForm::CompareWithFile() {
    const QString path = dialogs_.OpenFile(this, tr("Сравнить…"), Text(ws_.ConfigsDir().string()),
                                           tr("Конфигурации (*.prg *.tbl *.lab *.gc101)"));
    if (!path.isEmpty()) windows_.OpenDiffWindow(path);
}

void TGForm::WriteTable() {
    const std::filesystem::path table = ws_.workDir / "exper.tbl";
    if (!WriteRegisterTableOf(ws_, table))
        dialogs_.Error(this, NotWritten(tr("Файл"), table, WriteFailureReason(table)));
}

void TGForm::ReadTable() {
    const QString path =
        dialogs_.OpenFile(this, QStringLiteral("Read *tbl"), Text(ws_.FiltersDir().string()),
                          QStringLiteral("GraychipTbl (*.tbl)"));
    if (path.isEmpty()) return;
    const Snapshot before = TakeSnapshot(ws_);
    if (!ReadRegisterTableIntoSettings(ws_, path.toStdString())) {
        dialogs_.Error(this, tr("Файл %1 не может быть прочитан").arg(path));
        return;
    }
    RefreshMainWindow();
    windows_.RefreshOpenWindows();
    RecordStep(before, QStringLiteral("Read *tbl"));
}

void TGForm::RunWithTool(const std::function<void()>& work) {
    // The tool runs to its end while the window waits; it says so rather than look hung.
    status_->setText(
        tr("Выполняется cmd5016.exe workcmd в %1 …").arg(Text(ToolFolder(ws_.workDir).string())));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    status_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    work();
    QApplication::restoreOverrideCursor();
    status_->clear();
}

void TGForm::WritePrg() {
    WritePrgResult r;
    RunWithTool([this, &r] { r = WritePrgWithTool(ws_); });
    debug_->ShowPrgCounts(r.pages.orderDifferences, r.pages.sequencingDifferences);
}

void TGForm::Gc101ToPrg() {
    const QString path =
        dialogs_.OpenFile(this, QStringLiteral("gc101->prg"), Text((ws_.workDir / "Appl").string()),
                          QStringLiteral("cmd5016 (*.gc101)"));
    if (path.isEmpty()) return;
    const std::filesystem::path picked = path.toStdString();
    const std::filesystem::path prg = Gc101ProgramPath(ws_, picked);
    const Gc101ConversionResult r = ConvertGc101ToProgramFile(ws_, picked, prg);
    if (r.linesRead < 0)
        dialogs_.Error(this,
                       tr("Файл %1 не может быть прочитан; файл программы не записан").arg(path));
    else if (!r.written)
        dialogs_.Error(this, NotWritten(tr("Файл программы"), prg, WriteFailureReason(prg)));
}

void TGForm::WriteFilter() {
    const QString path = dialogs_.SaveFile(
        this, QStringLiteral("WriteFilter"), Text(ws_.FiltersDir().string()),
        QStringLiteral("GC5016Taps (*.taps)"), QString::fromLatin1(kGeneratorDefaultExtension));
    if (path.isEmpty()) return;
    int32_t n = 0;
    if (!debug_->ReadN(n, dialogs_)) return;
    FilterGeneratorInputs inputs = GeneratorInputsFrom(ws_.settings);
    inputs.n = n;
    const FilterGenerationResult r = GenerateFilterFiles(path.toStdString(), inputs);
    if (!r.refusal.empty()) {
        dialogs_.Error(this, CoreText(r.refusal));
        return;
    }
    if (!r.written && !r.files.empty())
        dialogs_.Error(
            this, NotWritten(tr("Файл"), r.files.front(), WriteFailureReason(r.files.front())));
    if (r.chirp) {
        // The sums come as II, QQ, I, Q; the fields stand as I, Q, II, QQ.
        const auto sums = r.chirp->SumTexts();
        debug_->ShowSums({Text(sums[2]), Text(sums[3]), Text(sums[0]), Text(sums[1])});
    }
    EditChain(Edit{EditKey::ChirpSum});
}

void TGForm::DfdpToFilter() {
    const QString path = dialogs_.OpenFile(this, QStringLiteral("DFDP->Filter"),
                                           Text((ws_.workDir / "FDFDP").string()),
                                           QStringLiteral("DFDPFilters (*.flt)"));
    if (path.isEmpty()) return;
    ConvertDfdpFile(path.toStdString(), ws_.workDir);
}

} // namespace gc::ui
