// The nine register editor windows of debug mode: each shows one block of register fields as a
// grid of edits, one column per channel (or one for chip-wide fields). An edit stores into its
// field on Enter or focus loss; the next recomputation from the settings overwrites it again.
#pragma once

#include "ui/ModelWindow.h"

namespace gc::ui {

class RegisterEditor : public ModelWindow {
    Q_OBJECT
  public:
    RegisterEditor(Workspace& ws, Dialogs& dialogs, const QString& caption);
    void RefreshEdits() override {}
};

#define GC_REGISTER_EDITOR(Name)                                                                   \
    class Name final : public RegisterEditor {                                                     \
      public:                                                                                      \
        Name(Workspace& ws, Dialogs& dialogs);                                                     \
    };
GC_REGISTER_EDITOR(TAddrGen)
GC_REGISTER_EDITOR(TCicAndMix)
GC_REGISTER_EDITOR(TFirCont)
GC_REGISTER_EDITOR(TOutputForm)
GC_REGISTER_EDITOR(TAGC)
GC_REGISTER_EDITOR(TGlobalReg)
GC_REGISTER_EDITOR(TTransmit)
GC_REGISTER_EDITOR(TTimerAndPM)
GC_REGISTER_EDITOR(TPseudoReg)
#undef GC_REGISTER_EDITOR

} // namespace gc::ui
