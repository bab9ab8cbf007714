#include "ui/Windows.h"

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

namespace gc::ui {

std::array<ModelWindow*, 10> Windows::RefreshOrder() const {
    return {globalReg,  addrGen, agc,      firCont,    cicAndMix,
            outputForm, syncro,  transmit, timerAndPm, pseudoReg};
}

Configurator::Configurator(Workspace& ws, Dialogs& dialogs) : dialogs_(dialogs) {
    Windows& w = windows_;
    w.gform = new TGForm(ws, dialogs, *this);
    w.syncro = new TSyncro(ws, dialogs);
    w.cic = new TCIC5Form(ws, dialogs);
    w.pfir = new TPFIRForm(ws, dialogs);
    w.errFileCoeff = new TErrFileCoeff();
    w.addrGen = new TAddrGen(ws, dialogs);
    w.cicAndMix = new TCicAndMix(ws, dialogs);
    w.firCont = new TFirCont(ws, dialogs);
    w.outputForm = new TOutputForm(ws, dialogs);
    w.agc = new TAGC(ws, dialogs);
    w.globalReg = new TGlobalReg(ws, dialogs);
    w.transmit = new TTransmit(ws, dialogs);
    w.timerAndPm = new TTimerAndPM(ws, dialogs);
    w.pseudoReg = new TPseudoReg(ws, dialogs);
    w.errDecim = new TErrDecim();
    w.errMinDecim = new TErrMinDecim();
    w.info = new TInfo();
    w.diff = new TDiffWindow(ws, dialogs);
    // The sync window's choices are edits of the main window's, undone with its own.
    w.syncro->SetEditRunner([gform = w.gform](const Edit& e) { gform->RunEdit(e); });
    // An edit in one window shows in the other open ones.
    for (ModelWindow* edited : w.RefreshOrder())
        QObject::connect(edited, &ModelWindow::ModelEdited, w.gform,
                         [this] { RefreshOpenWindows(); });
    // The PFIR designer's file goes into the selected channel as a file chosen with "Файл".
    QObject::connect(
        w.pfir, &TPFIRForm::CoefficientFileWritten, w.gform,
        [gform = w.gform](const QString& path) { gform->LoadChosenFile(path.toStdString()); });
    // The designer's plan is set by the main window, as its own edits are.
    QObject::connect(w.pfir, &TPFIRForm::ChannelPlanChosen, w.gform, &TGForm::ApplyChannelPlan);
}

Configurator::~Configurator() {
    // The secondary windows first: the main window may still refer to them while it goes.
    const Windows& w = windows_;
    delete w.diff;
    delete w.info;
    delete w.errMinDecim;
    delete w.errDecim;
    delete w.pseudoReg;
    delete w.timerAndPm;
    delete w.transmit;
    delete w.globalReg;
    delete w.agc;
    delete w.outputForm;
    delete w.firCont;
    delete w.cicAndMix;
    delete w.addrGen;
    delete w.errFileCoeff;
    delete w.pfir;
    delete w.cic;
    delete w.syncro;
    delete w.gform;
}

void Configurator::RefreshOpenWindows() {
    for (ModelWindow* w : windows_.RefreshOrder())
        if (w->IsOpen()) w->RefreshEdits();
}

void Configurator::FollowUpResponses() {
    // Showing a response window draws it, so a hidden one is left until then.
    if (windows_.cic->IsOpen() && windows_.cic->isVisible()) windows_.cic->DrawCicPlot();
    if (windows_.pfir->IsOpen() && windows_.pfir->isVisible()) windows_.pfir->RefreshEdits();
}

ModelWindow* Configurator::ModelWindowOf(int index) const {
    const Windows& w = windows_;
    ModelWindow* const byButton[10] = {w.globalReg, w.addrGen,    w.agc,      w.firCont,
                                       w.cicAndMix, w.outputForm, w.transmit, w.timerAndPm,
                                       w.pseudoReg, w.syncro};
    return index >= 0 && index < 10 ? byButton[index] : nullptr;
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
    const Windows& w = windows_;
    for (ModelWindow* m : w.RefreshOrder())
        m->hide();
    for (QWidget* other :
         std::initializer_list<QWidget*>{w.cic, w.pfir, w.errDecim, w.errMinDecim, w.info, w.diff})
        other->hide();
}

} // namespace gc::ui
