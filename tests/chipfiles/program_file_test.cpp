/*
 * Tests for the program-file writer: the exact bytes of the summary and register list, the ADC
 * mask it reports for each input mode, the per-channel summary lines in paired and unpaired modes,
 * and how the .prg name is derived from a settings file name. Each fixture test gets its own
 * temporary folder. Expected texts are compared byte for byte, so CR LF line ends and column
 * padding are part of what is checked.
 */
#include "chipfiles/ProgramFile.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

class ProgramFileTest : public ::testing::Test {
  protected:
    const TempFolder folder_{"gc_prg"};
    // dir_ is initialised from folder_, which works only because folder_ is declared first and
    // members are constructed in declaration order.
    const fs::path dir_ = folder_.path();
};

// Summary lines of the default settings: Full rate, all four channels, every ADC input 0.
const std::string kDefaultSummary = "*** ProgFile DDC GC5016 for Lorvane ***\r\n"
                                    "OrkType= 0\r\n"
                                    "Clock= 100000000\r\n"
                                    "ModeOfDdc= 0\r\n"
                                    "MaskADC= 0x1\r\n"
                                    "MaskDDC= 0xf\r\n"
                                    "CHAN= 0xf\r\n"
                                    "Decimation Ch0= 2\r\n"
                                    "Decimation Ch1= 4\r\n"
                                    "Decimation Ch2= 8\r\n"
                                    "Decimation Ch3= 16\r\n"
                                    "FreqNCO0= 10000000\r\n"
                                    "FreqNCO1= 20000000\r\n"
                                    "FreqNCO2= 30000000\r\n"
                                    "FreqNCO3= 40000000\r\n"
                                    "ADC Ch0= 0\r\n"
                                    "ADC Ch1= 0\r\n"
                                    "ADC Ch2= 0\r\n"
                                    "ADC Ch3= 0\r\n"
                                    "Page    Reg    Value \r\n";

TEST_F(ProgramFileTest, WritesTheExactBytes) {
    const DdcSettings s;
    RegisterImage image;
    const fs::path p = dir_ / "std.prg";

    // An empty list ends with the list header.
    ASSERT_TRUE(WriteProgramFile(p, image, s, 0, 0xF));
    EXPECT_EQ(ReadWholeFile(p), kDefaultSummary);

    // Each list line is lowercase hex without leading zeros, padded to fixed columns of 8, 7 and 6
    // characters. For example, page 0x00, register 0x01 and value 0x000A give "0x0     0x1    0xa
    // ".
    image.append(0x00, 0x01, 0x000A);
    image.append(0xA1, 0x10, 0x1234);
    image.append(0x20, 0x1F, 0x0000);
    image.append(0xFF, 0xFF, 0xFFFF);
    ASSERT_TRUE(WriteProgramFile(p, image, s, 0, 0xF)); // replaces the old file
    EXPECT_EQ(ReadWholeFile(p), kDefaultSummary + "0x0     0x1    0xa   \r\n"
                                                  "0xa1    0x10   0x1234\r\n"
                                                  "0x20    0x1f   0x0   \r\n"
                                                  "0xff    0xff   0xffff\r\n");
    // Writing does not consume or change the image.
    EXPECT_EQ(image.count(), 4);

    // The header names the module type; a type outside 0..3 is written as Lorvane, type 0.
    const std::string dorvik = FormatProgramFile(image, s, 3, 0xF);
    EXPECT_EQ(dorvik.rfind("*** ProgFile DDC GC5016 for Dorvik ***\r\nOrkType= 3\r\n", 0), 0u);
    // Type 9 is outside 0..3, so it is written as type 0. With the same image and settings, the
    // text matches the file just written with type 0.
    EXPECT_EQ(FormatProgramFile(image, s, 9, 0xF), ReadWholeFile(p));
}

TEST_F(ProgramFileTest, AdcMask) {
    struct Case {
        int32_t mode, channelMask;
        IntPerChannel adc;
        int32_t expected;
    } cases[] = {
        {0, 0xF, {0, 0, 0, 0}, 0x1},
        {0, 0x3, {2, 3, 0, 0}, 0xD},    // A and B on ADC 2 and 3, bit 0 forced
        {0, 0x8, {0, 0, 0, 3}, 0x9},    // only D
        {0, 0x0, {3, 3, 3, 3}, 0x1},    // nothing enabled still sets bit 0
        {0, 0xF0, {1, 1, 1, 1}, 0x1},   // mask bits past channel D mean nothing
        {0, 0xF, {-1, 4, 100, 1}, 0x3}, // inputs outside 0..3 add nothing
        {1, 0x2, {0, 0, 1, 0}, 0x3},    // pair C/D on ADC 1, bit 0 forced
        {2, 0x2, {0, 0, 1, 0}, 0x2},    // Double rate: bit 0 not forced
        {2, 0x1, {0, 3, 1, 3}, 0x1},    // pair A/B takes ADC 0 itself
        {2, 0x3, {2, 0, 3, 0}, 0xC},    // B and D do not count
        {2, 0x0, {0, 0, 0, 0}, 0x0},
        {5, 0xF, {2, 0, 0, 0}, 0x5}, // an unknown mode counts as Full rate
        {-1, 0x1, {3, 0, 0, 0}, 0x9},
    };
    for (const Case& c : cases) {
        DdcSettings s;
        s.ModeOfInput = c.mode;
        s.InpADC = c.adc;
        // In paired modes, mask bit k selects logical channel 2k, whose input is InpADC[2k]. For
        // example, mode 2 with mask 0x3 and inputs {2,0,3,0} takes A on ADC 2 (0x4) and C on ADC 3
        // (0x8), giving 0xC, with no forced bit 0.
        EXPECT_EQ(ProgramAdcMask(s, c.channelMask), c.expected)
            << "mode " << c.mode << " mask " << c.channelMask;
    }
}

