/*
 * Tests FormatComparisonReport and WriteComparisonReport, which set our RegisterFieldStore beside
 * the outside tool's and list each field that differs. Each such field gets one CR LF line under a
 * fixed header, and the count of differing channel values is given back. Expected lines are built
 * with Pad to the report's column widths.
 */
#include "chipfiles/ComparisonReport.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

const std::string kHeader = "Error                 our         gc\r\n";

// Pads with spaces up to the width and never shortens a longer string.
std::string Pad(const std::string& s, size_t width) {
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

TEST(ComparisonReport, IdenticalSidesGiveTheHeaderOnly) {
    RegisterFieldStore ours;
    RegisterFieldStore tool = ours;
    // The count starts at -1 so the check shows that the report overwrites it, here with 0.
    int32_t count = -1;
    EXPECT_EQ(FormatComparisonReport(ours, tool, count), kHeader);
    EXPECT_EQ(count, 0);

    // Fields outside the comparison: tx_pat_gen and rcv_cksum of B..D, the AGC set-up, the sync
    // mode, overall_gain, the read-back pages and the file names.
    tool.ch[1].tx_pat_gen = 1;
    tool.ch[3].rcv_cksum = 5;
    tool.agc_mode[2] = 3;
    tool.agc_tc[0] = 1;
    tool.agc_cf[3] = 1;
    tool.sync_mode = 4;
    tool.overall_gain[1] = 7.0f;
    tool.ch[0].orderPage[3] = 9;
    tool.pfirName[0][0] = 'x';
    EXPECT_EQ(FormatComparisonReport(ours, tool, count), kHeader);
    EXPECT_EQ(count, 0);
}

TEST(ComparisonReport, LinesFollowTheGroupsWithTheirPrinting) {
    RegisterFieldStore ours;
    RegisterFieldStore tool = ours;
    // The same 0xFFFF prints as -1 in a signed group and as 65535 in an unsigned one, so the
    // printing depends on the field's group.
    ours.en_AO = 0xFFFF;            // signed group: -1
    tool.ch[3].coef_ofsc = 9;       // channel D only
    ours.cic[0].cic_shift = 0xFFFF; // unsigned per-channel group: 65535
    ours.rcv_noise_A = 0xFFFF;      // unsigned single group
    ours.fir_dec = {1, 2, 3, 4};    // three channels differ
    tool.fir_dec = {1, 1, 1, 1};
    ours.fck = 100.0f;
    tool.fck = 61.44f; // the float closest to 61.44 is 61.4399986...
    // 70000 does not fit in 16 bits, yet both sides are printed in full, with their signs.
    ours.sumtap[1] = 70000;
    tool.sumtap[1] = -70000;

    // Laid out by hand from the report formats.
    const std::string expected =
        kHeader + Pad("en_AO", 22) + " " + Pad("-1", 8) + "  " + Pad("1", 8) + "\r\n" +
        Pad("coef_ofsc", 22) + " 0      0      0      0         0      0      0      9     \r\n" +
        Pad("cic_shift", 22) + " 65535  0      0      0         0      0      0      0     \r\n" +
        Pad("rcv_noise_A", 22) + " " + Pad("65535", 8) + "  " + Pad("0", 8) + "\r\n" +
        Pad("fir_dec", 22) + " 1      2      3      4         1      1      1      1     \r\n" +
        Pad("fck", 22) + " 100.000000  61.439999\r\n" + Pad("sumtap", 22) +
        " 0      70000  0      0         0      -70000 0      0     \r\n";
    int32_t count = 0;
    EXPECT_EQ(FormatComparisonReport(ours, tool, count), expected);
    // A per-channel field adds one for each channel that differs: fir_dec differs on channels B, C
    // and D and adds 3, while coef_ofsc differs only on D and adds 1.
    EXPECT_EQ(count, 1 + 1 + 1 + 1 + 3 + 1 + 1);
}

TEST(ComparisonReport, CountSurvivesAReportThatCannotBeWritten) {
    const TempFolder folder("gc_errtbl");
    const fs::path dir = folder.path();
    RegisterFieldStore ours;
    RegisterFieldStore tool = ours;
    tool.freq = {-10.0f, -20.0f, -30.0f, -40.0f};

    // The four freq values differ on every channel, so the count is 4. Each side prints with six
    // decimals.
    const ComparisonReportResult ok = WriteComparisonReport(dir / "ErrTbl", ours, tool);
    EXPECT_TRUE(ok.written);
    EXPECT_EQ(ok.count, 4);
    EXPECT_EQ(ReadWholeFile(dir / "ErrTbl"),
              kHeader + Pad("freq", 22) +
                  " 0.000000 0.000000 0.000000 0.000000    -10.000000 -20.000000 "
                  "-30.000000 -40.000000\r\n");

    const ComparisonReportResult failed =
        WriteComparisonReport(dir / "no-such-folder" / "ErrTbl", ours, tool);
    EXPECT_FALSE(failed.written);
    // The count is filled in even when the file could not be written, so a caller can still report
    // how many values differ.
    EXPECT_EQ(failed.count, 4);
}

} // namespace
