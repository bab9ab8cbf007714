// Numbers shown as fixed-point text the way the window system's float formatting does it: at
// most `precision` significant digits and exactly `decimals` digits after the point, halves
// rounded away from zero ("0.0625" with 3 decimals reads "0.063"). A value that rounds to zero
// shows no sign. A value with more integer digits than `precision` is shown in scientific form
// ("1.152E11"), as that formatting does.
#pragma once

#include <string>

namespace gc {

std::string FormatFixed(double value, int precision, int decimals);

} // namespace gc
