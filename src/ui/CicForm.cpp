/*
 * Builds the CIC response window around the plot that ResponseWindow supplies, giving it a view
 * maker and a CSV maker that read the selected channel's clock and CIC decimation each time they
 * run.
 */
#include "ui/CicForm.h"

#include "plots/PlotExport.h"
#include "ui/PlotPanel.h"
#include "workspace/Workspace.h"

#include <QVBoxLayout>

namespace gc::ui {

TCIC5Form::TCIC5Form(Workspace& ws, Dialogs& dialogs)
    : ResponseWindow(ws, dialogs, kCicPlotCaption, PlotKind::Cic, 256, QStringLiteral("Alias"),
                     200) {
    plot_->makeView = [this](PlotState& state) {
        // The channel is read at each call rather than captured, so the plot follows the
        // selection.
        const auto c = static_cast<size_t>(ws_.Channel());
        return CicPlotView(ws_.settings.SystemClock, ws_.settings.CicDec[c], state, folded_);
    };
    plot_->csvText = [this] {
        const auto c = static_cast<size_t>(ws_.Channel());
        return plot_->State().alias
                   ? FoldedPlotCsv(ws_.settings.SystemClock, ws_.settings.CicDec[c])
                   : PlotCsv(plot_->View());
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(plot_);
    SetDefaultSize();
}

} // namespace gc::ui
