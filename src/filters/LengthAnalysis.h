// What the PFIR window tells beside its plot: the filter lengths the selected channel can run
// with its decimations, and what becomes of the filter from its coefficient file. The numbers
// come from the same rules as the PFIR setup, so the panels agree with what the chip is given.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gc {

inline constexpr int kLengthRows = 16;

// Fixed captions of the two panels.
inline constexpr const char* kLengthCicCaption = "Децимация CIC = ";
inline constexpr const char* kLengthFirCaption = "Децимация PFIR = ";
inline constexpr const char* kLengthHeading1 = "Возможно использование ";
inline constexpr const char* kLengthHeading2 = "фильтров следующей длины";
inline constexpr const char* kLengthColumnAsymmetric = "Несимметричные";
inline constexpr const char* kLengthColumnSymmetric =
    "Симметричные "; // over the odd and even columns
inline constexpr const char* kVerdictUsedCaption = "Используется  ";
inline constexpr const char* kVerdictLengthCaption = "длиной";

// The table panel: 16 rows of three columns (not symmetric, odd symmetric, even symmetric);
// rows from blockCount on are empty.
struct LengthTable {
    std::string cicDecText; // after "Децимация CIC = "
    std::string firDecText; // after "Децимация PFIR = "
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

struct VerdictLine {
    std::string text;
    bool red = false; // otherwise black
};

// The verdict panel.
struct LengthVerdict {
    LengthVerdictKind kind = LengthVerdictKind::Exact;
    std::string filterKindText; // "симметричный фильтр" or "несимметричный фильтр"
    std::string lengthText; // N
    int32_t maxLen = 0;
    int32_t paddedLength = 0; // what a shorter filter is padded to (N when it is not)
    std::array<VerdictLine, 2> messages{};
    // The bold red sentence in reading order: a text, a second text, a value and "!".
    std::array<std::string, 4> sentence{};
};
// `n` is the channel's FileTapCount, `symmetric` the summary's flag.
LengthVerdict ComputeLengthVerdict(int32_t mode, int32_t cicDec, int32_t firDec, int n,
                                   bool symmetric);

} // namespace gc
