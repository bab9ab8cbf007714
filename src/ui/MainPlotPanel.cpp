#include "ui/MainPlotPanel.h"

#include "ui/CoreText.h"
#include "ui/PlotPanel.h"
#include "workspace/Workspace.h"

#include <QTimer>
#include <QVBoxLayout>

namespace gc::ui {

MainPlotPanel::MainPlotPanel(Workspace& ws, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), ws_(ws), dialogs_(dialogs) {
    PlotPanelSetup setup;
    setup.caption = CoreText(kMainPlotCaption);
    setup.kind = PlotKind::Main;
    setup.areaWidth = 257;
    setup.verticalRow = true;
    setup.frequencyUnit = tr("кГц");
    plot_ = new PlotPanel(setup, dialogs_, this);
    plot_->makeView = [this](PlotState& state) {
        const auto c = static_cast<size_t>(ws_.Channel());
        return MainPlotView(responses_.channel, ws_.settings.SystemClock, ws_.settings.CicDec[c],
                            ws_.settings.FirDec[c], state);
    };
    plot_->gridChanged = [this] { RefreshMainPlot(); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_);
    setFixedSize(plot_->size());

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(100);
    // Drawn from a fresh recomputation: the arrays may predate the load that started the timer.
    connect(timer_, &QTimer::timeout, this, &MainPlotPanel::RefreshMainPlot);
}

void MainPlotPanel::RefreshMainPlot() {
    const int c = ws_.Channel();
    const PlotState& state = plot_->State();
    responses_ = ChannelResponse(ws_.settings, ws_.filters[static_cast<size_t>(c)], c, state.z,
                                 state.points);
    plot_->exportFolder = QString::fromStdString(ws_.workDir.string());
    plot_->Redraw();
}

void MainPlotPanel::Grow(QSize growth) {
    plot_->SetGrowth(growth);
    setFixedSize(plot_->size());
}

void MainPlotPanel::StartDeferredDraw() {
    timer_->start();
}

} // namespace gc::ui
