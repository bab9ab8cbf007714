// The colours of read-only panels: a count panel's red, a channel's fit colour.
#pragma once

#include "filters/ChannelFilter.h"

#include <QColor>

class QLineEdit;

namespace gc::ui {

// A panel's background (a read-only line edit shows its Base colour).
void SetPanelColour(QLineEdit* panel, const QColor& colour);
// The colour a channel's fit is shown in: red, yellow, or the button face.
QColor FitQColor(FitColour colour);

} // namespace gc::ui
