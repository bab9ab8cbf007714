// "CIC и Mixer": the CIC and mixer fields of each channel, and the chip-wide rcv_noise and
// rinf_sel rows under the channel columns.
#pragma once

#include "ui/RegisterEditor.h"

namespace gc::ui {

class TCicAndMix final : public RegisterEditor {
  public:
    TCicAndMix(Workspace& ws, Dialogs& dialogs);
};

} // namespace gc::ui
