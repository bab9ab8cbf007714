// The debug column's actions: the generated test and chirp filters, the register table and
// program files, the outside tool's round trip and the comparisons. Each runs inside the main
// window's chain; one that changes the settings is a step of its undo history.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace gc {
struct Workspace;
}

namespace gc::ui {

class DebugPanel;
class Dialogs;
class EditRunner;
class StatusLine;
enum class DebugAction;

class DebugActions : public QObject {
    Q_OBJECT
  public:
    // `window` parents the dialogs; `status` is the line that says what the window waits for.
    DebugActions(Workspace& ws, Dialogs& dialogs, EditRunner& edits, DebugPanel* column,
                 StatusLine& status, QWidget* window);

    void Run(DebugAction action);

  Q_SIGNALS:
    // "Сравнить…": the file the configuration is compared with.
    void ComparisonAsked(const QString& path);
    // "Read *tbl" took settings from a table: the window shows them.
    void SettingsChanged();

  private:
    void RunWithTool(const std::function<void()>& work);
    void Compare();
    void CompareWithFile();
    void WriteTable();
    void ReadTable();
    void WritePrg();
    void Gc101ToPrg();
    void WriteFilter();
    void DfdpToFilter();

    Workspace& ws_;
    Dialogs& dialogs_;
    EditRunner& edits_;
    DebugPanel* column_;
    StatusLine& status_;
    QWidget* window_;
};

} // namespace gc::ui
