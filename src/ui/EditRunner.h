// How the main window runs the user's edits: one chain at a time; the fields whose text the user
// changed first when the edit commits; the core's rules (ApplyEdit); the showing; and a step of
// the undo history when the settings changed (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y redo). A failed
// conversion of a field stops its chain there; undo and redo restore the settings and filters
// exactly.
#pragma once

#include "workspace/Edits.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLayout;
class QUndoStack;
class QWidget;

namespace gc::ui {

class CommitEdit;
class Dialogs;

class EditRunner : public QObject {
    Q_OBJECT
  public:
    // What the window does with the result of an edit.
    struct Showing {
        // Shows what an applied edit or a restored snapshot left.
        std::function<void(const EditOutcome&)> outcome;
        // Shows the model again after a refused edit.
        std::function<void()> refresh;
    };
    // `window` is the main window: it parents the error boxes and carries the undo keys.
    EditRunner(Workspace& ws, Dialogs& dialogs, QWidget* window, Showing showing);

    // The fields a commit reads: every field of the window bound to a setting, in key order.
    // Run again when the window gains fields.
    void CollectCommitFields();
    // The undo and redo buttons, at the end of `row`.
    void AddUndoButtons(QLayout* row);

    // Runs `chain` unless one is running: an error box raised inside a chain moves the focus,
    // and the chain it interrupted is not started again meanwhile.
    void RunChain(const std::function<void()>& chain);
    // The chain of one edit.
    void Run(const Edit& edit);
    // The same, inside a chain already running.
    void Chain(const Edit& edit);
    // What the bound field of `key` holds for an edit; false after the error box.
    bool ReadCommitField(EditKey key, std::optional<double>& value);
    // A step of the undo history from `before` to now, when the settings changed; false when
    // they did not (no step).
    bool Record(const Snapshot& before, const QString& what);

    QUndoStack* stack() const { return stack_; }

  Q_SIGNALS:
    // A sentence on what an edit, an undo or a redo did, for the window's status line.
    void Reported(const QString& sentence);

  private:
    // The status line's sentence for an edit that changed the settings (a recorded step).
    void ReportEdit(EditKey key, const DdcSettings& before);
    // The edits of the fields whose text the user changed, in commit order; false after the
    // error box at the first text that is no number.
    bool PendingEdits(std::vector<Edit>& out);
    void Restore(const Snapshot& snapshot);

    Workspace& ws_;
    Dialogs& dialogs_;
    QWidget* window_;
    Showing showing_;
    bool inChain_ = false;
    QUndoStack* stack_ = nullptr;
    std::vector<CommitEdit*> commitFields_;
};

} // namespace gc::ui