TEST_F(ProgramFileTest, ChannelLinesByMode) {
    DdcSettings s;
    s.TotalDecimation = {4, 6, 8, 10};
    s.FreqNCO = {1000, -2000, 3000, 4000};
    s.InpADC = {1, 0, 3, 2};
    // An empty image leaves only the summary, so the expected text ends at the list header.
    const RegisterImage empty;
    // Paired modes describe the logical channels A and C; Double rate differs only in bit 0 of
    // the ADC mask.
    const std::string paired = "Decimation Ch0= 4\r\n"
                               "Decimation Ch1= 8\r\n"
                               "Decimation Ch2= 0\r\n"
                               "Decimation Ch3= 0\r\n"
                               "FreqNCO0= 1000\r\n"
                               "FreqNCO1= 3000\r\n"
                               "FreqNCO2= 1000\r\n"
                               "FreqNCO3= 3000\r\n"
                               "ADC Ch0= 1\r\n"
                               "ADC Ch1= 3\r\n"
                               "ADC Ch2= 1\r\n"
                               "ADC Ch3= 3\r\n";
    const std::string full = "Decimation Ch0= 4\r\n"
                             "Decimation Ch1= 6\r\n"
                             "Decimation Ch2= 8\r\n"
                             "Decimation Ch3= 10\r\n"
                             "FreqNCO0= 1000\r\n"
                             "FreqNCO1= -2000\r\n"
                             "FreqNCO2= 3000\r\n"
                             "FreqNCO3= 4000\r\n"
                             "ADC Ch0= 1\r\n"
                             "ADC Ch1= 0\r\n"
                             "ADC Ch2= 3\r\n"
                             "ADC Ch3= 2\r\n";
    // lines binds to the local strings above, which outlive the loop.
    struct Case {
        int32_t mode;
        const char* head; // mode line and masks
        const std::string& lines;
    } cases[] = {
        {1, "ModeOfDdc= 1\r\nMaskADC= 0xb\r\nMaskDDC= 0x3\r\nCHAN= 0x3\r\n", paired},
        {2, "ModeOfDdc= 2\r\nMaskADC= 0xa\r\nMaskDDC= 0x3\r\nCHAN= 0x3\r\n", paired},
        {0, "ModeOfDdc= 0\r\nMaskADC= 0x3\r\nMaskDDC= 0x3\r\nCHAN= 0x3\r\n", full},
        {7, "ModeOfDdc= 7\r\nMaskADC= 0x3\r\nMaskDDC= 0x3\r\nCHAN= 0x3\r\n", full},
    };
    for (const Case& c : cases) {
        s.ModeOfInput = c.mode;
        // Mask 0x3 with inputs {1,0,3,2}. Mode 1 takes A on ADC 1 (0x2) and C on ADC 3 (0x8), plus
        // forced bit 0, giving 0xb; mode 2 drops bit 0, giving 0xa. Full rate takes A on ADC 1 and
        // B on ADC 0, giving 0x3. The unknown mode 7 prints as Full rate.
        const std::string text = FormatProgramFile(empty, s, 0, 0x3);
        const std::string expected = std::string(c.head) + c.lines + "Page    Reg    Value \r\n";
        // This guard keeps substr from throwing when the text is shorter than expected.
        ASSERT_GE(text.size(), expected.size());
        // Only the tail is compared, since the banner, module type and clock lines come before the
        // mode line.
        EXPECT_EQ(text.substr(text.size() - expected.size()), expected) << "mode " << c.mode;
    }
}

// Only a dot in the last path component counts, after either slash or backslash. A dot in a folder
// name, as in "/x/my.dir/test", leaves the name whole and ".prg" is appended.
TEST(ProgramFileName, TakesTheNameUpToItsLastDot) {
    EXPECT_EQ(ProgramFileName("test"), "test.prg");
    EXPECT_EQ(ProgramFileName("test.lab"), "test.prg");
    EXPECT_EQ(ProgramFileName("a.b.lab"), "a.b.prg");
    EXPECT_EQ(ProgramFileName("name."), "name.prg");
    EXPECT_EQ(ProgramFileName("/x/my.dir/test"), "/x/my.dir/test.prg");
    EXPECT_EQ(ProgramFileName("C:\\cfg.old\\std.lab"), "C:\\cfg.old\\std.prg");
}

} // namespace
