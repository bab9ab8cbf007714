// The NCO: tuning frequency (with its kilohertz panel), phase and the mixer's fixed gain.
#pragma once

#include "ui/ChannelView.h"
#include "ui/MainPanel.h"

namespace gc::ui {

class NcoPanel final : public MainPanel {
    Q_OBJECT
  public:
    explicit NcoPanel(QWidget* parent);
    void Show(const ChannelView& v);

  private:
    CommitEdit* frequency_ = nullptr;
    QLineEdit* frequencyKilo_ = nullptr;
    CommitEdit* phase_ = nullptr;
};

} // namespace gc::ui
