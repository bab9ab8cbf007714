/*
 * Tests reading, writing and converting tap files. ReadTapsFile turns one integer per line into a
 * TapReadBuffer, wrapping values to 16 bits. LoadChannelTaps wraps that read with error messages
 * and leaves the channel's previous taps in place when the read fails. WriteTapsFile writes CR LF
 * lines that read back whole. ReadDfdpFile and ConvertDfdpFile turn DFDP files into taps files
 * under a FILTERS folder. Each test works in its own temporary folder held by the fixture.
 */
#include "filters/CoefficientFiles.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace gc::test;

namespace {

// dir_ is initialised from folder_, so it must stay declared after folder_, because members are
// initialised in declaration order.
class CoefficientFilesTest : public ::testing::Test {
  protected:
    // Returns the path of the file written, so cases that reuse one name overwrite the bytes of
    // the case before.
    fs::path Write(const std::string& name, const std::string& bytes) {
        return folder_.WriteFile(name, bytes);
    }
    const TempFolder folder_{"gc_taps"};
    const fs::path dir_ = folder_.path();
};

// max(n, 0) turns the -1 of a failed read into an empty vector instead of a negative range.
std::vector<int32_t> Taps(const gc::TapReadBuffer& b, int n) {
    return std::vector<int32_t>(b.begin(), b.begin() + std::max(n, 0));
}

TEST_F(CoefficientFilesTest, ReadsLinesAsTaps) {
    // 77 blanks after the 5 make "5...\r\n" exactly 79 characters once CR LF is one line end:
    // a reader that counted the CR would cut the line and take an extra tap.
    const std::string crlfAtEdge = "5" + std::string(77, ' ') + "\r\n6\r\n";
    // 90 characters: one piece of 79, then the rest as a line of its own (repeating 7).
    const std::string longLine = "7" + std::string(89, 'x') + "\n8\n";
    // Worked cases: a last line without a line end is dropped. 40000 wraps to 40000 - 65536 =
    // -25536 and 65536 wraps to 0. A line with no number repeats the previous tap, and the first
    // such line gives 0.
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<int32_t> taps;
    } cases[] = {
        {"lf", "1\n2\n3\n", {1, 2, 3}},
        {"crlf", " 1\r\n -2\r\n", {1, -2}},
        {"last line without line end", "1\n2\n3", {1, 2}},
        {"16-bit wrap", "40000\n-32768\n32767\n65536\n", {-25536, -32768, 32767, 0}},
        {"blanks and comment", "  17 comment\n", {17}},
        {"no number repeats, first is 0", "abc\n5\nxyz\n\n", {0, 5, 5, 5}},
        {"empty", "", {}},
        {"single line without line end", "5", {}},
        {"crlf at the piece edge", crlfAtEdge, {5, 6}},
        {"long line in pieces", longLine, {7, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gc::TapReadBuffer buffer;
        // Filling with 99 lets the check after the read prove that the reader zeroes every entry
        // past the count.
        buffer.fill(99);
        const int n = gc::ReadTapsFile(Write("t.taps", c.bytes), 16, buffer);
        EXPECT_EQ(n, static_cast<int>(c.taps.size()));
        EXPECT_EQ(Taps(buffer, n), c.taps);
        for (int i = n; i < gc::kMaxTaps; ++i)
            ASSERT_EQ(buffer[static_cast<size_t>(i)], 0) << i;
    }
}

// 600 lines hold the values 1 to 600; only the first 512 are kept, so the last tap is 512.
TEST_F(CoefficientFilesTest, TakesAtMost512Lines) {
    std::string text;
    for (int i = 1; i <= 600; ++i)
        text += std::to_string(i) + "\n";
    gc::TapReadBuffer buffer;
    ASSERT_EQ(gc::ReadTapsFile(Write("long.taps", text), 16, buffer), 512);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[511], 512);
    // A missing file and a folder both report -1.
    EXPECT_EQ(gc::ReadTapsFile(dir_ / "absent.taps", 16, buffer), -1);
    EXPECT_EQ(gc::ReadTapsFile(dir_, 16, buffer), -1); // a folder is no file
}

// FileTaps is prefilled with -5 so the checks can show that a failed load leaves the old taps
// untouched.
TEST_F(CoefficientFilesTest, LoadChannelTapsReportsAndKeepsPreviousTaps) {
    gc::ChannelFilter ch;
    ch.FileTaps.fill(-5);

    const fs::path missing = dir_ / "FILTERS" / "none.taps";
    gc::TapsLoadResult r = gc::LoadChannelTaps(ch, missing);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.error.ToMessage(),
              (gc::Message{gc::MessageCode::CoefficientFileMissing, {missing.string()}}));
    EXPECT_EQ(ch.FileTaps[0], -5);

