// The synchronisation window "Синхронизация" (TSyncro): the sync source of every sync input,
// chosen per channel from drop-down lists, with the "one_shot" and "SIA" presets. It works on the
// settings; a choice or a preset also copies them into the sync register fields, exactly as the
// register computation does, so it reaches the next program file at once. A refresh only shows.
#pragma once

#include "registers/SyncSources.h"
#include "ui/ModelWindow.h"

#include <array>

class QComboBox;
class QPushButton;

namespace gc::ui {

class TSyncro final : public ModelWindow {
    Q_OBJECT
  public:
    TSyncro(Workspace& ws, Dialogs& dialogs);

    // Every list shows its setting (none selected for a value outside its items).
    void RefreshEdits() override;
    // Every list's selected item index into its setting, -1 where none is selected.
    void StoreEdits();

  private:
    void SelectionChanged();
    void ApplyPreset(int32_t code);

    bool refreshing_ = false; // our own refresh moves the selections
    QComboBox* soB_ = nullptr;
    std::array<std::array<QComboBox*, kChannels>, kSyncChannelSettings.size()> lists_{};
    QPushButton* oneShot_ = nullptr;
    QPushButton* sia_ = nullptr;
};

} // namespace gc::ui
