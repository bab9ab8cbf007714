// The 18 windows of a running configurator: the main window at start, every other one when it is
// first asked for (shown, or reached by a test); each is kept from then on and all are destroyed
// together at the end.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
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
class DiffWindow;

// A secondary window made on first use and kept: null until something asks for it, then the
// same window for good. Building all 17 windows at start cost more than the main window itself,
// and most sessions open two or three of them.
template <class T> class Lazy {
  public:
    Lazy() = default;
    // One window, one owner: a copy would make a second window.
    Lazy(const Lazy&) = delete;
    Lazy& operator=(const Lazy&) = delete;

    void SetMaker(std::function<T*()> make) { make_ = std::move(make); }

    // The window, made now if it was not yet. Asking for a window is using it, so this counts as
    // logically const: the coordinator hands out `const Windows&`.
    T* get() const {
        if (window_ == nullptr && make_) window_ = make_();
        return window_;
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    // The window if it was made, else nullptr; never makes it.
    T* IfMade() const { return window_; }

  private:
    std::function<T*()> make_;
    mutable T* window_ = nullptr;
};

struct Windows {
    TGForm* gform = nullptr; // made at start
    Lazy<TSyncro> syncro;
    Lazy<TCIC5Form> cic;
    Lazy<TPFIRForm> pfir;
    Lazy<TErrFileCoeff> errFileCoeff;
    Lazy<TAddrGen> addrGen;
    Lazy<TCicAndMix> cicAndMix;
    Lazy<TFirCont> firCont;
    Lazy<TOutputForm> outputForm;
    Lazy<TAGC> agc;
    Lazy<TGlobalReg> globalReg;
    Lazy<TTransmit> transmit;
    Lazy<TTimerAndPM> timerAndPm;
    Lazy<TPseudoReg> pseudoReg;
    Lazy<TErrDecim> errDecim;
    Lazy<TErrMinDecim> errMinDecim;
    Lazy<TInfo> info;
    Lazy<DiffWindow> diff;

    // The register editors and the sync window in the order every recomputation refreshes them;
    // makes those not made yet.
    std::array<ModelWindow*, 10> RefreshOrder() const;
    // The same order, with nullptr for a window not made yet.
    std::array<ModelWindow*, 10> MadeInRefreshOrder() const;
    // How many of the secondary windows have been made.
    int MadeCount() const;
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
    // again, in the refresh order. A window not made yet has nothing to refresh.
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
    // Sets what each secondary window is made of and wired to when it is first asked for.
    void SetMakers(Workspace& ws);
    template <class T> void MakeModelWindow(Lazy<T>& window, Workspace& ws);

    Windows windows_;
    Dialogs& dialogs_;
};

} // namespace gc::ui
