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
#include "workspace/Workspace.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gc5016cfg"));
    QApplication::setApplicationVersion(QStringLiteral(GC_VERSION));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("gc5016cfg")));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("GC5016 configurator: settings (*.lab) and register program (*.prg) files"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption workdir(QStringList{QStringLiteral("workdir")},
                                     QStringLiteral("Working folder with CONFIGS/ and FILTERS/."),
                                     QStringLiteral("DIR"), QDir::currentPath());
    const QCommandLineOption module(
        QStringList{QStringLiteral("module")},
        QStringLiteral("Module type: 0 Lorvane, 1 Quessil, 2 Tamprex, 3 Dorvik."),
        QStringLiteral("N"), QString::number(GC_MODULE_TYPE));
    const QCommandLineOption lang(
        QStringList{QStringLiteral("lang")},
        QStringLiteral("Interface language: en or ru (default: the system's preferred language, "
                       "Russian under the C locale)."),
        QStringLiteral("LANG"));
    parser.addOption(workdir);
    parser.addOption(module);
    parser.addOption(lang);
    parser.process(app);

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
    gc::app::StartupProbe::InstallIfAsked(app, gc::ui::CoreText(gc::kMainPlotCaption));
    gc::ui::Configurator windows(ws, dialogs);
    windows.gform().show();
    return QApplication::exec();
}
