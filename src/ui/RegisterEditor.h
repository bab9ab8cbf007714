// The base of the nine register editor windows of debug mode: each shows one block of register
// fields as a grid of edits, one column per channel (or one for chip-wide fields). An edit stores
// into its field on Enter or focus loss; the next recomputation from the settings overwrites it
// again.
//
// An editor is described by lists of field names looked up in RegisterFieldTable; the edits, the
// grid, storing and showing are this generic code for all nine.
#pragma once

#include "ui/ModelWindow.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "registers/RegisterFieldTable.h"

class QGridLayout;
class QLineEdit;

namespace gc::ui {

// How an edit shows its field.
enum class FieldDisplay : uint8_t {
    Word16,    // the 16-bit word as -32768..32767 or 0..65535, as FieldShownSigned says
    Int32,     // a signed 32-bit field
    Gain,      // a float with 3 decimals and at most 5 significant digits
    Megahertz, // a float with 6 decimals and at most 9 significant digits
};

// One field of a window's list: its RegisterFieldTable row and how it is shown.
struct EditorField {
    int row;
    FieldDisplay display;
};

class RegisterEditor : public ModelWindow {
    Q_OBJECT
  public:
    RegisterEditor(Workspace& ws, Dialogs& dialogs, const QString& caption, bool editable = true);

    // Every shown field into its edit as decimal text.
    void RefreshEdits() override;
    // Every edit's text, in table order, into its field (low 16 bits). Stops at the first text
    // that is no integer, after showing the error box; the fields before it are stored.
    bool StoreEdits();

    int EditCount() const { return static_cast<int>(edits_.size()); }

  protected:
    // The field lists of the editors name their fields; the look-up happens while compiling.
    static consteval EditorField W(std::string_view name) {
        return {FieldIndex(name), FieldDisplay::Word16};
    }
    static consteval EditorField I32(std::string_view name) {
        return {FieldIndex(name), FieldDisplay::Int32};
    }
    static consteval EditorField Gain(std::string_view name) {
        return {FieldIndex(name), FieldDisplay::Gain};
    }
    static consteval EditorField Mhz(std::string_view name) {
        return {FieldIndex(name), FieldDisplay::Megahertz};
    }

    // Rows of per-channel fields, one column per channel. Their edits join the table channel by
    // channel: all rows of channel A, then all of B, and so on.
    void AddChannelRows(std::initializer_list<EditorField> fields);
    // One row of chip-wide fields (one edit, or four under the channel columns), labelled `label`.
    void AddChipRow(const QString& label, std::initializer_list<EditorField> fields);
    // Chip-wide fields, one row each, labelled with the field name.
    void AddChipRows(std::initializer_list<EditorField> fields);
    // Sizes the window to its grid, at most a screenful high (the grid scrolls beyond).
    void FinishLayout();

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Reached only when an editor names a field the table does not have: stops compilation.
    static void NoSuchRegisterField() {}
    static consteval int FieldIndex(std::string_view name) {
        const FieldTable table = RegisterFieldTable();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].name == name) return static_cast<int>(i);
        NoSuchRegisterField();
        return -1;
    }

    struct Edit {
        QLineEdit* edit;
        FieldRow row; // how the field is reached: by channel wherever it has four instances
        int channel;
        FieldDisplay display;
    };

    void AddLabel(int gridRow, const QString& text);
    QLineEdit* AddEdit(const FieldRow& row, int channel, FieldDisplay display, int gridRow,
                       int gridColumn);
    QString Text(const Edit& e) const;
    // Enter or focus loss: store, then show what was stored.
    void StoreAndRefresh();
    // Some edit's text is no longer what the last refresh showed: the user typed into it.
    bool EditedSinceShown() const;

    bool editable_;
    bool storing_ = false; // a store is under way (its error box takes the focus away)
    QWidget* grid_;
    QGridLayout* layout_;
    int nextGridRow_ = 1; // row 0 holds the channel headers
    bool hasChannelColumns_ = false;
    std::vector<Edit> edits_; // in table order
};

} // namespace gc::ui
