/*
 * Sets up the channel plot widget with a minimum size of 257 by 240 and its accessible name, and
 * keeps the workspace and dialogs it was given.
 */
#include "ui/MainPlot.h"

#include "ui/Fields.h"

namespace gc::ui {

MainPlotPanel::MainPlotPanel(Workspace& ws, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), ws_(ws), dialogs_(dialogs) {
    setMinimumSize(257, 240);
    SetName(this, QStringLiteral("АЧХ канала"));
}

void MainPlotPanel::RefreshMainPlot() {}

void MainPlotPanel::StartDeferredDraw() {}

} // namespace gc::ui
