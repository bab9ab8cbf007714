/*
 * Fills the PFIR length panels: a table of the filter lengths the channel can run, and a verdict
 * on one coefficient file's length. Both functions derive their numbers from ComputePfirCapacity
 * with the same mode and decimations, so the two panels agree; the verdict also takes the longest
 * length from ComputePfirLengthLimits and any padding from PaddedLength.
 */
#include "filters/LengthAnalysis.h"

#include "filters/PfirSetup.h"

#include <algorithm>

namespace gc {

LengthTable ComputeLengthTable(int32_t mode, int32_t cicDec, int32_t firDec) {
    LengthTable table;
    table.cicDecText = std::to_string(cicDec);
    table.firDecText = std::to_string(firDec);
    const PfirCapacity capacity = ComputePfirCapacity(mode, cicDec, firDec);
    table.tapUnit = capacity.tapUnit;
    table.blockCount = capacity.blockCount;
    // The clamp keeps the loop inside the 16 rows: a blockCount of 0 or below fills none, and one
    // above 16 is cut to 16.
    const int rows = std::clamp(capacity.blockCount, 0, kLengthRows);
    for (int k = 0; k < rows; ++k) {
        // Row k holds k + 1 units. For example, tapUnit 4 and k = 2 give 12, 23 and 24.
        const int32_t unitLength = capacity.tapUnit * (k + 1);
        auto& row = table.cells[static_cast<size_t>(k)];
        row[0] = std::to_string(unitLength);
        row[1] = std::to_string(2 * unitLength - 1);
        row[2] = std::to_string(2 * unitLength);
    }
    return table;
}

LengthVerdict ComputeLengthVerdict(int32_t mode, int32_t cicDec, int32_t firDec, int n,
                                   bool symmetric) {
    LengthVerdict v;
    v.filterKind = symmetric ? MessageCode::SymmetricFilter : MessageCode::AsymmetricFilter;
    v.lengthText = std::to_string(n);
    const PfirCapacity capacity = ComputePfirCapacity(mode, cicDec, firDec);
    const PfirLengthLimits limits = ComputePfirLengthLimits(capacity, symmetric, n);
    v.maxLen = limits.maxLen;
    v.paddedLength = n;
    // Exactly one case applies. Only the Shorter case can change paddedLength; the other two leave
    // it at n.
    if (n > limits.maxLen) {
        v.kind = LengthVerdictKind::TooLong;
        v.warning = MessageCode::FilterTooLong;
        v.sentence = {MessageCode::TruncatedTo, {std::to_string(limits.maxLen)}};
    } else if (n == limits.maxLen) {
        v.kind = LengthVerdictKind::Exact;
    } else {
        v.kind = LengthVerdictKind::Shorter;
        v.warning = MessageCode::LongerFilterFits;
        v.paddedLength = PaddedLength(limits, capacity.blockCount, n);
        // When padding leaves the length at n, the sentence stays empty.
        if (v.paddedLength != n)
            v.sentence = {MessageCode::PaddedTo, {std::to_string(v.paddedLength)}};
    }
    return v;
}

} // namespace gc
