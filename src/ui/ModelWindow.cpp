/*
 * A top-level window base class that tracks an open flag. Open sets the flag, then shows, raises
 * and activates the window, and closing clears the flag. Every show follows focus requests again
 * and refreshes the controls through the derived RefreshEdits.
 */
#include "ui/ModelWindow.h"

#include "ui/Accessibility.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace gc::ui {

ModelWindow::ModelWindow(Workspace& ws, Dialogs& dialogs, const QString& caption)
    : QWidget(nullptr, Qt::Window), ws_(ws), dialogs_(dialogs) {
    setWindowTitle(caption);
    setAccessibleName(caption);
}

void ModelWindow::Open() {
    open_ = true;
    show();
    raise();
    activateWindow();
}

void ModelWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Runs on every show, so a reopened window shows the current model, not what it held when it
    // was closed.
    FollowFocusRequests(this);
    RefreshEdits();
}

void ModelWindow::closeEvent(QCloseEvent* event) {
    open_ = false;
    QWidget::closeEvent(event);
}

} // namespace gc::ui
