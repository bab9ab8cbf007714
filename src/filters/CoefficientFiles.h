// PFIR coefficient files (*.taps): one decimal tap per line, written as " %d" + CR LF, read as
// signed 16-bit values. Also the conversion of DFDP filter-design output (*.flt) into them.
#pragma once

#include "base/Message.h"
#include "filters/ChannelFilter.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace gc {

// Captions of the dialogs that pick these files.
inline constexpr const char* kTapsFileFilter = "PFIR5016(*.taps)|*.taps";
inline constexpr const char* kDfdpFileFilter = "DFDPFilters(*.flt)|*.flt";
inline constexpr const char* kDfdpInitialFolder = "FDFDP";
inline constexpr const char* kDfdpDefaultExtension = "flt";

using TapReadBuffer = std::array<int32_t, kMaxTaps>;
using TapConversionBuffer = std::array<int16_t, kMaxTaps>;

// Reads a coefficient file into `buffer` (cleared first). Every line taken is one tap, its low
// `bits` bits kept as a signed value (the files are 16-bit: `bits` is 16; outside 1..32 it
// counts as 16). A line without a number repeats the previous tap (0 for the first line); a
// last line without a line end is not taken; lines after the 512th are ignored; a line longer
// than 79 characters is taken in pieces of at most 79, each a line of its own.
// Result: the number of taps taken (0..512), or -1 when the file cannot be opened.
int ReadTapsFile(const std::filesystem::path& path, int bits, TapReadBuffer& buffer);

// Why a coefficient file did not load, for the TErrFileCoeff window.
struct FileCoeffError {
    bool missing = false; // the file could not be opened; otherwise it held no tap
    std::string path;     // the path as the caller built it

    Message ToMessage() const {
        return {missing ? MessageCode::CoefficientFileMissing : MessageCode::CoefficientFileDamaged,
                {path}};
    }
};

// Result of loading a coefficient file into a channel.
struct TapsLoadResult {
    // Taps loaded (1..512), 0 after a failure. On success the caller stores it as the channel's
    // `ncoefs` pseudo register.
    int count = 0;
    FileCoeffError error; // meaningful when count is 0

    bool ok() const { return count > 0; }
};

// Loads a coefficient file into the channel's FileTaps (the rest of the 512 set to 0). On
// failure the channel keeps the taps it had. FileTapCount and the fitted filter are not touched
// here: see LoadAndSetupChannel (PfirSetup.h) for the whole load of a channel.
TapsLoadResult LoadChannelTaps(ChannelFilter& channel, const std::filesystem::path& path);

// A DFDP coefficient file as read for the conversion.
struct DfdpTaps {
    bool opened = false; // false when the file could not be opened (then there are no taps)
    int announced = 0;   // the tap count written in the file (0 when line 2 holds no number)
    int count = 0;       // taps in `taps`: the announced count, but 0..512
    TapConversionBuffer taps{};
};

// Reads a DFDP file: line 1 is skipped, line 2 holds the tap count, then one tap per line. A
// file shorter than announced repeats the last line read. A count above 512 gives 512 taps, a
// negative count (or none) gives none.
DfdpTaps ReadDfdpFile(const std::filesystem::path& path);

// The text of a coefficient file: " %d" and CR LF per tap.
std::string FormatTapsFile(std::span<const int16_t> taps);
std::string FormatTapsFile(std::span<const int32_t> taps);

// Writes the taps as a coefficient file (FormatTapsFile), replacing an existing file.
// Result: 1, or -1 when the file cannot be created (nothing is then written).
int WriteTapsFile(std::span<const int16_t> taps, const std::filesystem::path& path);
int WriteTapsFile(std::span<const int32_t> taps, const std::filesystem::path& path);

// The bare name of a picked file: the text after the last "\" or "/".
std::string BareFileName(const std::string& picked);

// Name of the coefficient file a DFDP file converts into: the bare name cut at its last "."
// with ".taps" appended ("a.b.flt" -> "a.b.taps"); a name without "." gets ".taps" appended.
std::string DfdpOutputName(const std::string& bareName);

// "DFDP->Filter" after the dialog: reads the picked DFDP file and writes
// `workingFolder`/FILTERS/<DfdpOutputName> from it.
struct DfdpConversionResult {
    bool read = false;    // the DFDP file could be opened
    bool written = false; // the coefficient file was written
    int count = 0;        // taps written
    std::filesystem::path output;
};
DfdpConversionResult ConvertDfdpFile(const std::filesystem::path& picked,
                                     const std::filesystem::path& workingFolder);

} // namespace gc
