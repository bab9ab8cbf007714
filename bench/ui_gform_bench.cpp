// One CIC decimation edit in the main window through its whole chain, as the engineer makes it:
// Enter in the field, commit, refresh with the register computation, the PFIR setup, the
// responses and the main plot painted into its pixmap and onto the area (offscreen). The demo
// working folder's settings and filters, copied to a temporary folder so std.lab stays as it is.
#include "DemoCopy.h"
#include "UiBench.h"
#include "ui/Configurator.h"
#include "ui/GForm.h"
#include "ui/MainPlotPanel.h"
#include "ui/PlotArea.h"
#include "ui/PlotPanel.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace gc;
using namespace gc::ui;

namespace {

using bench::NoDialogs;

void BM_CicDecimationEditChain(benchmark::State& state) {
    const bench::DemoCopy demo;
    Workspace ws;
    ws.workDir = demo.dir;
    NoDialogs dialogs;
    {
        Configurator windows(ws, dialogs);
        TGForm& form = windows.gform();
        form.show();
        QLineEdit* field = nullptr;
        for (QLineEdit* e : form.findChildren<QLineEdit*>())
            if (e->accessibleName() == QStringLiteral("CIC Фильтр: Децимация")) field = e;
        PlotArea* area = form.plot()->Plot()->Area();
        int i = 0;
        for (auto _ : state) {
            field->setText(++i % 2 ? QStringLiteral("8") : QStringLiteral("4"));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            area->repaint();
        }
        form.hide(); // no shutdown save into the copy
    }
}
BENCHMARK(BM_CicDecimationEditChain)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return gc::bench::RunOffscreenBenchmarks(argc, argv);
}
