// "Timer and Power Meter": the power meter fields of each channel and the chip-wide timer
// fields.
#pragma once

#include "ui/RegisterEditor.h"

namespace gc::ui {

class TTimerAndPM final : public RegisterEditor {
  public:
    TTimerAndPM(Workspace& ws, Dialogs& dialogs);
};

} // namespace gc::ui
