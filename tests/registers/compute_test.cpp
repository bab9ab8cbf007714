// Reference values are hand-computed or come from exact rational arithmetic in Python
// (fractions.Fraction): e.g. trunc(-0.2 * 2^48) mod 2^48 = 0xcccccccccccd, trunc(-0.6 * 32768) =
// -19660, trunc(float(pi/2) * 0.15915494309189535 * 65536) = 16384, trunc(127.9f * 4096) = 523878.
#include "registers/RegisterCompute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace gc;

namespace {

// Only the summary is filled. symmetric is set for any nonzero code, and evenLength is 0 only for
// code 1. Sixteen taps are counted per pass, and maxTap is always 1000.
ChannelFilter Filter(uint16_t passCount, uint16_t symmetryCode, int32_t tapSum = 65536) {
    ChannelFilter f;
    f.summary.passCount = passCount;
    f.summary.symmetryCode = symmetryCode;
    f.summary.symmetric = symmetryCode != 0;
    f.summary.evenLength = symmetryCode == 1 ? 0 : 1;
    f.summary.tapSum = tapSum;
    f.summary.maxTap = 1000;
    f.summary.usedLength = static_cast<uint16_t>(16 * passCount);
    return f;
}

// One computation's inputs and outputs: default settings, four 4-pass filters with code 1, and the
// store and pages that ComputeRegisters writes. The store persists between Run calls, so a field
// that a run does not set keeps its old value.
struct Fixture {
    DdcSettings s;
    std::array<ChannelFilter, kChannels> filters{Filter(4, 1), Filter(4, 1), Filter(4, 1),
                                                 Filter(4, 1)};
    PfirShiftControls shift;
    int moduleType = 0;
    RegisterFieldStore store;
    PfirPages pages;

    RegisterResult Run() { return ComputeRegisters(store, pages, {s, filters, shift, moduleType}); }
};

// Extremes fed into the settings to probe overflow and float-to-integer conversion.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

} // namespace

// The cases fit d^5 = gain × 2^k with shift = 39 − k, where k is at most 40 and shift at least 0.
// d 5 gives 3125 = 0.762939453125 × 2^12 and shift 27. 222^5 lies just below 2^39 (shift 0, gain
// 0.98), while 223^5 lies just above it, so k = 40 and the gain is about 0.5. From d 7132 on, d^5
// passes 2^64 and saturates, giving 2^64 / 2^40 = 2^24.
TEST(CicShift, Examples) {
    struct Case {
        int32_t d;
        int32_t shift;
        float gain;
    };
    const Case cases[] = {
        {1, 39, 1.0f},
        {2, 34, 1.0f},
        {4, 29, 1.0f},
        {5, 27, 0.762939453125f},
        {222, 0, static_cast<float>(0.9808329371153377)},
        {223, 0, static_cast<float>(0.5015618420138708)}, // i stops at 40
        // No decimation: no gain. Gains beyond 64 bits saturate rather than wrap.
        {0, 39, 0.0f},
        {-5, 39, 0.0f},
        {kMin, 39, 0.0f},
        {7132, 0, 16777216.0f},
        {65535, 0, 16777216.0f},
        {kMax, 0, 16777216.0f},
    };
    for (const Case& c : cases) {
        const CicShiftResult r = CicShift(c.d);
        EXPECT_EQ(r.shift, c.shift) << c.d;
        EXPECT_FLOAT_EQ(r.residualGain, c.gain) << c.d;
    }
    // 7131^5 still fits in 64 bits: the largest gain that does not saturate.
    EXPECT_LT(CicShift(7131).residualGain, 16777216.0f);
}

