#include "ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVariant>
#include <QWindow>

namespace gc::ui {

void SetName(QWidget* widget, const QString& name) {
    // "&&" is a literal ampersand, "&x" a shortcut marker; a lone "&" before a blank is text.
    QString n;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == QLatin1Char('&') && i + 1 < name.size()) {
            if (name[i + 1] == QLatin1Char('&')) {
                n += QLatin1Char('&');
                ++i;
                continue;
            }
            if (!name[i + 1].isSpace()) continue;
        }
        n += name[i];
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    n.replace(blanks, QStringLiteral(" "));
    widget->setAccessibleName(n.trimmed());
}

QLineEdit* MakeReadout(QWidget* parent, const QString& name) {
    auto* panel = new QLineEdit(parent);
    panel->setReadOnly(true);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setFrame(false);
    panel->setAutoFillBackground(true);
    SetName(panel, name);
    return panel;
}

QLabel* AttachBuddy(QComboBox* list, const QString& name, bool visible) {
    auto* label = new QLabel(name, list->parentWidget());
    label->setBuddy(list);
    // A child shows with its parent unless hidden; showing one before it is laid out would only
    // size it by itself.
    if (!visible) label->hide();
    SetName(list, name);
    // The accessibility bridge picks an item by toggling it in the list's closed popup; take
    // that as the engineer's choice, as a click in the open popup would be.
    QAbstractItemView* view = list->view();
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                     [list, view](const QItemSelection& selected) {
                         if (view->isVisible() || selected.indexes().isEmpty()) return;
                         const int row = selected.indexes().front().row();
                         if (row != list->currentIndex()) list->setCurrentIndex(row);
                     });
    return label;
}

namespace {

QAccessibleInterface* WindowRoleFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (className != QLatin1String("gc::ui::TGForm") &&
        className != QLatin1String("gc::ui::ModelWindow"))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

void InstallWindowRoles() {
    QAccessible::installFactory(WindowRoleFactory);
}

void FollowFocusRequests(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (handle == nullptr || handle->property("gcFollowsFocus").toBool()) return;
    handle->setProperty("gcFollowsFocus", true);
    // Qt tells the window whenever its focus child changes, also while it is not the active
    // window (the accessibility bridge's "grab focus" on a control does that); bring it forward
    // then, so the keys that follow reach the control.
    QObject::connect(handle, &QWindow::focusObjectChanged, window, [window](QObject*) {
        if (window->isVisible() && !window->isActiveWindow()) {
            window->raise();
            window->activateWindow();
        }
    });
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleDescription(text);
}

} // namespace gc::ui
