#include "ui/Configurator.h"

#include "ui/CicForm.h"
#include "ui/Dialogs.h"
#include "ui/DiffWindow.h"
#include "ui/ErrDecim.h"
#include "ui/ErrFileCoeff.h"
#include "ui/ErrMinDecim.h"
#include "ui/GForm.h"
#include "ui/Info.h"
#include "ui/ModelWindow.h"
#include "ui/PfirForm.h"
#include "ui/ShowForward.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Workspace.h"

#include <QApplication>

namespace gc::ui {

std::array<ModelWindow*, kDebugWindowCount> Windows::InRefreshOrder(bool make) const {
    std::array<ModelWindow*, kDebugWindowCount> order{};
    const auto rows = DebugRefreshOrder();
    for (std::size_t k = 0; k < rows.size(); ++k)
        order[k] = make ? debug[rows[k]].get() : debug[rows[k]].IfMade();
    return order;
}

const Lazy<ModelWindow>* Windows::DebugOf(MakeWindowFn make) const {
    for (std::size_t i = 0; i < kDebugWindows.size(); ++i)
        if (kDebugWindows[i].make == make) return &debug[i];
    return nullptr;
}

int Windows::MadeCount() const {
    int made = 0;
    for (const ModelWindow* w : MadeInRefreshOrder())
        made += w != nullptr ? 1 : 0;
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             cic.IfMade(), pfir.IfMade(), errFileCoeff.IfMade(), errDecim.IfMade(),
             errMinDecim.IfMade(), info.IfMade(), diff.IfMade()})
        made += w != nullptr ? 1 : 0;
    return made;
}

Configurator::Configurator(Workspace& ws, Dialogs& dialogs) : dialogs_(dialogs) {
    // The makers first: the main window may ask for a window as soon as it stands.
    SetMakers(ws);
    windows_.gform = new TGForm(ws, dialogs);
    ListenToMainWindow();
}

void Configurator::SetMakers(Workspace& ws) {
    Windows& w = windows_;
    for (std::size_t i = 0; i < kDebugWindows.size(); ++i)
        w.debug[i].SetMaker([this, &ws, make = kDebugWindows[i].make] {
            ModelWindow* window = make(ws, dialogs_);
            // An edit in one window shows in the other open ones.
            QObject::connect(window, &ModelWindow::ModelEdited, windows_.gform,
                             [this] { RefreshOpenWindows(); });
            // Edits of the settings are the main window's, undone with its own.
            window->SetEditRunner([this](const Edit& e) { windows_.gform->RunEdit(e); });
            return window;
        });
    w.cic.SetMaker([this, &ws] { return new TCIC5Form(ws, dialogs_); });
    w.pfir.SetMaker([this, &ws] {
        auto* pfir = new TPFIRForm(ws, dialogs_);
        TGForm* gform = windows_.gform;
        // The PFIR designer's file goes into the selected channel as a file chosen with "Файл".
        QObject::connect(
            pfir, &TPFIRForm::CoefficientFileWritten, gform,
            [gform](const QString& path) { gform->LoadChosenFile(path.toStdString()); });
        // The designer's plan is set by the main window, as its own edits are.
        QObject::connect(pfir, &TPFIRForm::ChannelPlanChosen, gform, &TGForm::ApplyChannelPlan);
        return pfir;
    });
    w.errFileCoeff.SetMaker([] { return new TErrFileCoeff(); });
    w.errDecim.SetMaker([] { return new TErrDecim(); });
    w.errMinDecim.SetMaker([] { return new TErrMinDecim(); });
    w.info.SetMaker([] { return new TInfo(); });
    w.diff.SetMaker([this, &ws] { return new DiffWindow(ws, dialogs_); });
}

