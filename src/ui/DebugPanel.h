// The debug column: the generated test and chirp filters, the chip files and the outside tool's
// round trip with their counts, and the buttons of the register editors and the sync window.
#pragma once

#include "ui/ChannelView.h"
#include "ui/MainPanel.h"

#include <array>

class QCheckBox;

namespace gc::ui {

// The column's buttons that run an action of their own.
enum class DebugAction {
    WriteFilter,
    DfdpToFilter,
    WriteTable,
    ReadTable,
    WritePrg,
    WriteCmdFile,
    Gc101ToPrg,
    ReadBeRam,
    Compare,
    CompareFile, // "Сравнить…": the comparison window
};

class DebugPanel final : public MainPanel {
    Q_OBJECT
  public:
    explicit DebugPanel(QWidget* parent);
    void Show(const ChannelView& v);
    bool ReadN(int32_t& n, Dialogs& dialogs) const;
    bool ChirpChecked() const;
    // The chirp's sums, as I, Q, II, QQ.
    void ShowSums(const std::array<QString, 4>& sums);
    // Count panels: red when not 0.
    void ShowPrgCounts(int order, int sequencing);
    // A negative count: nothing was compared (no table to compare with).
    void ShowComparisonCount(int count);

  Q_SIGNALS:
    // An item of the filter-kind list.
    void KindChosen(int index);
    void ObkatkaClicked(bool on);
    void ChirpToggled(bool on);
    void ActionClicked(DebugAction action);
    // A window button, by its row in kDebugWindows.
    void WindowAsked(int index);

  private:
    QWidget* BuildGenerator();
    QWidget* BuildChipFiles();
    QWidget* BuildWindowButtons();
    QPushButton* ActionButton(QWidget* in, const QString& caption, DebugAction action);

    QComboBox* kind_ = nullptr;
    CommitEdit* n_ = nullptr;
    QCheckBox* obkatka_ = nullptr;
    CommitEdit* deviation_ = nullptr;
    std::array<CommitEdit*, 4> sums_{}; // I, Q, II, QQ
    QCheckBox* chirp_ = nullptr;
    CommitEdit* sckDiv_ = nullptr;
    CommitEdit* scale_ = nullptr;
    QLineEdit* order_ = nullptr;
    QLineEdit* sequencing_ = nullptr;
    QLineEdit* comparison_ = nullptr;
};

} // namespace gc::ui
