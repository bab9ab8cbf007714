/*
 * Runs each user edit as a chain guarded by inChain_, so a chain asked for while another runs is
 * dropped. Chain takes a snapshot, gathers the edits of the commit fields the user changed when
 * the edit commits, passes them with the edit to ApplyEdit and hands the outcome to the Showing
 * callbacks. When the settings then differ from the snapshot, Record pushes a SettingsStep whose
 * undo and redo go back through Restore. CollectCommitFields must run first, or PendingEdits and
 * ReadCommitField see no fields.
 */
#include "ui/EditRunner.h"

#include "filters/CoefficientFiles.h"
#include "ui/Accessibility.h"
#include "ui/CommitEdit.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace gc::ui {

namespace {

// What an edit changed, for the undo history.
QString EditName(EditKey key) {
    // Cic and CicStep share one name, as do SyncSource and SyncPreset; keys with no case here,
    // such as Chirp and ManualShift, give an empty name, so their undo step has no text.
    switch (key) {
    case EditKey::Clock:
        return EditRunner::tr("тактовая частота");
    case EditKey::Nco:
        return EditRunner::tr("частота NCO");
    case EditKey::Cic:
    case EditKey::CicStep:
        return EditRunner::tr("децимация CIC");
    case EditKey::Phase:
        return EditRunner::tr("фаза NCO");
    case EditKey::Gain:
        return EditRunner::tr("усиление");
    case EditKey::OverallGain:
        return QStringLiteral("Overall Gain");
    case EditKey::NumTaps:
        return QStringLiteral("N");
    case EditKey::Deviation:
        return EditRunner::tr("девиация");
    case EditKey::SckDiv:
        return QStringLiteral("sck_div");
    case EditKey::ScaleFir:
        return EditRunner::tr("масштаб Fir");
    case EditKey::FirDec:
        return EditRunner::tr("децимация PFIR");
    case EditKey::Mode:
        return EditRunner::tr("режим");
    case EditKey::Tdm:
        return EditRunner::tr("режим TDM");
    case EditKey::SyncMode:
        return QStringLiteral("sync_mode");
    case EditKey::IndexFilter:
        return EditRunner::tr("тип фильтра");
    case EditKey::Enables:
        return EditRunner::tr("включенные каналы");
    case EditKey::Obkatka:
        return QStringLiteral("O");
    case EditKey::Channel:
        return EditRunner::tr("канал");
    case EditKey::Adc:
        return EditRunner::tr("АЦП");
    case EditKey::ApplyToAll:
        return EditRunner::tr("применить ко всем");
    case EditKey::File:
        return EditRunner::tr("файл коэффициентов");
    case EditKey::SyncSource:
    case EditKey::SyncPreset:
        return EditRunner::tr("синхронизация");
    default:
        return {};
    }
}

// Why the core refused an edit.
QString EditRefusalText(EditRefusal refusal, const Edit& edit) {
    // Only FileNameTooLong has its own text, naming just the file and not its directory; every
    // other refusal that reaches here reads as an unsupported mode.
    if (refusal == EditRefusal::FileNameTooLong)
        return EditRunner::tr("Имя файла %1 длиннее %2 байт: файл не выбран")
            .arg(QString::fromStdString(std::filesystem::path(edit.text).filename().string()))
            .arg(kMaxPfirFileName);
    return EditRunner::tr("Этот режим модулем не поддерживается");
}

// One step of the undo history: the settings and filters before and after a change.
class SettingsStep final : public QUndoCommand {
  public:
    // `restore` is called with `before` on undo and with `after` on a later redo; the runner
    // passes its own Restore.
    SettingsStep(std::function<void(const Snapshot&)> restore, Snapshot before, Snapshot after,
                 const QString& what)
        : QUndoCommand(what), restore_(std::move(restore)), before_(std::move(before)),
          after_(std::move(after)) {}
    void undo() override { restore_(before_); }
    void redo() override {
        // Pushed once the change is made: the first redo has nothing to do.
        if (!pushed_) {
            // QUndoStack::push calls redo at once; without this flag that call would restore
            // `after` again and reload the whole view for a change already shown.
            pushed_ = true;
            return;
        }
        restore_(after_);
    }

  private:
    std::function<void(const Snapshot&)> restore_;
    Snapshot before_;
    Snapshot after_;
    // False until the push's own redo call has passed.
    bool pushed_ = false;
};

} // namespace

EditRunner::EditRunner(Workspace& ws, Dialogs& dialogs, QWidget* window, Showing showing)
    : QObject(window), ws_(ws), dialogs_(dialogs), window_(window), showing_(std::move(showing)) {
    // The stack is parented to the runner, which the main window parents; past 200 steps the stack
    // drops the oldest.
    stack_ = new QUndoStack(this);
    stack_->setUndoLimit(200);
}

void EditRunner::CollectCommitFields() {
    // Cleared first so that a second call, after the debug column joins, lists no field twice.
    commitFields_.clear();
    for (CommitEdit* field : window_->findChildren<CommitEdit*>())
        if (field->Key() < EditKey::ChirpSum) commitFields_.push_back(field);
    std::sort(commitFields_.begin(), commitFields_.end(),
              [](const CommitEdit* a, const CommitEdit* b) { return a->Key() < b->Key(); });
}

