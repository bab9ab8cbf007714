/*
 * Carries out the debug actions: each one asks for a file when needed, calls a workspace or filter
 * routine, and reports the outcome in an error dialog, the status line or the debug panel. Run is
 * the single entry point and dispatches on DebugAction. Actions that start the external tool go
 * through RunWithTool, which shows a busy state while the call blocks. Changes to the settings are
 * announced with SettingsChanged and recorded with EditRunner. A chosen comparison file is only
 * handed on through ComparisonAsked.
 */
#include "ui/DebugActions.h"

#include "base/TextFile.h"
#include "filters/CoefficientFiles.h"
#include "filters/FilterGenerator.h"
#include "ui/CoreText.h"
#include "ui/DebugPanel.h"
#include "ui/Dialogs.h"
#include "ui/EditRunner.h"
#include "ui/NotWritten.h"
#include "ui/StatusLine.h"
#include "workspace/ControlActions.h"
#include "workspace/ToolRun.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QLineEdit>

namespace gc::ui {

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// The window is the QObject parent, so Qt deletes this object with the window. The references it
// stores must outlive it.
DebugActions::DebugActions(Workspace& ws, Dialogs& dialogs, EditRunner& edits, DebugPanel* column,
                           StatusLine& status, QWidget* window)
    : QObject(window), ws_(ws), dialogs_(dialogs), edits_(edits), column_(column), status_(status),
      window_(window) {}

void DebugActions::Run(DebugAction action) {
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
        // Runs under RunWithTool like WritePrg, so the status line and cursor show the wait.
        RunWithTool([this] { WriteCmdFileAndRunTool(ws_); });
        break;
    case DebugAction::Gc101ToPrg:
        Gc101ToPrg();
        break;
    case DebugAction::ReadBeRam:
        // Uses the workspace's own paths; it asks for no file and shows no result here.
        ReadBeRam(ws_.workDir, ws_.gc101, ws_.beRam);
        break;
    case DebugAction::Compare:
        Compare();
        break;
    case DebugAction::CompareFile:
        CompareWithFile();
        break;
    }
}

void DebugActions::Compare() {
    // Asked for by hand, a comparison needs the tool's table: without one it compares nothing.
    const ToolComparisonResult r = CompareWithToolTable(ws_, false);
    if (!r.tableRead) {
        // A count of -1 is what the panel is given when no comparison could be made, so it does
        // not show a stale count.
        column_->ShowComparisonCount(-1);
        status_.Report(tr("Comp: нет таблицы %1 (её пишет cmd5016: \"WriteCmdFile\" или "
                          "\"Write *.prg\"); сравнение не выполнено")
                           .arg(Text((ws_.FiltersDir() / kToolTableName).string())));
        return;
    }
    column_->ShowComparisonCount(r.report.count);
    status_.Report(tr("Comp: различий %1, отчёт в %2")
                       .arg(r.report.count)
                       .arg(Text(r.reportPath.string())));
}

void DebugActions::CompareWithFile() {
    const QString path =
        dialogs_.OpenFile(window_, tr("Сравнить…"), Text(ws_.ConfigsDir().string()),
                          tr("Конфигурации (*.prg *.tbl *.lab *.gc101)"));
    // An empty path means the dialog was cancelled. The comparison itself is done by whoever
    // handles the signal.
    if (!path.isEmpty()) Q_EMIT ComparisonAsked(path);
}

void DebugActions::WriteTable() {
    const std::filesystem::path table = ws_.workDir / "exper.tbl";
    if (!WriteRegisterTableOf(ws_, table))
        dialogs_.Error(window_, NotWritten(tr("Файл"), table, WriteFailureReason(table)));
}

void DebugActions::ReadTable() {
    const QString path =
        dialogs_.OpenFile(window_, QStringLiteral("Read *tbl"), Text(ws_.FiltersDir().string()),
                          QStringLiteral("GraychipTbl (*.tbl)"));
    if (path.isEmpty()) return;
    // Taken before the read so that the recorded edit covers everything the read changes. On
    // failure nothing is emitted or recorded.
    const Snapshot before = TakeSnapshot(ws_);
    if (!ReadRegisterTableIntoSettings(ws_, path.toStdString())) {
        dialogs_.Error(window_, tr("Файл %1 не может быть прочитан").arg(path));
        return;
    }
    Q_EMIT SettingsChanged();
    edits_.Record(before, QStringLiteral("Read *tbl"));
}

