// Small helpers the panels show values with.
#pragma once

#include <QString>

class QComboBox;

namespace gc::ui {

// Shows the list's item `index`, none when it is no item, without running its change handler.
void SetIndexQuietly(QComboBox* list, int index);
// "12345.678 кГц" for a frequency in hertz.
QString Kilo(double hz);

} // namespace gc::ui
