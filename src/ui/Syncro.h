// The synchronisation window "Синхронизация" (TSyncro): the sync source of every sync input,
// chosen per channel from drop-down lists, with the "one_shot" and "SIA" presets.
#pragma once

#include "ui/ModelWindow.h"

namespace gc::ui {

class TSyncro final : public ModelWindow {
    Q_OBJECT
  public:
    TSyncro(Workspace& ws, Dialogs& dialogs);
    void RefreshEdits() override {}
};

} // namespace gc::ui
