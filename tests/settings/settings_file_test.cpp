/*
 * Tests the settings file text format from both sides. FormatSettingsFile and WriteSettingsFile
 * produce the text, and ReadSettingsFile parses it back into a DdcSettings and recomputes the
 * values derived from the mode. Every test gets a fresh fixture, so each works in its own
 * temporary folder, which is deleted with everything in it when the test ends.
 */
#include "settings/SettingsFile.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

// Members are initialised in declaration order, so folder_ exists before dir_ copies its path;
// swapping the two declarations would read a path that is not set yet.
class SettingsFileTest : public ::testing::Test {
  protected:
    // With the default name, each call writes over the same "in.lab", so a case never sees an
    // earlier case's file.
    fs::path Write(const std::string& bytes, const char* name = "in.lab") {
        return folder_.WriteFile(name, bytes);
    }
    const TempFolder folder_{"gc_settings"};
    const fs::path dir_ = folder_.path();
};

TEST_F(SettingsFileTest, WritesTheDocumentedLayout) {
    DdcSettings s;
    // The second argument picks the heading line: 0 gives the heading checked below, and 3 gives
    // another one, as the last check shows.
    const std::string text = FormatSettingsFile(s, 0);
    const char* expected[] = {
        "*** LabFile DDC GC5016 for Lorvane ***\r\n",
        "\r\nFullDebug              0\r\n",
        "\r\nSystemClock            100000000\r\n",
        "\r\nMaskChan4x             15\r\n",
        "\r\nCicDec                   2           2           2           2           \r\n",
        "\r\nFreqNCO                  10000000    20000000    30000000    40000000    \r\n",
        "\r\nGain                     1.000000    1.000000    1.000000    1.000000    \r\n",
        "\r\nscaleFir               0.500000\r\n",
        "\r\nNameOfPFIR0: cdma.taps\r\nNameOfPFIR1: cdma.taps\r\n",
    };
    // Each fragment is searched for on its own, so their order is not checked; the leading CR LF
    // in each fragment pins the blank line before every setting.
    for (const char* line : expected)
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // rfind with a start position of 0 can match only at offset 0, so this is a starts-with test.
    EXPECT_EQ(text.rfind("*** LabFile", 0), 0u);
    // Counting CR LF pairs pins the whole layout at 42 lines, so an extra or missing setting fails
    // here even when every fragment above is found.
    size_t lines = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        lines += text[i] == '\r' && text[i + 1] == '\n';
    EXPECT_EQ(lines, 42u);
    EXPECT_EQ(FormatSettingsFile(s, 3).rfind("*** LabFile DDC GC5016 for Dorvik ***\r\n", 0), 0u);
}

