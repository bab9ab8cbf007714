/*
 * Sets a panel's background in both the Base and Window roles, and maps a channel's FitColour to a
 * QColor.
 */
#include "ui/PanelColour.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

namespace gc::ui {

void SetPanelColour(QLineEdit* panel, const QColor& colour) {
    QPalette p = panel->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    panel->setPalette(p);
}

QColor FitQColor(FitColour colour) {
    switch (colour) {
    case FitColour::Red:
        return Qt::red;
    case FitColour::Yellow:
        return Qt::yellow;
    case FitColour::ButtonFace:
        break;
    }
    // ButtonFace, and any value outside the enum, falls through to the application palette's
    // Button colour, so it follows the current style.
    return QApplication::palette().color(QPalette::Button);
}

} // namespace gc::ui
