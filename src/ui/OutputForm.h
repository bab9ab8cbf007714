// "Выходной формат": the output format fields of each channel.
#pragma once

#include "ui/RegisterEditor.h"

namespace gc::ui {

class TOutputForm final : public RegisterEditor {
  public:
    TOutputForm(Workspace& ws, Dialogs& dialogs);
};

} // namespace gc::ui
