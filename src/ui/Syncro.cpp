#include "ui/Syncro.h"

namespace gc::ui {

TSyncro::TSyncro(Workspace& ws, Dialogs& dialogs)
    : ModelWindow(ws, dialogs, QStringLiteral("Синхронизация")) {}

} // namespace gc::ui
