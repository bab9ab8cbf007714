// The command-line tool's English for every message: one line, no Russian, the values in place.
#include "base/Message.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gc::Message;
using gc::MessageCode;

// Any byte of 0x80 or above, as in UTF-8 Cyrillic, fails the check, and so does a CR or LF.
// Passing means the text is plain ASCII on one line.
bool PlainAscii(const std::string& text) {
    for (const unsigned char c : text)
        if (c >= 0x80 || c == '\n' || c == '\r') return false;
    return true;
}

TEST(Message, EveryCodeHasOneEnglishLineWithItsValues) {
    // A default Message has no code: it converts to false and its English text is empty.
    EXPECT_EQ(gc::EnglishText(Message{}), "");
    EXPECT_FALSE(Message{});
    // The loop covers codes 1 through kLastMessageCode and so assumes the codes are numbered
    // without gaps from 1.
    for (int k = 1; k <= static_cast<int>(gc::kLastMessageCode); ++k) {
        const auto code = static_cast<MessageCode>(k);
        // Values no code spells itself, so each one found was put in.
        const Message m{code, {"7341", "/tmp/q r"}};
        const std::string text = gc::EnglishText(m);
        SCOPED_TRACE(k);
        EXPECT_TRUE(m);
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(PlainAscii(text)) << text;
    }
}

// The MinimumDecimation value picks the rate mode: "1" reads as SplitIQ with a minimum of 4, and
// "2" as Double with 8. The number in the sentence comes from the mode, not from the value.
TEST(Message, TheValuesStandWhereTheSentenceNeedsThem) {
    const struct {
        Message message;
        const char* english;
    } cases[] = {
        {{MessageCode::CoefficientFileMissing, {"FILTERS/a.taps"}},
         "PFIR coefficient file FILTERS/a.taps is missing"},
        {{MessageCode::CoefficientFileDamaged, {"b.taps"}},
         "PFIR coefficient file b.taps is damaged (it holds no coefficient)"},
        {MessageCode::DecimationsDiffer,
         "the total decimations of the channels differ; the file cannot be written"},
        {{MessageCode::MinimumDecimation, {"1"}},
         "the smallest total decimation in SplitIQ rate mode is 4; the file cannot be written"},
        {{MessageCode::MinimumDecimation, {"2"}},
         "the smallest total decimation in Double rate mode is 8; the file cannot be written"},
        {{MessageCode::CoefficientNameTooLong, {"x.taps", "127"}},
         "the coefficient file name x.taps is longer than 127 bytes"},
        {{MessageCode::TooManyTaps, {"600"}}, "the number of coefficients N = 600 is above 512"},
        {{MessageCode::FolderMissing, {"/no/such"}}, "the folder /no/such does not exist"},
        {{MessageCode::SystemReason, {"No space left on device"}}, "No space left on device"},
        {{MessageCode::TruncatedTo, {"64"}}, "the filter will be cut to the length 64"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gc::EnglishText(c.message), c.english);
}

TEST(Message, WriteFailuresAreTheReasonsAFileWasNotWritten) {
    // Each code is checked both ways, so IsWriteFailure must hold for exactly these six codes and
    // for no other.
    for (int k = 1; k <= static_cast<int>(gc::kLastMessageCode); ++k) {
        const auto code = static_cast<MessageCode>(k);
        const bool reason =
            code == MessageCode::FolderMissing || code == MessageCode::FolderNotWritable ||
            code == MessageCode::PathIsFolder || code == MessageCode::FileWriteProtected ||
            code == MessageCode::SystemReason || code == MessageCode::WriteFailed;
        EXPECT_EQ(gc::IsWriteFailure(code), reason) << k;
    }
}

} // namespace
