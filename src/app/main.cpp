// gc5016cfg: the desktop configurator.
//   gc5016cfg [--workdir DIR] [--module N] [--lang en|ru]
// The working folder holds CONFIGS/ and FILTERS/ (default: the current folder, which the program
// never changes); the module type defaults to the one this build serves; the interface's
// language follows the system's preferred languages unless --lang decides.
#include "app/StartupProbe.h"
#include "plots/PlotModel.h"
#include "ui/Accessibility.h"
#include "ui/Configurator.h"
#include "ui/CoreText.h"
#include "ui/GForm.h"
#include "ui/Language.h"
#include "ui/QtDialogs.h"
#include "ui/Tooltips.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>

#ifdef GC_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

struct Options {
    QCommandLineOption workdir, module, lang;
};

Options AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("GC5016 configurator: settings (*.lab) and register program (*.prg) files"));
    parser.addHelpOption();
    parser.addVersionOption();
    Options o{
        QCommandLineOption(QStringList{QStringLiteral("workdir")},
                           QStringLiteral("Working folder with CONFIGS/ and FILTERS/."),
                           QStringLiteral("DIR"), QDir::currentPath()),
        QCommandLineOption(
            QStringList{QStringLiteral("module")},
            QStringLiteral("Module type: 0 Lorvane, 1 Quessil, 2 Tamprex, 3 Dorvik."),
            QStringLiteral("N"), QString::number(GC_MODULE_TYPE)),
        QCommandLineOption(
            QStringList{QStringLiteral("lang")},
            QStringLiteral("Interface language: en or ru (default: the system's preferred "
                           "language, Russian under the C locale)."),
            QStringLiteral("LANG")),
    };
    parser.addOptions({o.workdir, o.module, o.lang});
    return o;
}

// Whether the command line asks for the usage or the version, which need no window system.
bool AsksForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* word : {"--help", "-h", "-?", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], word) == 0) return true;
    return false;
}

// Runs `then` once `window` has painted itself for the first time, after the whole window's paint
// (the window paints before its children, so `then` waits for the event loop's next turn).
class AfterFirstPaint final : public QObject {
  public:
    AfterFirstPaint(QWidget& window, std::function<void()> then)
        : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

void RunAfterFirstPaint(QWidget& window, std::function<void()> then) {
    new AfterFirstPaint(window, std::move(then)); // the window owns it until it has run
}

// The first text the window measures makes fontconfig read its configuration and font caches,
// the largest single piece of the start-up; a thread does it meanwhile, while the application
// connects to the display, and the window finds it done. Qt's own call then has nothing to do.
class FontconfigLoad {
  public:
    FontconfigLoad() {
#ifdef GC_HAVE_FONTCONFIG
        thread_ = std::thread([] { FcInit(); });
#endif
    }
    ~FontconfigLoad() {
        Wait();
    }
    FontconfigLoad(const FontconfigLoad&) = delete;
    FontconfigLoad& operator=(const FontconfigLoad&) = delete;
    // Before the first text is measured: one configuration, not two made side by side.
    void Wait() {
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::thread thread_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("gc5016cfg"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GC_VERSION));
    QCommandLineParser parser;
    const Options options = AddOptions(parser);
    // QApplication loads the platform plugin as it starts and aborts without a display, so the
    // usage and the version are answered from a plain core application before it: process()
    // prints them and ends the program. (A "--help" that is only another option's value falls
    // through to the window.)
    if (AsksForText(argc, argv)) {
        const QCoreApplication textOnly(argc, argv);
        parser.process(textOnly);
    }

    FontconfigLoad fonts;
    QApplication app(argc, argv);
    parser.process(app);
    const QCommandLineOption& workdir = options.workdir;
    const QCommandLineOption& module = options.module;
    const QCommandLineOption& lang = options.lang;

    gc::ui::Language language = gc::ui::SystemLanguage(gc::ui::CurrentLocaleEnvironment());
    if (parser.isSet(lang)) {
        const auto chosen = gc::ui::LanguageOption(parser.value(lang));
        if (!chosen) {
            std::fprintf(stderr, "gc5016cfg: --lang takes en or ru\n");
            return 1;
        }
        language = *chosen;
    }
    QTranslator translator;
    if (!gc::ui::LoadLanguage(translator, language))
        std::fprintf(stderr,
                     "gc5016cfg: no English translation found; the interface stays Russian\n");
    else if (language == gc::ui::Language::English)
        QCoreApplication::installTranslator(&translator);

    bool ok = false;
    const int moduleType = parser.value(module).toInt(&ok);
    if (!ok || moduleType < 0 || moduleType > 3) {
        std::fprintf(stderr, "gc5016cfg: --module takes 0, 1, 2 or 3\n");
        return 1;
    }
    const QFileInfo dir(parser.value(workdir));
    if (!dir.isDir()) {
        std::fprintf(stderr, "gc5016cfg: working folder %s does not exist\n",
                     qPrintable(parser.value(workdir)));
        return 1;
    }

    gc::Workspace ws;
    ws.moduleType = moduleType;
    ws.workDir = dir.absoluteFilePath().toStdString();
    gc::ui::QtDialogs dialogs;
    gc::ui::InstallWindowRoles();
    gc::ui::InstallControlDescriptions();
    gc::app::StartupProbe::InstallIfAsked(app, gc::ui::CoreText(gc::kMainPlotCaption));
    fonts.Wait();
    gc::ui::Configurator windows(ws, dialogs);
    // Looking the icon up reads the icon theme's indexes, which the first sight of the window
    // need not wait for.
    RunAfterFirstPaint(windows.gform(), [] {
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("gc5016cfg")));
    });
    windows.gform().show();
    return QApplication::exec();
}
