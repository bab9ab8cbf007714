/*
 * Turns a Message into English text and answers questions about its code. Value lets the renderer
 * read any value position without first checking how many values the message carries.
 * IsWriteFailure and the switch in EnglishText both depend on the enumerator order and set in
 * Message.h, so a new or moved code must be handled in both places.
 */
#include "base/Message.h"

namespace gc {

// The reference outlives the call because kNone is a function-level static. An index past the end
// gives "", so Message(MessageCode::TruncatedTo).Value(0) is "" rather than an out-of-range read.
const std::string& Message::Value(size_t k) const {
    static const std::string kNone;
    return k < values.size() ? values[k] : kNone;
}

bool IsWriteFailure(MessageCode code) {
    // This range test holds only while the six codes from FolderMissing to WriteFailed stay
    // together at the end of the enum. A code inserted between them would silently count as a
    // write failure.
    return code >= MessageCode::FolderMissing && code <= MessageCode::WriteFailed;
}

std::string EnglishText(const Message& m) {
    // The first value is read once for every case. A message built without values gets "" here, so
    // TruncatedTo with no values reads "the filter will be cut to the length ".
    const std::string& v0 = m.Value(0);
    // No default: a new code without its English breaks the build.
    switch (m.code) {
    case MessageCode::None:
        return {};
    case MessageCode::MainPlotCaption:
        return "Channel response";
    case MessageCode::CicPlotCaption:
        return "CIC filter";
    case MessageCode::PfirPlotCaption:
        return "PFIR filter";
    case MessageCode::LengthCicCaption:
        return "CIC decimation = ";
    case MessageCode::LengthFirCaption:
        return "PFIR decimation = ";
    case MessageCode::LengthHeading:
        return "The channel can use ";
    case MessageCode::LengthHeadingLengths:
        return "filters of these lengths";
    case MessageCode::LengthColumnAsymmetric:
        return "Asymmetric";
    case MessageCode::LengthColumnSymmetric:
        return "Symmetric ";
    case MessageCode::VerdictUsedCaption:
        return "In use:  ";
    case MessageCode::VerdictLengthCaption:
        return "of length";
    case MessageCode::SymmetricFilter:
        return "a symmetric filter";
    case MessageCode::AsymmetricFilter:
        return "an asymmetric filter";
    case MessageCode::FilterRampSymmetricEven:
        return "Symm. even";
    case MessageCode::FilterRampSymmetricOdd:
        return "Symm. odd";
    case MessageCode::FilterRampAsymmetric:
        return "Asymmetric";
    case MessageCode::FilterChirpRising:
        return "Chirp up";
    case MessageCode::FilterChirpFalling:
        return "Chirp down";
    case MessageCode::FilterTooLong:
        return "the filter is too long";
    case MessageCode::TruncatedTo:
        return "the filter will be cut to the length " + v0;
    case MessageCode::LongerFilterFits:
        return "a longer filter fits";
    case MessageCode::PaddedTo:
        return "the filter will be padded with 0 to the length " + v0;
    case MessageCode::DecimationsDiffer:
        return "the total decimations of the channels differ; the file cannot be written";
    case MessageCode::MinimumDecimation: {
        static const char* const kModeLimit[3] = {
            "in Full rate mode is 8", "in SplitIQ rate mode is 4", "in Double rate mode is 8"};
        // Only "1" and "2" pick SplitIQ and Double rate. Every other value, including "", "0" or
        // "7", falls back to the Full rate entry, so the index always stays within the three-entry
        // table.
        const int mode = v0 == "1" ? 1 : v0 == "2" ? 2 : 0;
        return std::string("the smallest total decimation ") + kModeLimit[mode] +
               "; the file cannot be written";
    }
    case MessageCode::CoefficientFileMissing:
        return "PFIR coefficient file " + v0 + " is missing";
    case MessageCode::CoefficientFileDamaged:
        return "PFIR coefficient file " + v0 + " is damaged (it holds no coefficient)";
    case MessageCode::CoefficientNameTooLong:
        // The second value is the byte limit, so both values are needed for a complete sentence.
        return "the coefficient file name " + v0 + " is longer than " + m.Value(1) + " bytes";
    case MessageCode::PlanDoesNotMeet:
        return "the plan does not meet the requirement";
    case MessageCode::PlanModeNotOffered:
        return "the module does not offer the plan's mode";
    case MessageCode::UnknownFilterType:
        return "unknown filter type " + v0;
    case MessageCode::TooManyTaps:
        return "the number of coefficients N = " + v0 + " is above 512";
    case MessageCode::TooFewTaps:
        return "the number of coefficients N = " + v0 + " is below 1";
    case MessageCode::ChirpTooFewTaps:
        return "a chirp needs at least 2 coefficients, N = " + v0;
    case MessageCode::NoOutputRate:
        return "the channel's output rate must be above 0";
    case MessageCode::FolderMissing:
        return "the folder " + v0 + " does not exist";
    case MessageCode::FolderNotWritable:
        return "no permission to write into the folder " + v0;
    case MessageCode::PathIsFolder:
        return v0 + " is a folder";
    case MessageCode::FileWriteProtected:
        return "the file " + v0 + " is write-protected";
    case MessageCode::SystemReason:
        // The text is passed through unchanged, for example the strerror text that
        // WriteFailureReason puts in.
        return v0;
    case MessageCode::WriteFailed:
        return "write error";
    }
    // Every enumerator returns inside the switch, so this line is reached only by a code value
    // outside the enumerators, which gives an empty line.
    return {};
}

} // namespace gc
