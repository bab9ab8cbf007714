/*
 * Non-blocking window showing the refusal for differing channel decimations.
 */
#include "ui/ErrDecim.h"

#include "workspace/ConfigurationActions.h"

namespace gc::ui {

TErrDecim::TErrDecim() : MessageWindow(QStringLiteral("ErrDecim"), 3, false) {
    SetMessage(DecimationsDifferRefusal());
}

} // namespace gc::ui
