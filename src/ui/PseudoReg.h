// "Pseudo Registers": the figures the register computation started from; shown, never edited.
#pragma once

#include "ui/RegisterEditor.h"

namespace gc::ui {

class TPseudoReg final : public RegisterEditor {
  public:
    TPseudoReg(Workspace& ws, Dialogs& dialogs);
};

} // namespace gc::ui
