// The debug mode's comparison window: the configuration "Записать" would write now against a
// program file, register table, settings file or gc101 image, field by field, in groups by
// block, with a channel filter, a copy to the clipboard and a CSV file.
#pragma once

#include "chipfiles/FieldDiff.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace gc {
struct Workspace;
}

namespace gc::ui {

class Dialogs;

class DiffWindow final : public QWidget {
    Q_OBJECT
  public:
    DiffWindow(Workspace& ws, Dialogs& dialogs);

    // Compares the current configuration with the file. On success the window shows the rows and
    // true comes back; otherwise `error` says why and the window keeps what it showed.
    bool Compare(const QString& path, QString& error);
    // The rows the channel filter lets through, in the table's order.
    std::vector<FieldDifference> ShownDifferences() const;
    // The shown rows as the clipboard gets them: a header line, then one tab-separated line a row.
    QString ShownText() const;

  private:
    void Fill();
    void CopyShown();
    void SaveCsv();

    Workspace& ws_;
    Dialogs& dialogs_;
    FieldDiffResult result_;
    QString fileName_;
    QComboBox* channel_ = nullptr;
    QTreeWidget* table_ = nullptr;
    QLineEdit* summary_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* csv_ = nullptr;
};

} // namespace gc::ui
