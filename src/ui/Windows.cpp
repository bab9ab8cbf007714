#include "ui/Windows.h"

#include "ui/CicForm.h"
#include "ui/GForm.h"
#include "ui/MessageWindows.h"
#include "ui/PfirForm.h"
#include "ui/RegisterEditors.h"
#include "ui/Syncro.h"

namespace gc::ui {

std::array<ModelWindow*, 10> Windows::RefreshOrder() const {
    return {globalReg,  addrGen, agc,      firCont,    cicAndMix,
            outputForm, syncro,  transmit, timerAndPm, pseudoReg};
}

Configurator::Configurator(Workspace& ws, Dialogs& dialogs) {
    Windows& w = windows_;
    w.gform = new TGForm(ws, dialogs);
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
    w.gform->SetWindows(&windows_);
    for (ModelWindow* edited : w.RefreshOrder())
        QObject::connect(edited, &ModelWindow::ModelEdited, w.gform,
                         [gform = w.gform] { gform->RefreshOpenWindows(); });
    // The PFIR designer's file goes into the selected channel as a file chosen with "Файл".
    QObject::connect(
        w.pfir, &TPFIRForm::CoefficientFileWritten, w.gform,
        [gform = w.gform](const QString& path) { gform->LoadChosenFile(path.toStdString()); });
}

Configurator::~Configurator() {
    // The secondary windows first: the main window may still refer to them while it goes.
    const Windows& w = windows_;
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

} // namespace gc::ui
