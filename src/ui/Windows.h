// The 18 windows of a running configurator, created once at start in this order (the main window
// first) and destroyed together at the end.
#pragma once

#include <QString>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace gc {
struct Workspace;
}

namespace gc::ui {

class Dialogs;
class ModelWindow;
class TGForm;
class TSyncro;
class TCIC5Form;
class TPFIRForm;
class TErrFileCoeff;
class TAddrGen;
class TCicAndMix;
class TFirCont;
class TOutputForm;
class TAGC;
class TGlobalReg;
class TTransmit;
class TTimerAndPM;
class TPseudoReg;
class TErrDecim;
class TErrMinDecim;
class TInfo;
class TDiffWindow;

struct Windows {
    TGForm* gform = nullptr;
    TSyncro* syncro = nullptr;
    TCIC5Form* cic = nullptr;
    TPFIRForm* pfir = nullptr;
    TErrFileCoeff* errFileCoeff = nullptr;
    TAddrGen* addrGen = nullptr;
    TCicAndMix* cicAndMix = nullptr;
    TFirCont* firCont = nullptr;
    TOutputForm* outputForm = nullptr;
    TAGC* agc = nullptr;
    TGlobalReg* globalReg = nullptr;
    TTransmit* transmit = nullptr;
    TTimerAndPM* timerAndPm = nullptr;
    TPseudoReg* pseudoReg = nullptr;
    TErrDecim* errDecim = nullptr;
    TErrMinDecim* errMinDecim = nullptr;
    TInfo* info = nullptr;
    TDiffWindow* diff = nullptr;

    // The register editors and the sync window in the order every recomputation refreshes them.
    std::array<ModelWindow*, 10> RefreshOrder() const;
};

// The coordinator: owns the windows, opens them, and keeps the open ones following the model.
// The main window runs the edits and tells it when to follow; no window drives another.
class Configurator {
  public:
    Configurator(Workspace& ws, Dialogs& dialogs);
    ~Configurator();
    Configurator(const Configurator&) = delete;
    Configurator& operator=(const Configurator&) = delete;

    const Windows& windows() const { return windows_; }
    TGForm& gform() const { return *windows_.gform; }

    // After a recomputation: every open register editor and the sync window shows the model
    // again, in the refresh order.
    void RefreshOpenWindows();
    // The response windows follow the selected channel: a shown one draws now, a hidden one
    // draws when it is shown again.
    void FollowUpResponses();
    // The window of a debug column button (its index in the button order), the response
    // windows, the help window.
    void OpenModelWindow(int index);
    // The window of a debug column button, by its index in the button order (nullptr beyond).
    ModelWindow* ModelWindowOf(int index) const;
    void OpenCicWindow();
    void OpenPfirWindow();
    void ShowInfo();
    // The debug mode's comparison of the current configuration with the file: the window shows
    // it, or the error box says why the file (or the configuration) could not be compared and
    // the window keeps what it showed.
    void OpenDiffWindow(const QString& path);
    // The error windows of the coefficient files that failed, one after the other.
    void ShowCoefficientErrors(const std::vector<std::vector<std::string>>& errors);
    // Why "Записать" refused: the decimations differ, or stay under the mode's minimum.
    void ShowSaveRefusal(const std::vector<std::string>& lines);
    // The main window closed: the others go with it.
    void HideAll();

  private:
    Windows windows_;
    Dialogs& dialogs_;
};

} // namespace gc::ui
