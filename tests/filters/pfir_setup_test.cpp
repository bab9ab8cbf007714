// Reference values come from hand computation of the fitting rules (the worked cases of the
// filter-length rules: 64/70/40/32/61/48 taps, and the shift rule's powers of two).
#include "filters/PfirSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace {

// N taps mirror-symmetric around their centre, all distinct within a half, none zero.
std::vector<int16_t> Symmetric(int n) {
    std::vector<int16_t> t(static_cast<size_t>(n));
    // Each tap is 100 plus its distance from the nearer end, so n = 5 gives 100 101 102 101 100;
    // the offset keeps every tap nonzero, and the values rise strictly through each half.
    for (int i = 0; i < n; ++i)
        t[static_cast<size_t>(i)] = static_cast<int16_t>(100 + std::min(i, n - 1 - i));
    return t;
}

// Taps 1, 2, ..., n are never mirror-symmetric for n of 2 or more, and each value shows which file
// tap ended up in which slot.
std::vector<int16_t> Ramp(int n) {
    std::vector<int16_t> t(static_cast<size_t>(n));
    std::iota(t.begin(), t.end(), int16_t{1});
    return t;
}

gc::ChannelFilter WithTaps(const std::vector<int16_t>& taps) {
    gc::ChannelFilter f;
    // Only FileTaps is filled and PfirTaps stays as constructed; callers keep the list no longer
    // than FileTaps, which is why the fitting test cuts its lists at kMaxTaps first.
    std::copy(taps.begin(), taps.end(), f.FileTaps.begin());
    return f;
}

TEST(PfirSetup, Capacity) {
    struct Case {
        int32_t mode, cic, fir, tapUnit, blockCount;
    } cases[] = {
        {0, 4, 1, 16, 2},
        {0, 5, 1, 16, 2},
        {0, 16, 1, 16, 8},
        {0, 1024, 1, 16, 8},
        {0, 2, 1, 16, 1},
        {0, 1, 1, 16, 1},
        {1, 16, 1, 16, 16},
        {1, 8, 1, 16, 8},
        {2, 16, 1, 16, 8},
        {0, 16, 3, 48, 2},
        {0, 4, 2, 32, 2},
        {2, 4, 8, 128, 2},
        {2, 2, 8, 128, 1},
        {1, 64, 8, 128, 2},
        // Decimations no chip has: never more taps than the chip holds, no division by zero.
        {0, 16, 9, 144, 0},
        {1, 16, 9, 144, 1},
        {1, 16, 40, 640, 0},
        {0, 4, 0, 0, 0},
        {0, 4, -3, 0, 0},
        {1, INT32_MAX, 1, 16, 16},
        {0, -8, 1, 16, 1},
    };
    for (const Case& c : cases) {
        // In every case the expected tapUnit is 16 times FirDec when FirDec is positive and 0
        // otherwise, e.g. FirDec 3 gives 48; the extreme and negative CicDec rows check that no
        // input leads to a division by zero.
        const gc::PfirCapacity cap = gc::ComputePfirCapacity(c.mode, c.cic, c.fir);
        EXPECT_EQ(cap.tapUnit, c.tapUnit) << c.mode << " " << c.cic << " " << c.fir;
        EXPECT_EQ(cap.blockCount, c.blockCount) << c.mode << " " << c.cic << " " << c.fir;
    }
}

