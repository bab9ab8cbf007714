#include "ui/GForm.h"

#include "base/TextFile.h"
#include "filters/CoefficientFiles.h"
#include "filters/FilterGenerator.h"
#include "ui/Accessibility.h"
#include "ui/ChannelsPanel.h"
#include "ui/CicPanel.h"
#include "ui/ClockModePanel.h"
#include "ui/CoreText.h"
#include "ui/DebugPanel.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"
#include "ui/MainPlotPanel.h"
#include "ui/NcoPanel.h"
#include "ui/OutputPanel.h"
#include "ui/PfirPanel.h"
#include "ui/Windows.h"
#include "workspace/ControlActions.h"
#include "workspace/PlanActions.h"
#include "workspace/ToolRun.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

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
    configPanel_ = MakePanel(this, tr("Конфигурация"));
    configPanel_->setMinimumWidth(200);
    for (QPushButton* b : {info, read, write})
        top->addWidget(b);
    top->addSpacing(20);
    top->addWidget(new QLabel(tr("Конфигурация:"), this));
    top->addWidget(configPanel_);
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
    status_ = MakePanel(this, tr("Состояние"));
    outer->addWidget(status_);
    resize(kDebugWidth, sizeHint().height());
    ConnectPanels();
}

// Each control's chain.
void TGForm::ConnectPanels() {
    const auto chain = [this](auto&& run) { return [this, run] { RunChain(run); }; };
    const auto idle = [this] { return !ws_.settings.Refreshing; };
    const auto commitRefresh = chain([this] { CommitAndRefresh(); });

    connect(clockMode_, &ClockModePanel::ClockEntered, this, chain([this] {
                if (!CommitControls()) return;
                RefreshMainWindow();
                FollowUpResponse();
            }));
    connect(clockMode_, &ClockModePanel::ModeChosen, this,
            [this](int m) { RunChain([this, m] { ModeChanged(m); }); });

    connect(channels_, &ChannelsPanel::EnablesClicked, this, chain([this, idle] {
                if (!idle()) return;
                SetChannelEnables(ws_.settings, channels_->Enables());
                RefreshMainWindow();
            }));
    connect(channels_, &ChannelsPanel::ChannelChosen, this,
            [this](int c) { RunChain([this, c] { ChannelChosen(c); }); });
    connect(channels_, &ChannelsPanel::AdcChosen, this, [this](int adc) {
        RunChain([this, adc] {
            ws_.settings.InpADC[static_cast<size_t>(ws_.Channel())] = adc;
            RefreshMainWindow();
        });
    });
    connect(channels_, &ChannelsPanel::ApplyToAllClicked, this, chain([this] { ApplyToAll(); }));
    connect(channels_, &ChannelsPanel::SyncModeChosen, this, [this](int index) {
        RunChain([this, index] {
            ws_.settings.sync_mode = index;
            RefreshMainWindow();
        });
    });
    connect(channels_, &ChannelsPanel::TdmClicked, this, chain([this, idle] {
                if (idle()) CommitAndRefresh();
            }));
    connect(channels_, &ChannelsPanel::OverallGainEntered, this, commitRefresh);

    connect(nco_, &NcoPanel::Edited, this, commitRefresh);

    connect(cic_, &CicPanel::ResponseAsked, this, [this] { windows_.OpenCicWindow(); });
    connect(cic_, &CicPanel::DecimationEntered, this, chain([this] {
                if (const auto typed = cic_->TypedDecimation(dialogs_))
                    CicDecimationChanged(NormaliseCicDecimation(ws_.settings, *typed));
            }));
    connect(cic_, &CicPanel::StepClicked, this, [this](int step) {
        RunChain([this, step] {
            if (const auto value = cic_->TypedDecimation(dialogs_))
                CicDecimationChanged(StepCicDecimation(ws_.settings, *value, step));
        });
    });

    connect(pfir_, &PfirPanel::ResponseAsked, this, [this] { windows_.OpenPfirWindow(); });
    connect(pfir_, &PfirPanel::DecimationChosen, this, chain([this] {
                if (!CommitControls() || !SetupPfirOfCurrent()) return;
                RefreshMainWindow();
                FollowUpResponse();
            }));
    connect(pfir_, &PfirPanel::ManualShiftEntered, this, chain([this, idle] {
                if (!idle()) return;
                manualShiftText_ = pfir_->ManualShiftText();
                ws_.shiftControls.manualShift = ParseIntOrHex(manualShiftText_);
                if (!CommitControls() || !SetupPfirOfCurrent()) return;
                RefreshMainWindow();
            }));
    connect(pfir_, &PfirPanel::FileAsked, this, chain([this] { ChooseFile(); }));

    connect(output_, &OutputPanel::GainEntered, this, commitRefresh);

    connect(debug_, &DebugPanel::Edited, this, commitRefresh);
    connect(debug_, &DebugPanel::ScaleEntered, this, chain([this, idle] {
                if (!idle() || !CommitControls() || !SetupPfirOfCurrent()) return;
                RefreshMainWindow();
            }));
    connect(debug_, &DebugPanel::ObkatkaClicked, this,
            [this](bool on) { ws_.settings.Obkatka = on ? 1 : 0; });
    connect(debug_, &DebugPanel::ChirpToggled, this, [this](bool on) {
        ws_.shiftControls.chirp = on;
        RunChain([this] { RefreshMainWindow(); });
    });
    connect(debug_, &DebugPanel::ActionClicked, this,
            [this](DebugAction a) { RunChain([this, a] { RunDebugAction(a); }); });
    connect(debug_, &DebugPanel::WindowAsked, this,
            [this](int index) { windows_.OpenModelWindow(index); });

    // A double click on a gain, rate or file panel opens the PFIR window.
    for (MainPanel* panel : std::initializer_list<MainPanel*>{cic_, pfir_, output_})
        connect(panel, &MainPanel::PfirWindowAsked, this, [this] { windows_.OpenPfirWindow(); });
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

bool TGForm::CommitControls() {
    // The fields in their documented order; the first that is no number stops the commit.
    DdcSettings& s = ws_.settings;
    const auto c = static_cast<size_t>(ws_.Channel());
    if (!clockMode_->ReadClock(s.SystemClock, dialogs_) ||
        !nco_->ReadFrequency(s.FreqNCO[c], dialogs_) ||
        !cic_->ReadDecimation(s.CicDec[c], dialogs_))
        return false;
    s.FirDec[c] = pfir_->Decimation();
    if (!nco_->ReadPhase(s.PhaseNCO[c], dialogs_)) return false;
    s.EnableTDM = channels_->Tdm();
    if (!output_->ReadGain(s.Gain[c], dialogs_) ||
        !channels_->ReadOverallGain(s.OverallGain[c], dialogs_))
        return false;
    s.sync_mode = channels_->SyncMode();
    if (!debug_->Read(s, dialogs_)) return false;
    CopySckDivIntoChannels(ws_);
    return true;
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

void TGForm::CommitAndRefresh() {
    if (CommitControls()) RefreshMainWindow();
}

void TGForm::CicDecimationChanged(int32_t decimation) {
    cic_->SetDecimation(decimation);
    if (!CommitControls()) return;
    RefreshMainWindow();
    if (!SetupPfirOfCurrent()) return;
    FollowUpResponse();
    RefreshMainWindow();
}

void TGForm::ModeChanged(int mode) {
    if (mode < 0) return;
    ChangeInputMode(ws_, mode);
    RefreshMainWindow();
    ShowShiftError(!SetupAllChannelPfirs(ws_));
    RefreshMainWindow();
    FollowUpResponse();
}

void TGForm::ChannelChosen(int channel) {
    ws_.settings.CurrentChannel = channel;
    RefreshMainWindow();
    FollowUpResponse();
}

void TGForm::ApplyToAll() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto errors = ApplyCurrentChannelToAll(ws_);
    QApplication::restoreOverrideCursor();
    windows_.ShowCoefficientErrors(errors);
}

bool TGForm::SetupPfirOfCurrent() {
    const bool ok = SetupChannelPfir(ws_, ws_.Channel());
    ShowShiftError(!ok);
    return ok;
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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const MessageLines error = ChooseCoefficientFile(ws_, path);
    QApplication::restoreOverrideCursor();
    if (!error.empty()) windows_.ShowCoefficientErrors({error});
    plot_->RefreshMainPlot();
    plot_->StartDeferredDraw();
    RefreshMainWindow();
    windows_.FollowUpResponses();
}

void TGForm::ApplyChannelPlan(int channel, const ChannelPlan& plan) {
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
    if (!ReadRegisterTableIntoSettings(ws_, path.toStdString())) {
        dialogs_.Error(this, tr("Файл %1 не может быть прочитан").arg(path));
        return;
    }
    RefreshMainWindow();
    windows_.RefreshOpenWindows();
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
    CommitAndRefresh();
}

void TGForm::DfdpToFilter() {
    const QString path = dialogs_.OpenFile(this, QStringLiteral("DFDP->Filter"),
                                           Text((ws_.workDir / "FDFDP").string()),
                                           QStringLiteral("DFDPFilters (*.flt)"));
    if (path.isEmpty()) return;
    ConvertDfdpFile(path.toStdString(), ws_.workDir);
}

} // namespace gc::ui
