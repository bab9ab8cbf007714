// The main window from nothing to its first picture, as the start-up makes it: the windows'
// coordinator and the main window built, shown (settings, coefficient files, computation, the
// first drawing of the plot) and painted whole, offscreen. The demo working folder is copied to a
// temporary folder; the argument 1 starts it in debug mode, which adds the debug column.
//
// In one process the font system is loaded once, by the first run: these figures are the
// window's own work. bench/startup.sh measures the program's whole start beside an empty window.
#include "DemoCopy.h"
#include "UiBench.h"
#include "settings/DdcSettings.h"
#include "ui/Configurator.h"
#include "ui/GForm.h"
#include "workspace/Workspace.h"

#include <QPixmap>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::ui;

namespace {

using bench::NoDialogs;

// The copy's std.lab with its debug-mode code set to `code` (the value after "FullDebug").
void SetFullDebug(const fs::path& lab, int code) {
    std::ifstream in(lab, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const auto row = s.find("FullDebug");
    if (row == std::string::npos) return;
    const auto value = s.find_first_of("-0123456789", row + 9);
    const auto end = s.find_first_not_of("-0123456789", value);
    s.replace(value, end - value, std::to_string(code));
    std::ofstream(lab, std::ios::binary | std::ios::trunc) << s;
}

void BM_MainWindowToFirstPaint(benchmark::State& state) {
    const bench::DemoCopy demo;
    SetFullDebug(demo.dir / "CONFIGS" / "std.lab", state.range(0) != 0 ? kDebugCode : 0);
    for (auto _ : state) {
        Workspace ws;
        ws.workDir = demo.dir;
        NoDialogs dialogs;
        Configurator windows(ws, dialogs);
        TGForm& form = windows.gform();
        form.show();
        const QPixmap picture = form.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
        form.hide(); // no shutdown save into the copy
    }
}
BENCHMARK(BM_MainWindowToFirstPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return gc::bench::RunOffscreenBenchmarks(argc, argv);
}
