/*
 * Checks FormatCommandFile and WriteCommandFile, which turn a RegisterFieldStore and the
 * DdcSettings into the outside tool's command text: the chip-wide lines, then one block per
 * channel, every line ending in CR LF. ChannelBStore fills channel B by hand, and kChipLines and
 * kBlockB hold the expected text, compared byte for byte. The other tests check the line counts
 * for any store, the default coefficient name when none is set, the bounded read of a name buffer,
 * and the 1 or -1 result of writing the file.
 */
#include "chipfiles/CommandFile.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

// The whole buffer is cleared first and strncpy copies at most size-1 bytes, so the last byte
// always stays NUL.
void SetName(RegisterFieldStore& s, int c, const char* name) {
    auto& buffer = s.pfirName[static_cast<size_t>(c)];
    buffer.fill('\0');
    std::strncpy(buffer.data(), name, buffer.size() - 1);
}

// Channel B with a negative tuning frequency, the values set by hand as a computation would.
RegisterFieldStore ChannelBStore() {
    RegisterFieldStore s;
    s.fck = 61.44f;
    s.soB_sync = 4;
    s.splitiq = 1;
    s.rin_rate = 2;
    s.cic[1].mix_rcv_sel = 3;
    // A negative frequency is printed with its sign and two decimals, as "freq -13.00" in kBlockB.
    s.freq[1] = -13.0f;
    s.cic_dec[1] = 40;
    s.fir_dec[1] = 2;
    s.ch[1].fir_cmplx = 0;
    s.gain[1] = 127.9f;
    s.overall_gain[1] = 3.0f;
    s.ch[1].fir_sync = 2;
    s.ch[1].sck_sync = 5;
    s.cic[1].nco_sync = 6;
    s.cic[1].cic_sync = 1;
    SetName(s, 1, "lpf_b.taps");
    return s;
}

// The chip lines and channel B's block for ChannelBStore() with TDM on, written out by hand from
// the tool's command formats.
const std::string kChipLines =
    "mode ab receive #puts channels a and b in receive mode\r\n"
    "mode cd receive #puts channels c and d in receive mode\r\n"
    "\r\n"
    "print table   #output a table file to show register settings\r\n"
    "print gc101     #output a .gc101 file which programs the gc5016 "
    "through the EVM\r\n"
    "print analysis  #output an analysis file which states gains, filter "
    "sizes, filter symmetry, etc.\r\n"
    "\r\n"
    "fck 61.44     #chip clock rate in MHz\r\n"
    "\r\n"
    "#all the above settings are for the chip in general; now commence "
    "with settings for individual channels\r\n"
    "soB_sync 4    #set fir_sync \r\n"
    "splitiq 1    #set splitiq \r\n"
    "routf_tdm 1    #set tdm \r\n";
const std::string kBlockB =
    "\r\n"
    "channel 1     #tells the program that settings for channel 1 follow\r\n"
    "bits 16     #data size is 16 bits\r\n"
    "pins 16     #16 pins of the data ports are connected\r\n"
    "mix_rcv_sel 3 #mixer input selection set to channel 1\r\n"
    "freq -13.00    #sets tuning frequency MHz\r\n"
    "cic_dec 40     #cic decimates \r\n"
    "fir_dec 2     #fir decimates \r\n"
    "fir_cmplx 0   #fir outputs complex data\r\n"
    "rin_rate 2   #fir outputs complex data\r\n"
    "gain 127.9      #set gain \r\n"
    "overall_gain 3.0      #set overall gain \r\n"
    "fir_sync 2    #set fir_sync \r\n"
    "sck_sync 5    #set sck_sync \r\n"
    "nco_sync 6    #set nco_sync \r\n"
    "cic_sync 1    #set nco_sync \r\n"
    "\r\n"
    "fir_coef lpf_b.taps #points to a file with the list of coefficient values to load into "
    "the fir\r\n";

