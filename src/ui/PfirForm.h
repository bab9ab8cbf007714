// The PFIR response window "PFIR Фильтр" (TPFIRForm): the PFIR response or its taps, with the
// filter length analysis beside the plot, and "Расчёт…", which opens the PFIR designer's dialog.
#pragma once

#include "filters/ChannelPlanner.h"
#include "ui/ResponseWindow.h"

#include <QString>

class QPushButton;

namespace gc::ui {

class LengthAnalysisView;
class DesignDialog;

class TPFIRForm : public ResponseWindow {
    Q_OBJECT
  public:
    TPFIRForm(Workspace& ws, Dialogs& dialogs);
    // Draws with the selected channel's usedLength.
    void RefreshEdits() override;
    void DrawPfirPlot(int length);

    LengthAnalysisView* Lengths() const { return lengths_; }
    // "Расчёт…": the designer's dialog, made on its first opening.
    void OpenDesign();
    // The designer's dialog, or nullptr before it was first opened.
    DesignDialog* Design() const { return design_; }

  Q_SIGNALS:
    // The designer wrote a coefficient file; the main window loads it into the selected channel
    // as "Файл" does.
    void CoefficientFileWritten(const QString& path);
    // The designer's "Применить": the main window sets `plan` for channel `channel`.
    void ChannelPlanChosen(int channel, const gc::ChannelPlan& plan);

  protected:
    bool event(QEvent* event) override;

  private:
    LengthAnalysisView* lengths_ = nullptr;
    QPushButton* designButton_ = nullptr;
    DesignDialog* design_ = nullptr;
    int length_ = 0; // of the last drawing; the stretch buttons draw with it again
};

} // namespace gc::ui
