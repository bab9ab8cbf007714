// "Transmit": the chip-wide summation and transmit output fields, one row each.
#pragma once

#include "ui/RegisterEditor.h"

namespace gc::ui {

class TTransmit final : public RegisterEditor {
  public:
    TTransmit(Workspace& ws, Dialogs& dialogs);
};

} // namespace gc::ui