// The 48-bit frequency word is trunc(−freq / clock × 2^48), with the ratio doubled in double rate,
// and is spread over lsb, mid and msb. 10 MHz at 100 MHz gives 0xE666 6666 6667, and −25 MHz gives
// 0x4000 0000 0000. The phase word is trunc(phase / 2π × 65536), so 1 rad gives 10430 and −π/2
// gives 0xC000.
TEST(NcoWords, FrequencyAndPhaseWords) {
    struct Case {
        int32_t mode;
        int32_t freq;
        int32_t clock;
        float phase;
        NcoWordSet w;
    };
    const float halfPi = static_cast<float>(M_PI / 2);
    const Case cases[] = {
        {ModeFullRate, 10000000, 100000000, 0.0f, {0, 0x6667, 0x6666, 0xE666}},
        {ModeSplitIQ, 10000000, 100000000, halfPi, {16384, 0x6667, 0x6666, 0xE666}},
        {ModeDoubleRate, 10000000, 100000000, -halfPi, {0xC000, 0xCCCD, 0xCCCC, 0xCCCC}},
        {ModeFullRate, 0, 100000000, 1.0f, {10430, 0, 0, 0}},
        {ModeFullRate, -25000000, 100000000, 0.0f, {0, 0, 0, 0x4000}},
        // A zero clock has no frequency to give; a mode outside 0..2 is not doubled.
        {ModeFullRate, 10000000, 0, 0.0f, {0, 0, 0, 0}},
        {ModeDoubleRate, kMin, 0, 0.0f, {0, 0, 0, 0}},
        {9, 10000000, 100000000, 0.0f, {0, 0x6667, 0x6666, 0xE666}},
        // Ratios far beyond one turn saturate the 64-bit word: its low 48 bits are all ones.
        {ModeDoubleRate, kMin, 1, 0.0f, {0, 0xFFFF, 0xFFFF, 0xFFFF}},
        {ModeFullRate, kMin, -1, 0.0f, {0, 0, 0, 0}}, // saturates at -2^63
        // Phases that are no number or beyond 32 bits.
        {ModeFullRate, 0, 1, std::nanf(""), {0, 0, 0, 0}},
        {ModeFullRate, 0, 1, kInf, {0xFFFF, 0, 0, 0}},
        {ModeFullRate, 0, 1, -kInf, {0, 0, 0, 0}},
        {ModeFullRate, 0, 1, 1e30f, {0xFFFF, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DdcSettings s;
        s.ModeOfInput = c.mode;
        s.SystemClock = c.clock;
        s.FreqNCO[2] = c.freq;
        s.PhaseNCO[2] = c.phase;
        // Only channel 2's frequency and phase are set, so reading another channel's settings
        // would show up in the words.
        const NcoWordSet w = NcoWords(s, 2);
        EXPECT_EQ(w.phase, c.w.phase) << c.freq << " " << c.phase;
        EXPECT_EQ(w.freq_lsb, c.w.freq_lsb) << c.freq << " " << c.clock;
        EXPECT_EQ(w.freq_mid, c.w.freq_mid) << c.freq << " " << c.clock;
        EXPECT_EQ(w.freq_msb, c.w.freq_msb) << c.freq << " " << c.clock;
    }
    DdcSettings s;
    // Channel 99 is clamped to the last channel, 3.
    EXPECT_EQ(NcoWords(s, 99).freq_msb, NcoWords(s, 3).freq_msb); // channel clamped
}

// A total is the mode's CIC decimation times FirDec, held in 64 bits, and the check passes only
// when the compared totals agree. Full rate compares all four, so 8, 8, 8, 16 fails until D's CIC
// drops to 4.
TEST(CheckTotalDecimation, EqualityRules) {
    DdcSettings s;
    DecimationTotals t{};
    s.CicM0Dec = {4, 4, 4, 8};
    s.FirDec = {2, 2, 2, 2};
    EXPECT_FALSE(CheckTotalDecimation(s, t));
    EXPECT_EQ(t, (DecimationTotals{8, 8, 8, 16}));
    s.CicM0Dec[3] = 4;
    EXPECT_TRUE(CheckTotalDecimation(s, t));

    // Split IQ compares only A and C (4 × 1 and 2 × 2), so B's 297 and D's 35 do not count.
    s.ModeOfInput = ModeSplitIQ;
    s.CicM1Dec = {4, 99, 2, 7};
    s.FirDec = {1, 3, 2, 5};
    EXPECT_TRUE(CheckTotalDecimation(s, t));
    EXPECT_EQ(t[0], 4);
    EXPECT_EQ(t[2], 4);
    // CicM2Dec is 2 on every channel here, so FirDec {1, 3, 2, 5} gives totals 2, 6, 4, 10, and A
    // and C disagree.
    s.ModeOfInput = ModeDoubleRate; // takes CicM2Dec
    EXPECT_FALSE(CheckTotalDecimation(s, t));
    EXPECT_EQ(t, (DecimationTotals{2, 6, 4, 10}));

    // Products beyond 32 bits are exact; an unknown mode computes nothing.
    s.CicM2Dec = {kMax, 1, kMin, 1};
    s.FirDec = {kMax, 1, kMin, 1};
    EXPECT_FALSE(CheckTotalDecimation(s, t));
    EXPECT_EQ(t[0], int64_t{kMax} * kMax);
    EXPECT_EQ(t[2], int64_t{kMin} * kMin);
    const DecimationTotals before = t;
    s.ModeOfInput = 3;
    // With mode 3 the result is false and the totals are not touched.
    EXPECT_FALSE(CheckTotalDecimation(s, t));
    EXPECT_EQ(t, before);
}

// The defaults give a 100 MHz clock, NCO frequencies shown negated in MHz (A at −10, D at −40) and
// CIC 2. In full rate the channel mask is MaskChan4x as set.
TEST(ComputeRegisters, FullRateDefaults) {
    Fixture f;
    f.filters[0] = Filter(4, 1, 1000000);
    f.s.Gain = {1.0f, 127.9f, -1.0f, 0.5f};
    f.s.MaskChan4x = 0b1011;
    const RegisterResult r = f.Run();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.channelMask, 0b1011);
    const RegisterFieldStore& st = f.store;
    EXPECT_FLOAT_EQ(st.fck, 100.0f);
    EXPECT_FLOAT_EQ(st.freq[0], -10.0f);
    EXPECT_FLOAT_EQ(st.freq[3], -40.0f);
    EXPECT_EQ(st.cic[0].freq_msb, 0xE666);
    EXPECT_EQ(st.cic[0].freq_mid, 0x6666);
    EXPECT_EQ(st.cic[0].freq_lsb, 0x6667);
    EXPECT_EQ(st.splitiq, 0);
    EXPECT_EQ(st.rin_rate, 1);
    // Gains: 4096 x 1.0; trunc(127.9f x 4096) = 523878 = 0x7FE66; -4096 in two's complement.
    EXPECT_EQ(st.ch[0].gain_lsb, 4096);
    EXPECT_EQ(st.ch[0].gain_msb, 0);
    EXPECT_EQ(st.ch[1].gain_lsb, 0xFE66);
    EXPECT_EQ(st.ch[1].gain_msb, 7);
    EXPECT_EQ(st.ch[2].gain_lsb, 0xF000);
    EXPECT_EQ(st.ch[2].gain_msb, 7);
    // CIC 2: shift 34; the PFIR runs complex.
    EXPECT_EQ(st.cic[0].cic_shift, 34);
    EXPECT_EQ(st.cic[0].cic_rshift, 1);
    EXPECT_EQ(st.cic[0].ncic, 1);
    EXPECT_EQ(st.cic[0].cic_rcv_cross, 0);
    EXPECT_EQ(st.cic[0].cic_rcv_full, 0);
    EXPECT_EQ(st.ch[0].fir_cmplx, 1);
    EXPECT_EQ(st.ch[0].swap_wa_cnt, 1);
    EXPECT_EQ(st.ch[0].swap_cmplx, 1);
    // acc_cnt is N − 1 for the 4-pass filter. coef_modc 3 below is likewise N − 1, from the
    // address generators.
    EXPECT_EQ(st.ch[0].acc_cnt, 3);
    EXPECT_EQ(st.ch[0].acc_enram, 1);
    EXPECT_EQ(st.ch[0].fir_sync_cnt, 127);
    EXPECT_EQ(st.ch[0].fir_clk_cnt, 7);
    EXPECT_EQ(st.ch[0].fir_shift, 1); // a tap sum of 1,000,000 takes shift 1
    EXPECT_EQ(st.ch[0].fir_test, -1);
    EXPECT_EQ(st.sum_of_Qb, -1);
    EXPECT_EQ(st.t_cksum, -1);
    EXPECT_EQ(st.rinf_sel_C, 4);
    EXPECT_EQ(st.toutf_hold_sync, 7);
    EXPECT_EQ(st.coefsym[0], 1);
    EXPECT_EQ(st.sumtap[0], 1000000);
    EXPECT_EQ(st.maxtap[0], 1000);
    EXPECT_STREQ(st.pfirName[3].data(), "cdma.taps");
    // Sync sources: the settings' pwr_mtr_sync drives pwr_sync.
    EXPECT_EQ(st.soB_sync, 4);
    EXPECT_EQ(st.cic[1].freq_sync, 7);
    EXPECT_EQ(st.ch[1].pwr_sync, 7);
    EXPECT_EQ(st.ch[1].fir_sync, 2);
    // Address generators ran (d = 1, N = 4, complex, symmetric odd).
    EXPECT_EQ(st.ch[0].coef_modc, 3);
    EXPECT_EQ(st.ch[0].bwa_strobe, 3);
}

// Split IQ pairs A with B and C with D. B copies A's frequency, phase, gain and decimations and
// reads across (cic_rcv_cross), the mask comes from MaskChan2x, and A's CIC 5 takes CicShift(5)'s
// shift 27 and gain.
TEST(ComputeRegisters, SplitIqPairsFollowAandC) {
    Fixture f;
    f.s.ModeOfInput = ModeSplitIQ;
    f.s.MaskChan2x = 2;
    f.s.CicDec = {5, 9, 223, 4};
    f.s.FirDec = {2, 3, 1, 1};
    f.s.Gain = {2.0f, 3.0f, 1.0f, 1.0f};
    f.s.PhaseNCO = {1.0f, 0.0f, 0.0f, 0.0f};
    f.s.InpADC = {1, 0, 0, 0};
    f.s.fir_sync = {5, 6, 3, 1};
    f.s.SetPfirFileName(0, "a.taps");
    f.filters[0] = Filter(4, 0);
    f.filters[1] = Filter(8, 2);
    f.filters[2] = Filter(1, 0);
    const RegisterResult r = f.Run();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.channelMask, 2);
    const RegisterFieldStore& st = f.store;
    EXPECT_EQ(st.splitiq, 1);
    EXPECT_EQ(st.splitiqAB, 1);
    EXPECT_EQ(st.freq[1], st.freq[0]);
    EXPECT_EQ(st.cic_dec[1], 5);
    EXPECT_EQ(st.fir_dec[1], 2);
    EXPECT_EQ(st.ch[1].gain_lsb, st.ch[0].gain_lsb);
    EXPECT_EQ(st.cic[1].phase, 10430);
    EXPECT_EQ(st.cic[1].phase, st.cic[0].phase);
    EXPECT_EQ(st.cic[1].freq_msb, st.cic[0].freq_msb);
    EXPECT_EQ(st.cic[0].cic_rcv_cross, 0);
    EXPECT_EQ(st.cic[1].cic_rcv_cross, 1);
    EXPECT_EQ(st.cic[0].mix_rcv_sel, 2); // Lorvane, ADC 1
    EXPECT_EQ(st.cic[1].mix_rcv_sel, 2);
    EXPECT_EQ(st.cic[0].cic_shift, 27);
    EXPECT_FLOAT_EQ(st.cic[0].cicResidualGain, 0.762939453125f);
    // B's cic_rcv_full comes from A's code-0 filter, not from B's own code-2 filter.
    EXPECT_EQ(st.cic[1].cic_rcv_full, 1); // A's filter is unsymmetric
    EXPECT_EQ(st.ch[1].fir_sync, 5);
    EXPECT_STREQ(st.pfirName[1].data(), "a.taps");
    // CIC 223 on C: no shift, no rshift.
    EXPECT_EQ(st.cic[3].cic_shift, 0);
    EXPECT_EQ(st.cic[2].cic_rshift, 0);
    // Real PFIR, d = 2, N = 4 on the pair A/B.
    EXPECT_EQ(st.ch[1].fir_cmplx, 0);
    EXPECT_EQ(st.ch[1].swap_cmplx, 0);
    EXPECT_EQ(st.ch[1].swap_wa_cnt, 1);
    EXPECT_EQ(st.ch[1].acc_dly0, 1);
    EXPECT_EQ(st.ch[1].fir_sync_cnt, 63); // 128 / 2 - 1
    EXPECT_EQ(st.ch[1].fir_clk_cnt, 1);   // 4 / 2 - 1
    // Unsymmetric N = 1 on C/D: the accumulator is bypassed and fed back.
    for (int c : {2, 3}) {
        EXPECT_EQ(st.ch[c].acc_bypass, 1);
        EXPECT_EQ(st.ch[c].fir_fb, 1);
        EXPECT_EQ(st.ch[c].swap_fb, 1);
    }
    // Each memory holds its own channel's filter size: B's N = 8 although B follows A's control.
    ChannelFilter b = Filter(8, 2);
    b.PfirTaps[7] = 77;
    f.filters[1] = b;
    f.Run();
    EXPECT_EQ(f.pages.memory[1][0][0], 77);
    EXPECT_EQ(f.store.ch[1].acc_cnt, 3);
}

