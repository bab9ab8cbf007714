// The main window's plot "АЧХ канала": the selected channel's response (CIC x PFIR) with its
// stretch rows, cursor, readouts and labels.
#pragma once

#include "filters/ChannelFilter.h"
#include "filters/ChannelResponse.h"
#include "settings/DdcSettings.h"

#include <QString>
#include <QWidget>

#include <functional>

class QTimer;

namespace gc::ui {

class Dialogs;
class PlotPanel;

// What the plot shows, read each time it draws: the selected channel's settings and filter; its
// exports start in the working folder.
struct MainPlotSource {
    const DdcSettings& settings;
    int channel;
    const ChannelFilter& filter;
    QString exportFolder;
};

class MainPlotPanel : public QWidget {
    Q_OBJECT
  public:
    MainPlotPanel(std::function<MainPlotSource()> source, Dialogs& dialogs, QWidget* parent);
    // Recomputes the selected channel's response with the main stretch and draws it.
    void RefreshMainPlot();
    // The main window grew by `growth` beyond its default size: so does the plot.
    void Grow(QSize growth);
    // The 100 ms one-shot redraw after start-up, "Считать" and "Файл".
    void StartDeferredDraw();

    PlotPanel* Plot() const { return plot_; }
    QTimer* DeferredDrawTimer() const { return timer_; }
    // The curves of the last recomputation, on as many points as the plot has; a change of y or
    // a cursor move draws from them.
    const ChannelResponseCurves& Responses() const { return responses_; }

  private:
    std::function<MainPlotSource()> source_;
    Dialogs& dialogs_;
    PlotPanel* plot_ = nullptr;
    QTimer* timer_ = nullptr;
    ChannelResponseCurves responses_;
};

} // namespace gc::ui
