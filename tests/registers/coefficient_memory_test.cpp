// Reference rows are typed in by hand from the chip's sequencing and order tables; memory layouts
// are worked out by hand from "row i holds taps i*N .. i*N+N-1 reversed".
#include "registers/CoefficientMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace gc;

namespace {

// The page 0, 1, ..., 15 with every word in its own slot. An order row equal to it leaves the data
// order unchanged.
PageWords Identity() {
    PageWords w{};
    for (int i = 0; i < 16; ++i)
        w[i] = static_cast<uint16_t>(i);
    return w;
}

// Fills all kMaxTaps taps with first, first+1, and so on, so each stored value shows which tap
// index landed in a slot. With Ramp(1000), the word 1007 can only be tap 7.
std::array<int32_t, kMaxTaps> Ramp(int32_t first) {
    std::array<int32_t, kMaxTaps> t{};
    for (int i = 0; i < kMaxTaps; ++i)
        t[i] = first + i;
    return t;
}

} // namespace

// OrderRow reverses the first d words for real input and the first d word pairs for complex input,
// keeping the two words of a pair in order, and leaves the rest of the page in place. For complex
// d = 2, the pairs (0,1) and (2,3) swap to give 2, 3, 0, 1.
TEST(OrderTable, RowsReverseTheFirstDecimationWordsOrPairs) {
    EXPECT_EQ(OrderRow(false, 3),
              (PageWords{2, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(OrderRow(true, 2), (PageWords{2, 3, 0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(OrderRow(true, 8), (PageWords{14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1}));
    EXPECT_EQ(OrderRow(false, 8),
              (PageWords{7, 6, 5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13, 14, 15}));
    // Reversing a single word or a single pair moves nothing, so decimation 1 gives the identity
    // for both input kinds.
    EXPECT_EQ(OrderRow(false, 1), Identity());
    EXPECT_EQ(OrderRow(true, 1), Identity());
    // Decimations outside 1..8 take the nearest row.
    EXPECT_EQ(OrderRow(true, 0), Identity());
    EXPECT_EQ(OrderRow(true, -7), Identity());
    // 9 lies above the range and takes the same row as 8.
    EXPECT_EQ(OrderRow(false, 9), OrderRow(false, 8));
}

// In split IQ the pages are real rows, and the second channel of each pair takes the first one's
// decimation. B gets A's 3, and D, though set to 7, gets C's 1, which is the identity.
TEST(OrderTable, FillFollowsSourceChannelAndMode) {
    PfirPages pages;
    DdcSettings s;
    s.ModeOfInput = ModeSplitIQ;
    s.FirDec = {3, 5, 1, 7};
    FillOrderPages(pages, s);
    const PageWords d3{2, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(pages.orderPage[0], d3);
    EXPECT_EQ(pages.orderPage[1], d3); // B follows A's decimation
    EXPECT_EQ(pages.orderPage[2], Identity());
    EXPECT_EQ(pages.orderPage[3], Identity());

    // Full rate gives each channel its own complex row: 2 stays, 0 and -1 clamp up to 1 (the
    // identity), and 1000000 clamps down to 8.
    s.ModeOfInput = 7; // not a mode: worked as Full rate
    s.FirDec = {2, 0, 1000000, -1};
    FillOrderPages(pages, s);
    EXPECT_EQ(pages.orderPage[0], OrderRow(true, 2));
    EXPECT_EQ(pages.orderPage[1], Identity());
    EXPECT_EQ(pages.orderPage[2], OrderRow(true, 8));
    EXPECT_EQ(pages.orderPage[3], Identity());
}

// The sixteen unsymmetric rows hold one and the same page, built by stepping 0x0211 up from
// 0x6000, and every other row differs from it.
TEST(SequencingTable, RowsAsTyped) {
    const std::set<int> unsymmetricRows{9,  19, 28, 45, 50, 61,  66,  75,
                                        78, 85, 88, 93, 96, 101, 104, 109};
    PageWords u{};
    for (int i = 0; i < 16; ++i)
        u[i] = static_cast<uint16_t>(0x6000 + i * 0x0211);
    // Guards the built page itself: 0x6000 + 15 × 0x0211 = 0x6000 + 0x1EFF = 0x7EFF.
    EXPECT_EQ(u[15], 0x7EFF);
    for (int r = 0; r < kSequencingRows; ++r) {
        if (unsymmetricRows.count(r))
            EXPECT_EQ(SequencingTable[r], u) << r;
        else
            EXPECT_NE(SequencingTable[r], u) << r;
    }
    // Spot checks of single rows against the typed table catch a shifted or mistyped row that the
    // unsymmetric check above cannot see.
    EXPECT_EQ(SequencingTable[21],
              (PageWords{0x2732, 0x2943, 0x0310, 0x0521, 0x0846, 0x0A57, 0x0C64, 0x0E75, 0x1088,
                         0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF}));
    EXPECT_EQ(SequencingTable[0],
              (PageWords{0x2100, 0x2311, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088,
                         0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF}));
    EXPECT_EQ(SequencingTable[76],
              (PageWords{0x6100, 0x6311, 0x1128, 0x1339, 0x0D46, 0x0F57, 0x0964, 0x0B75, 0x0582,
                         0x0793, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF}));
    EXPECT_EQ(SequencingTable[108],
              (PageWords{0x0F7F, 0x0D6E, 0x0B5D, 0x094C, 0x073B, 0x052A, 0x0319, 0x0108, 0x1087,
                         0x1296, 0x14A5, 0x16B4, 0x18C3, 0x1AD2, 0x1CE1, 0x1EF0}));
}

// SequencingRowIndex maps mode, decimation, pass count and symmetry code to a table row. The cases
// pin some rows and show the clamping, and the loop below shows that the mapping covers the table
// without sharing rows.
TEST(SequencingTable, RowChoice) {
    struct Case {
        int32_t mode;
        int d, N, code, row;
    };
    // Mode -1 with d 2, N 4, code 1 gives row 21, like the first full-rate case. Mode 3 with d 1,
    // code 0 gives row 9, like full rate d 1, N 5, code 0.
    const Case cases[] = {
        {ModeFullRate, 2, 4, 1, 21},
        {ModeFullRate, 1, 5, 0, 9},
        {ModeFullRate, 1, 5, 1, 0},
        {ModeFullRate, 1, 3, 2, 3},
        {ModeFullRate, 3, 6, 2, 49},
        {ModeFullRate, 8, 8, 2, 103},
        {ModeSplitIQ, 1, 8, 2, 18},
        {ModeSplitIQ, 1, 4, 1, 10},
        {ModeSplitIQ, 3, 9, 1, 53},
        {ModeDoubleRate, 2, 16, 2, 44},
        {ModeDoubleRate, 8, 2, 0, 109},
        {ModeSplitIQ, 5, 15, 2, 84},
        // Pass counts outside what the case has rows for stay inside the case's own rows.
        {ModeFullRate, 1, 12, 2, 8},
        {ModeFullRate, 1, 0, 2, 1},
        {ModeFullRate, 2, 1, 1, 20},
        {ModeSplitIQ, 1, 16, 2, 18},
        {ModeFullRate, 5, 40, 1, 76},
        {ModeSplitIQ, 2, 65535, 1, 36},
        // Decimation, code and mode outside their ranges.
        {ModeFullRate, 0, 1, 2, 1},
        {ModeFullRate, 9, 8, 1, 102},
        {ModeSplitIQ, -4, 1, 0, 19},
        {ModeFullRate, 2, 4, 9, 28},
        {-1, 2, 4, 1, 21},
        {3, 1, 1, 0, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SequencingRowIndex(c.mode, c.d, c.N, c.code), c.row)
            << c.mode << " d" << c.d << " N" << c.N << " code" << c.code;

    // Every row belongs to exactly one case, and every case reaches only its own rows.
    std::set<int> reached;
    // Each row collects the distinct (mode, decimation, code) triples that reach it, so a set of
    // size one means only the pass count varies among the inputs of a row. N runs from 0 to 20, so
    // zero and above-16 pass counts are included.
    std::set<std::array<int, 3>> owner[kSequencingRows];
    for (int32_t mode : {ModeFullRate, ModeSplitIQ})
        for (int d = 1; d <= 8; ++d)
            for (int code = 0; code <= 2; ++code)
                for (int N = 0; N <= 20; ++N) {
                    const int row = SequencingRowIndex(mode, d, N, code);
                    ASSERT_GE(row, 0);
                    ASSERT_LT(row, kSequencingRows);
                    reached.insert(row);
                    owner[row].insert({mode, d, code});
                }
    // Full rate and split IQ alone reach all kSequencingRows rows, so every row of the table is
    // used.
    EXPECT_EQ(reached.size(), static_cast<size_t>(kSequencingRows));
    for (int r = 0; r < kSequencingRows; ++r)
        EXPECT_EQ(owner[r].size(), 1u) << r;
}

// Each channel's row comes from the decimation and filter of its source channel. In full rate, A
// uses its own d 2, N 4, code 1 (row 21), and B uses its own d 1, N 8, code 0 (row 9).
TEST(SequencingTable, FillUsesTheSourceChannelsFilter) {
    PfirPages pages;
    DdcSettings s;
    std::array<ChannelFilter, kChannels> f{};
    s.FirDec = {2, 1, 1, 1};
    f[0].summary.passCount = 4;
    f[0].summary.symmetryCode = 1;
    f[1].summary.passCount = 8;
    f[1].summary.symmetryCode = 0;
    FillSequencingPages(pages, s, f);
    EXPECT_EQ(pages.seqPage[0], SequencingTable[21]);
    EXPECT_EQ(pages.seqPage[1], SequencingTable[9]);
    // Switching to split IQ makes B follow A's d 2, N 4, code 1, which lands on split row 30.
    s.ModeOfInput = ModeSplitIQ;
    FillSequencingPages(pages, s, f);
    EXPECT_EQ(pages.seqPage[1], SequencingTable[28 + 2]); // A's d = 2, N = 4, code 1
    // No filter loaded anywhere: summary defaults (N = 0, code 2).
    std::array<ChannelFilter, kChannels> none{};
    // With default filters (N 0, code 2), d 1 and the d 0 on D both give row 1, d 2 gives 24, and
    // d 9 is taken as 8 for row 103.
    s.ModeOfInput = ModeFullRate;
    s.FirDec = {1, 2, 9, 0};
    FillSequencingPages(pages, s, none);
    EXPECT_EQ(pages.seqPage[0], SequencingTable[1]);
    EXPECT_EQ(pages.seqPage[1], SequencingTable[24]);
    EXPECT_EQ(pages.seqPage[2], SequencingTable[103]);
    EXPECT_EQ(pages.seqPage[3], SequencingTable[1]);
}

// The counters compare the computed pages with those held in the store word by word and count
// every word that differs.
TEST(SequencingTable, DifferenceCountsAgainstTheToolsPages) {
    PfirPages pages;
    RegisterFieldStore store;
    DdcSettings s;
    s.FirDec = {1, 2, 3, 4};
    FillOrderPages(pages, s);
    for (int c = 0; c < 4; ++c) {
        store.ch[c].orderPage = pages.orderPage[c];
        store.ch[c].seqPage = pages.seqPage[c];
    }
    EXPECT_EQ(CountOrderDifferences(pages, store, s), 0);
    EXPECT_EQ(CountSequencingDifferences(pages, store, s), 0);
    // Three order words across two channels and one sequencing word are changed, so the counts
    // become 3 and 1.
    store.ch[1].orderPage[0] ^= 1;
    store.ch[3].orderPage[15] ^= 1;
    store.ch[3].orderPage[7] ^= 1;
    store.ch[2].seqPage[4] = 0x1234;
    EXPECT_EQ(CountOrderDifferences(pages, store, s), 3);
    EXPECT_EQ(CountSequencingDifferences(pages, store, s), 1);
    // All 4 × 16 sequencing words now differ from the computed pages, giving 64.
    for (int c = 0; c < 4; ++c)
        store.ch[c].seqPage.fill(0xFFFF);
    EXPECT_EQ(CountSequencingDifferences(pages, store, s), 64);

    // In the split modes channel B is compared through A's page.
    s.ModeOfInput = ModeDoubleRate;
    FillOrderPages(pages, s);
    for (int c = 0; c < 4; ++c)
        store.ch[c].orderPage = pages.orderPage[c];
    // B's computed page is spoiled only after the store took the good copy. The count stays 0
    // because in double rate B is compared through A's page.
    pages.orderPage[1].fill(0x5555);
    EXPECT_EQ(CountOrderDifferences(pages, store, s), 0);
}

// Row i of a filter with N passes holds taps i·N to i·N+N-1 in reverse. With N = 8, m[0][0] is tap
// 7 (1007) and m[15][7] is tap 120 (1120).
TEST(CoefficientMemory, RowsHoldReversedPassesAndNothingElse) {
    CoefficientMemory m{};
    // A 128-tap filter first (N = 8), then a 64-tap one (N = 4) in the same memory.
    BuildCoefficientMemory(m, Ramp(1000), 8);
    EXPECT_EQ(m[0][0], 1007);
    EXPECT_EQ(m[15][7], 1120);
    // Rebuilding with N = 4 must clear the words 4..15 left by the N = 8 build, which the zero
    // loop below checks. Negative taps are stored as 16-bit two's complement, so -1 becomes 0xFFFF
    // and -2 becomes 0xFFFE.
    BuildCoefficientMemory(m, Ramp(-2), 4);
    // Taps -2, -1, 0, 1, 2, ...: row i holds taps 4i+3, 4i+2, 4i+1, 4i, i.e. the values
    // 4i+1, 4i, 4i-1, 4i-2, typed out row by row.
    const uint16_t rows[16][4] = {
        {1, 0, 0xFFFF, 0xFFFE}, {5, 4, 3, 2},     {9, 8, 7, 6},     {13, 12, 11, 10},
        {17, 16, 15, 14},       {21, 20, 19, 18}, {25, 24, 23, 22}, {29, 28, 27, 26},
        {33, 32, 31, 30},       {37, 36, 35, 34}, {41, 40, 39, 38}, {45, 44, 43, 42},
        {49, 48, 47, 46},       {53, 52, 51, 50}, {57, 56, 55, 54}, {61, 60, 59, 58},
    };
    for (int i = 0; i < 16; ++i) {
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(m[i][j], rows[i][j]) << i << "," << j;
        for (int j = 4; j < 16; ++j)
            EXPECT_EQ(m[i][j], 0) << i << "," << j;
    }

    // Taps beyond 16 bits keep their low 16 bits.
    std::array<int32_t, kMaxTaps> wide{};
    // 70000 − 65536 = 4464, the low 16 bits.
    wide[0] = 70000;
    BuildCoefficientMemory(m, wide, 1);
    EXPECT_EQ(m[0][0], 4464);
}

// N = 0 must clear everything the earlier 3-pass build wrote.
TEST(CoefficientMemory, PassCountsOutsideTheMemoryAreClamped) {
    CoefficientMemory m{};
    BuildCoefficientMemory(m, Ramp(1), 3);
    BuildCoefficientMemory(m, Ramp(1), 0); // no filter loaded
    for (const PageWords& row : m)
        for (uint16_t w : row)
            EXPECT_EQ(w, 0);
    // Negative counts, INT_MIN included, clamp to 0, and counts above 16 clamp to 16. With 16
    // passes of Ramp(1), m[15][0] is tap 255 (value 256) and m[0][15] is tap 0 (value 1).
    for (int n :
         {-1, 17, 40, 65535, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        BuildCoefficientMemory(m, Ramp(1), n);
        const int N = n > 16 ? 16 : 0;
        EXPECT_EQ(m[15][0], N ? 256 : 0) << n;
        EXPECT_EQ(m[0][15], N ? 1 : 0) << n;
    }
}

TEST(CoefficientMemory, EmittedWords) {
    const float inf = std::numeric_limits<float>::infinity();
    // Without the chirp option the stored word goes out unchanged. With it, the word is read as
    // signed, multiplied by the scale, truncated toward zero, saturated to 32 bits and cut to its
    // low 16 bits.
    struct Case {
        uint16_t entry;
        bool chirp;
        float scale;
        uint16_t word;
    };
    const Case cases[] = {
        {0xFFFF, false, 0.5f, 0xFFFF}, // -1 goes out as it is
        {1001, false, 1000.0f, 1001},  // the scale only applies with the chirp option
        {1001, true, 0.5f, 500},       // 500.5 truncated
        {static_cast<uint16_t>(-1001), true, 0.5f, static_cast<uint16_t>(-500)},
        {20000, true, 2.0f, 40000}, // low 16 bits of 40000
        {1, true, std::nanf(""), 0},
        {1, true, inf, 0xFFFF},  // saturates at 0x7FFFFFFF
        {1, true, -inf, 0x0000}, // saturates at -0x80000000
        {3, true, 1e9f, 0xFFFF}, // 3e9 is beyond 32 bits
        {0, true, inf, 0},       // 0 x inf is NaN
    };
    for (const Case& c : cases)
        EXPECT_EQ(EmittedCoefficient(c.entry, {c.chirp, c.scale}), c.word)
            << c.entry << " " << c.chirp << " " << c.scale;
}