TEST_F(SettingsFileTest, RoundTripOfANonDefaultModel) {
    DdcSettings s;
    s.FullDebug = 579;
    s.SystemClock = 61440000;
    s.ModeOfInput = ModeDoubleRate;
    s.MaskChan2x = 2;
    s.CicM2Dec = {6, 8, 10, 12};
    s.CicDec = s.CicM2Dec; // as the mode set leaves it
    s.FirDec = {2, 3, 4, 8};
    s.InpADC = {1, 0, 3, 2};
    s.FreqNCO = {-5000000, 1, 0, 2147483647};
    s.Gain = {1.5f, 127.9f, -3.25f, 0.125f};
    s.PhaseNCO = {0.5f, 1.0f, 3.141593f, -1.0f};
    s.sync_mode = 9;
    s.coef_sync = {1, 2, 3, 4};
    s.Deviation = -7;
    s.scaleFir = 0.25f;
    s.SetPfirFileName(2, "my filter v2.taps");
    const fs::path p = dir_ / "out.lab";
    ASSERT_TRUE(WriteSettingsFile(s, 0, p));

    DdcSettings r;
    ASSERT_TRUE(ReadSettingsFile(r, p));
    // Every value set above comes back as it was set: a writer that rounded a real, cut a
    // field or dropped a channel would show here.
    EXPECT_EQ(r.FullDebug, 579);
    // The two reads agree field for field, so every value written must be read back unchanged.
    EXPECT_EQ(r.SystemClock, 61440000);
    EXPECT_EQ(r.ModeOfInput, ModeDoubleRate);
    EXPECT_EQ(r.MaskChan2x, 2);
    EXPECT_EQ(r.CicM2Dec, (IntPerChannel{6, 8, 10, 12}));
    EXPECT_EQ(r.FirDec, (IntPerChannel{2, 3, 4, 8}));
    EXPECT_EQ(r.InpADC, (IntPerChannel{1, 0, 3, 2}));
    // 2147483647 is the largest int32 value, so the extreme must survive the text as well.
    EXPECT_EQ(r.FreqNCO, (IntPerChannel{-5000000, 1, 0, 2147483647}));
    // Floats are compared exactly, so the text must keep enough digits to restore the very same
    // float, 127.9f included.
    EXPECT_EQ(r.Gain, (RealPerChannel{1.5f, 127.9f, -3.25f, 0.125f}));
    EXPECT_EQ(r.PhaseNCO, (RealPerChannel{0.5f, 1.0f, 3.141593f, -1.0f}));
    EXPECT_EQ(r.sync_mode, 9);
    EXPECT_EQ(r.coef_sync, (IntPerChannel{1, 2, 3, 4}));
    EXPECT_EQ(r.Deviation, -7);
    EXPECT_EQ(r.scaleFir, 0.25f);
    // What was left at its default stays there.
    EXPECT_EQ(r.sck_sync, (IntPerChannel{2, 2, 2, 2}));
    EXPECT_EQ(r.PfirFileName(0), "cdma.taps");
    EXPECT_EQ(r.CicDec, (IntPerChannel{6, 8, 10, 12})); // taken from the Double rate store
    // These are not set above; the read sets them for the double-rate mode.
    EXPECT_EQ(r.CicDecMin, 2);
    EXPECT_EQ(r.CicDecStep, 2);
    // Derived on reading as CicM2Dec times FirDec per channel: 6*2=12, 8*3=24, 10*4=40, 12*8=96.
    EXPECT_EQ(r.TotalDecimation, (IntPerChannel{12, 24, 40, 96}));
    EXPECT_EQ(r.PfirFileName(2), "my filter v2.taps");
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
}

// name labels the trace, file is written to disk as is, and check looks at what a default
// DdcSettings holds after reading it.
struct ReadCase {
    const char* name;
    std::string file;
    void (*check)(const DdcSettings&);
};

