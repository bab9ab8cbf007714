// gc5016cfg: the desktop configurator.
#include "ui/Dialogs.h"
#include "ui/GForm.h"
#include "ui/Windows.h"
#include "workspace/Workspace.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gc::Workspace ws;
    ws.moduleType = GC_MODULE_TYPE;
    gc::ui::QtDialogs dialogs;
    gc::ui::Configurator windows(ws, dialogs);
    windows.gform().show();
    return QApplication::exec();
}
