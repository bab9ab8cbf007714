#include "ui/CicForm.h"

#include "plots/PlotExport.h"
#include "ui/PlotPanel.h"
#include "workspace/Workspace.h"

#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace gc::ui {

TCIC5Form::TCIC5Form(Workspace& ws, Dialogs& dialogs)
    : ModelWindow(ws, dialogs, QString::fromUtf8(kCicPlotCaption)) {
    PlotPanelSetup setup;
    setup.caption = QString::fromUtf8(kCicPlotCaption);
    setup.kind = PlotKind::Cic;
    setup.areaWidth = 256;
    setup.frequencyUnit = QStringLiteral("МГц");
    setup.viewCheckBox = QStringLiteral("Alias");
    setup.hideOnAnyButton = true;
    plot_ = new PlotPanel(setup, dialogs_, this);
    plot_->makeView = [this](PlotState& state) {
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
    layout->setSizeConstraint(QLayout::SetFixedSize);

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(200);
    connect(timer_, &QTimer::timeout, this, &TCIC5Form::DrawCicPlot);
}

void TCIC5Form::DrawCicPlot() {
    plot_->exportFolder = QString::fromStdString(ws_.workDir.string());
    plot_->Redraw();
}

void TCIC5Form::showEvent(QShowEvent* event) {
    ModelWindow::showEvent(event);
    // Once more when the window has settled.
    timer_->start();
}

void TCIC5Form::mouseReleaseEvent(QMouseEvent* event) {
    // Any button released over the window background hides the cursor.
    event->accept();
    plot_->HideCursor();
}

} // namespace gc::ui