TEST(ComputeRegisters, DoubleRate) {
    Fixture f;
    f.s.ModeOfInput = ModeDoubleRate;
    f.s.CicDec = {2, 2, 6, 6};
    f.s.InpADC = {0, 0, 1, 1};
    f.Run();
    const RegisterFieldStore& st = f.store;
    EXPECT_EQ(st.rin_rate, 2);
    EXPECT_EQ(st.cic[0].cic_2x, 1);
    EXPECT_EQ(st.cic[0].cic_rcv_cross, 1);
    EXPECT_EQ(st.cic[2].ncic, 2); // 6 / 2 - 1
    EXPECT_EQ(st.cic[0].freq_msb, 0xCCCC);
    EXPECT_EQ(st.cic[0].freq_lsb, 0xCCCD);
    EXPECT_EQ(st.cic[0].phase, 0);
    // B's phase is trunc(−10 MHz / 100 MHz × 65536) = −6553, taken from A's frequency rather than
    // its own and stored as 65536 − 6553. D's phase comes from C's frequency the same way.
    EXPECT_EQ(st.cic[1].phase, 58983); // trunc(-6553.6) mod 65536
    EXPECT_EQ(st.cic[3].phase, 45876); // C's 30 MHz: trunc(-19660.8)
    EXPECT_EQ(st.cic[0].mix_rcv_sel, 0);
    EXPECT_EQ(st.cic[1].mix_rcv_sel, 1);
    EXPECT_EQ(st.cic[2].mix_rcv_sel, 2);
    EXPECT_EQ(st.cic[3].mix_rcv_sel, 3);
    // CIC 2 in Double rate: the PFIR clock counter is off and the receive delay on.
    EXPECT_EQ(st.ch[1].fir_clk_cnt, 1);
    EXPECT_EQ(st.ch[1].fir_clk_cnt_en, 0);
    EXPECT_EQ(st.ch[1].swap_rcv_tdly, 1);
    EXPECT_EQ(st.ch[2].fir_clk_cnt_en, 1);
    EXPECT_EQ(st.ch[2].swap_rcv_tdly, 0);
}

