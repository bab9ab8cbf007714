// The CIC response window "CIC Фильтр" (TCIC5Form): the CIC response with its own stretch, or
// the folded ("Alias") view of every band.
#pragma once

#include "ui/ModelWindow.h"

namespace gc::ui {

class TCIC5Form : public ModelWindow {
    Q_OBJECT
  public:
    TCIC5Form(Workspace& ws, Dialogs& dialogs);
    void RefreshEdits() override { DrawCicPlot(); }
    void DrawCicPlot();
};

} // namespace gc::ui
