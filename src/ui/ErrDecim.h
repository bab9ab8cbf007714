// The first refusal of "Записать": "Значения коэффициентов децимации каналов" / " различаются !" /
// "Файл не может быть записан !"; shown without blocking.
#pragma once

#include "ui/MessageWindow.h"

namespace gc::ui {

class TErrDecim final : public MessageWindow {
    Q_OBJECT
  public:
    TErrDecim();
};

} // namespace gc::ui
