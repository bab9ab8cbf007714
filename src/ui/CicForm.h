// The CIC response window "CIC Фильтр" (TCIC5Form): the CIC response with its own stretch, or
// the folded ("Alias") view of every band.
#pragma once

#include "plots/PlotModel.h"
#include "ui/ResponseWindow.h"

namespace gc::ui {

class TCIC5Form : public ResponseWindow {
    Q_OBJECT
  public:
    TCIC5Form(Workspace& ws, Dialogs& dialogs);
    // Draws the CIC response anew.
    void RefreshEdits() override { Redraw(); }

  private:
    FoldedCurvesCache folded_;
};

} // namespace gc::ui
