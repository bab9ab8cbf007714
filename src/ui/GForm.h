// The main window (TGForm): the engineer edits the settings one channel at a time and sees the
// output rate, the stage gains, the registers and the channel's response follow at once.
//
// Every control runs a fixed chain of a few operations: CommitControls (controls into the
// settings), the PFIR setup when the decimations or the coefficient file changed,
// RefreshMainWindow (settings into the controls, with the register computation in its middle and
// the open register windows refreshed after it) and FollowUpResponse (the open response windows
// and the main plot). A failed conversion of a field stops its chain there.
#pragma once

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gc {
struct Workspace;
}

namespace gc::ui {

class Dialogs;
class MainPlotPanel;
class ModelWindow;
struct Windows;

class TGForm : public QWidget {
    Q_OBJECT
  public:
    TGForm(Workspace& ws, Dialogs& dialogs);
    void SetWindows(const Windows* windows) { windows_ = windows; }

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
    // The open register editors and sync window show the model again, in the refresh order.
    void RefreshOpenWindows();

    // The window's actions, as the buttons run them.
    void ReadSettings();  // "Считать"
    void WriteSettings(); // "Записать"
    void ChooseFile();    // "Файл"
    // What "Файл" does once the dialog gave `path`: the file becomes the selected channel's and
    // is loaded, and the window, the main plot and the open response windows follow. The PFIR
    // designer's "Сохранить" ends here too.
    void LoadChosenFile(const std::filesystem::path& path);
    // The debug column.
    void WriteTable();     // "Write *.tbl"
    void ReadTable();      // "Read *tbl"
    void WriteCmdFile();   // "WriteCmdFile"
    void WritePrg();       // "Write *.prg"
    void Compare();        // "Comp"
    void Gc101ToPrg();     // "gc101->prg"
    void ReadBeRamPages(); // "Read  BeRam"
    void WriteFilter();    // "WriteFilter"
    void DfdpToFilter();   // "DFDP->Filter"

    MainPlotPanel* plot() const { return plot_; }
    // The overall gain and CIC gain shown for a channel after the last refresh.
    float CicGain(int channel) const { return cicGain_[static_cast<size_t>(channel & 3)]; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildTopRow();
    QWidget* BuildSettingsColumn();
    QWidget* BuildDebugColumn();
    QLineEdit* AddEdit(const QString& name, std::function<void()> chain, bool debug = false);
    QPushButton* AddButton(const QString& caption, const QString& name, bool debug = false);
    QLabel* AddLabel(const QString& caption, bool debug = false);
    QComboBox* AddList(const QStringList& items, const QString& name, bool debug = false);
    void Debug(QWidget* w) { debugOnly_.push_back(w); }

    // Chains.
    void RunChain(const std::function<void()>& chain);
    void CicDecimationEntered();
    void CicStep(int step);
    void ModeChanged(int mode);
    void ChannelEnableClicked();
    void ChannelChosen(int channel);
    void AdcChosen(int adc);
    void ApplyToAll();
    void OpenWindow(ModelWindow* window);
    bool SetupPfirOfCurrent();
    void ShowCoefficientErrors(const std::vector<std::vector<std::string>>& errors);
    void ShowShiftError(const std::string& error);
    void ApplyDebugVisibility();
    void ApplyModuleTypeToControls(); // EnbWrite disabled, ADC inputs 2 and 3 by module type
    void RunWithTool(const std::function<void()>& work);
    void MarkEditsShown();
    int Channel() const;

    Workspace& ws_;
    Dialogs& dialogs_;
    const Windows* windows_ = nullptr;
    bool started_ = false;
    bool inChain_ = false;
    std::array<float, 4> cicGain_{};
    std::vector<QWidget*> debugOnly_;
    std::vector<std::pair<QLineEdit*, std::function<void()>>> edits_;

    // Top row.
    QPushButton* infoButton_ = nullptr;
    QPushButton* readButton_ = nullptr;
    QPushButton* writeButton_ = nullptr;
    QLineEdit* configPanel_ = nullptr;
    // Clock and mode.
    QLineEdit* clockEdit_ = nullptr;
    QLineEdit* clockPanel_ = nullptr;
    QComboBox* modeList_ = nullptr;
    // Channels.
    std::array<QCheckBox*, 4> enableBoxes_{};
    QCheckBox* enbWrite_ = nullptr;
    QComboBox* syncModeList_ = nullptr;
    QCheckBox* tdmBox_ = nullptr;
    QLineEdit* overallGainEdit_ = nullptr;
    std::array<QPushButton*, 4> channelButtons_{};
    QPushButton* applyAllButton_ = nullptr;
    std::array<QPushButton*, 4> adcButtons_{};
    QComboBox* portList_ = nullptr;
    // NCO.
    QLineEdit* ncoEdit_ = nullptr;
    QLineEdit* ncoPanel_ = nullptr;
    QLineEdit* phaseEdit_ = nullptr;
    QLineEdit* mixGainPanel_ = nullptr;
    // CIC.
    QPushButton* cicResponseButton_ = nullptr;
    QLineEdit* cicDecEdit_ = nullptr;
    std::array<QPushButton*, 8> stepButtons_{}; // +1 +2 +10 +100 -1 -2 -10 -100
    QLineEdit* cicGainPanel_ = nullptr;
    // PFIR.
    QPushButton* pfirResponseButton_ = nullptr;
    QComboBox* firDecList_ = nullptr;
    QLineEdit* manualShiftEdit_ = nullptr;
    QLineEdit* shiftEdit_ = nullptr;
    QLineEdit* pfirGainPanel_ = nullptr;
    QPushButton* fileButton_ = nullptr;
    QLineEdit* fileNamePanel_ = nullptr;
    // Output.
    QLineEdit* outputRatePanel_ = nullptr;
    QLineEdit* gainEdit_ = nullptr;
    QLineEdit* overallGainPanel_ = nullptr;
    MainPlotPanel* plot_ = nullptr;
    // Filter generator (debug).
    QComboBox* filterKindList_ = nullptr;
    QLineEdit* nEdit_ = nullptr;
    QCheckBox* obkatkaBox_ = nullptr;
    QLineEdit* deviationEdit_ = nullptr;
    std::array<QLineEdit*, 4> sumEdits_{}; // I, Q, II, QQ
    QCheckBox* chirpBox_ = nullptr;
    QLineEdit* sckDivEdit_ = nullptr;
    QLineEdit* scaleFirEdit_ = nullptr;
    QPushButton* writeFilterButton_ = nullptr;
    QPushButton* dfdpButton_ = nullptr;
    // Chip files (debug).
    QPushButton* writeTblButton_ = nullptr;
    QPushButton* readTblButton_ = nullptr;
    QPushButton* writePrgButton_ = nullptr;
    QLineEdit* orderPanel_ = nullptr;
    QLineEdit* sequencePanel_ = nullptr;
    QPushButton* writeCmdButton_ = nullptr;
    QPushButton* gc101Button_ = nullptr;
    QPushButton* readBeRamButton_ = nullptr;
    QPushButton* compButton_ = nullptr;
    QLineEdit* compPanel_ = nullptr;
    std::array<QPushButton*, 10> windowButtons_{};
    QLineEdit* status_ = nullptr; // what the window is waiting for

    friend class GFormProbe; // widget tests reach the controls through it
};

} // namespace gc::ui