TEST_F(SettingsFileTest, ReadingEdgeCases) {
    const DdcSettings d;
    const ReadCase cases[] = {
        {"hex scalar", "SystemClock 0x5F5E100\n",
         [](const DdcSettings& s) { EXPECT_EQ(s.SystemClock, 100000000); }},
        {"leading zero is decimal", "SystemClock 077\r\n",
         [](const DdcSettings& s) { EXPECT_EQ(s.SystemClock, 77); }},
        {"no hex per channel", "CicM0Dec 0x10 5 6 7\n",
         [](const DdcSettings& s) {
             // Per-channel integers are decimal only: "0x10" gives 0 and reading stops at the x,
             // so channels 1 to 3 keep their default of 2.
             EXPECT_EQ(s.CicDec, (IntPerChannel{0, 2, 2, 2}));
         }},
        {"reals per channel", "Gain 1.5 2 3 4.25\n",
         [](const DdcSettings& s) {
             EXPECT_EQ(s.Gain, (RealPerChannel{1.5f, 2.0f, 3.0f, 4.25f}));
         }},
        {"short per channel line keeps the rest", "FreqNCO 5 6\n",
         [](const DdcSettings& s) {
             // Only the channels given are changed; channels 2 and 3 keep 30000000 and 40000000.
             EXPECT_EQ(s.FreqNCO, (IntPerChannel{5, 6, 30000000, 40000000}));
         }},
        {"name with a space", "NameOfPFIR2: my file.taps\r\n",
         [](const DdcSettings& s) { EXPECT_EQ(s.PfirFileName(2), "my file.taps"); }},
        {"name keyword without its blank", "NameOfPFIR2:x.taps\n",
         [](const DdcSettings& s) { EXPECT_EQ(s.PfirFileName(2), "cdma.taps"); }},
        {"name keeps leading spaces", "NameOfPFIR0:   a.taps",
         [](const DdcSettings& s) { EXPECT_EQ(s.PfirFileName(0), "  a.taps"); }},
        {"indented keyword ignored", " SystemClock 5\n",
         [](const DdcSettings& s) { EXPECT_EQ(s.SystemClock, 100000000); }},
        {"lower case keyword ignored", "gain 5 5 5 5\n",
         [](const DdcSettings& s) { EXPECT_EQ(s.Gain[0], 1.0f); }},
        {"no digits give 0", "SystemClock abc\nscaleFir x\n",
         [](const DdcSettings& s) {
             // A scalar with no digits is set to 0 rather than left at its default.
             EXPECT_EQ(s.SystemClock, 0);
             EXPECT_EQ(s.scaleFir, 0.0f);
         }},
        {"text after the number ignored", "SystemClock 12abc\n",
         [](const DdcSettings& s) { EXPECT_EQ(s.SystemClock, 12); }},
        {"beyond 32 bits saturates",
         "SystemClock 99999999999\nDeviation -99999999999\n"
         "CicM0Dec 5000000000 1 1 1\n",
         [](const DdcSettings& s) {
             // Values past the int32 range clamp to its limits, and so do per-channel ones.
             EXPECT_EQ(s.SystemClock, INT32_MAX);
             EXPECT_EQ(s.Deviation, INT32_MIN);
             EXPECT_EQ(s.CicDec[0], INT32_MAX);
         }},
        {"inf and nan are not numbers", "scaleFir inf\nGain nan 2 2 2\n",
         [](const DdcSettings& s) {
             // A scalar that is not a number becomes 0, while an unparsable first channel value
             // leaves Gain[0] at its default of 1.
             EXPECT_EQ(s.scaleFir, 0.0f);
             EXPECT_EQ(s.Gain[0], 1.0f);
         }},
        {"CR-only file is one long line", "SystemClock 5\rDeviation 6\r",
         [](const DdcSettings& s) {
             // A lone CR does not end a line, so "Deviation 6" is only text after the 5 and
             // Deviation keeps its default of 1000000.
             EXPECT_EQ(s.SystemClock, 5);
             EXPECT_EQ(s.Deviation, 1000000);
         }},
        {"last line without line end", "EnableTDM 1\nsck_div 7",
         [](const DdcSettings& s) { EXPECT_EQ(s.sck_div, 7); }},
        {"NUL byte ends the piece", std::string("SystemClock 12\0 34\n", 19),
         [](const DdcSettings& s) { EXPECT_EQ(s.SystemClock, 12); }},
        // The first piece of a long line is 79 characters; the next piece starts with a keyword
        // and so is taken as a setting of its own.
        {"long line cut into pieces", "SystemClock 1" + std::string(66, ' ') + "Deviation 9\n",
         [](const DdcSettings& s) {
             // "SystemClock 1" is 13 characters, and 66 blanks bring the piece to 79, so
             // "Deviation 9" starts the next piece.
             EXPECT_EQ(s.SystemClock, 1);
             EXPECT_EQ(s.Deviation, 9);
         }},
        {"CR LF counts as one character",
         "SystemClock 1" + std::string(65, ' ') + "\r\nObkatka 1\n",
         [](const DdcSettings& s) { EXPECT_EQ(s.Obkatka, 1); }},
        // A coefficient file name is read whole across pieces, up to the 127 bytes its buffer
        // keeps; the rest of its line is never taken for a setting.
        {"long name read whole", "NameOfPFIR1: " + std::string(110, 'n') + ".taps\n",
         [](const DdcSettings& s) {
             // 13 + 110 + 5 = 128 characters, longer than one piece, yet the name arrives whole.
             EXPECT_EQ(s.PfirFileName(1), std::string(110, 'n') + ".taps");
         }},
        {"name beyond its buffer cut at 127 bytes",
         "NameOfPFIR2: " + std::string(150, 'n') + "Deviation 9\nObkatka 1\n",
         [](const DdcSettings& s) {
             // The name keeps 127 bytes; the "Deviation 9" left on its line is dropped, and the
             // next line is still read.
             EXPECT_EQ(s.PfirFileName(2), std::string(127, 'n'));
             EXPECT_EQ(s.Deviation, 1000000);
             EXPECT_EQ(s.Obkatka, 1);
         }},
        {"binary garbage changes nothing", std::string("\x01\xff\xfe\x00garbage\x80\n\n", 14),
         [](const DdcSettings& s) {
             // Comparing the whole formatted text against that of a default object shows that no
             // field changed.
             EXPECT_EQ(FormatSettingsFile(s, 0), FormatSettingsFile({}, 0));
         }},
    };
    (void)d;
    // Each case starts from a default object, so checks see only what its own file changed.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        DdcSettings s;
        ASSERT_TRUE(ReadSettingsFile(s, Write(c.file)));
        c.check(s);
    }
}

