// The response plots' redraws as the engineer triggers them: a CIC window redraw at the largest
// stretch, the folded view of 1024 bands (kept curves, and the first drawing at a new R that
// computes them), the main plot's recomputation after a change of z, and one step of a cursor
// drag. Each paints into the plot's pixmap and repaints the area on the offscreen platform.
#include "UiBench.h"
#include "filters/PfirSetup.h"
#include "plots/PlotModel.h"
#include "ui/CicForm.h"
#include "ui/MainPlotPanel.h"
#include "ui/PlotArea.h"
#include "ui/PlotPanel.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>

using namespace gc;
using namespace gc::ui;

namespace {

using bench::NoDialogs;

// A 256-tap symmetric low-pass-like filter on every channel.
std::unique_ptr<Workspace> MakeWorkspace(int32_t cicDec) {
    auto ws = std::make_unique<Workspace>();
    ws->settings.ModeOfInput = ModeSplitIQ;
    ws->settings.CicDec = {cicDec, cicDec, cicDec, cicDec};
    ws->settings.FirDec = {2, 2, 2, 2};
    for (ChannelFilter& f : ws->filters) {
        for (int i = 0; i < 256; ++i)
            f.FileTaps[static_cast<size_t>(i)] =
                static_cast<int16_t>(200 + 30 * std::min(i, 255 - i));
        SetupPfir(f, 256, ws->settings.ModeOfInput, cicDec, 2, ws->shiftControls);
    }
    return ws;
}

void BM_CicRedrawZ512(benchmark::State& state) {
    auto ws = MakeWorkspace(16);
    NoDialogs dialogs;
    TCIC5Form cic(*ws, dialogs);
    cic.Plot()->State().z = 512;
    cic.show();
    for (auto _ : state) {
        cic.RefreshEdits();
        cic.Plot()->Area()->repaint();
    }
}
BENCHMARK(BM_CicRedrawZ512)->Unit(benchmark::kMillisecond);

void BM_CicAliasRedraw1024(benchmark::State& state) {
    auto ws = MakeWorkspace(1024);
    NoDialogs dialogs;
    TCIC5Form cic(*ws, dialogs);
    cic.show();
    cic.findChild<QCheckBox*>()->setChecked(true); // computes the 1024 bands once
    for (auto _ : state) {
        cic.RefreshEdits();
        cic.Plot()->Area()->repaint();
    }
}
BENCHMARK(BM_CicAliasRedraw1024)->Unit(benchmark::kMillisecond);

// The first folded drawing at a new R: all 1024 band responses and their curves, then painted.
void BM_CicAliasFirstDraw1024(benchmark::State& state) {
    PlotArea area(256, nullptr);
    PlotState plot;
    plot.alias = true;
    for (auto _ : state) {
        FoldedCurvesCache cache;
        area.SetPicture(CicPlotView(100000000, 1024, plot, cache));
    }
}
BENCHMARK(BM_CicAliasFirstDraw1024)->Unit(benchmark::kMillisecond);

// What the main plot shows of the workspace, as the main window gives it.
std::function<MainPlotSource()> Shown(const Workspace& ws) {
    return [&ws] {
        return MainPlotSource{ws.settings, ws.Channel(), ws.Filter(),
                              QString::fromStdString(ws.workDir.string())};
    };
}

void BM_MainRecomputeRedraw(benchmark::State& state) {
    auto ws = MakeWorkspace(8);
    NoDialogs dialogs;
    MainPlotPanel panel(Shown(*ws), dialogs, nullptr);
    panel.show();
    int z = 1;
    for (auto _ : state) {
        z = z == 1 ? 2 : 1; // as "*2" and "/2" would
        panel.Plot()->State().z = z;
        panel.RefreshMainPlot();
        panel.Plot()->Area()->repaint();
    }
}
BENCHMARK(BM_MainRecomputeRedraw)->Unit(benchmark::kMicrosecond);

void BM_MainCursorDragStep(benchmark::State& state) {
    auto ws = MakeWorkspace(8);
    NoDialogs dialogs;
    MainPlotPanel panel(Shown(*ws), dialogs, nullptr);
    panel.show();
    panel.RefreshMainPlot();
    PlotArea* area = panel.Plot()->Area();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(area, &press);
    int x = 0;
    for (auto _ : state) {
        x = (x + 7) % 256;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 100), QPointF(x, 100), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        area->repaint();
    }
}
BENCHMARK(BM_MainCursorDragStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return gc::bench::RunOffscreenBenchmarks(argc, argv);
}
