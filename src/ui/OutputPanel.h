// The channel's output: its rate, the output gain and the overall gain of the channel.
#pragma once

#include "ui/ChannelView.h"
#include "ui/MainPanel.h"

namespace gc::ui {

class OutputPanel final : public MainPanel {
    Q_OBJECT
  public:
    explicit OutputPanel(QWidget* parent);
    void Show(const ChannelView& v);

  private:
    QLineEdit* rate_ = nullptr;
    CommitEdit* gain_ = nullptr;
    QLineEdit* overallGain_ = nullptr;
};

} // namespace gc::ui
