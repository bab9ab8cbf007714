#include "registers/RegisterImage.h"

#include "registers/CoefficientMemory.h"

#include <span>
#include <vector>

namespace gc {

bool RegisterImage::append(uint16_t page, uint16_t reg, uint16_t value) {
    if (count_ >= kRegisterImageCapacity || page > 0xFF || reg > 0xFF) return false;
    entries_[static_cast<size_t>(count_++)] =
        PackImageEntry(static_cast<uint8_t>(page), static_cast<uint8_t>(reg), value);
    return true;
}

RegisterImageEntry RegisterImage::entry(int index) const {
    if (index < 0 || index >= count_) return 0;
    return entries_[static_cast<size_t>(index)];
}

bool RegisterImage::setEntry(int index, RegisterImageEntry value) {
    if (index < 0 || index >= kRegisterImageCapacity) return false;
    entries_[static_cast<size_t>(index)] = value;
    return true;
}

void RegisterImage::setCount(int count) {
    count_ = count < 0 ? 0 : (count > kRegisterImageCapacity ? kRegisterImageCapacity : count);
}

namespace {

// One field of a register: the register's value is the OR of its fields, each shifted left by
// its bit offset. Fields are not masked (the computation and the editors keep them in range);
// the sum is cut to 16 bits. A row without a field contributes `constant` instead, which is how
// the registers whose value is fixed are written.
template <typename Record> struct PackRow {
    uint8_t reg;
    uint16_t Record::*field;
    uint8_t bit;
    uint16_t constant;
};

template <typename Record>
constexpr PackRow<Record> F(uint8_t reg, uint16_t Record::*field, uint8_t bit = 0) {
    return {reg, field, bit, 0};
}
template <typename Record> constexpr PackRow<Record> Const(uint8_t reg, uint16_t value) {
    return {reg, nullptr, 0, value};
}

using S = RegisterFieldStore;
using C = ChannelRecord;
using M = CicMixBlock;

// Global registers. Register 0 holds en_ck_loss, the FIR and CIC power-downs and master_reset;
// register 3 the output enables and clock polarities. Both go out as fixed words, whatever the
// editors show: the chip stays in reset and powered down while the pages are written.
constexpr PackRow<S> kGlobalPage[] = {
    Const<S>(0x00, 0xFFF0), F<S>(0x01, &S::soB_sync, 0), F<S>(0x01, &S::one_shot, 3),
    Const<S>(0x02, 0x0000), Const<S>(0x03, 0x0000),
};

// Address generator page P+0x12.
constexpr PackRow<C> kAddressGenPage[] = {
    F<C>(0x10, &C::coef_ofsc, 0),       F<C>(0x10, &C::coef_modc, 4),
    F<C>(0x10, &C::coef_repc, 8),       F<C>(0x10, &C::coef_sym, 12),
    F<C>(0x10, &C::coef_zerofr, 13),    F<C>(0x11, &C::agen_recr, 0),
    F<C>(0x11, &C::agen_depd, 4),       F<C>(0x11, &C::agen_modd, 8),
    F<C>(0x11, &C::agen_togen, 12),     F<C>(0x12, &C::fragen_soff, 0),
    F<C>(0x12, &C::fragen_srecr, 4),    F<C>(0x12, &C::fragen_sdepd, 8),
    F<C>(0x12, &C::fragen_stepn, 12),   F<C>(0x13, &C::fwagen_soff, 0),
    F<C>(0x13, &C::fwagen_srecr, 4),    F<C>(0x13, &C::fwagen_sdepd, 8),
    F<C>(0x13, &C::fwagen_wrecrl, 12),  F<C>(0x14, &C::bragen_soff, 0),
    F<C>(0x14, &C::bragen_srecr, 4),    F<C>(0x14, &C::bragen_sdepd, 8),
    F<C>(0x14, &C::bragen_stepn, 12),   F<C>(0x15, &C::bwagen_soff, 0),
    F<C>(0x15, &C::bwagen_srecr, 4),    F<C>(0x15, &C::bwagen_sdepd, 8),
    F<C>(0x15, &C::bwagen_wrecrl, 12),  F<C>(0x16, &C::beragen_soff, 0),
    F<C>(0x16, &C::beragen_srecr, 4),   F<C>(0x16, &C::beragen_sdepd, 8),
    F<C>(0x16, &C::beragen_stepn, 12),  F<C>(0x17, &C::bewagen_soff, 0),
    F<C>(0x17, &C::bewagen_srecr, 4),   F<C>(0x17, &C::bewagen_sdepd, 8),
    F<C>(0x17, &C::bewagen_wrecrl, 12), F<C>(0x18, &C::fwa_strobe),
    F<C>(0x19, &C::bwa_strobe),         F<C>(0x1A, &C::beagen_rbypass),
};

// Format, gain, AGC and power meter page P+0x13. Register 0x19 is not written; the power meter
// read-back registers go out as zero.
constexpr PackRow<C> kFormatGainPage[] = {
    F<C>(0x10, &C::tinf_bits, 0),     F<C>(0x10, &C::tinf_pins, 3),
    F<C>(0x10, &C::tinf_iqmux, 6),    F<C>(0x10, &C::tinf_pariq, 7),
    F<C>(0x10, &C::tinf_src, 8),      F<C>(0x10, &C::tinf_xmt, 11),
    F<C>(0x10, &C::fso_sel, 12),      F<C>(0x11, &C::tinf_first, 0),
    F<C>(0x11, &C::tinf_second, 4),   F<C>(0x11, &C::sck_div, 8),
    F<C>(0x11, &C::tinf_fso_dly, 12), F<C>(0x12, &C::tinf_fs_cnt, 0),
    F<C>(0x12, &C::tinf_nfs, 12),     F<C>(0x13, &C::gain_lsb),
    F<C>(0x14, &C::gain_msb, 0),      F<C>(0x14, &C::agc_freeze, 3),
    F<C>(0x14, &C::gain_rnd, 4),      F<C>(0x14, &C::agc_hold, 10),
    F<C>(0x14, &C::agc_gain_out, 11), F<C>(0x14, &C::agc_zmag, 12),
    F<C>(0x15, &C::agc_min),          F<C>(0x16, &C::agc_max),
    F<C>(0x17, &C::agc_zero_cnt, 0),  F<C>(0x17, &C::agc_sat_cnt, 4),
    F<C>(0x17, &C::agc_thresh, 8),    F<C>(0x18, &C::agc_Dblw, 0),
    F<C>(0x18, &C::agc_Dabv, 4),      F<C>(0x18, &C::agc_Dzro, 8),
    F<C>(0x18, &C::agc_Dsat, 12),     Const<C>(0x1A, 0x0000),
    Const<C>(0x1B, 0x0000),           F<C>(0x1C, &C::pwr_meter_trig),
    F<C>(0x1D, &C::pwr_integ),        F<C>(0x1E, &C::routf_pins, 0),
    F<C>(0x1E, &C::routf_bits, 3),    F<C>(0x1E, &C::routf_iqmux, 8),
    F<C>(0x1E, &C::routf_pwrdown, 9), F<C>(0x1E, &C::routf_ctdm, 11),
    F<C>(0x1E, &C::pwr_test, 12),     F<C>(0x1E, &C::tx_pat_gen, 13),
    Const<C>(0x1F, 0x0000),
};

// FIR control page P+0x14.
constexpr PackRow<C> kFirControlPage[] = {
    F<C>(0x10, &C::swap_wa_cnt, 0),      F<C>(0x10, &C::swap_ra_cnt, 4),
    F<C>(0x10, &C::swap_xmt, 8),         F<C>(0x10, &C::swap_cmplx, 9),
    F<C>(0x10, &C::fir_fb, 10),          F<C>(0x10, &C::swap_fb, 11),
    F<C>(0x10, &C::swap_rcv_tdly, 12),   F<C>(0x11, &C::acc_dly, 0),
    F<C>(0x11, &C::acc_cnt, 4),          F<C>(0x11, &C::acc_dly0, 8),
    F<C>(0x11, &C::acc_bypass, 9),       F<C>(0x11, &C::acc_enram, 10),
    F<C>(0x12, &C::fir_shift, 0),        F<C>(0x12, &C::fir_xenq, 3),
    F<C>(0x12, &C::fir_xeni, 4),         F<C>(0x12, &C::fir_half, 5),
    F<C>(0x12, &C::fir_rnd20, 6),        F<C>(0x12, &C::fir_cmplx, 7),
    F<C>(0x13, &C::fir_sync_cnt),        F<C>(0x14, &C::fir_clk_cnt, 0),
    F<C>(0x14, &C::fir_clk_cnt_en, 8),   F<C>(0x14, &C::fir_en_sync_cnt, 10),
    F<C>(0x14, &C::cksum_sync_back, 12), F<C>(0x15, &C::fir_sync, 0),
    F<C>(0x15, &C::coef_sync, 3),        F<C>(0x15, &C::gain_sync, 6),
    F<C>(0x15, &C::pwr_sync, 9),         F<C>(0x15, &C::sck_sync, 12),
};

// CIC and NCO/mixer registers of one channel; `reg` is the offset from the channel's base
// register (0x10 for A and C, 0x18 for B and D).
constexpr PackRow<M> kCicMixRegisters[] = {
    F<M>(0, &M::cic_shift, 0),      F<M>(0, &M::cic_rrcv, 6),
    F<M>(0, &M::xmt_5stg, 8),       F<M>(0, &M::cic_rshift, 9),
    F<M>(0, &M::cic_2x, 10),        F<M>(0, &M::cic_xmt_d6stg, 11),
    F<M>(0, &M::cic_rcv_cross, 12), F<M>(0, &M::cic_rcv_full, 13),
    F<M>(0, &M::cic_bypass, 14),    F<M>(1, &M::phase),
    F<M>(2, &M::freq_lsb),          F<M>(3, &M::freq_mid),
    F<M>(4, &M::freq_msb),          F<M>(5, &M::mix_rcv_sel, 0),
    F<M>(5, &M::mix_rcv_cmplx, 2),  F<M>(5, &M::mix_inv_qsin, 4),
    F<M>(5, &M::mix_qsin, 5),       F<M>(5, &M::mix_inv_qcos, 7),
    F<M>(5, &M::mix_qcos, 8),       F<M>(5, &M::mix_inv_isin, 10),
    F<M>(5, &M::mix_isin, 11),      F<M>(5, &M::mix_inv_icos, 13),
    F<M>(5, &M::mix_icos, 14),      F<M>(6, &M::freq_sync, 0),
    F<M>(6, &M::phase_sync, 3),     F<M>(6, &M::dith_sync, 5),
    F<M>(6, &M::nco_sync, 9),       F<M>(6, &M::flush_sync, 12),
    F<M>(6, &M::dith_test, 15),     F<M>(7, &M::ncic, 0),
    F<M>(7, &M::cic_sync, 12),
};
// Bit 15 of the CIC control register (R+0) is never set: no field lives there, and a wide
// field shifted past bit 14 must not reach it.
constexpr uint16_t kCicControlMask = 0x7FFF;

// Receive noise page 0x81.
constexpr PackRow<S> kPage81[] = {
    Const<S>(0x10, 0x0000),      Const<S>(0x11, 0x0000),      F<S>(0x12, &S::rcv_noise_A),
    F<S>(0x13, &S::rcv_noise_B), F<S>(0x14, &S::rcv_noise_C), F<S>(0x15, &S::rcv_noise_D),
};

// Receive input, timer and transmit output page 0xA1. Register 0x14 (the transmit output
// format) goes out as zero: the transmit path is not driven.
constexpr PackRow<S> kPageA1[] = {
    F<S>(0x10, &S::rinf_sel_A, 0),
    F<S>(0x10, &S::rinf_sel_B, 4),
    F<S>(0x10, &S::rinf_sel_C, 8),
    F<S>(0x10, &S::rinf_sel_D, 12),
    F<S>(0x11, &S::gen_timer),
    F<S>(0x12, &S::rinf_zpad, 0),
    F<S>(0x12, &S::rinf_diag, 4),
    F<S>(0x12, &S::gen_timer_test, 6),
    F<S>(0x12, &S::gen_timer_sync, 7),
    F<S>(0x12, &S::cksum_sync_front, 10),
    F<S>(0x12, &S::rinf_zpad_sync, 13),
    F<S>(0x13, &S::toutf_hold_sync, 0),
    F<S>(0x13, &S::toutf_do, 4),
    F<S>(0x13, &S::toutf_co, 9),
    F<S>(0x13, &S::toutf_bo, 12),
    Const<S>(0x14, 0x0000),
    Const<S>(0x15, 0x0000),
};

// Walks a table in order, one write per run of rows with the same register.
template <typename Record>
void EmitRegisters(RegisterImage& image, uint16_t page, uint16_t regBase, const Record& record,
                   std::span<const PackRow<Record>> rows, uint16_t firstRegisterMask = 0xFFFF) {
    size_t i = 0;
    bool first = true;
    while (i < rows.size()) {
        const uint8_t reg = rows[i].reg;
        uint32_t value = 0;
        for (; i < rows.size() && rows[i].reg == reg; ++i) {
            const PackRow<Record>& row = rows[i];
            value |= row.field != nullptr ? uint32_t{record.*row.field} << row.bit : row.constant;
        }
        uint16_t word = static_cast<uint16_t>(value);
        if (first) word &= firstRegisterMask;
        first = false;
        image.append(page, static_cast<uint16_t>(regBase + reg), word);
    }
}

void EmitPage(RegisterImage& image, uint16_t page, const PageWords& words) {
    for (size_t j = 0; j < words.size(); ++j)
        image.append(page, static_cast<uint16_t>(0x10 + j), words[j]);
}

// Lists the fields of one table of registers, each as wide as the gap to the next field of its
// register. `regBase` and `record` place the table as BuildRegisterImage emits it.
template <typename Record>
void AddPlaces(std::vector<ImageFieldPlace>& out, uint16_t page, uint16_t regBase,
               const RegisterFieldStore& probe, const Record& record,
               std::span<const PackRow<Record>> rows, uint16_t firstRegisterMask = 0xFFFF) {
    const auto base = reinterpret_cast<const unsigned char*>(&probe);
    for (size_t i = 0; i < rows.size(); ++i) {
        const PackRow<Record>& row = rows[i];
        if (row.field == nullptr) continue;
        unsigned top = row.reg == rows.front().reg && firstRegisterMask != 0xFFFF ? 15 : 16;
        for (const PackRow<Record>& other : rows)
            if (other.reg == row.reg && other.field != nullptr && other.bit > row.bit &&
                other.bit < top)
                top = other.bit;
        const auto at = reinterpret_cast<const unsigned char*>(&(record.*row.field));
        out.push_back({static_cast<uint8_t>(page), static_cast<uint8_t>(regBase + row.reg), row.bit,
                       static_cast<uint8_t>(top - row.bit), static_cast<uint32_t>(at - base)});
    }
}

std::vector<ImageFieldPlace> MakeFieldPlaces() {
    static const RegisterFieldStore probe{};
    std::vector<ImageFieldPlace> out;
    AddPlaces<S>(out, 0x00, 0, probe, probe, kGlobalPage);
    for (size_t c = 0; c < kFieldChannels; ++c) {
        const uint16_t p = static_cast<uint16_t>(c * 0x20);
        AddPlaces<C>(out, static_cast<uint16_t>(p + 0x12), 0, probe, probe.ch[c], kAddressGenPage);
        AddPlaces<C>(out, static_cast<uint16_t>(p + 0x13), 0, probe, probe.ch[c], kFormatGainPage);
        AddPlaces<C>(out, static_cast<uint16_t>(p + 0x14), 0, probe, probe.ch[c], kFirControlPage);
    }
    for (size_t c = 0; c < kFieldChannels; ++c) {
        const uint16_t page = c < 2 ? 0x80 : 0xA0;
        const uint16_t base = c % 2 == 0 ? 0x10 : 0x18;
        AddPlaces<M>(out, page, base, probe, probe.cic[c], kCicMixRegisters, kCicControlMask);
    }
    AddPlaces<S>(out, 0x81, 0, probe, probe, kPage81);
    AddPlaces<S>(out, 0xA1, 0, probe, probe, kPageA1);
    return out;
}

} // namespace

std::span<const ImageFieldPlace> ImageFieldPlaces() {
    static const std::vector<ImageFieldPlace> places = MakeFieldPlaces();
    return places;
}

void BuildRegisterImage(RegisterImage& image, const RegisterFieldStore& store,
                        const PfirPages& pages, const CoefficientEmission& emission) {
    image.clear();
    EmitRegisters<S>(image, 0x00, 0, store, kGlobalPage);

    for (size_t c = 0; c < kFieldChannels; ++c) {
        const uint16_t p = static_cast<uint16_t>(c * 0x20);
        for (size_t i = 0; i < 16; ++i) {
            PageWords row = pages.memory[c][i];
            for (uint16_t& word : row)
                word = EmittedCoefficient(word, emission);
            EmitPage(image, static_cast<uint16_t>(p + i), row);
        }
        EmitPage(image, static_cast<uint16_t>(p + 0x10), pages.orderPage[c]);
        EmitPage(image, static_cast<uint16_t>(p + 0x11), pages.seqPage[c]);
        EmitRegisters<C>(image, static_cast<uint16_t>(p + 0x12), 0, store.ch[c], kAddressGenPage);
        EmitRegisters<C>(image, static_cast<uint16_t>(p + 0x13), 0, store.ch[c], kFormatGainPage);
        EmitRegisters<C>(image, static_cast<uint16_t>(p + 0x14), 0, store.ch[c], kFirControlPage);
    }

    for (size_t c = 0; c < kFieldChannels; ++c) {
        const uint16_t page = c < 2 ? 0x80 : 0xA0;
        const uint16_t base = c % 2 == 0 ? 0x10 : 0x18;
        EmitRegisters<M>(image, page, base, store.cic[c], kCicMixRegisters, kCicControlMask);
    }

    EmitRegisters<S>(image, 0x81, 0, store, kPage81);
    EmitRegisters<S>(image, 0xA1, 0, store, kPageA1);
    // The image ends here. Program files in use end with page 0xA1 and the module's loader
    // decides what follows, so no closing write of global register 0 is appended.
}

} // namespace gc
