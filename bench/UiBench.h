// What the window benchmarks share: dialogs that cancel every question and show nothing, and a
// main() that runs the benchmarks on Qt's offscreen platform.
#pragma once

#include "ui/Dialogs.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace gc::bench {

class NoDialogs final : public ui::Dialogs {
  public:
    QString OpenFile(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString SaveFile(QWidget*, const QString&, const QString&, const QString&,
                     const QString&) override {
        return {};
    }
    void Error(QWidget*, const QString&) override {}
    void RunModal(QDialog*) override {}
};

// The body of a window benchmark's main().
inline int RunOffscreenBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace gc::bench