// With d 3 in full rate the count stays 143 for N 3, 6 and 15. Split IQ with d 2 and one pass
// gives 0xFFFF, the 16-bit pattern of −1.
TEST(ComputeRegisters, FirSyncCount) {
    struct Case {
        int32_t mode;
        int32_t d;
        uint16_t N;
        uint16_t count;
    };
    const Case cases[] = {
        {ModeFullRate, 3, 3, 143},  {ModeFullRate, 3, 6, 143},   {ModeFullRate, 3, 15, 143},
        {ModeFullRate, 1, 15, 959}, {ModeFullRate, 2, 10, 639},  {ModeFullRate, 5, 15, 899},
        {ModeSplitIQ, 3, 15, 449},  {ModeSplitIQ, 6, 12, 143},   {ModeDoubleRate, 7, 14, 195},
        {ModeSplitIQ, 8, 16, 255},  {ModeSplitIQ, 2, 1, 0xFFFF}, {ModeFullRate, 4, 12, 767},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.s.ModeOfInput = c.mode;
        f.s.FirDec = {c.d, c.d, c.d, c.d};
        f.filters[0] = Filter(c.N, 0);
        f.Run();
        EXPECT_EQ(f.store.ch[0].fir_sync_cnt, c.count) << c.mode << " d" << c.d << " N" << c.N;
    }
}

