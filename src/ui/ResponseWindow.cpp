/*
 * Shows one computed response as a PlotPanel inside a model window. It refreshes once, a
 * single-shot delay after each show, and lets the plot grow with the window beyond its default
 * size.
 */
#include "ui/ResponseWindow.h"

#include "ui/CoreText.h"
#include "ui/PlotPanel.h"
#include "workspace/Workspace.h"

#include <QLayout>
#include <QMouseEvent>
#include <QTimer>

namespace gc::ui {

ResponseWindow::ResponseWindow(Workspace& ws, Dialogs& dialogs, MessageCode caption, PlotKind kind,
                               int areaWidth, const QString& viewCheckBox, int drawDelayMs)
    : ModelWindow(ws, dialogs, CoreText(caption)) {
    PlotPanelSetup setup;
    setup.caption = CoreText(caption);
    setup.kind = kind;
    setup.areaWidth = areaWidth;
    setup.frequencyUnit = tr("МГц");
    setup.viewCheckBox = viewCheckBox;
    setup.hideOnAnyButton = true;
    plot_ = new PlotPanel(setup, dialogs_, this);

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(drawDelayMs);
    // On timeout RefreshEdits runs, so each showing refreshes once, drawDelayMs after showEvent.
    connect(timer_, &QTimer::timeout, this, &ResponseWindow::RefreshEdits);
}

void ResponseWindow::Redraw() {
    // The export folder follows the workspace's working directory at each redraw.
    plot_->exportFolder = QString::fromStdString(ws_.workDir.string());
    plot_->Redraw();
}

void ResponseWindow::SetDefaultSize() {
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    const QSize size = sizeHint();
    // The size hint becomes both the minimum and the starting size; resizeEvent then passes only
    // the excess to the plot, so 800×500 over a 600×400 minimum gives 200×100.
    setMinimumSize(size);
    resize(size);
}

void ResponseWindow::resizeEvent(QResizeEvent* event) {
    ModelWindow::resizeEvent(event);
    plot_->SetGrowth(size() - minimumSize());
}

void ResponseWindow::showEvent(QShowEvent* event) {
    ModelWindow::showEvent(event);
    // Once more when the window has settled.
    timer_->start();
}

void ResponseWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Any button released over the window background hides the cursor.
    event->accept();
    plot_->HideCursor();
}

} // namespace gc::ui
