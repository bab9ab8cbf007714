#include "ui/Configurator.h"

#include "ui/AGC.h"
#include "ui/AddrGen.h"
#include "ui/CicAndMix.h"
#include "ui/CicForm.h"
#include "ui/Dialogs.h"
#include "ui/DiffWindow.h"
#include "ui/ErrDecim.h"
#include "ui/ErrFileCoeff.h"
#include "ui/ErrMinDecim.h"
#include "ui/FirCont.h"
#include "ui/GForm.h"
#include "ui/GlobalReg.h"
#include "ui/Info.h"
#include "ui/MessageWindow.h"
#include "ui/OutputForm.h"
#include "ui/PfirForm.h"
#include "ui/PseudoReg.h"
#include "ui/RegisterEditor.h"
#include "ui/Syncro.h"
#include "ui/TimerAndPM.h"
#include "ui/Transmit.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Workspace.h"

#include <QApplication>

#include <type_traits>

namespace gc::ui {

std::array<ModelWindow*, 10> Windows::RefreshOrder() const {
    return {globalReg,  addrGen, agc,      firCont,    cicAndMix,
            outputForm, syncro,  transmit, timerAndPm, pseudoReg};
}

std::array<ModelWindow*, 10> Windows::MadeInRefreshOrder() const {
    return {globalReg.IfMade(),  addrGen.IfMade(),    agc.IfMade(),    firCont.IfMade(),
            cicAndMix.IfMade(),  outputForm.IfMade(), syncro.IfMade(), transmit.IfMade(),
            timerAndPm.IfMade(), pseudoReg.IfMade()};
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
    windows_.gform = new TGForm(ws, dialogs, *this);
}

template <class T> void Configurator::MakeModelWindow(Lazy<T>& window, Workspace& ws) {
    window.SetMaker([this, &ws] {
        auto* w = new T(ws, dialogs_);
        // An edit in one window shows in the other open ones.
        QObject::connect(w, &ModelWindow::ModelEdited, windows_.gform,
                         [this] { RefreshOpenWindows(); });
        // The sync window's choices are edits of the main window's, undone with its own.
        if constexpr (std::is_same_v<T, TSyncro>)
            w->SetEditRunner([this](const Edit& e) { windows_.gform->RunEdit(e); });
        return w;
    });
}

void Configurator::SetMakers(Workspace& ws) {
    Windows& w = windows_;
    MakeModelWindow(w.syncro, ws);
    MakeModelWindow(w.addrGen, ws);
    MakeModelWindow(w.cicAndMix, ws);
    MakeModelWindow(w.firCont, ws);
    MakeModelWindow(w.outputForm, ws);
    MakeModelWindow(w.agc, ws);
    MakeModelWindow(w.globalReg, ws);
    MakeModelWindow(w.transmit, ws);
    MakeModelWindow(w.timerAndPm, ws);
    MakeModelWindow(w.pseudoReg, ws);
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

Configurator::~Configurator() {
    // The secondary windows first: the main window may still refer to them while it goes.
    const Windows& w = windows_;
    delete w.diff.IfMade();
    delete w.info.IfMade();
    delete w.errMinDecim.IfMade();
    delete w.errDecim.IfMade();
    delete w.pseudoReg.IfMade();
    delete w.timerAndPm.IfMade();
    delete w.transmit.IfMade();
    delete w.globalReg.IfMade();
    delete w.agc.IfMade();
    delete w.outputForm.IfMade();
    delete w.firCont.IfMade();
    delete w.cicAndMix.IfMade();
    delete w.addrGen.IfMade();
    delete w.errFileCoeff.IfMade();
    delete w.pfir.IfMade();
    delete w.cic.IfMade();
    delete w.syncro.IfMade();
    delete w.gform;
}

void Configurator::RefreshOpenWindows() {
    for (ModelWindow* w : windows_.MadeInRefreshOrder())
        if (w != nullptr && w->IsOpen()) w->RefreshEdits();
}

void Configurator::FollowUpResponses() {
    // Showing a response window draws it, so a hidden one (or one not made yet) is left until
    // then.
    if (TCIC5Form* cic = windows_.cic.IfMade(); cic != nullptr && cic->IsOpen() && cic->isVisible())
        cic->DrawCicPlot();
    if (TPFIRForm* pfir = windows_.pfir.IfMade();
        pfir != nullptr && pfir->IsOpen() && pfir->isVisible())
        pfir->RefreshEdits();
}

ModelWindow* Configurator::ModelWindowOf(int index) const {
    // Only the window asked for is made.
    const Windows& w = windows_;
    switch (index) {
    case 0:
        return w.globalReg;
    case 1:
        return w.addrGen;
    case 2:
        return w.agc;
    case 3:
        return w.firCont;
    case 4:
        return w.cicAndMix;
    case 5:
        return w.outputForm;
    case 6:
        return w.transmit;
    case 7:
        return w.timerAndPm;
    case 8:
        return w.pseudoReg;
    case 9:
        return w.syncro;
    default:
        return nullptr;
    }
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

void Configurator::ShowCoefficientErrors(const std::vector<std::vector<std::string>>& errors) {
    // No errors, no window: a clean start-up never makes it.
    for (const auto& lines : errors) {
        windows_.errFileCoeff->SetLines(lines);
        dialogs_.RunModal(windows_.errFileCoeff);
    }
}

void Configurator::ShowSaveRefusal(const std::vector<std::string>& lines) {
    if (lines == DecimationsDifferLines()) {
        ShowForward(windows_.errDecim);
    } else {
        windows_.errMinDecim->SetLines(lines);
        ShowForward(windows_.errMinDecim);
    }
}

void Configurator::HideAll() {
    // Only the windows made so far can be up; hiding makes none.
    const Windows& w = windows_;
    for (ModelWindow* m : w.MadeInRefreshOrder())
        if (m != nullptr) m->hide();
    for (QWidget* other :
         std::initializer_list<QWidget*>{w.cic.IfMade(), w.pfir.IfMade(), w.errDecim.IfMade(),
                                         w.errMinDecim.IfMade(), w.info.IfMade(), w.diff.IfMade()})
        if (other != nullptr) other->hide();
}

} // namespace gc::ui
