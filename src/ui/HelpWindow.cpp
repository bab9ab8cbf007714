/*
 * Builds the help window and the two ways to open it. The constructor loads the Markdown manual
 * from resources into a text browser and watches the owner's close and hide events. ShowHelp
 * reuses the owner's existing help window or makes one and places it once. InstallHelp binds F1
 * and a button to ShowHelp, keeping an open about window in front.
 */
#include "ui/HelpWindow.h"

#include "ui/Accessibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace gc::ui {

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(tr("Справка по программе"));
    SetName(this, tr("Справка по программе"));
    text_ = new QTextBrowser(this);
    SetName(text_, tr("Текст справки"));
    // Links in the manual open outside the program rather than inside the browser.
    text_->setOpenExternalLinks(true);
    // If the resource cannot be opened, Manual returns an empty string and the window shows no
    // text.
    text_->setMarkdown(Manual());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(760, 680);
    // Escape only closes the window, and it is not deleted, so ShowHelp finds and shows this same
    // window again.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    // The main window closing ends the program: its help goes with it.
    if (owner != nullptr) owner->installEventFilter(this);
}

QString HelpWindow::Manual() {
    //: The help file in this language, among the program's resources: help.ru.md or help.en.md.
    QFile file(QStringLiteral(":/help/") + tr("help.ru.md"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QString HelpWindow::PlainText() const {
    return text_->toPlainText();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // parent() is the owner, and the filter is only installed when an owner was given.
    if (watched == parent() && (event->type() == QEvent::Close || event->type() == QEvent::Hide))
        hide();
    // The base result is returned, so the owner's events are not consumed.
    return QWidget::eventFilter(watched, event);
}

HelpWindow* ShowHelp(QWidget* owner) {
    // Only direct children are searched, so another window's help is never reused here.
    auto* help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (help == nullptr) {
        help = new HelpWindow(owner);
        // Beside the main window where the screen has room, else over its right part.
        if (const QScreen* screen = owner->screen()) {
            const QRect room = screen->availableGeometry();
            const QRect main = owner->frameGeometry();
            // Example: room right 1919, main right 1300, width 760 gives x 1308; 2068 exceeds
            // 1919, so x becomes 1159.
            int x = main.right() + 8;
            if (x + help->width() > room.right()) x = room.right() - help->width();
            // Placement happens only when the window is created; later calls keep wherever the
            // user moved it.
            help->move(std::max(room.left(), x), std::max(room.top(), main.top()));
        }
    }
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

void InstallHelp(QWidget* mainWindow, QAbstractButton* button) {
    auto* f1 = new QShortcut(QKeySequence::HelpContents, mainWindow);
    // With an application-wide context, F1 works from any window of the program, not just the main
    // one.
    f1->setContext(Qt::ApplicationShortcut);
    QObject::connect(f1, &QShortcut::activated, mainWindow, [mainWindow] { ShowHelp(mainWindow); });
    QObject::connect(button, &QAbstractButton::clicked, mainWindow, [mainWindow] {
        // The window the button showed first (the about window) stays in front.
        QWidget* front = QApplication::activeWindow();
        // A visible about window wins over whatever window was active.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("gc::ui::TInfo")) front = w;
        ShowHelp(mainWindow);
        // The main window is not raised again, since that would hide the help window just shown.
        if (front != nullptr && front != mainWindow) {
            front->raise();
            front->activateWindow();
        }
    });
}

} // namespace gc::ui
