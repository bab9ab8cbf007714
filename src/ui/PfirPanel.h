// The PFIR filter: its decimation, its coefficient file (name coloured by how the file fits),
// its gain, the button of its response window, and in debug mode the manual shift and the shift
// the computation chose.
#pragma once

#include "ui/ChannelView.h"
#include "ui/MainPanel.h"

namespace gc::ui {

class PfirPanel final : public MainPanel {
    Q_OBJECT
  public:
    explicit PfirPanel(QWidget* parent);
    void Show(const ChannelView& v);
    // The manual shift field: its text, the value shown at start, and whether it can be typed
    // into (only while "ЛЧМ" is checked).
    QString ManualShiftText() const;
    void ShowManualShift(int32_t shift);
    void EnableManualShift(bool on);

  Q_SIGNALS:
    void ResponseAsked();
    // The list's item: FirDec = index + 1.
    void DecimationChosen(int index);
    void FileAsked();

  private:
    QComboBox* decimation_ = nullptr;
    CommitEdit* manualShift_ = nullptr;
    QLineEdit* shift_ = nullptr;
    QLineEdit* gain_ = nullptr;
    QLineEdit* fileName_ = nullptr;
};

} // namespace gc::ui
