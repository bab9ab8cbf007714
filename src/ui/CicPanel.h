// The CIC filter: its decimation (typed, or moved by the eight step buttons), its gain, and the
// button of its response window.
#pragma once

#include "ui/ChannelView.h"
#include "ui/MainPanel.h"

#include <array>
#include <optional>

namespace gc::ui {

class CicPanel final : public MainPanel {
    Q_OBJECT
  public:
    explicit CicPanel(QWidget* parent);
    void Show(const ChannelView& v);
    // The decimation the field holds for a step: nothing when it shows the model's value;
    // false after the error box when the text is no integer.
    bool StepBase(std::optional<double>& base, Dialogs& dialogs) const;

  Q_SIGNALS:
    void ResponseAsked();
    // A step button: +1, +2, +10, +100, -1, -2, -10 or -100.
    void StepClicked(int step);

  private:
    CommitEdit* decimation_ = nullptr;
    std::array<QPushButton*, 8> steps_{};
    QLineEdit* gain_ = nullptr;
};

} // namespace gc::ui
