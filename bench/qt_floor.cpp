// The floor for bench/startup.sh: an empty Qt window, measured the same way as gc5016cfg.
#include "app/StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gc::app::StartupProbe::InstallIfAsked(app, QStringLiteral("floor"));
    QWidget window;
    window.setAccessibleName(QStringLiteral("floor"));
    window.resize(870, 700);
    window.show();
    return QApplication::exec();
}
