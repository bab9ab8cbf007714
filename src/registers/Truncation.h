// Float-to-integer conversion as the register computation does it: toward zero, in extended
// precision. A value outside the target range (a gain or phase of any size typed into a settings
// file) saturates at that range instead of being converted out of range; NaN gives 0.
#pragma once

#include <cmath>
#include <limits>

namespace gc {

template <typename Int> Int TruncSaturated(long double v) {
    static_assert(std::numeric_limits<Int>::is_signed);
    if (std::isnan(v)) return 0;
    // The lower limit is minus a power of two, so both limits are exact in long double.
    constexpr long double lo = static_cast<long double>(std::numeric_limits<Int>::min());
    if (v <= lo) return std::numeric_limits<Int>::min();
    if (v >= -lo) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

} // namespace gc