void EditRunner::AddUndoButtons(QLayout* row) {
    // Both actions are added to the window with a window-wide context, so the keys work from any
    // of its controls; they start disabled until the stack's canUndoChanged or canRedoChanged
    // turns them on.
    auto* undo = new QAction(tr("Отменить"), window_);
    undo->setShortcut(QKeySequence::Undo);
    auto* redo = new QAction(tr("Повторить"), window_);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* a : {undo, redo}) {
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(false);
        window_->addAction(a);
        auto* b = new QToolButton(window_);
        b->setDefaultAction(a);
        SetName(b, a->text());
        row->addWidget(b);
    }
    connect(undo, &QAction::triggered, this, [this] {
        // Refused during a chain, so undo cannot swap the settings under an edit still running.
        if (inChain_ || !stack_->canUndo()) return;
        // Read before undo(), which moves the stack's index and with it undoText.
        const QString what = stack_->undoText();
        stack_->undo();
        Q_EMIT Reported(tr("Отменено: %1").arg(what));
    });
    connect(redo, &QAction::triggered, this, [this] {
        if (inChain_ || !stack_->canRedo()) return;
        const QString what = stack_->redoText();
        stack_->redo();
        Q_EMIT Reported(tr("Повторено: %1").arg(what));
    });
    connect(stack_, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(stack_, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(stack_, &QUndoStack::undoTextChanged, undo, [undo](const QString& what) {
        undo->setToolTip(what.isEmpty() ? tr("Отменить") : tr("Отменить: %1").arg(what));
    });
    connect(stack_, &QUndoStack::redoTextChanged, redo, [redo](const QString& what) {
        redo->setToolTip(what.isEmpty() ? tr("Повторить") : tr("Повторить: %1").arg(what));
    });
}

// A nested call returns without running `chain`; the flag is cleared only after `chain` returns.
void EditRunner::RunChain(const std::function<void()>& chain) {
    if (inChain_) return;
    inChain_ = true;
    chain();
    inChain_ = false;
}

void EditRunner::Run(const Edit& edit) {
    // RunChain calls the lambda before returning, so `edit` can be captured by reference.
    RunChain([this, &edit] { Chain(edit); });
}

// Every field bound to `key` is read; the first failed conversion returns false after its error
// box. With no field for `key`, true comes back and `value` is left as it was.
bool EditRunner::ReadCommitField(EditKey key, std::optional<double>& value) {
    for (CommitEdit* field : commitFields_)
        if (field->Key() == key && !field->ReadEditedValue(value, dialogs_)) return false;
    return true;
}

// A field whose read leaves no value adds no edit. On a failure the edits collected so far stay in
// `out`.
bool EditRunner::PendingEdits(std::vector<Edit>& out) {
    for (CommitEdit* field : commitFields_) {
        Edit e{field->Key()};
        if (!field->ReadEditedValue(e.value, dialogs_)) return false;
        if (e.value) out.push_back(e);
    }
    return true;
}

void EditRunner::Chain(const Edit& edit) {
    std::vector<Edit> pending;
    // Taken before anything is written, so the step covers the pending fields as well as the edit.
    const Snapshot before = TakeSnapshot(ws_);
    if (EditCommits(edit.key) && !PendingEdits(pending)) {
        // The fields before the one that is no number stay committed; the chain stops.
        WriteEdits(ws_, pending);
        // The step is named after the asked edit, although only the fields before the failing one
        // were written.
        Record(before, EditName(edit.key));
        return;
    }
    const bool busy = edit.key == EditKey::ApplyToAll || edit.key == EditKey::File;
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    const EditOutcome outcome = ApplyEdit(ws_, edit, pending);
    if (busy) QApplication::restoreOverrideCursor();
    // An OutOfRange refusal raises no box; every refusal refreshes so that fields show the model
    // again instead of the refused text.
    if (outcome.refusal != EditRefusal::None) {
        if (outcome.refusal != EditRefusal::OutOfRange)
            dialogs_.Error(window_, EditRefusalText(outcome.refusal, edit));
        showing_.refresh();
        return;
    }
    showing_.outcome(outcome);
    // The status line speaks only when a step was recorded; an edit that left the settings equal
    // says nothing.
    if (Record(before, EditName(edit.key))) ReportEdit(edit.key, before.settings);
}

void EditRunner::ReportEdit(EditKey key, const DdcSettings& before) {
    QString sentence = tr("Изменено: %1").arg(EditName(key));
    // A mode change moves the CIC decimations to what the new mode runs: say which.
    QStringList moved;
    for (int c = 0; c < kChannels; ++c) {
        const auto i = static_cast<size_t>(c);
        // The Cic and CicStep edits change the decimation themselves, so only other keys list it.
        // Example: a mode change moving channel B from 16 to 32 adds "B 16 → 32", the letter being
        // 'A' + 1.
        if (key != EditKey::CicStep && key != EditKey::Cic && before.CicDec[i] != ws_.settings.CicDec[i])
            moved << QStringLiteral("%1 %2 → %3")
                         .arg(QChar(u'A' + c))
                         .arg(before.CicDec[i])
                         .arg(ws_.settings.CicDec[i]);
    }
    if (!moved.isEmpty())
        sentence += tr("; децимация CIC изменена: %1").arg(moved.join(QStringLiteral(", ")));
    if (key == EditKey::File)
        sentence += tr("; в файл настроек попадёт после «Записать»");
    Q_EMIT Reported(sentence);
}

bool EditRunner::Record(const Snapshot& before, const QString& what) {
    // Only the settings are compared, so a change that touched the filters alone leaves no step.
    if (!SettingsDiffer(before.settings, ws_.settings)) return false;
    stack_->push(new SettingsStep([this](const Snapshot& s) { Restore(s); }, before,
                                  TakeSnapshot(ws_), what));
    return true;
}

void EditRunner::Restore(const Snapshot& snapshot) {
    EditOutcome outcome;
    // responses and plotReload are both set, so the showing reloads the plot and then has the
    // response windows follow.
    outcome.shiftRefused = !RestoreSnapshot(ws_, snapshot);
    outcome.responses = true;
    outcome.plotReload = true;
    showing_.outcome(outcome);
}

} // namespace gc::ui
