// The about window "О программе"; "ОК" closes it. Its lines are labels, so the accessibility tree
// reads them.
#pragma once

#include <QDialog>

namespace gc::ui {

class TInfo final : public QDialog {
    Q_OBJECT
  public:
    TInfo();
};

} // namespace gc::ui
