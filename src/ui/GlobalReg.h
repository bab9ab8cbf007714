// "Глобальные регистры": the chip-wide fields of the global page, one row each.
#pragma once

#include "ui/RegisterEditor.h"

namespace gc::ui {

class TGlobalReg final : public RegisterEditor {
  public:
    TGlobalReg(Workspace& ws, Dialogs& dialogs);
};

} // namespace gc::ui
