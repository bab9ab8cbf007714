// What the PFIR window tells beside its plot: the filter lengths the selected channel can run
// with its decimations, and what becomes of the filter from its coefficient file. The numbers
// come from the same rules as the PFIR setup, so the panels agree with what the chip is given.
#pragma once

#include "base/Message.h"

#include <array>
#include <cstdint>
#include <string>

namespace gc {

inline constexpr int kLengthRows = 16;

// Fixed captions of the two panels.
inline constexpr MessageCode kLengthCicCaption = MessageCode::LengthCicCaption;
inline constexpr MessageCode kLengthFirCaption = MessageCode::LengthFirCaption;
inline constexpr MessageCode kLengthHeading1 = MessageCode::LengthHeading;
inline constexpr MessageCode kLengthHeading2 = MessageCode::LengthHeadingLengths;
inline constexpr MessageCode kLengthColumnAsymmetric = MessageCode::LengthColumnAsymmetric;
inline constexpr MessageCode kLengthColumnSymmetric = MessageCode::LengthColumnSymmetric;
inline constexpr MessageCode kVerdictUsedCaption = MessageCode::VerdictUsedCaption;
inline constexpr MessageCode kVerdictLengthCaption = MessageCode::VerdictLengthCaption;

// The table panel: 16 rows of three columns (not symmetric, odd symmetric, even symmetric);
// rows from blockCount on are empty.
struct LengthTable {
    std::string cicDecText; // after kLengthCicCaption
    std::string firDecText; // after kLengthFirCaption
    int32_t tapUnit = 0;
    int32_t blockCount = 0;
    std::array<std::array<std::string, 3>, kLengthRows> cells{};
};
LengthTable ComputeLengthTable(int32_t mode, int32_t cicDec, int32_t firDec);

enum class LengthVerdictKind {
    TooLong, // the filter will be truncated to maxLen
    Exact,   // the filter has exactly the longest length
    Shorter, // a longer filter would fit; padded to paddedLength when that is above N
};

// The verdict panel.
struct LengthVerdict {
    LengthVerdictKind kind = LengthVerdictKind::Exact;
    MessageCode filterKind = MessageCode::AsymmetricFilter; // or SymmetricFilter
    std::string lengthText;                                 // N
    int32_t maxLen = 0;
    int32_t paddedLength = 0; // what a shorter filter is padded to (N when it is not)
    // The two red lines: FilterTooLong, LongerFilterFits or none.
    Message warning;
    // The bold red sentence: TruncatedTo or PaddedTo with its length, or none.
    Message sentence;
};
// `n` is the channel's FileTapCount, `symmetric` the summary's flag.
LengthVerdict ComputeLengthVerdict(int32_t mode, int32_t cicDec, int32_t firDec, int n,
                                   bool symmetric);

} // namespace gc
