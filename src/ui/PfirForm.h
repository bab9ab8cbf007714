// The PFIR response window "PFIR Фильтр" (TPFIRForm): the PFIR response or its taps, with the
// filter length analysis beside the plot, and "Расчёт…", which opens the PFIR designer's dialog.
#pragma once

#include "ui/ModelWindow.h"

#include <QString>

class QPushButton;
class QTimer;

namespace gc::ui {

class LengthPanels;
class PlotPanel;
class TDesignDialog;

class TPFIRForm : public ModelWindow {
    Q_OBJECT
  public:
    TPFIRForm(Workspace& ws, Dialogs& dialogs);
    // Draws with the selected channel's usedLength.
    void RefreshEdits() override;
    void DrawPfirPlot(int length);

    PlotPanel* Plot() const { return plot_; }
    LengthPanels* Lengths() const { return lengths_; }
    QTimer* DeferredDrawTimer() const { return timer_; }
    TDesignDialog* Design() const { return design_; }

  Q_SIGNALS:
    // The designer wrote a coefficient file; the main window loads it into the selected channel
    // as "Файл" does.
    void CoefficientFileWritten(const QString& path);

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    PlotPanel* plot_ = nullptr;
    LengthPanels* lengths_ = nullptr;
    QTimer* timer_ = nullptr;
    QPushButton* designButton_ = nullptr;
    TDesignDialog* design_ = nullptr;
    int length_ = 0; // of the last drawing; the stretch buttons draw with it again
};

} // namespace gc::ui
