// The program file of the shipped demo configuration, checked line by line against values
// worked out by hand from the register layout: Full rate, 100 MHz, CIC 4 x PFIR 2, channel A
// tuned to 10 MHz and running the 128-tap symmetric lp_long.taps (4 passes, tap sum 65536).
#include "workspace/ConfigurationActions.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

std::string Line(unsigned page, unsigned reg, unsigned value) {
    char text[64];
    std::snprintf(text, sizeof text, "0x%-2x    0x%-2x   0x%-4x\r\n", page, reg, value);
    return text;
}

TEST(DemoProgramFile, LinesWorkedOutByHand) {
    const TempFolder folder("gc_demo_prg");
    const fs::path dir = folder.path();
    fs::copy(GC_DEMO_DIR, dir, fs::copy_options::recursive);
    auto ws = std::make_unique<Workspace>();
    ws->workDir = dir;
    ASSERT_TRUE(RunStartUp(*ws).coefficientErrors.empty());
    const SaveResult r = SaveConfiguration(*ws, dir / "CONFIGS" / "demo.lab");
    ASSERT_FALSE(r.refusal);
    const std::string prg = ReadWholeFile(r.programPath);

    EXPECT_EQ(
        prg.rfind("*** ProgFile DDC GC5016 for Lorvane ***\r\nOrkType= 0\r\nClock= 100000000\r\n"
                  "ModeOfDdc= 0\r\nMaskADC= 0x1\r\nMaskDDC= 0xf\r\nCHAN= 0xf\r\n"
                  "Decimation Ch0= 8\r\n",
                  0),
        0u);
    struct Expected {
        const char* what;
        unsigned page, reg, value;
    };
    const Expected lines[] = {
        {"global 0: constant", 0x00, 0x00, 0xfff0},
        {"global 1: soB_sync 4, one_shot", 0x00, 0x01, 0x000c},
        {"A order page, complex d=2", 0x10, 0x10, 2},
        {"A order page word 2", 0x10, 0x12, 0},
        {"A sequencing row 23 + 4/2", 0x11, 0x10, 0x0526},
        {"A sequencing row 25 word 7", 0x11, 0x17, 0x0e71},
        {"A coef_modc 3, repc, sym", 0x12, 0x10, 0x1130},
        {"A agen_depd 7", 0x12, 0x11, 0x0070},
        {"A fragen: depd 7, step 4", 0x12, 0x12, 0x4700},
        {"A fwagen_sdepd 4", 0x12, 0x13, 0x0400},
        {"A bragen: depd 7, step 12", 0x12, 0x14, 0xc700},
        {"A bwagen: soff 12, depd 4", 0x12, 0x15, 0x040c},
        {"A fwa_strobe", 0x12, 0x18, 0x00f0},
        {"A bwa_strobe", 0x12, 0x19, 0x000f},
        {"A gain 1.0", 0x13, 0x13, 0x1000},
        {"A gain_msb, agc_freeze, gain_rnd 4, agc_zmag 15", 0x13, 0x14, 0xf048},
        {"A swap counts 3, swap_cmplx", 0x14, 0x10, 0x0233},
        {"A acc_dly, acc_cnt 3, acc_enram", 0x14, 0x11, 0x0431},
        {"A fir_shift 5, rnd20, cmplx", 0x14, 0x12, 0x00c5},
        {"A fir_sync_cnt T[2][4] - 1", 0x14, 0x13, 0x007f},
        {"A fir_clk_cnt 3, enables, cksum_sync_back 7", 0x14, 0x14, 0x7503},
        {"A sync selectors", 0x14, 0x15, 0x2ffa},
        {"A CIC: shift 29, rrcv, rshift", 0x80, 0x10, 0x025d},
        {"A freq_lsb", 0x80, 0x12, 0x6667},
        {"A freq_mid", 0x80, 0x13, 0x6666},
        {"A freq_msb", 0x80, 0x14, 0xe666},
        {"A mixer", 0x80, 0x15, 0x4810},
        {"A NCO syncs", 0x80, 0x16, 0x043f},
        {"A ncic 3, cic_sync 2", 0x80, 0x17, 0x2003},
        {"rinf_sel 4 on every channel", 0xa1, 0x10, 0x4444},
        {"last write", 0xa1, 0x15, 0},
    };
    for (const Expected& e : lines)
        EXPECT_NE(prg.find(Line(e.page, e.reg, e.value)), std::string::npos) << e.what;
    EXPECT_EQ(prg.substr(prg.size() - Line(0xa1, 0x15, 0).size()), Line(0xa1, 0x15, 0));

    // Coefficient page i of channel A holds taps 4i+3 .. 4i of lp_long.taps in columns 0..3,
    // read off the file by hand: taps 0..3 are 0 0 -1 0, taps 28..31 are -46 -172 -5 211 and
    // taps 60..63 are -5756 -3053 11900 26984.
    struct Page {
        unsigned row;
        unsigned words[4];
    };
    const Page pages[] = {
        {0, {0x0000, 0xffff, 0x0000, 0x0000}},
        {7, {0x00d3, 0xfffb, 0xff54, 0xffd2}},
        {15, {0x6968, 0x2e7c, 0xf413, 0xe984}},
    };
    for (const Page& p : pages) {
        // The four columns in order, then column 4 empty, as consecutive lines.
        std::string block = "\r\n";
        for (unsigned col = 0; col < 4; ++col)
            block += Line(p.row, 0x10 + col, p.words[col]);
        block += Line(p.row, 0x14, 0);
        EXPECT_NE(prg.find(block), std::string::npos) << "page " << p.row;
    }
}

} // namespace
