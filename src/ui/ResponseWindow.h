// What the two response windows, "CIC Фильтр" (TCIC5Form) and "PFIR Фильтр" (TPFIRForm), share:
// a plot panel with its own stretch, a one-shot redraw once the window has settled after showing,
// exports that start in the working folder, and any button released over the window background
// hiding the cursor.
#pragma once

#include "plots/PlotModel.h"
#include "ui/ModelWindow.h"

#include <QString>

class QTimer;

namespace gc::ui {

class PlotPanel;

class ResponseWindow : public ModelWindow {
    Q_OBJECT
  public:
    PlotPanel* Plot() const { return plot_; }
    // The one-shot redraw (RefreshEdits) after showing.
    QTimer* DeferredDrawTimer() const { return timer_; }

  protected:
    // `caption` names the window and its plot; `viewCheckBox` is the caption of the plot's second
    // view; the deferred redraw waits `drawDelayMs`.
    ResponseWindow(Workspace& ws, Dialogs& dialogs, MessageCode caption, PlotKind kind,
                   int areaWidth, const QString& viewCheckBox, int drawDelayMs);

    // A full redraw of the plot.
    void Redraw();
    // Called by the window at the end of its constructor: the size it has now is its default
    // and its least; the plot takes whatever the window is grown by.
    void SetDefaultSize();

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    PlotPanel* plot_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace gc::ui
