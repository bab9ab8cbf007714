// The channels: which are in use, the channel the window shows, its ADC input and port, and
// beside them the debug switches of the group (EnbWrite, sync_mode, TDM, the overall gain).
#pragma once

#include "ui/ChannelView.h"
#include "ui/MainPanel.h"

#include <array>

class QButtonGroup;
class QCheckBox;

namespace gc::ui {

class ChannelsPanel final : public MainPanel {
    Q_OBJECT
  public:
    explicit ChannelsPanel(QWidget* parent);
    // ADC inputs 2 and 3 are offered only by some module types; EnbWrite is never enabled.
    void SetModule(const ModuleInfo& module);
    void Show(const ChannelView& v);

    std::array<bool, kChannels> Enables() const;
    int32_t Tdm() const;

  Q_SIGNALS:
    void EnablesClicked();
    void ChannelChosen(int channel);
    void AdcChosen(int adc);
    void ApplyToAllClicked();
    void SyncModeChosen(int mode);
    void TdmClicked();

  private:
    std::array<QCheckBox*, kChannels> enables_{};
    QCheckBox* enbWrite_ = nullptr;
    QComboBox* syncMode_ = nullptr;
    QCheckBox* tdm_ = nullptr;
    CommitEdit* overallGain_ = nullptr;
    std::array<QPushButton*, kChannels> channels_{};
    std::array<QPushButton*, 4> adcs_{};
    QComboBox* port_ = nullptr;
};

} // namespace gc::ui
