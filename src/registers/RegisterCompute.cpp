/*
 * Fills the register field store and PFIR pages of the four channels from the settings, the fitted
 * filters, the shift controls and the module type. ComputeRegisters derives a Layout and chooses
 * every channel's FIR shift first; if any shift is refused, it returns with ok false and the store
 * and pages untouched. Otherwise the numbered blocks run in a fixed order that later blocks depend
 * on. SetCicAndMixers reads st.cic_dec and st.rin_rate written earlier, SetGainAndFirControl reads
 * st.fir_dec and st.splitiq, and the address generators read st.ch[src].fir_cmplx. In the split
 * modes, B and D follow A and C through Layout::Source.
 */
#include "registers/RegisterCompute.h"

#include "filters/PfirSetup.h"
#include "registers/AddressGenerators.h"
#include "registers/CoefficientMemory.h"
#include "registers/SyncSources.h"
#include "registers/Truncation.h"

#include <algorithm>
#include <limits>

namespace gc {

namespace {

// Keeps the low 16 bits of the value.
uint16_t Word(int64_t v) {
    return static_cast<uint16_t>(v);
}

// 2^48: the NCO frequency word spans a full turn of the phase accumulator.
constexpr long double kFreqWordScale = 281474976710656.0L;

} // namespace

// p is d^5, saturating at the 64-bit maximum. t is the smallest power of two at or above p, capped
// at 2^40, and the shift is 39 minus its exponent. For example, d = 10 gives p = 100000, t = 2^17,
// shift 22 and residual gain 0.7629; d = 8 gives 2^15, shift 24 and residual 1. A decimation <= 0
// leaves p = 0, so the shift is 39 and the residual 0.
CicShiftResult CicShift(int32_t decimation) {
    // The CIC has five stages, so its gain is d^5; the shift brings it under 2^39. Beyond 64 bits
    // the gain saturates instead of wrapping, which would give a small gain and a wrong shift.
    uint64_t p = 0;
    if (decimation > 0) {
        const auto d = static_cast<uint64_t>(decimation);
        p = 1;
        for (int i = 0; i < 5; ++i)
            p = p > std::numeric_limits<uint64_t>::max() / d ? std::numeric_limits<uint64_t>::max()
                                                             : p * d;
    }
    uint64_t t = 1;
    int i = 0;
    // Stopping at i = 40 means a gain above 2^40 gets shift 0 and a residual above 1.
    while (t < p && i < 40) {
        t *= 2;
        ++i;
    }
    CicShiftResult r;
    r.shift = std::max(39 - i, 0);
    r.residualGain = static_cast<float>(static_cast<long double>(p) / static_cast<long double>(t));
    return r;
}

// The source channel is clamped into 0..3.
NcoWordSet NcoWords(const DdcSettings& settings, int sourceChannel) {
    const int s = std::clamp(sourceChannel, 0, kChannels - 1);
    NcoWordSet w;
    // The constant is 1/(2*pi), so radians become turns; times 65536 this gives the 16-bit phase
    // word.
    const long double turns = static_cast<long double>(settings.PhaseNCO[s]) *
                              static_cast<long double>(0.15915494309189535);
    w.phase = Word(TruncSaturated<int32_t>(turns * 65536.0L));

    // The frequency is negated and, in Double rate, doubled before dividing by the clock. For
    // example, FreqNCO = Fs/4 gives word -2^46, so lsb 0, mid 0 and msb 0xC000 in two's
    // complement. A zero clock leaves all three words 0.
    long double f = -static_cast<long double>(settings.FreqNCO[s]);
    if (settings.ModeOfInput == ModeDoubleRate) f *= 2;
    int64_t word = 0;
    if (settings.SystemClock != 0)
        word = TruncSaturated<int64_t>(f / settings.SystemClock * kFreqWordScale);
    const auto bits = static_cast<uint64_t>(word);
    w.freq_lsb = static_cast<uint16_t>(bits & 0xFFFF);
    w.freq_mid = static_cast<uint16_t>((bits >> 16) & 0xFFFF);
    w.freq_msb = static_cast<uint16_t>((bits >> 32) & 0xFFFF);
    return w;
}

bool CheckTotalDecimation(const DdcSettings& settings, DecimationTotals& totals) {
    // With no CIC table for the mode, the check fails without filling totals.
    const IntPerChannel* cic = ModeStore(settings, settings.ModeOfInput);
    if (cic == nullptr) return false;
    for (int c = 0; c < kChannels; ++c)
        totals[c] = static_cast<int64_t>((*cic)[c]) * settings.FirDec[c];
    // Full rate needs all four totals equal; the split modes compare only A and C, since B and D
    // follow them.
    if (settings.ModeOfInput == ModeFullRate)
        return totals[0] == totals[1] && totals[0] == totals[2] && totals[0] == totals[3];
    return totals[0] == totals[2];
}

namespace {

// What every block of the computation shares: the input mode as the chip runs it and which
// channel's settings each channel follows.
struct Layout {
    int32_t mode = ModeFullRate;
    bool split = false; // SplitIQ or Double rate: B and D follow A and C
    int cm = 1;         // the PFIR runs complex in Full rate
    int moduleType = 0;
    // In split modes, 0 and 1 map to 0, and 2 and 3 map to 2.
    int Source(int c) const { return split ? 2 * (c / 2) : c; }
};

Layout LayoutOf(const RegisterInputs& in) {
    const DdcSettings& s = in.settings;
    Layout l;
    // Any mode value other than SplitIQ or Double rate runs as Full rate.
    l.mode = s.ModeOfInput == ModeSplitIQ || s.ModeOfInput == ModeDoubleRate
                 ? s.ModeOfInput
                 : static_cast<int32_t>(ModeFullRate);
    l.split = l.mode != ModeFullRate;
    l.cm = l.split ? 0 : 1;
    // A module type outside 0..3 counts as 0.
    l.moduleType = in.moduleType >= 0 && in.moduleType <= 3 ? in.moduleType : 0;
    return l;
}

// The manual PFIR shift is the only input that can fail: false when it was refused.
bool ChooseFirShifts(const RegisterInputs& in, std::array<int32_t, kChannels>& firShift) {
    // Stops at the first refused channel; the partly filled firShift is then discarded by the
    // caller.
    for (int c = 0; c < kChannels; ++c) {
        const FirShiftChoice choice =
            ChooseFirShift(in.filters[c].summary.tapSum, in.shiftControls);
        if (!choice.ok) return false;
        firShift[c] = choice.shift;
    }
    return true;
}

// 1. Chip clock in MHz; 2. and 3. output multiplexing and input mode.
void SetClockAndModes(RegisterFieldStore& st, const DdcSettings& s, const Layout& l) {
    const int32_t mode = l.mode;
    const bool split = l.split;
    const int cm = l.cm;
    st.fck = static_cast<float>(s.SystemClock * 1e-6);

    // 2. and 3. Output multiplexing and input mode.
    if (s.EnableTDM == 0)
        for (ChannelRecord& r : st.ch)
            r.routf_ctdm = 0;
    st.pwr_dwn_fir_A = st.pwr_dwn_fir_B = st.pwr_dwn_fir_C = st.pwr_dwn_fir_D = 0;
    for (ChannelRecord& r : st.ch)
        r.routf_pwrdown = 0;
    // Read later for cic_2x, ncic and the mixer input selection.
    st.rin_rate = mode == ModeDoubleRate ? 2 : 1;
    if (s.EnableTDM == 1)
        for (ChannelRecord& r : st.ch)
            r.routf_ctdm = 1;
    st.splitiqAB = st.splitiqCD = st.splitiq = split ? 1 : 0;
    for (ChannelRecord& r : st.ch) {
        r.fir_cmplx = Word(cm);
        r.routf_iqmux = Word(cm);
    }
}

// 4. Transmit path and receive input fields that stay fixed.
void SetFixedFields(RegisterFieldStore& st) {
    for (int16_t* f :
         {&st.sum_selI, &st.sum_selQ, &st.sum_shift, &st.sum_ia, &st.sum_ib, &st.sum_qa, &st.sum_qb,
          &st.sum_in, &st.sum_of_Ia, &st.sum_of_Ib, &st.sum_of_Qa, &st.sum_of_Qb})
        *f = -1;
    st.rcv_noise_A = st.rcv_noise_B = st.rcv_noise_C = st.rcv_noise_D = 0;
    st.rinf_sel_A = st.rinf_sel_B = st.rinf_sel_C = st.rinf_sel_D = 4;
    st.toutf_hold_sync = 7;
    for (uint16_t* f :
         {&st.toutf_do, &st.toutf_co, &st.toutf_bo, &st.toutf_rnd_AB, &st.toutf_offsetbin,
          &st.toutf_halfcmplx_AB, &st.toutf_hold, &st.toutf_rnd_CD, &st.toutf_quiet_CD,
          &st.toutf_halfcmplx_CD, &st.toutf_sumin})
        *f = 0;
    st.toutf_xmt_CD = st.toutf_xmt_AB = st.t_cksum = -1;
}

// 5. Pseudo registers.
void SetPseudoRegisters(RegisterFieldStore& st, const RegisterInputs& in, const Layout& l) {
    const DdcSettings& s = in.settings;
    // Fields not indexed by c are rewritten with the same value on each pass.
    for (int c = 0; c < kChannels; ++c) {
        const int src = l.Source(c);
        const PfirFilterSummary& f = in.filters[src].summary;
        // FreqNCO in Hz becomes a negated frequency in MHz.
        st.freq[c] = static_cast<float>(s.FreqNCO[src] * -1.0 * 1e-6);
        st.cic_dec[c] = Word(s.CicDec[src]);
        st.fir_dec[c] = Word(s.FirDec[src]);
        st.sync_mode = Word(s.sync_mode);
        st.fir_int[c] = 1;
        st.fir_diff[c] = 0;
        st.rin_cmplx = 0;
        st.routf_tdm = Word(s.EnableTDM);
        st.tinf_tdm = 0;
        st.tout_cmplx = 1;
        st.tinf_cmplx[c] = 0;
        st.tinf_fs_dly[c] = 3;
        st.tout_res = 0;
        st.tout_nsig = 0;
        st.tout_rate = 1;
        st.tout_sumin = 0;
        // src is c or the even channel before it, whose entry its own earlier pass has already
        // kept.
        st.bypass_mix[c] = st.bypass_mix[src];
        st.bypass_cic[c] = st.bypass_cic[src];
        st.bypass_fir[c] = st.bypass_fir[src];
        st.pins[c] = 16;
        st.bits[c] = 16;
        st.cic_int[c] = 1;
        st.gain[c] = s.Gain[src];
        st.overall_gain[c] = s.OverallGain[src];
        st.fir_sym[c] = st.coefsym[c] = f.symmetryCode;
        st.xmt[c] = 0;
        st.powerdown[c] = 0;
        st.maxtap[c] = static_cast<uint16_t>(f.maxTap);
        st.sumtap[c] = f.tapSum;
        // The last byte is forced to a terminator, so the name ends with NUL even when the source
        // fills the array.
        std::copy(s.NameOfPFIR[src].begin(), s.NameOfPFIR[src].end(), st.pfirName[c].begin());
        st.pfirName[c].back() = '\0';
    }
}

// 6. CIC and NCO/mixer.
void SetCicAndMixers(RegisterFieldStore& st, const RegisterInputs& in, const Layout& l) {
    const DdcSettings& s = in.settings;
    const int32_t mode = l.mode;
    const int moduleType = l.moduleType;
    for (int c = 0; c < kChannels; ++c) {
        const int src = l.Source(c);
        CicMixBlock& b = st.cic[c];
        // The residual gain is stored on the source's block, so B and D write the same value into
        // A's and C's entries.
        const CicShiftResult shift = CicShift(st.cic_dec[src]);
        b.cic_shift = Word(shift.shift);
        st.cic[src].cicResidualGain = shift.residualGain;
        b.cic_rrcv = 1;
        b.xmt_5stg = 0;
        // Set to 0 for CIC decimations above 222.
        b.cic_rshift = st.cic_dec[src] > 222 ? 0 : 1;
        b.cic_2x = st.rin_rate == 1 ? 0 : 1;
        b.cic_xmt_d6stg = 0;
        // Set for every channel in Double rate, and only for B and D in SplitIQ.
        b.cic_rcv_cross = Word(mode == ModeDoubleRate || (mode == ModeSplitIQ && c != src));
        // Set only for an unsymmetric filter.
        b.cic_rcv_full = in.filters[src].summary.symmetryCode == 0 ? 1 : 0;
        b.cic_bypass = 0;
        b.cic_fl_status = -1;

        const NcoWordSet nco = NcoWords(s, src);
        b.phase = nco.phase;
        b.freq_lsb = nco.freq_lsb;
        b.freq_mid = nco.freq_mid;
        b.freq_msb = nco.freq_msb;
        // 32768 is half of a full 16-bit turn. For example, F = Fs/8 gives turn -0.25 and offset
        // -8192, added modulo 65536.
        if (mode == ModeDoubleRate && c != src && s.SystemClock != 0) {
            // B and D take the odd input samples: their NCO starts half a sample later.
            const long double turn = (-2.0L * s.FreqNCO[src]) / s.SystemClock;
            const int64_t offset = TruncSaturated<int64_t>(32768.0L * turn);
            b.phase = static_cast<uint16_t>(b.phase + static_cast<uint64_t>(offset));
        }

        const int32_t adc = s.InpADC[src];
        // At single rate, module types 1 and 3 pass the ADC number through and the others map 0 to
        // 0 and nonzero to 2. At double rate, A and C take 0 or 2, and B and D take 1 or 3.
        if (st.rin_rate == 1) {
            if (moduleType == 1 || moduleType == 3)
                b.mix_rcv_sel = Word(adc);
            else
                b.mix_rcv_sel = adc == 0 ? 0 : 2;
        } else if (c == src) {
            b.mix_rcv_sel = adc == 0 ? 0 : 2;
        } else {
            b.mix_rcv_sel = adc == 0 ? 1 : 3;
        }
        b.mix_rcv_cmplx = 0;
        b.mix_inv_qsin = 1;
        b.mix_qsin = 0;
        b.mix_inv_qcos = 0;
        b.mix_qcos = 0;
        b.mix_inv_isin = 0;
        b.mix_isin = 1;
        b.mix_inv_icos = 0;
        b.mix_icos = 1;
        b.dith_test = 0;
        // For example, CIC decimation 8 in Double rate gives 8/2 - 1 = 3.
        b.ncic = Word(st.cic_dec[src] / st.rin_rate - 1);
    }
}

// 7. Gain, AGC and FIR control, and each channel's coefficient memory.
void SetGainAndFirControl(RegisterFieldStore& st, PfirPages& pages, const RegisterInputs& in,
                          const Layout& l, const std::array<int32_t, kChannels>& firShift) {
    const DdcSettings& s = in.settings;
    const int32_t mode = l.mode;
    const bool split = l.split;
    const int cm = l.cm;
    for (int c = 0; c < kChannels; ++c) {
        const int src = l.Source(c);
        ChannelRecord& r = st.ch[c];
        const PfirFilterSummary& f = in.filters[src].summary;
        // The chip cannot run fewer than one pass or more than 16, nor a decimation outside
        // 1..8; clamping keeps the table lookups and counts in range for any settings file.
        const int N = std::clamp(static_cast<int>(f.passCount), 1, 16);
        const int d = std::clamp(static_cast<int>(st.fir_dec[src]), 1, 8);
        const int k = cm + 1;

        // Gain in fixed point with 12 fraction bits, for example 1.5 becomes 6144. gain_msb keeps
        // bits 16..18.
        const int32_t g = TruncSaturated<int32_t>(static_cast<long double>(s.Gain[src]) * 4096);
        r.gain_lsb = static_cast<uint16_t>(g & 0xFFFF);
        r.gain_msb = static_cast<uint16_t>((g >> 16) & 7);
        r.agc_zmag = 15;
        r.agc_zero_cnt = 6;
        r.agc_sat_cnt = 6;
        r.pwr_meter_trig = 0;
        // For example, d = 2 complex gives 3.
        r.swap_wa_cnt = r.swap_ra_cnt = Word(d * k - 1);
        r.swap_cmplx = st.splitiq == 0 ? 1 : 0;
        r.swap_xmt = 0;
        r.acc_cnt = Word(N - 1);
        r.fir_shift = Word(firShift[src]);
        r.fir_xenq = 0;
        r.fir_xeni = 0;
        r.fir_half = 0;
        r.fir_rnd20 = 1;
        if (!split) {
            r.fir_cmplx = 1;
            r.acc_dly = 1;
            r.acc_dly0 = 0;
            r.acc_enram = 1;
            r.acc_bypass = 0;
            r.fir_fb = 0;
            r.swap_fb = 0;
            // A single pass in Full rate turns the accumulator RAM off and bypasses it.
            if (N == 1) {
                r.acc_enram = 0;
                r.acc_bypass = 1;
            }
        } else {
            r.fir_cmplx = 0;
            r.acc_dly = 0;
            r.acc_enram = 0;
            r.acc_bypass = 0;
            r.fir_fb = 0;
            r.swap_fb = 0;
            r.acc_dly0 = 1;
            // A single pass in the split modes bypasses the accumulator and sets both fb flags.
            if (N == 1) r.acc_bypass = r.fir_fb = r.swap_fb = 1;
        }
        // Because d and N are clamped above, the table index stays within 8 x 16. Full rate uses
        // 143 for d = 3 and base - 1 otherwise; the split modes use half the base.
        const int base = FirSyncBase[d - 1][N - 1];
        if (!split)
            r.fir_sync_cnt = Word(d == 3 ? 143 : base - 1);
        else
            r.fir_sync_cnt = Word(base / 2 - 1);
        r.fir_test = -1;
        r.fir_en_sync_cnt = 1;

        // Each channel's memory holds its own filter, also where its control follows A or C.
        BuildCoefficientMemory(pages.memory[c], in.filters[c].PfirTaps,
                               in.filters[c].summary.passCount);

        // Integer division: for example, N = 8 complex with d = 2 gives 16/2 - 1 = 7.
        r.fir_clk_cnt = Word(N * k / d - 1);
        r.fir_clk_cnt_en = 1;
        r.swap_rcv_tdly = 0;
        // These two cases override the count: it is forced to 1, its enable cleared and the
        // receive delay set.
        if ((mode == ModeSplitIQ && s.CicDec[src] == 1) ||
            (mode == ModeDoubleRate && s.CicDec[src] == 2)) {
            r.fir_clk_cnt = 1;
            r.fir_clk_cnt_en = 0;
            r.swap_rcv_tdly = 1;
        }
    }
}

// 9. PFIR address generators.
void SetPfirAddressGenerators(RegisterFieldStore& st, const RegisterInputs& in, const Layout& l) {
    for (int c = 0; c < kChannels; ++c) {
        const int src = l.Source(c);
        const PfirFilterSummary& f = in.filters[src].summary;
        AddressGeneratorInputs a;
        // N is clamped to at least 1 here, yet d > N can still occur (d = 4, N = 2), and then the
        // block keeps its previous values. cm comes from the source record written earlier.
        a.d = std::clamp(static_cast<int>(st.fir_dec[src]), 1, 8);
        a.N = std::clamp(static_cast<int>(f.passCount), 1, 16);
        a.cm = st.ch[src].fir_cmplx;
        a.sy = f.symmetric;
        a.ev = f.evenLength;
        SetAddressGenerators(st.ch[c], a);
    }
}

} // namespace

RegisterResult ComputeRegisters(RegisterFieldStore& st, PfirPages& pages,
                                const RegisterInputs& in) {
    const DdcSettings& s = in.settings;
    const Layout l = LayoutOf(in);
    RegisterResult result;
    // Set before the shift check, so a failed result still carries the mask of its mode.
    result.channelMask = l.split ? s.MaskChan2x : s.MaskChan4x;
    // Checked before anything is touched.
    std::array<int32_t, kChannels> firShift{};
    if (!ChooseFirShifts(in, firShift)) {
        result.ok = false;
        return result;
    }
    SetClockAndModes(st, s, l);
    SetFixedFields(st);
    SetPseudoRegisters(st, in, l);
    SetCicAndMixers(st, in, l);
    SetGainAndFirControl(st, pages, in, l, firShift);
    // Runs after the gain block and before the address generators, keeping the numbered order
    // except for block 8.
    CopySyncSources(st, s); // 8. sync sources
    SetPfirAddressGenerators(st, in, l);
    return result;
}

} // namespace gc
