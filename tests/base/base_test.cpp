// The floor every reader and writer stands on: fixed-point text, number scanning, the atomic
// write and the piece reader. Expected values are worked by hand beside each case.
#include "base/FixedText.h"
#include "base/NumberScan.h"
#include "base/TextFile.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

// FormatFixed first rounds to `precision` significant digits and only then prints `decimals`
// places. So 123.4567 at 5 digits becomes 123.46 and prints as 123.460, and 9.96 at 1 decimal
// carries into a new digit, giving 10.0. A value whose integer part has more digits than the
// precision switches to exponent form: 1.152e11 has 12 digits against a precision of 10.
TEST(FixedText, RoundsLikeTheWindowSystem) {
    struct Case {
        double value;
        int precision, decimals;
        const char* text;
    } cases[] = {
        {12.5, 5, 3, "12.500"},
        {123.4567, 5, 3, "123.460"}, // 5 significant digits
        {0.0625, 5, 3, "0.063"},
        {-0.0625, 5, 3, "-0.063"}, // halves away from zero
        {0.0030517578125, 5, 3, "0.003"},
        {-0.0390625, 4, 1, "0.0"}, // rounds to zero: no sign
        {-10.0, 4, 1, "-10.0"},
        {0.0, 7, 3, "0.000"},
        {9.96, 5, 1, "10.0"},
        {0.06, 5, 1, "0.1"},
        {1.953125, 6, 4, "1.9531"},
        {-6020.6, 5, 2, "-6020.60"},
        {25000.0, 7, 3, "25000.000"},
        {7200000000.0, 10, 3, "7200000000.000"},
        {1.152e11, 10, 3, "1.152E11"}, // more integer digits than the precision
        {42.0, 5, 0, "42"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals), c.text) << c.value;
}

// ScanScalarInt reads a leading number after blanks and an optional sign. It ignores the text
// after it. A 0x or 0X prefix means hexadecimal, but a leading 0 alone stays decimal. Results
// beyond 32 bits clamp to INT_MAX or INT_MIN. Text with no digits right after the sign gives 0, so
// "- 5" is 0.
TEST(NumberScan, ScalarIntegers) {
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"  42 rest", 42},
        {"+7", 7},
        {"-12abc", -12},
        {"010", 10}, // decimal, not octal
        {"0x1F zz", 31},
        {"\t0XfF", 255},
        {"0x7fffffff", INT_MAX},
        {"0x100000000", INT_MAX}, // beyond 32 bits: saturated
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"-2147483648", INT_MIN},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScanScalarInt(c.text), c.value) << '"' << c.text << '"';
}

// ParseHertz gives nullopt rather than a partial value. The whole text must be one number,
// optionally followed by an exponent or a k/M/G multiplier with or without Hz. The result must be
// a whole number of hertz within int32_t: 12.3456789M is 12345678.9 Hz and is refused. A decimal
// comma, hexadecimal, inf and a plain number with a point, even 80.0, are all refused.
TEST(NumberScan, FrequenciesAsEngineersTypeThem) {
    struct Case {
        const char* text;
        std::optional<int32_t> hz;
    } cases[] = {
        {"80000000", 80000000},   {" 80000000 ", 80000000}, {"80e6", 80000000},
        {"80E6", 80000000},       {"80M", 80000000},        {"80 MHz", 80000000},
        {"80 mhz", 80000000},     {"80 МГц", 80000000},     {"80мгц", 80000000},
        {"80k", 80000},           {"12.5 kHz", 12500},      {"12,5 kHz", std::nullopt},
        {"12.345678M", 12345678}, {"1G", 1000000000},       {"-10.7M", -10700000},
        {"2.147483647G", INT32_MAX}, {"2.147483648G", std::nullopt},
        {"80.5", std::nullopt},   {"80.0", std::nullopt},   {"12.3456789M", std::nullopt},
        {"80 m", std::nullopt},   {"80 MHzz", std::nullopt}, {"80E", std::nullopt},
        {"M", std::nullopt},      {"", std::nullopt},       {"0x10", std::nullopt},
        {"inf", std::nullopt},    {"1e400", std::nullopt},  {"80 Hz", 80},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseHertz(c.text), c.hz) << '"' << c.text << '"';
}

