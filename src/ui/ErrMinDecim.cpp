/*
 * Non-blocking window holding the minimum decimation refusal, built here with mode 0.
 */
#include "ui/ErrMinDecim.h"

#include "workspace/ConfigurationActions.h"

namespace gc::ui {

TErrMinDecim::TErrMinDecim() : MessageWindow(QStringLiteral("ErrMinDecim"), 4, false) {
    SetMessage(MinimumDecimationRefusal(0));
}

} // namespace gc::ui