void DebugActions::RunWithTool(const std::function<void()>& work) {
    // The tool runs to its end while the window waits; it says so rather than look hung.
    status_.Busy(
        tr("Выполняется cmd5016.exe workcmd в %1 …").arg(Text(ToolFolder(ws_.workDir).string())));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the busy text and cursor paint before work blocks the thread. Excluding user input
    // keeps clicks made meanwhile from starting another action.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    work();
    QApplication::restoreOverrideCursor();
    status_.Done();
}

void DebugActions::WritePrg() {
    WritePrgResult r;
    RunWithTool([this, &r] { r = WritePrgWithTool(ws_); });
    // The counts are shown whatever the tool reported.
    column_->ShowPrgCounts(r.pages.orderDifferences, r.pages.sequencingDifferences);
}

void DebugActions::Gc101ToPrg() {
    const QString path = dialogs_.OpenFile(window_, QStringLiteral("gc101->prg"),
                                           Text((ws_.workDir / "Appl").string()),
                                           QStringLiteral("cmd5016 (*.gc101)"));
    if (path.isEmpty()) return;
    const std::filesystem::path picked = path.toStdString();
    const std::filesystem::path prg = Gc101ProgramPath(ws_, picked);
    const Gc101ConversionResult r = ConvertGc101ToProgramFile(ws_, picked, prg);
    // A negative line count marks a file that could not be read. Only a readable file reaches the
    // check on the write.
    if (r.linesRead < 0)
        dialogs_.Error(window_,
                       tr("Файл %1 не может быть прочитан; файл программы не записан").arg(path));
    else if (!r.written)
        dialogs_.Error(window_, NotWritten(tr("Файл программы"), prg, WriteFailureReason(prg)));
}

void DebugActions::WriteFilter() {
    const QString path = dialogs_.SaveFile(
        window_, QStringLiteral("WriteFilter"), Text(ws_.FiltersDir().string()),
        QStringLiteral("GC5016Taps (*.taps)"), QString::fromLatin1(kGeneratorDefaultExtension));
    if (path.isEmpty()) return;
    int32_t n = 0;
    if (!column_->ReadN(n, dialogs_)) return;
    FilterGeneratorInputs inputs = GeneratorInputsFrom(ws_.settings);
    // The length typed in the panel replaces the one taken from the settings.
    inputs.n = n;
    const FilterGenerationResult r = GenerateFilterFiles(path.toStdString(), inputs);
    if (r.refusal) {
        dialogs_.Error(window_, CoreText(r.refusal));
        return;
    }
    // Only the first file is named. The sums and the chained edit still follow.
    if (!r.written && !r.files.empty())
        dialogs_.Error(
            window_, NotWritten(tr("Файл"), r.files.front(), WriteFailureReason(r.files.front())));
    if (r.chirp) {
        // The sums come as II, QQ, I, Q; the fields stand as I, Q, II, QQ.
        const auto sums = r.chirp->SumTexts();
        column_->ShowSums({Text(sums[2]), Text(sums[3]), Text(sums[0]), Text(sums[1])});
    }
    // Reached whenever the generator did not refuse, even if writing failed or no chirp sums came
    // back.
    edits_.Chain(Edit{EditKey::ChirpSum});
}

void DebugActions::DfdpToFilter() {
    const QString path = dialogs_.OpenFile(window_, QStringLiteral("DFDP->Filter"),
                                           Text((ws_.workDir / "FDFDP").string()),
                                           QStringLiteral("DFDPFilters (*.flt)"));
    if (path.isEmpty()) return;
    // The result is not checked and nothing is reported to the user.
    ConvertDfdpFile(path.toStdString(), ws_.workDir);
}

} // namespace gc::ui