// Module types 1 and 3 give A and C their own ADC numbers (3 and 1). Every other type, including
// −1 and 9, gives both of them 2, while B and D keep 0 and 2 under every type.
TEST(ComputeRegisters, ModuleTypeTdmAndManualShift) {
    for (int type : {0, 1, 2, 3, -1, 9}) {
        Fixture f;
        f.moduleType = type;
        f.s.InpADC = {3, 0, 1, 2};
        f.Run();
        const bool own = type == 1 || type == 3;
        EXPECT_EQ(f.store.cic[0].mix_rcv_sel, own ? 3 : 2) << type;
        EXPECT_EQ(f.store.cic[1].mix_rcv_sel, 0) << type;
        EXPECT_EQ(f.store.cic[3].mix_rcv_sel, 2) << type;
        EXPECT_EQ(f.store.cic[2].mix_rcv_sel, own ? 1 : 2) << type;
    }

    // EnableTDM 1 sets C's routf_ctdm and the global routf_tdm, and 0 clears C's field.
    Fixture f;
    f.s.EnableTDM = 1;
    f.Run();
    EXPECT_EQ(f.store.ch[2].routf_ctdm, 1);
    EXPECT_EQ(f.store.routf_tdm, 1);
    f.s.EnableTDM = 0;
    f.Run();
    EXPECT_EQ(f.store.ch[2].routf_ctdm, 0);
    // The field is set by hand before a run with EnableTDM 2, which relies on the store persisting
    // between runs to show that the value is left alone.
    f.store.ch[2].routf_ctdm = 1;
    f.s.EnableTDM = 2; // neither rule applies: the field keeps its value
    f.Run();
    EXPECT_EQ(f.store.ch[2].routf_ctdm, 1);

    // With chirp on, manualShift is written straight into fir_shift.
    f.shift.chirp = true;
    f.shift.manualShift = 5;
    ASSERT_TRUE(f.Run().ok);
    EXPECT_EQ(f.store.ch[3].fir_shift, 5);
    // A shift field that holds no integer stops the computation before it writes anything.
    f.shift.manualShift = std::nullopt;
    f.s.Gain[0] = 2.0f;
    const RegisterFieldStore before = f.store;
    const RegisterResult r = f.Run();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.channelMask, 15); // the mask does not depend on the shift
    EXPECT_EQ(std::memcmp(&before, &f.store, sizeof before), 0);
}