// The expected offsets follow from centring: 70 taps in 64 skip (70 - 64) / 2 = 3, 40 taps in 64
// get (64 - 40) / 2 = 12 leading zeros, and 600 taps, cut to 512, start at (512 - 32) / 2 = 240.
TEST(PfirSetup, FitsFileToChannel) {
    struct Case {
        const char* name;
        std::vector<int16_t> taps;
        int32_t cic;
        int32_t maxLen, used;
        gc::FitColour colour;
        uint16_t passCount, symmetryCode;
        int firstFileTap; // file tap at PfirTaps[pad]: -1 none
        int pad;          // zeros before the filter
    } cases[] = {
        {"64 symmetric, exact", Symmetric(64), 4, 64, 64, gc::FitColour::ButtonFace, 2, 2, 0, 0},
        {"70 symmetric, central 64", Symmetric(70), 4, 64, 64, gc::FitColour::Red, 2, 2, 3, 0},
        {"40 symmetric, padded to 64", Symmetric(40), 16, 256, 64, gc::FitColour::Yellow, 2, 2, 0,
         12},
        {"32 symmetric, allowed", Symmetric(32), 16, 256, 32, gc::FitColour::Yellow, 1, 2, 0, 0},
        {"61 symmetric, padded to 63", Symmetric(61), 16, 255, 63, gc::FitColour::Yellow, 2, 1, 0,
         1},
        {"63 symmetric, allowed", Symmetric(63), 16, 255, 63, gc::FitColour::Yellow, 2, 1, 0, 0},
        {"48 not symmetric, taps 8..39", Ramp(48), 4, 32, 32, gc::FitColour::Red, 2, 0, 8, 0},
        {"20 not symmetric, padded to 32", Ramp(20), 4, 32, 32, gc::FitColour::Yellow, 2, 0, 0, 6},
        {"600 taps clamp to 512", Ramp(600), 4, 32, 32, gc::FitColour::Red, 2, 0, 240, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // FileTaps holds at most kMaxTaps taps, but n stays the full count (600 in the clamping
        // case), so SetupPfir sees the length the file claimed.
        gc::ChannelFilter f = WithTaps(std::vector<int16_t>(
            c.taps.begin(), c.taps.begin() + std::min<size_t>(c.taps.size(), gc::kMaxTaps)));
        // Every slot is made nonzero first, so a slot that SetupPfir neither pads, copies nor
        // clears fails the zero checks below.
        f.PfirTaps.fill(77);
        const int n = static_cast<int>(c.taps.size());
        ASSERT_TRUE(gc::SetupPfir(f, n, gc::ModeFullRate, c.cic, 1, {}).ok);
        EXPECT_EQ(f.maxLen, c.maxLen);
        EXPECT_EQ(f.summary.usedLength, c.used);
        EXPECT_EQ(f.colour, c.colour);
        EXPECT_EQ(f.summary.passCount, c.passCount);
        EXPECT_EQ(f.summary.symmetryCode, c.symmetryCode);
        // Evenness is judged on the taps actually held: 600 taps count as 512.
        const int fileCount = std::min(n, gc::kMaxTaps);
        EXPECT_EQ(f.summary.evenLength, fileCount % 2 == 0 ? 1 : 0);
        for (int i = 0; i < c.pad; ++i)
            EXPECT_EQ(f.PfirTaps[static_cast<size_t>(i)], 0) << i;
        // With padding the copy ends at the file's end, e.g. 40 taps after 12 zeros: min(64 - 12,
        // 40 - 0) = 40, leaving slots 52 onward zero.
        const int copied = std::min(c.used - c.pad, fileCount - c.firstFileTap);
        for (int i = 0; i < copied; ++i)
            ASSERT_EQ(f.PfirTaps[static_cast<size_t>(c.pad + i)],
                      f.FileTaps[static_cast<size_t>(c.firstFileTap + i)])
                << i;
        for (int i = c.pad + copied; i < gc::kMaxTaps; ++i)
            ASSERT_EQ(f.PfirTaps[static_cast<size_t>(i)], 0) << i;
    }
}

TEST(PfirSetup, SummaryOfFileTaps) {
    // The sum is -32768 + 5 - 7 + 5 - 32768 = -65533; the expected maxTap of 5 is the largest
    // value, not the largest magnitude.
    gc::ChannelFilter f = WithTaps({-32768, 5, -7, 5, -32768});
    gc::SetupPfir(f, 5, gc::ModeFullRate, 4, 1, {});
    EXPECT_EQ(f.summary.symmetric, 1);
    EXPECT_EQ(f.summary.maxTap, 5);
    EXPECT_EQ(f.summary.tapSum, -65533);

    gc::ChannelFilter low = WithTaps({-32768, -32768});
    gc::SetupPfir(low, 2, gc::ModeFullRate, 4, 1, {});
    // Two taps of -32768 report a maxTap of -32767, not -32768.
    EXPECT_EQ(low.summary.maxTap, -32767); // never below -32767

    // No file loaded: the empty filter.
    gc::ChannelFilter empty;
    empty.PfirTaps.fill(3);
    // A count of 0 gives shift 22, the same shift that AutomaticShift expects for a tap sum of 0.
    gc::SetupPfir(empty, 0, gc::ModeFullRate, 4, 1, {});
    EXPECT_EQ(empty.summary.usedLength, 0);
    EXPECT_EQ(empty.summary.symmetryCode, 2);
    EXPECT_EQ(empty.summary.tapSum, 0);
    EXPECT_EQ(empty.summary.dcGain, 0.0f);
    EXPECT_EQ(empty.summary.passCount, 0);
    EXPECT_EQ(empty.colour, gc::FitColour::Yellow);
    EXPECT_EQ(empty.PfirTaps[0], 0);
    EXPECT_EQ(empty.shift, 22);

    // Settings overload: channel C's own decimations and its stored count.
    gc::DdcSettings s;
    s.CicDec = {4, 4, 16, 4};
    s.FirDec = {1, 1, 1, 1};
    gc::ChannelFilter c = WithTaps(Symmetric(40));
    c.FileTapCount = 40;
    // The settings overload takes the length from FileTapCount and the decimations from index 2
    // (CicDec 16, FirDec 1), so it matches the row "40 symmetric, padded to 64".
    ASSERT_TRUE(gc::SetupPfir(c, s, 2, {}).ok);
    EXPECT_EQ(c.maxLen, 256);
    EXPECT_EQ(c.summary.usedLength, 64);
}

TEST(PfirSetup, DecimationsNoChipHasStayInsideTheTaps) {
    // Only the bounds are checked here; any mode, FirDec or CicDec must keep both lengths within
    // kMaxTaps.
    for (int32_t mode : {-1, 0, 1, 2, 7})
        for (int32_t fir : {-5, 0, 1, 8, 9, 16, 17, 1000, INT32_MAX})
            for (int32_t cic : {INT32_MIN, -1, 0, 1, 2, 1024, INT32_MAX}) {
                gc::ChannelFilter f = WithTaps(Ramp(512));
                gc::SetupPfir(f, 512, mode, cic, fir, {});
                ASSERT_LE(f.summary.usedLength, gc::kMaxTaps);
                ASSERT_LE(f.maxLen, gc::kMaxTaps);
            }
}

TEST(PfirSetup, AutomaticShift) {
    struct Case {
        int32_t sum, shift;
        float gain;
    } cases[] = {
        {1000000, 1, 1000000.0f / 1048576.0f}, // 2^20 >= S: a = 1 (0.954), b = 2 (1.907)
        {0, 22, 0.0f},
        {-5, 0, -5.0f / 2097152.0f},
        {1, 21, 1.0f},        // a = 21 (gain 1) beats b = 22 (gain 2)
        {3, 19, 0.75f},       // 0.75 is nearer 1 than 1.5
        {5, 19, 1.25f},       // 0.625 against 1.25: 1.25
        {2097152, 0, 1.0f},   // 2^21
        {3145728, 0, 1.5f},   // i = 22: a and b both 0
        {1 << 30, 0, 512.0f}, // no i up to 23: i = 24
    };
    for (const Case& c : cases) {
        // Gain starts at -1 so the check proves it was written; every expected gain equals sum
        // times 2^(shift - 21), e.g. 3 at shift 19 gives 3 / 4.
        float gain = -1;
        EXPECT_EQ(gc::AutomaticFirShift(c.sum, gain), c.shift) << c.sum;
        EXPECT_EQ(gain, c.gain) << c.sum;
        // With the manual flag off and no field value, ChooseFirShift must pick the same shift.
        const gc::FirShiftChoice choice = gc::ChooseFirShift(c.sum, {false, std::nullopt});
        EXPECT_TRUE(choice.ok);
        EXPECT_EQ(choice.shift, c.shift);
    }
}

TEST(PfirSetup, ManualShiftWhileChirp) {
    gc::FirShiftChoice c = gc::ChooseFirShift(1000000, {true, 5});
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.shift, 5);
    // The manual gain follows the same rule: 1000000 at shift 5 is 1000000 / 2^16.
    EXPECT_EQ(c.gain, 1000000.0f / 65536.0f);
    EXPECT_EQ(gc::ChooseFirShift(8, {true, -2}).shift, -2);
    // A shift of 2000000000 makes 2^(shift - 21) overflow a float, so the gain is infinite but the
    // choice still succeeds.
    EXPECT_TRUE(std::isinf(gc::ChooseFirShift(1000000, {true, 2000000000}).gain));
    // A field that holds no integer refuses the shift.
    EXPECT_FALSE(gc::ChooseFirShift(100, {true, std::nullopt}).ok);

    // A setup stopped by the shift field still fits the filter but keeps its old DC gain.
    gc::ChannelFilter f = WithTaps(Symmetric(64));
    f.summary.dcGain = 42.0f;
    // The manual flag with no integer stops the shift step; the fitting before it still runs (64
    // used taps), while the dcGain of 42 survives.
    const gc::PfirSetupResult r =
        gc::SetupPfir(f, 64, gc::ModeFullRate, 4, 1, {true, std::nullopt});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(f.summary.usedLength, 64);
    EXPECT_EQ(f.summary.dcGain, 42.0f);
}

} // namespace
