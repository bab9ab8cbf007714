// "FirCont": the PFIR control fields of each channel.
#pragma once

#include "ui/RegisterEditor.h"

namespace gc::ui {

class TFirCont final : public RegisterEditor {
  public:
    TFirCont(Workspace& ws, Dialogs& dialogs);
};

} // namespace gc::ui
