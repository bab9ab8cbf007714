// The main window (TGForm): the engineer edits the settings one channel at a time and sees the
// output rate, the stage gains, the registers and the channel's response follow at once.
#pragma once

#include <QWidget>

namespace gc {
struct Workspace;
}

namespace gc::ui {

class Dialogs;
struct Windows;

class TGForm : public QWidget {
    Q_OBJECT
  public:
    TGForm(Workspace& ws, Dialogs& dialogs);
    void SetWindows(const Windows* windows) { windows_ = windows; }

  private:
    Workspace& ws_;
    Dialogs& dialogs_;
    const Windows* windows_ = nullptr;
};

} // namespace gc::ui
