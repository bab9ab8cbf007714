#include "ui/ShowHelpers.h"

#include "ui/FieldText.h"
#include "ui/MainPanel.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace gc::ui {

void SetIndexQuietly(QComboBox* list, int index) {
    const QSignalBlocker block(list);
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

QString Kilo(double hz) {
    // The unit keeps the panels' translation context.
    return Fixed(hz / 1000.0, 8, 3) + MainPanel::tr(" кГц");
}

} // namespace gc::ui
