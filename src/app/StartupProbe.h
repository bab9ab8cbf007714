// Start-up measurement for bench/startup.sh: with GC5016CFG_STARTUP_PROBE set in the
// environment, the first paint of the widget named `target` prints the time since the process
// started and the resident memory, then ends the program. Without the variable nothing happens.
// The variable may carry the launch time (nanoseconds of the realtime clock, as `date +%s%N`
// prints it, taken just before the program is started); the kernel's own start time of the
// process counts only in 10 ms ticks.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace gc::app {

class StartupProbe final : public QObject {
  public:
    StartupProbe(QString target, QObject* owner) : QObject(owner), target_(std::move(target)) {}

    // The application owns the probe, so it goes with it and leak checks stay clean.
    static void InstallIfAsked(QApplication& app, const QString& target) {
        if (qEnvironmentVariableIsEmpty("GC5016CFG_STARTUP_PROBE")) return;
        app.installEventFilter(new StartupProbe(target, &app));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->accessibleName() == target_) {
            done_ = true;
            std::printf("first_paint_ms=%.1f rss_kb=%ld\n", SinceStartMs(), RssKb());
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

  private:
    static double SinceStartMs() {
        bool given = false;
        const qlonglong launchNs =
            qEnvironmentVariable("GC5016CFG_STARTUP_PROBE").toLongLong(&given);
        if (given && launchNs > 1'000'000'000'000'000'000LL) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            const double nowNs =
                static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
            return (nowNs - static_cast<double>(launchNs)) / 1e6;
        }
        return SinceProcessStartMs();
    }
    // Process start (field 22 of /proc/self/stat, in clock ticks since boot) against the uptime.
    static double SinceProcessStartMs() {
        std::ifstream stat("/proc/self/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        const auto close = text.rfind(')');
        std::istringstream rest(close == std::string::npos ? "" : text.substr(close + 2));
        std::string field;
        for (int i = 3; i <= 22 && rest >> field; ++i) {
        }
        double uptime = 0;
        std::ifstream("/proc/uptime") >> uptime;
        const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
        return (uptime - std::stod(field.empty() ? "0" : field) / ticks) * 1000.0;
    }
    static long RssKb() {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
        return -1;
    }

    QString target_;
    bool done_ = false;
};

} // namespace gc::app