void Configurator::ListenToMainWindow() {
    TGForm* g = windows_.gform;
    QObject::connect(g, &TGForm::Refreshed, g, [this] { RefreshOpenWindows(); });
    QObject::connect(g, &TGForm::ResponsesFollow, g, [this] { FollowUpResponses(); });
    QObject::connect(g, &TGForm::InfoAsked, g, [this] { ShowInfo(); });
    QObject::connect(g, &TGForm::CicWindowAsked, g, [this] { OpenCicWindow(); });
    QObject::connect(g, &TGForm::PfirWindowAsked, g, [this] { OpenPfirWindow(); });
    QObject::connect(g, &TGForm::DebugWindowAsked, g, [this](int i) { OpenModelWindow(i); });
    QObject::connect(g, &TGForm::ComparisonAsked, g,
                     [this](const QString& path) { OpenDiffWindow(path); });
    QObject::connect(g, &TGForm::CoefficientErrorsFound, g,
                     [this](const std::vector<Message>& e) { ShowCoefficientErrors(e); });
    QObject::connect(g, &TGForm::SaveRefused, g,
                     [this](const Message& refusal) { ShowSaveRefusal(refusal); });
    QObject::connect(g, &TGForm::Closing, g, [this] { HideAll(); });
}

Configurator::~Configurator() {
    // The secondary windows first: the main window may still refer to them while it goes.
    const Windows& w = windows_;
    delete w.diff.IfMade();
    delete w.info.IfMade();
    delete w.errMinDecim.IfMade();
    delete w.errDecim.IfMade();
    for (auto it = w.debug.rbegin(); it != w.debug.rend(); ++it)
        delete it->IfMade();
    delete w.errFileCoeff.IfMade();
    delete w.pfir.IfMade();
    delete w.cic.IfMade();
    delete w.gform;
}

void Configurator::RefreshOpenWindows() {
    for (ModelWindow* w : windows_.MadeInRefreshOrder())
        if (w != nullptr && w->IsOpen()) w->RefreshEdits();
}

void Configurator::FollowUpResponses() {
    // Showing a response window draws it, so a hidden one (or one not made yet) is left until
    // then.
    for (ModelWindow* response :
         std::initializer_list<ModelWindow*>{windows_.cic.IfMade(), windows_.pfir.IfMade()})
        if (response != nullptr && response->IsOpen() && response->isVisible())
            response->RefreshEdits();
}

ModelWindow* Configurator::ModelWindowOf(int index) const {
    // Only the window asked for is made.
    if (index < 0 || index >= static_cast<int>(kDebugWindowCount)) return nullptr;
    return windows_.debug[static_cast<std::size_t>(index)];
}

void Configurator::OpenModelWindow(int index) {
    if (ModelWindow* w = ModelWindowOf(index)) w->Open();
}

void Configurator::OpenCicWindow() {
    windows_.cic->Open();
}

void Configurator::OpenPfirWindow() {
    windows_.pfir->Open();
}

void Configurator::ShowInfo() {
    ShowForward(windows_.info);
}

void Configurator::OpenDiffWindow(const QString& path) {
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor); // a settings file is computed whole
    const bool compared = windows_.diff->Compare(path, error);
    QApplication::restoreOverrideCursor();
    if (compared) {
        // The table keeps the size it was given, not the smallest its controls allow.
        windows_.diff->show();
        windows_.diff->raise();
        windows_.diff->activateWindow();
    } else
        dialogs_.Error(windows_.gform, error);
}

void Configurator::ShowCoefficientErrors(const std::vector<Message>& errors) {
    // No errors, no window: a clean start-up never makes it. Several files come in one window.
    if (errors.empty()) return;
    windows_.errFileCoeff->SetErrors(errors);
    dialogs_.RunModal(windows_.errFileCoeff);
}

void Configurator::ShowSaveRefusal(const Message& refusal) {
    if (refusal.code == MessageCode::DecimationsDiffer) {
        ShowForward(windows_.errDecim);
    } else {
        windows_.errMinDecim->SetMessage(refusal);
        ShowForward(windows_.errMinDecim);
    }
}

void Configurator::HideAll() {
    // Only the windows made so far can be up; hiding makes none.
    const Windows& w = windows_;
    for (const Lazy<ModelWindow>& m : w.debug)
        if (m.IfMade() != nullptr) m.IfMade()->hide();
    for (QWidget* other :
         std::initializer_list<QWidget*>{w.cic.IfMade(), w.pfir.IfMade(), w.errDecim.IfMade(),
                                         w.errMinDecim.IfMade(), w.info.IfMade(), w.diff.IfMade()})
        if (other != nullptr) other->hide();
}

} // namespace gc::ui
