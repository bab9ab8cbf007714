// How the small windows are shown.
#pragma once

class QWidget;

namespace gc::ui {

// Shows a non-modal window, or brings it forward when it is already shown.
void ShowForward(QWidget* window);

} // namespace gc::ui
