// The coefficient file error: "Файл коэфициентов PFIR" / the path / "отсутствует!" or
// "поврежден!", red on black, modal.
#pragma once

#include "ui/MessageWindow.h"

namespace gc::ui {

class TErrFileCoeff final : public MessageWindow {
    Q_OBJECT
  public:
    TErrFileCoeff();
};

} // namespace gc::ui
