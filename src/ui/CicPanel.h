// The CIC filter: its decimation (typed, or moved by the eight step buttons), its gain, and the
// button of its response window.
#pragma once

#include "ui/MainPanel.h"

#include <array>
#include <optional>

namespace gc::ui {

class CicPanel final : public MainPanel {
    Q_OBJECT
  public:
    explicit CicPanel(QWidget* parent);
    void Show(const ChannelView& v);
    // The decimation as the field holds it (after the error box: nothing).
    std::optional<int32_t> TypedDecimation(Dialogs& dialogs) const;
    // A decimation the chain worked out, into the field before the commit reads it.
    void SetDecimation(int32_t decimation);
    bool ReadDecimation(int32_t& decimation, Dialogs& dialogs) const;

  Q_SIGNALS:
    void ResponseAsked();
    void DecimationEntered();
    // A step button: +1, +2, +10, +100, -1, -2, -10 or -100.
    void StepClicked(int step);

  private:
    CommitEdit* decimation_ = nullptr;
    std::array<QPushButton*, 8> steps_{};
    QLineEdit* gain_ = nullptr;
};

} // namespace gc::ui
