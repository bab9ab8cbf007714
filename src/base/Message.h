// The core's texts and messages as codes with the values they carry. The core never spells a
// sentence: the windows render a message through tr() (Russian source texts, an English
// translation), the command-line tool through EnglishText below. A changed wording therefore
// changes one renderer, never what the core hands out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gc {

enum class MessageCode : uint8_t {
    None, // no message: the operation went through

    // Fixed captions and list entries.
    MainPlotCaption,
    CicPlotCaption,
    PfirPlotCaption,
    LengthCicCaption,        // before the CIC decimation of the length table
    LengthFirCaption,        // before the PFIR decimation
    LengthHeading,           // the table's heading, first line
    LengthHeadingLengths,    // its second line
    LengthColumnAsymmetric,  // over the first column
    LengthColumnSymmetric,   // over the odd and even columns
    VerdictUsedCaption,      // before the kind of filter in use
    VerdictLengthCaption,    // before its length
    SymmetricFilter,         // the kind of filter in use
    AsymmetricFilter,        //
    FilterRampSymmetricEven, // the generator's filter type list
    FilterRampSymmetricOdd,
    FilterRampAsymmetric,
    FilterChirpRising,
    FilterChirpFalling,

    // The length verdict: two red lines, then a sentence of four parts whose third is a length.
    FilterTooLong,    // two lines
    TruncatedTo,      // {length}
    LongerFilterFits, // two lines
    PaddedTo,         // {length}

    // The refusals of "Записать".
    DecimationsDiffer, // three lines
    MinimumDecimation, // {mode 0..2}; four lines

    // A coefficient file that could not be loaded: three lines (caption, path, state).
    CoefficientFileMissing, // {path}
    CoefficientFileDamaged, // {path}: it holds no tap
    CoefficientNameTooLong, // {name, most bytes the settings file keeps}

    // A channel plan that cannot be set.
    PlanDoesNotMeet,
    PlanModeNotOffered,

    // The filter generator's refusals.
    UnknownFilterType, // {type}
    TooManyTaps,       // {N}
    TooFewTaps,        // {N}
    ChirpTooFewTaps,   // {N}
    NoOutputRate,

    // Why a file was not written.
    FolderMissing,      // {folder}
    FolderNotWritable,  // {folder}
    PathIsFolder,       // {path}
    FileWriteProtected, // {path}
    SystemReason,       // {the system's own reason}
    WriteFailed,
};

// The last code, for walking them all.
inline constexpr MessageCode kLastMessageCode = MessageCode::WriteFailed;

struct Message {
    MessageCode code = MessageCode::None;
    std::vector<std::string> values; // numbers as decimal text, paths as they were given

    Message() = default;
    Message(MessageCode c) : code(c) {} // NOLINT: a fixed text is its code
    Message(MessageCode c, std::vector<std::string> v) : code(c), values(std::move(v)) {}

    explicit operator bool() const { return code != MessageCode::None; }
    // The value at `k`, or "" when the message carries fewer.
    const std::string& Value(size_t k) const;
    bool operator==(const Message&) const = default;
};

// Whether the message says why a file was not written (FolderMissing to WriteFailed).
bool IsWriteFailure(MessageCode code);

// The message as one English line without a trailing full stop, for the command-line tool and
// logs ("PFIR coefficient file FILTERS/a.taps is missing").
std::string EnglishText(const Message& message);

} // namespace gc
