/*
 * Wraps a PlotPanel that draws the selected channel's response. RefreshMainPlot asks the source
 * for the current settings, filter and channel, recomputes the curves into responses_ at the
 * plot's z and point count, then redraws. The plot's makeView callback builds each view from those
 * stored curves, so a cursor move or a change of y draws without recomputing. A grid change forces
 * a full refresh, and a 100 ms single-shot timer defers one.
 */
#include "ui/MainPlotPanel.h"

#include "ui/CoreText.h"
#include "ui/PlotPanel.h"

#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace gc::ui {

MainPlotPanel::MainPlotPanel(std::function<MainPlotSource()> source, Dialogs& dialogs,
                             QWidget* parent)
    : QWidget(parent), source_(std::move(source)), dialogs_(dialogs) {
    PlotPanelSetup setup;
    setup.caption = CoreText(kMainPlotCaption);
    setup.kind = PlotKind::Main;
    setup.areaWidth = 257;
    setup.verticalRow = true;
    setup.frequencyUnit = tr("кГц");
    plot_ = new PlotPanel(setup, dialogs_, this);
    // Reads the source again for the clock and decimations, but draws from responses_, which only
    // RefreshMainPlot fills.
    plot_->makeView = [this](PlotState& state) {
        const MainPlotSource shown = source_();
        const auto c = static_cast<size_t>(shown.channel);
        return MainPlotView(responses_.channel, shown.settings.SystemClock,
                            shown.settings.CicDec[c], shown.settings.FirDec[c], state);
    };
    plot_->gridChanged = [this] { RefreshMainPlot(); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_);
    // The panel's fixed size copies the plot's size; Grow does the same after SetGrowth.
    setFixedSize(plot_->size());

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(100);
    // Drawn from a fresh recomputation: the arrays may predate the load that started the timer.
    connect(timer_, &QTimer::timeout, this, &MainPlotPanel::RefreshMainPlot);
}

void MainPlotPanel::RefreshMainPlot() {
    const MainPlotSource shown = source_();
    const PlotState& state = plot_->State();
    responses_ =
        ChannelResponse(shown.settings, shown.filter, shown.channel, state.z, state.points);
    // The export folder is taken from the source on each recomputation, so exports start in the
    // folder current at that moment.
    plot_->exportFolder = shown.exportFolder;
    plot_->Redraw();
}

void MainPlotPanel::Grow(QSize growth) {
    plot_->SetGrowth(growth);
    setFixedSize(plot_->size());
}

// start() on a running single-shot timer restarts it, so several requests within 100 ms give one
// draw.
void MainPlotPanel::StartDeferredDraw() {
    timer_->start();
}

} // namespace gc::ui
