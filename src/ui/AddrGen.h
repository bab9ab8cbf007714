// "Установка адресных генераторов PFIR": the PFIR address generator fields of each channel.
#pragma once

#include "ui/RegisterEditor.h"

namespace gc::ui {

class TAddrGen final : public RegisterEditor {
  public:
    TAddrGen(Workspace& ws, Dialogs& dialogs);
};

} // namespace gc::ui
