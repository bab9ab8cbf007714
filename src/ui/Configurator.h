// The 18 windows of a running configurator: the main window at start, every other one when it is
// first asked for (shown, or reached by a test); each is kept from then on and all are destroyed
// together at the end.
#pragma once

#include "base/Message.h"
#include "ui/DebugWindows.h"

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
class TCIC5Form;
class TPFIRForm;
class TErrFileCoeff;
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
    // The register editors and the sync window, one for each row of kDebugWindows.
    std::array<Lazy<ModelWindow>, kDebugWindowCount> debug;
    Lazy<TCIC5Form> cic;
    Lazy<TPFIRForm> pfir;
    Lazy<TErrFileCoeff> errFileCoeff;
    Lazy<TErrDecim> errDecim;
    Lazy<TErrMinDecim> errMinDecim;
    Lazy<TInfo> info;
    Lazy<DiffWindow> diff;

    // The debug window of class T (made now if it was not yet), or nullptr when no row makes T.
    template <class T> T* Debug() const {
        const Lazy<ModelWindow>* w = DebugOf(&MakeWindow<T>);
        return w != nullptr ? static_cast<T*>(w->get()) : nullptr;
    }
    // The same, nullptr while it is not made.
    template <class T> T* DebugIfMade() const {
        const Lazy<ModelWindow>* w = DebugOf(&MakeWindow<T>);
        return w != nullptr ? static_cast<T*>(w->IfMade()) : nullptr;
    }
    // The register editors and the sync window in the order every recomputation refreshes them;
    // makes those not made yet.
    std::array<ModelWindow*, kDebugWindowCount> RefreshOrder() const {
        return InRefreshOrder(true);
    }
    // The same order, with nullptr for a window not made yet.
    std::array<ModelWindow*, kDebugWindowCount> MadeInRefreshOrder() const {
        return InRefreshOrder(false);
    }
    // How many of the secondary windows have been made.
    int MadeCount() const;

  private:
    const Lazy<ModelWindow>* DebugOf(MakeWindowFn make) const;
    std::array<ModelWindow*, kDebugWindowCount> InRefreshOrder(bool make) const;
};

// The coordinator: owns the windows, opens them, and keeps the open ones following the model.
// The main window runs the edits; the coordinator listens to it (its refresh after each
// recomputation, its requests for windows) and no window drives another.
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
    // The window of a debug column button (its row in kDebugWindows), the response windows, the
    // help window.
    void OpenModelWindow(int index);
    // The window of a debug column button, by its row in kDebugWindows (nullptr beyond).
    ModelWindow* ModelWindowOf(int index) const;
    void OpenCicWindow();
    void OpenPfirWindow();
    void ShowInfo();
    // The debug mode's comparison of the current configuration with the file: the window shows
    // it, or the error box says why the file (or the configuration) could not be compared and
    // the window keeps what it showed.
    void OpenDiffWindow(const QString& path);
    // The error windows of the coefficient files that failed, one after the other.
    void ShowCoefficientErrors(const std::vector<Message>& errors);
    // Why "Записать" refused: the decimations differ, or stay under the mode's minimum.
    void ShowSaveRefusal(const Message& refusal);
    // The main window closed: the others go with it.
    void HideAll();

  private:
    // Sets what each secondary window is made of and wired to when it is first asked for.
    void SetMakers(Workspace& ws);
    // Follows the main window's refreshes and requests.
    void ListenToMainWindow();

    Windows windows_;
    Dialogs& dialogs_;
};

} // namespace gc::ui
