#include "ui/ErrFileCoeff.h"

namespace gc::ui {

TErrFileCoeff::TErrFileCoeff() : MessageWindow(QStringLiteral("ErrFileCoeff"), 3, true) {
    setModal(true);
}

} // namespace gc::ui
