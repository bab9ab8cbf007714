// A secondary window that follows the model: created once at start, shown on demand, hidden on
// close. The main window sets its open flag when it shows it, and refreshes it after every
// recomputation only while the flag is set.
#pragma once

#include <QWidget>

namespace gc {
struct Workspace;
}

namespace gc::ui {

class Dialogs;

class ModelWindow : public QWidget {
    Q_OBJECT
  public:
    ModelWindow(Workspace& ws, Dialogs& dialogs, const QString& caption);

    bool IsOpen() const { return open_; }
    // Sets the open flag and shows the window (or brings it forward).
    void Open();
    // Model into the controls.
    virtual void RefreshEdits() = 0;

  Q_SIGNALS:
    // The window changed the settings (not only register fields); the main window follows with
    // its refresh.
    void SettingsChanged();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Workspace& ws_;
    Dialogs& dialogs_;

  private:
    bool open_ = false;
};

} // namespace gc::ui
