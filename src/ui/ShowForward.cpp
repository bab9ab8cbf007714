#include "ui/ShowForward.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace gc::ui {

void ShowForward(QWidget* window) {
    if (!window->isVisible()) {
        // The small windows stand in the middle of the desktop.
        window->adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace gc::ui
