// The main window (TGForm): the engineer edits the settings one channel at a time and sees the
// output rate, the stage gains, the registers and the channel's response follow at once.
//
// The window is assembled from panels, one per group of controls. A control reports its edit as
// a value (an Edit), which the edit runner applies with the controls' rules; then the window
// shows the result (RefreshMainWindow) and the open response windows and the main plot follow
// (FollowUpResponse). A refresh only shows: nothing but the user's own edit writes the model,
// and a field the user did not change contributes nothing, so the model keeps its
// full-precision values. The coordinator listens to the window's signals: its refresh after each
// recomputation and its requests for the other windows.
#pragma once

#include "filters/ChannelPlanner.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Edits.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

class QBoxLayout;
class QLayout;
class QLineEdit;
class QUndoStack;

namespace gc {
struct Workspace;
}

namespace gc::ui {

class ChannelsPanel;
class CicPanel;
class ClockModePanel;
class DebugActions;
class DebugPanel;
class Dialogs;
class EditRunner;
class StatusLine;
class MainPlotPanel;
class NcoPanel;
class OutputPanel;
class PfirPanel;

class TGForm : public QWidget {
    Q_OBJECT
  public:
    TGForm(Workspace& ws, Dialogs& dialogs);

    // Start-up when the window is first shown: settings, module type, coefficient files,
    // computation, the first drawing.
    void FormShow();
    // Shutdown save; run when the window closes.
    void FormClose();

    // The chain of one edit of the user's (EditRunner). The sync window's choices come here too.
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
    QUndoStack* undoStack() const;

  Q_SIGNALS:
    // A refresh has shown the model after a recomputation: the open windows show it too.
    void Refreshed();
    // The response windows follow the selected channel.
    void ResponsesFollow();
    // Requests for the other windows: help, the response windows, a debug column window (its
    // row in kDebugWindows), the comparison with a file.
    void InfoAsked();
    void CicWindowAsked();
    void PfirWindowAsked();
    void DebugWindowAsked(int index);
    void ComparisonAsked(const QString& path);
    // The error windows of the coefficient files that failed, one after the other.
    void CoefficientErrorsFound(const std::vector<gc::Message>& errors);
    // Why "Записать" refused.
    void SaveRefused(const gc::Message& refusal);
    // The window is closing: the others go with it.
    void Closing();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLayout* BuildTopRow();
    QLayout* BuildBody();
    // Each control's edit, group by group.
    void ConnectPanels();
    void ConnectChannels(const std::function<void(EditKey, int)>& run);
    void ConnectFilters(const std::function<void(EditKey, int)>& run);
    void ConnectDebugColumn();
    void BuildDebugColumn();
    // Runs the edit of `key` to `value`, as a list, a check box or an option does.
    void RunValue(EditKey key, int value);
    void FieldEntered(EditKey key);
    // Shows what an applied edit or a restored snapshot left.
    void ShowOutcome(const EditOutcome& outcome);
    // The conversion error of the manual shift field, when the shift was refused.
    void ShowShiftError(bool refused);
    void ApplyDebugVisibility();
    void ApplyModule();
    // The main plot draws anew now and once more when the window has settled.
    void ReloadPlot();

    Workspace& ws_;
    Dialogs& dialogs_;
    bool started_ = false;
    // Set while a refresh shows the model: the check boxes it sets raise the same click events
    // as the user's, and those are not the user's edits.
    bool refreshing_ = false;
    QString manualShiftText_; // the manual shift field's text as last entered
    EditRunner* edits_ = nullptr;
    DebugActions* debugActions_ = nullptr; // with the debug column

    QLineEdit* configReadout_ = nullptr;
    ClockModePanel* clockMode_ = nullptr;
    ChannelsPanel* channels_ = nullptr;
    NcoPanel* nco_ = nullptr;
    CicPanel* cic_ = nullptr;
    PfirPanel* pfir_ = nullptr;
    OutputPanel* output_ = nullptr;
    MainPlotPanel* plot_ = nullptr;
    DebugPanel* debug_ = nullptr;  // made when debug mode first shows it
    StatusLine* status_ = nullptr; // what the last action did, or what the window waits for
    QBoxLayout* body_ = nullptr;   // the columns' row
};

} // namespace gc::ui
