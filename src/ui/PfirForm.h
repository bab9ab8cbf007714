// The PFIR response window "PFIR Фильтр" (TPFIRForm): the PFIR response or its taps, with the
// filter length analysis beside the plot.
#pragma once

#include "ui/ModelWindow.h"

namespace gc::ui {

class TPFIRForm : public ModelWindow {
    Q_OBJECT
  public:
    TPFIRForm(Workspace& ws, Dialogs& dialogs);
    // Draws with the selected channel's usedLength.
    void RefreshEdits() override;
    void DrawPfirPlot(int length);
};

} // namespace gc::ui
