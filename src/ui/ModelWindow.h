// A secondary window that follows the model: created when first opened, shown on demand, hidden on
// close. The main window sets its open flag when it shows it, and refreshes it after every
// recomputation only while the flag is set.
//
// The rule of every window: RefreshEdits and showing put the model into the controls and never
// write it; only the user's own edit (a typed field, a chosen item, a pressed button) does. So
// what "Записать" writes never depends on which windows are open or in what order they were
// refreshed.
#pragma once

#include "workspace/Edit.h"

#include <QWidget>

#include <functional>
#include <utility>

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
    // Who applies the window's edits of the settings: the main window, so that they join its
    // undo history. Until one is set, a window applies them to the model itself.
    void SetEditRunner(std::function<void(const Edit&)> runner) { editRunner_ = std::move(runner); }

  Q_SIGNALS:
    // The user's edit in this window wrote the model (a stored edit, a sync choice, a preset);
    // the other open windows show it again, so none keeps showing, and later storing, older
    // values.
    void ModelEdited();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Workspace& ws_;
    Dialogs& dialogs_;
    std::function<void(const Edit&)> editRunner_;

  private:
    bool open_ = false;
};

} // namespace gc::ui
