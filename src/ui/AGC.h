// "AGC": the gain control fields of each channel.
#pragma once

#include "ui/RegisterEditor.h"

namespace gc::ui {

class TAGC final : public RegisterEditor {
  public:
    TAGC(Workspace& ws, Dialogs& dialogs);
};

} // namespace gc::ui
