// The coefficient file error: "Файл коэфициентов PFIR" / the path / "отсутствует!" or
// "поврежден!", red on black, modal; several files are listed in one window.
#pragma once

#include "ui/MessageWindow.h"

namespace gc::ui {

class TErrFileCoeff final : public MessageWindow {
    Q_OBJECT
  public:
    TErrFileCoeff();

    // Every file that failed in one window: the title once, then each file's name and state
    // (a file named by several channels once). One error shows exactly its own three lines.
    void SetErrors(const std::vector<Message>& errors);
};

} // namespace gc::ui
