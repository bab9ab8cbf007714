// The CIC response window "CIC Фильтр" (TCIC5Form): the CIC response with its own stretch, or
// the folded ("Alias") view of every band.
#pragma once

#include "plots/PlotModel.h"
#include "ui/ModelWindow.h"

class QTimer;

namespace gc::ui {

class PlotPanel;

class TCIC5Form : public ModelWindow {
    Q_OBJECT
  public:
    TCIC5Form(Workspace& ws, Dialogs& dialogs);
    void RefreshEdits() override { DrawCicPlot(); }
    void DrawCicPlot();

    PlotPanel* Plot() const { return plot_; }
    QTimer* DeferredDrawTimer() const { return timer_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    PlotPanel* plot_ = nullptr;
    QTimer* timer_ = nullptr;
    FoldedCurvesCache folded_;
};

} // namespace gc::ui