// ScanScalarReal is decimal only: "inf" and "nan" read as 0. A value past the float range comes
// back as signed infinity rather than being clamped to FLT_MAX.
TEST(NumberScan, ScalarReals) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"1.5e3x", 1500.0f},
        {" -.25", -0.25f},
        {"+2", 2.0f},
        {"0.1", 0.1f}, // the float nearest to 0.1
        {"3.4028235e38", FLT_MAX},
        {"1e39", INFINITY}, // beyond the float range
        {"-1e39", -INFINITY},
        {"inf", 0.0f},
        {"nan", 0.0f},
        {".", 0.0f},
        {"e5", 0.0f},
        {"", 0.0f},
        // A decimal scan reads the "0" of a hexadecimal float and stops at the "x".
        {"0x1p3", 0.0f},
        {"-0x10", 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScanScalarReal(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberScan, PerChannelListsStopAtTheFirstTextThatIsNoNumber) {
    // Each array starts filled with -1 so that the checks can see which slots the scanner left
    // untouched after it stopped.
    int32_t ints[4] = {-1, -1, -1, -1};
    EXPECT_EQ(ScanDecimalInts(" 1 -2\t3 4 5", ints, 4), 4);
    EXPECT_EQ(std::vector<int32_t>(ints, ints + 4), (std::vector<int32_t>{1, -2, 3, 4}));
    int32_t partial[4] = {-1, -1, -1, -1};
    // The count is the number of values stored: "7 8 x 9" stops at the x, so the 9 is never read
    // and slots 2 and 3 keep -1.
    EXPECT_EQ(ScanDecimalInts("7 8 x 9", partial, 4), 2);
    EXPECT_EQ(std::vector<int32_t>(partial, partial + 4), (std::vector<int32_t>{7, 8, -1, -1}));
    int32_t hex[4] = {-1, -1, -1, -1};
    EXPECT_EQ(ScanDecimalInts("0x10 5", hex, 4), 1); // "%d" reads the 0 and stops at the x
    EXPECT_EQ(hex[0], 0);
    EXPECT_EQ(hex[1], -1);
    int32_t wide[2] = {};
    // Each list value saturates on its own like the scalar scan: 2147483648 clamps to INT_MAX and
    // -2147483649 to INT_MIN.
    EXPECT_EQ(ScanDecimalInts("2147483648 -2147483649", wide, 2), 2);
    EXPECT_EQ(wide[0], INT_MAX);
    EXPECT_EQ(wide[1], INT_MIN);
    EXPECT_EQ(ScanDecimalInts("", wide, 2), 0);

    float reals[4] = {-1, -1, -1, -1};
    EXPECT_EQ(ScanDecimalReals("1.5 -2 3e2 .5", reals, 4), 4);
    EXPECT_EQ(std::vector<float>(reals, reals + 4),
              (std::vector<float>{1.5f, -2.0f, 300.0f, 0.5f}));
    float stop[4] = {-1, -1, -1, -1};
    // "nan" is not taken as a number here, so the scan ends after the 1 and stop[1] keeps its -1.
    EXPECT_EQ(ScanDecimalReals("1 nan 3", stop, 4), 1);
    EXPECT_EQ(stop[1], -1.0f);
    float hexReal[4] = {-1, -1, -1, -1};
    EXPECT_EQ(ScanDecimalReals("1 0x2p1 5", hexReal, 4), 2);
    EXPECT_EQ(std::vector<float>(hexReal, hexReal + 4), (std::vector<float>{1.0f, 0.0f, -1, -1}));
}

// Collects every piece the reader hands out, each at most maxPiece characters, until Next reports
// the end.
std::vector<std::string> Pieces(const fs::path& path, size_t maxPiece) {
    TextPieceReader reader(path);
    std::vector<std::string> pieces;
    std::string piece;
    while (reader.Next(piece, maxPiece))
        pieces.push_back(piece);
    return pieces;
}

TEST(TextPieceReader, LineEndsAndPieces) {
    const TempFolder folder("gc_base");
    // CR LF and LF end lines; a lone CR, also one before CR LF, is an ordinary character.
    const fs::path p = folder.WriteFile("t.txt", "ab\r\ncd\ne\rf\r\r\ng");
    EXPECT_EQ(Pieces(p, 80), (std::vector<std::string>{"ab\n", "cd\n", "e\rf\r\n", "g"}));
    // CR LF is handed out as a single LF, so the third line e,CR,f,CR,CR,LF comes out as the five
    // characters e CR f CR LF. With maxPiece 3 it is cut after "e\rf", and "\r\n" follows as its
    // own piece. A line of exactly maxPiece characters, such as "ab\n", still fits in one piece.
    EXPECT_EQ(Pieces(p, 3), (std::vector<std::string>{"ab\n", "cd\n", "e\rf", "\r\n", "g"}));
    EXPECT_EQ(Pieces(p, 2),
              (std::vector<std::string>{"ab", "\n", "cd", "\n", "e\r", "f\r", "\n", "g"}));

    // A NUL byte is kept; as a C string the piece ends there.
    const fs::path nul = folder.WriteFile("nul.txt", std::string("x\0y\n", 4));
    const std::vector<std::string> pieces = Pieces(nul, 80);
    ASSERT_EQ(pieces.size(), 1u);
    // The piece keeps all four bytes including the NUL, while AsCString stops at the NUL and gives
    // "x".
    EXPECT_EQ(pieces[0].size(), 4u);
    EXPECT_EQ(AsCString(pieces[0]), "x");

    EXPECT_TRUE(Pieces(folder.WriteFile("empty.txt", ""), 80).empty());
    TextPieceReader missing(folder.path() / "none.txt");
    EXPECT_FALSE(missing.IsOpen());
    // The piece is given old content to show that a failing Next clears it rather than leaving it
    // as it was.
    std::string piece = "old";
    EXPECT_FALSE(missing.Next(piece, 80));
    EXPECT_EQ(piece, "");
    EXPECT_FALSE(TextPieceReader(folder.path()).IsOpen()); // a folder is no file
}

TEST(AtomicWrite, ReplacesTheFileAsADocumentAndLeavesNoTemporary) {
    const TempFolder folder("gc_base");
    const fs::path p = folder.path() / "a.lab";
    ASSERT_TRUE(WriteFileAtomically(p, "first, longer content\r\n"));
    // The second content is shorter and holds a NUL. Reading back exactly these 6 bytes shows that
    // nothing of the first, longer content survives and that the NUL is written.
    ASSERT_TRUE(WriteFileAtomically(p, std::string("two\0\r\n", 6)));
    EXPECT_EQ(ReadWholeFile(p), std::string("two\0\r\n", 6));
    EXPECT_EQ(Listing(folder.path()), std::vector<std::string>{"a.lab"});
    EXPECT_EQ(fs::status(p).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                               fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(WriteFileAtomically(p, ""));
    EXPECT_EQ(fs::file_size(p), 0u);

    // The two halves: the staged file lies hidden beside the target until the rename.
    const std::string staged = StageFileBeside(p, "staged");
    // StageFileBeside returns the staged path, or an empty string when staging fails. It places
    // the file in the target's own folder under a name starting with a dot and the target's name.
    // The target keeps its previous empty content until ReplaceWithStaged renames the staged file
    // over it.
    ASSERT_FALSE(staged.empty());
    EXPECT_EQ(fs::path(staged).parent_path(), folder.path());
    EXPECT_EQ(fs::path(staged).filename().string().rfind(".a.lab.", 0), 0u);
    EXPECT_EQ(fs::file_size(p), 0u);
    ASSERT_TRUE(ReplaceWithStaged(staged, p));
    EXPECT_EQ(ReadWholeFile(p), "staged");
    EXPECT_EQ(Listing(folder.path()), std::vector<std::string>{"a.lab"});

    // Failures say so and leave nothing behind.
    EXPECT_FALSE(WriteFileAtomically(folder.path() / "no" / "b.lab", "x"));
    EXPECT_EQ(StageFileBeside(folder.path() / "no" / "b.lab", "x"), "");
    fs::create_directory(folder.path() / "dir.lab");
    fs::create_directory(folder.path() / "dir.lab" / "inside");
    // A target that is a non-empty folder is refused, and the folder stays as it was.
    EXPECT_FALSE(WriteFileAtomically(folder.path() / "dir.lab", "x"));
    EXPECT_EQ(Listing(folder.path()), (std::vector<std::string>{"a.lab", "dir.lab"}));
}

TEST(AtomicWrite, FailureReasons) {
    const TempFolder folder("gc_base");
    const fs::path missing = folder.path() / "gone";
    // WriteFailureReason checks the path first: a missing parent folder gives FolderMissing
    // carrying the folder's path, and a folder in place of the file gives PathIsFolder.
    EXPECT_EQ(WriteFailureReason(missing / "a.lab"),
              (Message{MessageCode::FolderMissing, {missing.string()}}));
    fs::create_directory(folder.path() / "d.lab");
    EXPECT_EQ(WriteFailureReason(folder.path() / "d.lab"),
              (Message{MessageCode::PathIsFolder, {(folder.path() / "d.lab").string()}}));
    // For a path that is itself fine, the reason comes from errno. A nonzero errno becomes
    // SystemReason with the strerror text, and errno 0 falls back to WriteFailed with no value.
    errno = ENOSPC;
    EXPECT_EQ(WriteFailureReason(folder.path() / "ok.lab"),
              (Message{MessageCode::SystemReason, {std::strerror(ENOSPC)}}));
    errno = 0;
    EXPECT_EQ(WriteFailureReason(folder.path() / "ok.lab"), Message(MessageCode::WriteFailed));
}

TEST(AppendF, AppendsShortAndLongText) {
    std::string out = "x=";
    // "x=42  | 3.14" is 12 characters: %-4d pads 42 to the right and %5.2f pads 3.14 to five
    // characters.
    AppendF(out, "%-4d|%5.2f", 42, 3.14159);
    EXPECT_EQ(out, "x=42  | 3.14");
    // Longer than the 512-character buffer used first: all of it still arrives.
    const std::string long600(600, 'a');
    AppendF(out, "%s%d", long600.c_str(), 7);
    // The 12 characters already present plus 600 copies of 'a' and the '7' give 613.
    EXPECT_EQ(out.size(), 12u + 601u);
    EXPECT_EQ(out.substr(12, 3), "aaa");
    EXPECT_EQ(out.back(), '7');
}

} // namespace
