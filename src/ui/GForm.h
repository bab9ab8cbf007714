// The main window (TGForm): the engineer edits the settings one channel at a time and sees the
// output rate, the stage gains, the registers and the channel's response follow at once.
//
// The window is assembled from panels, one per group of controls. A control reports its edit as
// a value (an Edit); a chain that commits also takes the edits of the fields whose text the user
// changed. The core applies them with the controls' rules (ApplyEdit), then the window shows the
// result (RefreshMainWindow) and the open response windows and the main plot follow
// (FollowUpResponse). A failed conversion of a field stops its chain there. A refresh only
// shows: nothing but the user's own edit writes the model, and a field the user did not change
// contributes nothing, so the model keeps its full-precision values. Every change of the
// settings is one step of the window's undo history (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y redo).
#pragma once

#include "filters/ChannelPlanner.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Edits.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

class QLineEdit;
class QToolButton;
class QUndoStack;

namespace gc {
struct Workspace;
}

namespace gc::ui {

class ChannelsPanel;
class CommitEdit;
class CicPanel;
class ClockModePanel;
class Configurator;
class DebugPanel;
class Dialogs;
class MainPlotPanel;
class NcoPanel;
class OutputPanel;
class PfirPanel;
enum class DebugAction;

class TGForm : public QWidget {
    Q_OBJECT
  public:
    TGForm(Workspace& ws, Dialogs& dialogs, Configurator& windows);

    // Start-up when the window is first shown: settings, module type, coefficient files,
    // computation, the first drawing.
    void FormShow();
    // Shutdown save; run when the window closes.
    void FormClose();

    // The chain of one edit of the user's: the edited fields first when it commits, the core's
    // rules, the showing, and a step of the undo history when the settings changed. The sync
    // window's choices come here too.
    void RunEdit(const Edit& edit);
    void RefreshMainWindow();
    void FollowUpResponse();

    // The window's actions, as the buttons run them.
    void ReadSettings();  // "Считать"
    void WriteSettings(); // "Записать"
    void ChooseFile();    // "Файл"
    // What "Файл" does once the dialog gave `path`: the file becomes the selected channel's and
    // is loaded, and the window, the main plot and the open response windows follow. The PFIR
    // designer's "Сохранить" ends here too.
    void LoadChosenFile(const std::filesystem::path& path);
    // The PFIR designer's "Применить": `plan` set for `channel` as the mode list, the decimation
    // fields and "Файл" would set it (the designed file written into FILTERS/ and loaded), and
    // the window, the main plot and the open response windows follow.
    void ApplyChannelPlan(int channel, const ChannelPlan& plan);

    MainPlotPanel* plot() const { return plot_; }
    QUndoStack* undoStack() const { return undo_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ConnectPanels();
    void BuildUndo(QLayout* row);
    // Chains.
    void RunChain(const std::function<void()>& chain);
    void FieldEntered(EditKey key);
    void EditChain(const Edit& edit);
    // The edits of the fields whose text the user changed, in commit order; false after the
    // error box at the first text that is no number.
    bool PendingEdits(std::vector<Edit>& out);
    // Shows what an applied edit or a restored snapshot left.
    void ShowOutcome(const EditOutcome& outcome);
    // A step of the undo history from `before` to now, when the settings changed.
    void RecordStep(const Snapshot& before, const QString& what);
    void Restore(const Snapshot& snapshot);
    // The conversion error of the manual shift field, when the shift was refused.
    void ShowShiftError(bool refused);
    void ApplyDebugVisibility();
    void ApplyModule();
    // The debug column.
    void RunDebugAction(DebugAction action);
    void RunWithTool(const std::function<void()>& work);
    void CompareWithFile();
    void WriteTable();
    void ReadTable();
    void WritePrg();
    void Gc101ToPrg();
    void WriteFilter();
    void DfdpToFilter();

    Workspace& ws_;
    Dialogs& dialogs_;
    Configurator& windows_;
    bool started_ = false;
    QString manualShiftText_; // the manual shift field's text as last entered
    bool inChain_ = false;
    QUndoStack* undo_ = nullptr;
    std::vector<CommitEdit*> commitFields_; // the fields a commit reads, in its order

    QLineEdit* configPanel_ = nullptr;
    ClockModePanel* clockMode_ = nullptr;
    ChannelsPanel* channels_ = nullptr;
    NcoPanel* nco_ = nullptr;
    CicPanel* cic_ = nullptr;
    PfirPanel* pfir_ = nullptr;
    OutputPanel* output_ = nullptr;
    MainPlotPanel* plot_ = nullptr;
    DebugPanel* debug_ = nullptr;
    QLineEdit* status_ = nullptr; // what the window is waiting for
};

} // namespace gc::ui
