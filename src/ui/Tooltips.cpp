#include "ui/Tooltips.h"

#include "ui/ControlTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include <string>
#include <utility>

namespace gc::ui {

namespace {

// The text this code gave a control last, so a later run can tell its own text from the control's.
constexpr char kOwnTooltip[] = "gcHelpTooltip";
constexpr char kOwnDescription[] = "gcHelpDescription";

// "Канал: A" is row "Канал: %1" with A; "Длины: несимметричные 12" row "... %1" with 12.
QString Lookup(const QHash<QString, QString>& table, const QString& name) {
    if (const auto it = table.constFind(name); it != table.constEnd()) return *it;
    const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
    if (blank <= 0) return {};
    const QString instance = name.mid(blank + 1);
    bool number = false;
    instance.toInt(&number);
    const bool letter =
        instance.size() == 1 && instance[0] >= QLatin1Char('A') && instance[0] <= QLatin1Char('D');
    if (!number && !letter) return {};
    const auto it = table.constFind(name.left(blank) + QStringLiteral(" %1"));
    return it == table.constEnd() ? QString() : it->arg(instance);
}

QString HelpFor(const QWidget* control, const QHash<QString, QString>& table) {
    const QString name = control->accessibleName();
    if (name.isEmpty()) return {};
    const QWidget* window = control->window();
    // The register editors name their fields by the chip's field names, some of which are also
    // names elsewhere ("one_shot", "soB_sync"): the window decides first.
    if (const auto* edit = qobject_cast<const QLineEdit*>(control);
        edit != nullptr && window != nullptr && window->inherits("gc::ui::RegisterEditor"))
        return ControlTexts::RegisterField(name, window->windowTitle(), edit->isReadOnly());
    return Lookup(table, name);
}

void Describe(QWidget* w, const QString& help) {
    // A tooltip of the control's own (not just its caption) stays, and is what it describes.
    const QString ownTip = w->property(kOwnTooltip).toString();
    QString tip = w->toolTip();
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    const bool foreign = !tip.isEmpty() && tip != ownTip && tip != w->accessibleName() &&
                         (button == nullptr || tip != button->text());
    if (!foreign) {
        tip = help;
        w->setToolTip(tip);
        w->setProperty(kOwnTooltip, tip);
        // A tool button takes its action's tooltip whenever the action changes: the action
        // carries the text too, until the window gives it one of its own ("Отменить: ...").
        if (auto* tool = qobject_cast<QToolButton*>(w); tool != nullptr && tool->defaultAction())
            if (QAction* a = tool->defaultAction();
                a->toolTip() == QString(a->text()).remove(QLatin1Char('&')))
                a->setToolTip(tip);
    }
    const QString description = w->accessibleDescription();
    if (description.isEmpty() || description == w->property(kOwnDescription).toString()) {
        w->setAccessibleDescription(tip);
        w->setProperty(kOwnDescription, tip);
    }
}

// Describes a window's controls each time it is shown.
class DescribeOnShow final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow()) DescribeControls(w);
        }
        return false;
    }
};

} // namespace

QString ControlHelpText(const QWidget* control) {
    return HelpFor(control, ControlTexts::Table());
}

void DescribeControls(QWidget* window) {
    const QHash<QString, QString> table = ControlTexts::Table();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A label shows its own text, which its description mirrors for screen readers.
        if (qobject_cast<QLabel*>(w) != nullptr) continue;
        const QString help = HelpFor(w, table);
        if (!help.isEmpty()) Describe(w, help);
    }
}

void InstallControlDescriptions() {
    static DescribeOnShow* filter = nullptr;
    if (filter != nullptr) return;
    filter = new DescribeOnShow(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace gc::ui