// Settings whose per-channel reals are wider than their column (found by fuzz_settings: "%-12f"
// ran a gain of 100000000 into the next channel's, so a saved file read back with channel C
// wrong and channel D at 0).
TEST_F(SettingsFileTest, WideValuesReadBackAfterASave) {
    const struct {
        const char* fixture;
        void (*check)(const DdcSettings&);
    } cases[] = {
        {"settings/wide_reals.lab",
         [](const DdcSettings& s) {
             EXPECT_EQ(s.Gain, (RealPerChannel{0.5f, 2.0f, 1e8f, 1.0f}));
             EXPECT_EQ(s.OverallGain, (RealPerChannel{12345.5f, -9999.25f, 3.0f, 3.0f}));
             EXPECT_EQ(s.PhaseNCO, (RealPerChannel{-12345.125f, 0.0f, 0.0f, 1.0f}));
         }},
    };
    // Reads the fixture, checks it, saves it, reads the save and checks again; equal formatted
    // texts show that the save lost nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        DdcSettings read;
        ASSERT_TRUE(ReadSettingsFile(read, fs::path(GC_TEST_DATA) / c.fixture));
        c.check(read);
        ASSERT_TRUE(WriteSettingsFile(read, 0, dir_ / "again.lab"));
        DdcSettings back;
        ASSERT_TRUE(ReadSettingsFile(back, dir_ / "again.lab"));
        c.check(back);
        EXPECT_EQ(FormatSettingsFile(back, 0), FormatSettingsFile(read, 0));
    }
}

TEST_F(SettingsFileTest, MissingFileChangesNothingAndRunsNoFixup) {
    DdcSettings s;
    s.ModeOfInput = ModeSplitIQ;
    // Both a missing file and a directory return false.
    EXPECT_FALSE(ReadSettingsFile(s, dir_ / "absent.lab"));
    EXPECT_FALSE(ReadSettingsFile(s, dir_));
    // Both values are checked against what they held before the calls, so a mode fixup run on a
    // failed read would change them here.
    EXPECT_EQ(s.CicDecMin, 1);
    EXPECT_EQ(s.TotalDecimation, (IntPerChannel{2, 4, 8, 16}));
}

} // namespace
