// The main window (TGForm): the engineer edits the settings one channel at a time and sees the
// output rate, the stage gains, the registers and the channel's response follow at once.
//
// The window is assembled from panels, one per group of controls; it wires their signals to
// fixed chains of a few operations: CommitControls (controls into the settings), the PFIR setup
// when the decimations or the coefficient file changed, RefreshMainWindow (the computation,
// then the model into the panels and the open windows) and FollowUpResponse (the open response
// windows and the main plot). A failed conversion of a field stops its chain there. A refresh
// only shows: nothing but the user's own edit writes the model.
#pragma once

#include "filters/ChannelPlanner.h"
#include "workspace/ConfigurationActions.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

class QLineEdit;

namespace gc {
struct Workspace;
}

namespace gc::ui {

class ChannelsPanel;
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

    // The two central operations. CommitControls is false when a field could not be converted
    // (the error box has been shown and the rest of the commit was not done).
    bool CommitControls();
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

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void ConnectPanels();
    // Chains.
    void RunChain(const std::function<void()>& chain);
    void CommitAndRefresh();
    void CicDecimationChanged(int32_t decimation);
    void ModeChanged(int mode);
    void ChannelChosen(int channel);
    void ApplyToAll();
    bool SetupPfirOfCurrent();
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
