#include "ui/CicForm.h"

namespace gc::ui {

TCIC5Form::TCIC5Form(Workspace& ws, Dialogs& dialogs)
    : ModelWindow(ws, dialogs, QStringLiteral("CIC Фильтр")) {}

void TCIC5Form::DrawCicPlot() {}

} // namespace gc::ui
