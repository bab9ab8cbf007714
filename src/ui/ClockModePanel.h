// The chip clock and the input mode: the clock field with its kilohertz panel, and the list of
// the modes the module offers.
#pragma once

#include "ui/ChannelView.h"
#include "ui/MainPanel.h"

namespace gc::ui {

class ClockModePanel final : public MainPanel {
    Q_OBJECT
  public:
    explicit ClockModePanel(QWidget* parent);
    // The modes the module type offers, in list order.
    void SetModes(const ModuleInfo& module);
    void Show(const ChannelView& v);

  Q_SIGNALS:
    void ModeChosen(int mode);

  private:
    CommitEdit* clock_ = nullptr;
    QLineEdit* clockKilo_ = nullptr;
    QComboBox* mode_ = nullptr;
};

} // namespace gc::ui