TEST(CommandFile, ChannelBlockIsExactForANegativeFrequency) {
    DdcSettings settings;
    // EnableTDM 1 is what puts the "routf_tdm 1" line at the end of kChipLines.
    settings.EnableTDM = 1;
    const std::string text = FormatCommandFile(ChannelBStore(), settings);

    ASSERT_EQ(text.substr(0, kChipLines.size()), kChipLines);
    // The CR LF in front ties the match to the start of a line, so the "channel 1" inside the
    // mix_rcv_sel comment is not found.
    const size_t b = text.find("\r\nchannel 1 ");
    const size_t c = text.find("\r\nchannel 2 ");
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    EXPECT_EQ(text.substr(b, c - b), kBlockB);
}

TEST(CommandFile, SameShapeWhateverTheStateAndEmptyNamesSayExamTaps) {
    DdcSettings settings;
    RegisterFieldStore fresh; // before any computation: no file names yet
    RegisterFieldStore named = ChannelBStore();
    for (const RegisterFieldStore* s : {&fresh, &named}) {
        const std::string text = FormatCommandFile(*s, settings);
        size_t lineEnds = 0, bareLf = 0, empty = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\n') continue;
            // An LF without a CR just before it counts as a bare LF, and the test requires none.
            if (i == 0 || text[i - 1] != '\r') ++bareLf;
            ++lineEnds;
            // At the LF at index i, a CR LF at i-3 means the previous line ended right before this
            // line's CR, so this line is empty. The i >= 3 check keeps the compare inside the
            // text.
            if (i >= 3 && text.compare(i - 3, 2, "\r\n") == 0) ++empty;
        }
        EXPECT_EQ(bareLf, 0u);
        // 10 chip lines + 4 x 16 channel lines, plus the 3 + 4 x 2 empty lines of the formats.
        EXPECT_EQ(lineEnds - empty, 74u);
        EXPECT_EQ(empty, 11u);
        // Every block repeats the one global input rate.
        size_t rates = 0;
        for (size_t p = text.find("\r\nrin_rate "); p != std::string::npos;
             p = text.find("\r\nrin_rate ", p + 1))
            ++rates;
        EXPECT_EQ(rates, 4u);
    }
    const std::string text = FormatCommandFile(fresh, settings);
    EXPECT_NE(text.find("fir_coef exam.taps #points"), std::string::npos);
    EXPECT_EQ(CommandFileTapsName(named, 1), "lpf_b.taps");
    EXPECT_EQ(CommandFileTapsName(named, 0), "exam.taps");

    // A name buffer with no terminator is read up to its 128 bytes, never past them.
    named.pfirName[2].fill('x');
    EXPECT_EQ(CommandFileTapsName(named, 2), std::string(128, 'x'));
}

TEST(CommandFile, WritesTheFileOrReportsMinusOne) {
    const TempFolder folder("gc_cmdfile");
    const fs::path dir = folder.path();
    DdcSettings settings;
    settings.EnableTDM = 1;
    const RegisterFieldStore store = ChannelBStore();
    // WriteCommandFile returns 1 on success and -1 on any failure.
    EXPECT_EQ(WriteCommandFile(dir / "workcmd", store, settings), 1);
    // The file holds the hand-written lines, and its four blocks end with channel 3's.
    const std::string written = ReadWholeFile(dir / "workcmd");
    EXPECT_EQ(written.substr(0, kChipLines.size()), kChipLines);
    EXPECT_NE(written.find(kBlockB + "\r\nchannel 2 "), std::string::npos);
    EXPECT_TRUE(written.ends_with(" #points to a file with the list of coefficient values to load "
                                  "into the fir\r\n"));
    // The first "channel 3" is also the last "channel" line, so the file has no block after
    // channel 3's.
    EXPECT_EQ(written.find("\r\nchannel 3 "), written.rfind("\r\nchannel "));
    EXPECT_EQ(WriteCommandFile(dir / "missing" / "workcmd", store, settings), -1);
    // A failed write into a missing folder does not create that folder.
    EXPECT_FALSE(fs::exists(dir / "missing"));
    if (geteuid() != 0) { // root writes anywhere
        chmod(dir.c_str(), 0500);
        EXPECT_EQ(WriteCommandFile(dir / "other", store, settings), -1);
        chmod(dir.c_str(), 0700);
    }
}

} // namespace
