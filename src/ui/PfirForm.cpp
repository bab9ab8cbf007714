#include "ui/PfirForm.h"

#include "workspace/Workspace.h"

namespace gc::ui {

TPFIRForm::TPFIRForm(Workspace& ws, Dialogs& dialogs)
    : ModelWindow(ws, dialogs, QStringLiteral("PFIR Фильтр")) {}

void TPFIRForm::RefreshEdits() {
    const auto c = static_cast<size_t>(ws_.settings.CurrentChannel & 3);
    DrawPfirPlot(ws_.filters[c].summary.usedLength);
}

void TPFIRForm::DrawPfirPlot(int /*length*/) {}

} // namespace gc::ui