// Settings files can hold anything; none of this may crash or hit undefined behaviour (the
// tests also run under the address and undefined-behaviour sanitizers).
TEST(ComputeRegisters, HostileSettings) {
    // Each case fills one hostile value into all four channels. Every filter also gets symmetry
    // code 7, tap sum INT_MIN and all taps INT_MAX, sync_mode is INT_MIN, and A's name has no
    // terminator.
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        int32_t mode;
        int32_t clock;
        int32_t cicDec;
        int32_t firDec;
        int32_t freq;
        float gain;
        float phase;
        uint16_t passCount;
        int32_t adc;
    };
    const Case cases[] = {
        {"mode -1", -1, 100000000, 2, 1, 10000000, 1.0f, 0.0f, 4, 0},
        {"mode 3", 3, 100000000, 2, 1, 10000000, 1.0f, 0.0f, 4, 0},
        {"mode huge", kMax, 100000000, 2, 1, 10000000, 1.0f, 0.0f, 4, 0},
        {"clock 0", ModeDoubleRate, 0, 2, 1, 10000000, 1.0f, 0.0f, 4, 0},
        {"clock negative", ModeDoubleRate, kMin, 2, 1, kMin, 1.0f, 0.0f, 4, 0},
        {"clock 1", ModeDoubleRate, 1, 2, 1, kMax, 1.0f, 0.0f, 4, 0},
        {"firDec 0", ModeFullRate, 100000000, 2, 0, 0, 1.0f, 0.0f, 4, 0},
        {"firDec -1", ModeSplitIQ, 100000000, 2, -1, 0, 1.0f, 0.0f, 4, 0},
        {"firDec 9", ModeFullRate, 100000000, 2, 9, 0, 1.0f, 0.0f, 9, 0},
        {"firDec huge", ModeSplitIQ, 100000000, 2, kMax, 0, 1.0f, 0.0f, 4, 0},
        {"cicDec 0", ModeFullRate, 100000000, 0, 1, 0, 1.0f, 0.0f, 4, 0},
        {"cicDec negative", ModeDoubleRate, 100000000, kMin, 1, 0, 1.0f, 0.0f, 4, 0},
        {"cicDec huge", ModeSplitIQ, 100000000, kMax, 1, 0, 1.0f, 0.0f, 4, 0},
        {"no filter", ModeFullRate, 100000000, 2, 4, 0, 1.0f, 0.0f, 0, 0},
        {"passes 17", ModeSplitIQ, 100000000, 2, 3, 0, 1.0f, 0.0f, 17, 0},
        {"passes max", ModeFullRate, 100000000, 2, 8, 0, 1.0f, 0.0f, 65535, 0},
        {"gain nan", ModeFullRate, 100000000, 2, 1, 0, nan, nan, 4, 0},
        {"gain inf", ModeFullRate, 100000000, 2, 1, 0, kInf, kInf, 4, 0},
        {"gain -inf", ModeFullRate, 100000000, 2, 1, 0, -kInf, -kInf, 4, 0},
        {"gain huge", ModeFullRate, 100000000, 2, 1, 0, 3e38f, -3e38f, 4, 0},
        {"adc huge", ModeFullRate, 100000000, 2, 1, 0, 1.0f, 0.0f, 4, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.moduleType = 1;
        f.s.ModeOfInput = c.mode;
        f.s.SystemClock = c.clock;
        f.s.CicDec.fill(c.cicDec);
        f.s.FirDec.fill(c.firDec);
        f.s.FreqNCO.fill(c.freq);
        f.s.Gain.fill(c.gain);
        f.s.PhaseNCO.fill(c.phase);
        f.s.InpADC.fill(c.adc);
        f.s.sync_mode = kMin;
        for (ChannelFilter& fl : f.filters) {
            fl.summary.passCount = c.passCount;
            fl.summary.symmetryCode = 7;
            fl.summary.tapSum = kMin;
            fl.PfirTaps.fill(kMax);
        }
        // The name copied into the store must still end in '\0', as checked below.
        std::memset(f.s.NameOfPFIR[0].data(), 'x', f.s.NameOfPFIR[0].size()); // no terminator
        f.s.MaskChan4x = 0b1010;                                              // B and D
        f.s.MaskChan2x = 0b01;                                                // pair A/B
        // ok must hold in every case. Split IQ and double rate use MaskChan2x, and every other
        // mode value is treated as full rate and uses MaskChan4x.
        const RegisterResult r = f.Run();
        ASSERT_TRUE(r.ok);
        DecimationTotals t{};
        // Called only to run the 64-bit products on the hostile decimations; its result is not
        // checked.
        CheckTotalDecimation(f.s, t);
        const RegisterFieldStore& st = f.store;
        EXPECT_EQ(st.pfirName[0].back(), '\0');
        const bool split = c.mode == ModeSplitIQ || c.mode == ModeDoubleRate;
        EXPECT_EQ(st.splitiq, split ? 1 : 0); // unknown modes are worked as Full rate
        EXPECT_EQ(r.channelMask, split ? 0b01 : 0b1010);
        EXPECT_EQ(st.ch[0].fir_cmplx, split ? 0 : 1);
        // The 4-bit fields acc_cnt, coef_modc and swap_wa_cnt stay at most 15 whatever the inputs.
        EXPECT_LE(st.ch[0].acc_cnt, 15);
        EXPECT_LE(st.ch[0].coef_modc, 15);
        EXPECT_LE(st.ch[0].swap_wa_cnt, 15);
    }

    // The safe values themselves.
    Fixture f;
    // A zero clock gives fck 0 and all-zero frequency words. A NaN gain or phase becomes 0, +inf
    // saturates to the top value, and −inf saturates to the bottom.
    f.s.Gain = {nan, kInf, -kInf, 1e30f};
    f.s.PhaseNCO = {nan, kInf, -kInf, 0.0f};
    f.s.SystemClock = 0;
    f.s.FirDec = {0, 9, -3, 2};
    f.filters[0].summary.passCount = 0;
    f.filters[1].summary.passCount = 40;
    f.Run();
    const RegisterFieldStore& st = f.store;
    EXPECT_FLOAT_EQ(st.fck, 0.0f);
    EXPECT_EQ(st.ch[0].gain_lsb, 0); // NaN gain: 0
    EXPECT_EQ(st.ch[0].gain_msb, 0);
    EXPECT_EQ(st.ch[1].gain_lsb, 0xFFFF); // saturated at 0x7FFFFFFF
    EXPECT_EQ(st.ch[1].gain_msb, 7);
    EXPECT_EQ(st.ch[2].gain_lsb, 0); // saturated at -0x80000000
    EXPECT_EQ(st.ch[2].gain_msb, 0);
    EXPECT_EQ(st.cic[0].phase, 0);
    EXPECT_EQ(st.cic[1].phase, 0xFFFF);
    EXPECT_EQ(st.cic[2].phase, 0);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(st.cic[c].freq_lsb, 0);
        EXPECT_EQ(st.cic[c].freq_msb, 0);
    }
    EXPECT_EQ(st.fir_dec[0], 0);        // the pseudo register shows what the settings hold
    EXPECT_EQ(st.ch[0].acc_cnt, 0);     // no filter: worked as one pass
    EXPECT_EQ(st.ch[0].swap_wa_cnt, 1); // d 0 -> 1, complex
    // With d taken as 1 and N 0 worked as one pass, the count is 63. B's 16 passes at d 8 give 511
    // below.
    EXPECT_EQ(st.ch[0].fir_sync_cnt, 63);
    EXPECT_EQ(st.ch[1].acc_cnt, 15);     // 40 passes -> 16
    EXPECT_EQ(st.ch[1].swap_wa_cnt, 15); // d 9 -> 8
    EXPECT_EQ(st.ch[1].fir_sync_cnt, 511);
    // fir_dec keeps −3 as its 16-bit pattern 65533, and the controls read that pattern, so C's
    // decimation clamps to 8, not 1.
    EXPECT_EQ(st.fir_dec[2], static_cast<uint16_t>(-3));
    EXPECT_EQ(st.ch[2].swap_wa_cnt, 15); // 65533 -> 8
}
