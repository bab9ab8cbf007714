// The minimum decimation refusal of "Записать"; its third line names the mode before each
// showing.
#pragma once

#include "ui/MessageWindow.h"

namespace gc::ui {

class TErrMinDecim final : public MessageWindow {
    Q_OBJECT
  public:
    TErrMinDecim();
};

} // namespace gc::ui
