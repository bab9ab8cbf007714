// The help window: the program's manual in the interface's language, shown from the program's own
// resources. F1 anywhere in the program opens it; so does "Справка", beside the about window.
#pragma once

#include <QWidget>

class QAbstractButton;
class QTextBrowser;

namespace gc::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // A window of its own that belongs to `owner`: it closes when the owner closes and goes with
    // it.
    explicit HelpWindow(QWidget* owner);

    // The manual as shown, in plain text.
    QString PlainText() const;
    // The manual's source (Markdown) in the installed language.
    static QString Manual();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTextBrowser* text_ = nullptr;
};

// The help window of `owner`, made on first use and kept; shown and brought forward.
HelpWindow* ShowHelp(QWidget* owner);

// F1, in any window of the program, and a press of `button` open the help window of `mainWindow`.
// The button keeps what it did before: a window it shows stays in front of the help window.
void InstallHelp(QWidget* mainWindow, QAbstractButton* button);

} // namespace gc::ui
