#include "ui/RegisterEditors.h"

namespace gc::ui {

RegisterEditor::RegisterEditor(Workspace& ws, Dialogs& dialogs, const QString& caption)
    : ModelWindow(ws, dialogs, caption) {}

TAddrGen::TAddrGen(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Установка адресных генераторов PFIR")) {}
TCicAndMix::TCicAndMix(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("CIC и Mixer")) {}
TFirCont::TFirCont(Workspace& ws, Dialogs& d) : RegisterEditor(ws, d, QStringLiteral("FirCont")) {}
TOutputForm::TOutputForm(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Выходной формат")) {}
TAGC::TAGC(Workspace& ws, Dialogs& d) : RegisterEditor(ws, d, QStringLiteral("AGC")) {}
TGlobalReg::TGlobalReg(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Глобальные регистры")) {}
TTransmit::TTransmit(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Transmit")) {}
TTimerAndPM::TTimerAndPM(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Timer and Power Meter")) {}
TPseudoReg::TPseudoReg(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Pseudo Registers")) {}

} // namespace gc::ui
