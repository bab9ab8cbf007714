// The main window's plot "АЧХ канала": the selected channel's response (CIC x PFIR) with its
// stretch rows, cursor, readouts and labels.
#pragma once

#include <QWidget>

namespace gc {
struct Workspace;
}

namespace gc::ui {

class Dialogs;

class MainPlotPanel : public QWidget {
    Q_OBJECT
  public:
    MainPlotPanel(Workspace& ws, Dialogs& dialogs, QWidget* parent);
    // Recomputes the selected channel's response with the main stretch and draws it.
    void RefreshMainPlot();
    // The 100 ms one-shot redraw after start-up, "Считать" and "Файл".
    void StartDeferredDraw();

  private:
    Workspace& ws_;
    Dialogs& dialogs_;
};

} // namespace gc::ui