    // "12" has no line end, so it yields zero taps, which is reported as a damaged file rather
    // than a missing one.
    r = gc::LoadChannelTaps(ch, Write("bad.taps", "12"));
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.error.ToMessage().code, gc::MessageCode::CoefficientFileDamaged);
    EXPECT_EQ(ch.FileTaps[0], -5);

    // A successful load stores the wrapped taps and zeroes the rest of the 512 entries, but it
    // does not set FileTapCount.
    r = gc::LoadChannelTaps(ch, Write("ok.taps", "3\n40000\n"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(ch.FileTaps[0], 3);
    EXPECT_EQ(ch.FileTaps[1], -25536);
    EXPECT_EQ(ch.FileTaps[2], 0);
    EXPECT_EQ(ch.FileTaps[511], 0);
    EXPECT_EQ(ch.FileTapCount, 0); // the caller stores the count with the setup
}

// Each tap is written with a leading blank and a CR LF; the result is 1 on success and -1 on
// failure.
TEST_F(CoefficientFilesTest, WriteTapsFileIsByteExactAndReadsBackWhole) {
    const std::vector<int16_t> taps{1, -2, 32767, -32768};
    const fs::path p = dir_ / "w.taps";
    ASSERT_EQ(gc::WriteTapsFile(taps, p), 1);
    EXPECT_EQ(ReadWholeFile(p), " 1\r\n -2\r\n 32767\r\n -32768\r\n");
    gc::TapReadBuffer buffer;
    ASSERT_EQ(gc::ReadTapsFile(p, 16, buffer), 4);
    EXPECT_EQ(Taps(buffer, 4), (std::vector<int32_t>{1, -2, 32767, -32768}));

    EXPECT_EQ(gc::WriteTapsFile(taps, dir_ / "no-such-folder" / "w.taps"), -1);
    // A failed write into a missing folder leaves no folder behind.
    EXPECT_FALSE(fs::exists(dir_ / "no-such-folder"));
}

// Worked cases: a DFDP file has a header line, a count line, then the taps. A short file repeats
// its last line read, which is the count line itself when no taps follow. A negative count gives
// no taps. A missing count reads as 0.
TEST_F(CoefficientFilesTest, ReadsDfdpFiles) {
    struct Case {
        const char* name;
        std::string bytes;
        int announced;
        std::vector<int16_t> taps;
    } cases[] = {
        {"whole", "DFDP header\n3\n10\n-20\n40000\n", 3, {10, -20, -25536}},
        {"short file repeats its last line", "h\n4\n1\n2", 4, {1, 2, 2, 2}},
        {"no taps at all repeat the count line", "h\n2\n", 2, {2, 2}},
        {"negative count", "h\n-3\n1\n", -3, {}},
        {"no count", "h\nxx\n1\n", 0, {}},
        {"empty", "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const gc::DfdpTaps d = gc::ReadDfdpFile(Write("f.flt", c.bytes));
        EXPECT_TRUE(d.opened);
        EXPECT_EQ(d.announced, c.announced);
        EXPECT_EQ(std::vector<int16_t>(d.taps.begin(), d.taps.begin() + d.count), c.taps);
    }

    // The count announces 100000 taps but only 512 are kept; tap 511 holds the value 511.
    std::string big = "h\n100000\n";
    for (int i = 0; i < 600; ++i)
        big += std::to_string(i) + "\n";
    const gc::DfdpTaps d = gc::ReadDfdpFile(Write("big.flt", big));
    EXPECT_EQ(d.announced, 100000);
    EXPECT_EQ(d.count, 512);
    EXPECT_EQ(d.taps[511], 511);
    EXPECT_FALSE(gc::ReadDfdpFile(dir_ / "absent.flt").opened);
}

// The last extension becomes .taps, or .taps is added when there is none, and a backslash path is
// cut to its bare name.
TEST_F(CoefficientFilesTest, DfdpConversionWritesIntoFilters) {
    for (const auto& [in, out] :
         std::vector<std::pair<std::string, std::string>>{{"lowpass.flt", "lowpass.taps"},
                                                          {"a.b.flt", "a.b.taps"},
                                                          {"noext", "noext.taps"},
                                                          {"C:\\FDFDP\\x.flt", "x.taps"}}) {
        EXPECT_EQ(gc::DfdpOutputName(gc::BareFileName(in)), out) << in;
    }

    const fs::path work = dir_ / "work";
    fs::create_directories(work / "FILTERS");
    const gc::DfdpConversionResult r =
        gc::ConvertDfdpFile(Write("lowpass.flt", "hdr\n2\n5\n-6\n"), work);
    EXPECT_TRUE(r.read);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.output, work / "FILTERS" / "lowpass.taps");
    EXPECT_EQ(ReadWholeFile(r.output), " 5\r\n -6\r\n");

    // A missing input is neither read nor written, and no output file appears.
    const gc::DfdpConversionResult missing = gc::ConvertDfdpFile(dir_ / "gone.flt", work);
    EXPECT_FALSE(missing.read);
    EXPECT_FALSE(missing.written);
    EXPECT_FALSE(fs::exists(work / "FILTERS" / "gone.taps"));
}

} // namespace
