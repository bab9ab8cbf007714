// The synchronisation window "Синхронизация" (TSyncro): the sync source of every sync input,
// chosen per channel from drop-down lists, with the "one_shot" and "SIA" presets. It works on the
// settings: a choice writes that one list's setting, a preset its settings, as edits that the
// main window applies (and can undo) like its own; the computation then copies them into the
// sync register fields. A refresh only shows; a list showing a value outside its items keeps it
// until the user chooses an item.
#pragma once

#include "registers/SyncSources.h"
#include "ui/ModelWindow.h"
#include "workspace/Edit.h"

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

  private:
    void RunEdit(const Edit& edit);
    void Choose(int list, int channel, int index);
    void ApplyPreset(int32_t code);

    bool refreshing_ = false; // our own refresh moves the selections
    QComboBox* soB_ = nullptr;
    std::array<std::array<QComboBox*, kChannels>, kSyncChannelSettings.size()> lists_{};
    QPushButton* oneShot_ = nullptr;
    QPushButton* sia_ = nullptr;
};

} // namespace gc::ui
