// Per-channel PFIR state: the taps read from the channel's coefficient file and the filter that
// the chip runs after fitting them to what the channel's decimations allow.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace gc {

// A coefficient file gives at most this many taps, and the chip runs at most this many.
inline constexpr int kMaxTaps = 512;

// What the main window's filter-name panel is coloured with (window-system colour values).
enum class FitColour : uint32_t {
    Red = 0x000000FF,        // the file was longer than the channel can run: truncated
    ButtonFace = 0x8000000F, // the file has exactly the longest length the channel can run
    Yellow = 0x0000FFFF,     // the file is shorter than the longest length: a longer one fits
};

// Lower-case name of a fit colour ("red", "face", "yellow"), for text output.
const char* FitColourName(FitColour colour);

// The fitted PFIR of one channel, fields in the order the register computation reads them.
struct PfirFilterSummary {
    uint16_t usedLength = 0;   // taps the chip runs, after truncation or padding
    uint16_t symmetric = 1;    // 1 when the file taps are mirror-symmetric
    uint16_t evenLength = 1;   // 1 when the file has an even number of taps
    uint16_t passCount = 0;    // 16-tap passes: coefficients per row of the coefficient memory
    int16_t maxTap = -32767;   // largest file tap, never below -32767
    int32_t tapSum = 0;        // sum of all file taps
    uint16_t symmetryCode = 2; // 0 not symmetric, 1 symmetric odd length, 2 symmetric even
    float dcGain = 0.0f;       // tapSum * 2^(shift - 21)
};

// The "ЛЧМ" check box and the manual shift field of the main window. While the chirp option is
// on, the shift in the field replaces the automatic PFIR output shift.
struct PfirShiftControls {
    bool chirp = false;
    // The field's value (the settings' shiftFir at start-up); nothing when the field holds no
    // integer, which stops the PFIR setup and the computation while the chirp option is on.
    std::optional<int32_t> manualShift = 2;
};

// Everything the configurator keeps about one channel's PFIR. The defaults are what the setup
// gives for a channel whose coefficient file never loaded (no taps).
struct ChannelFilter {
    // From the coefficient file: positions 0 .. FileTapCount-1 hold the file's taps, the rest 0.
    std::array<int16_t, kMaxTaps> FileTaps{};
    uint16_t FileTapCount = 0;

    // From the last SetupPfir.
    PfirFilterSummary summary{};
    std::array<int32_t, kMaxTaps> PfirTaps{}; // positions 0 .. usedLength-1 are the filter
    FitColour colour = FitColour::Yellow;
    int32_t maxLen = 0;  // longest length the channel can run for a filter of this kind
    int32_t lenStep = 0; // step between the lengths it can run
    int32_t shift = 22;  // PFIR output shift that dcGain was computed with
};

} // namespace gc
