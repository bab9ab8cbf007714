// Every named register field of the GC5016 that the configurator knows, plus the pseudo registers
// (bookkeeping values the chip does not have). The register computation writes these fields, the
// image builder packs them, the register editors change them in place and the table files reach
// them by name through the field tables (registers/RegisterFieldTable.h).
//
// Storage types follow the field's type code: 0 -> uint16_t, 1 -> int16_t (status, read-back and
// undriven transmit fields; -1 marks a field we do not drive), 2 -> int32_t, 3 -> float.
// The struct is standard-layout and trivially copyable so the tables can address every field by
// byte offset.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace gc {

inline constexpr int kFieldChannels = 4;         // channels A..D
inline constexpr int kFieldPageWords = 16;       // words of an order or sequencing page
inline constexpr int kPfirNameSize = 128;        // bytes of a PFIR file name buffer
inline constexpr int kRegisterFieldRows = 242;   // rows of RegisterFieldTable
inline constexpr int kComparisonFieldRows = 250; // rows of ComparisonFieldTable

template <typename T> using PerChannel = std::array<T, kFieldChannels>;

// One channel's record: the order and sequencing pages as the outside tool produced them, then
// the channel's 16-bit fields in table order.
struct ChannelRecord {
    std::array<uint16_t, kFieldPageWords> orderPage{}; // image page channel*0x20 + 0x10
    std::array<uint16_t, kFieldPageWords> seqPage{};   // image page channel*0x20 + 0x11

    // PFIR coefficient and address generators
    uint16_t coef_ofsc = 0;
    uint16_t coef_modc = 0;
    uint16_t coef_repc = 0;
    uint16_t coef_sym = 0;
    uint16_t coef_zerofr = 0;
    uint16_t agen_recr = 0;
    uint16_t agen_depd = 0;
    uint16_t agen_modd = 0;
    uint16_t agen_togen = 0;
    uint16_t fragen_soff = 0;
    uint16_t fragen_srecr = 0;
    uint16_t fragen_sdepd = 0;
    uint16_t fragen_stepn = 0;
    uint16_t fwagen_soff = 0;
    uint16_t fwagen_srecr = 0;
    uint16_t fwagen_sdepd = 0;
    uint16_t fwagen_wrecrl = 0;
    uint16_t bragen_soff = 0;
    uint16_t bragen_srecr = 0;
    uint16_t bragen_sdepd = 0;
    uint16_t bragen_stepn = 0;
    uint16_t bwagen_soff = 0;
    uint16_t bwagen_srecr = 0;
    uint16_t bwagen_sdepd = 0;
    uint16_t bwagen_wrecrl = 0;
    uint16_t beragen_soff = 0;
    uint16_t beragen_srecr = 0;
    uint16_t beragen_sdepd = 0;
    uint16_t beragen_stepn = 0;
    uint16_t bewagen_soff = 0;
    uint16_t bewagen_srecr = 0;
    uint16_t bewagen_sdepd = 0;
    uint16_t bewagen_wrecrl = 0;
    uint16_t fwa_strobe = 0;
    uint16_t bwa_strobe = 0;
    uint16_t beagen_rbypass = 0;

    // Transmit input format
    uint16_t tinf_bits = 0;
    uint16_t tinf_pins = 0;
    uint16_t tinf_iqmux = 0;
    uint16_t tinf_pariq = 0;
    uint16_t tinf_src = 2;
    uint16_t tinf_xmt = 0;
    uint16_t fso_sel = 2;
    uint16_t tinf_first = 0;
    uint16_t tinf_second = 0;
    uint16_t sck_div = 0;
    uint16_t tinf_fso_dly = 1;
    uint16_t tinf_fs_cnt = 0;
    uint16_t tinf_nfs = 0;

    // Gain and AGC
    uint16_t gain_lsb = 0;
    uint16_t gain_msb = 0;
    uint16_t agc_freeze = 1;
    uint16_t gain_rnd = 4;
    int16_t gain_half = -1;
    uint16_t agc_hold = 0;
    uint16_t agc_gain_out = 0;
    uint16_t agc_zmag = 0;
    uint16_t agc_min = 0;
    uint16_t agc_max = 0;
    uint16_t agc_zero_cnt = 0;
    uint16_t agc_sat_cnt = 0;
    uint16_t agc_thresh = 0;
    uint16_t agc_Dblw = 0;
    uint16_t agc_Dabv = 0;
    uint16_t agc_Dzro = 0;
    uint16_t agc_Dsat = 0;
    int16_t gain_read = -1;

    // Power meter
    int16_t pwr_meter_lsb = -1;
    int16_t pwr_meter_msb = -1;
    uint16_t pwr_meter_trig = 0;
    uint16_t pwr_integ = 0;
    uint16_t pwr_mtr_on = 0; // only the outside tool's table names it

    // Receive output format
    uint16_t routf_pins = 4;
    uint16_t routf_bits = 8;
    uint16_t routf_iqmux = 0;
    uint16_t routf_pwrdown = 0;
    uint16_t routf_ctdm = 0;
    uint16_t pwr_test = 0;
    uint16_t tx_pat_gen = 0; // each channel packs its own; the tables show channel A's
    int16_t rcv_cksum = -1;  // likewise channel A's only in the tables

    // FIR control
    uint16_t swap_wa_cnt = 0;
    uint16_t swap_ra_cnt = 0;
    uint16_t swap_xmt = 0;
    uint16_t swap_cmplx = 0;
    uint16_t fir_fb = 0;
    uint16_t swap_fb = 0;
    uint16_t swap_rcv_tdly = 0;
    uint16_t acc_dly = 0;
    uint16_t acc_cnt = 0;
    uint16_t acc_dly0 = 0;
    uint16_t acc_bypass = 0;
    uint16_t acc_enram = 0;
    uint16_t fir_shift = 0;
    uint16_t fir_xenq = 0;
    uint16_t fir_xeni = 0;
    uint16_t fir_half = 0;
    uint16_t fir_rnd20 = 0;
    uint16_t fir_cmplx = 0;
    uint16_t fir_sync_cnt = 0;
    uint16_t fir_clk_cnt = 0;
    uint16_t fir_clk_cnt_en = 0;
    int16_t fir_test = 0;
    uint16_t fir_en_sync_cnt = 0;
    uint16_t cksum_sync_back = 7;
    uint16_t fir_sync = 0;
    uint16_t coef_sync = 0;
    uint16_t gain_sync = 0;
    uint16_t pwr_sync = 0; // the outside tool calls it pwr_mtr_sync
    uint16_t sck_sync = 0;
};

// One channel's CIC and NCO/mixer fields, then the CIC gain left after the shift.
struct CicMixBlock {
    uint16_t cic_shift = 0;
    uint16_t cic_rrcv = 0; // the outside tool calls it cic_rcv
    uint16_t xmt_5stg = 0; // the outside tool calls it cic_xmt_5stg
    uint16_t cic_rshift = 0;
    uint16_t cic_2x = 0;
    uint16_t cic_xmt_d6stg = 0;
    uint16_t cic_rcv_cross = 0;
    uint16_t cic_rcv_full = 0;
    uint16_t cic_bypass = 0;
    int16_t cic_fl_status = 0;
    uint16_t phase = 0;
    uint16_t freq_lsb = 0;
    uint16_t freq_mid = 0;
    uint16_t freq_msb = 0;
    uint16_t mix_rcv_sel = 0;
    uint16_t mix_rcv_cmplx = 0;
    uint16_t mix_inv_qsin = 0;
    uint16_t mix_qsin = 0;
    uint16_t mix_inv_qcos = 0;
    uint16_t mix_qcos = 0;
    uint16_t mix_inv_isin = 0;
    uint16_t mix_isin = 0;
    uint16_t mix_inv_icos = 0;
    uint16_t mix_icos = 0;
    uint16_t freq_sync = 0;
    uint16_t phase_sync = 0;
    uint16_t dith_sync = 0;
    uint16_t nco_sync = 0;
    uint16_t flush_sync = 0;
    uint16_t dith_test = 0;
    uint16_t ncic = 0;
    uint16_t cic_sync = 0;
    float cicResidualGain = 0.0f;
};

struct RegisterFieldStore {
    // Global control
    int16_t ck_loss_status = -1;
    uint16_t en_ck_loss = 1;
    uint16_t pwr_dwn_fir_A = 0;
    uint16_t pwr_dwn_fir_B = 0;
    uint16_t pwr_dwn_fir_C = 0;
    uint16_t pwr_dwn_fir_D = 0;
    uint16_t pwr_dwn_cic_AB = 0;
    uint16_t pwr_dwn_cic_CD = 0;
    uint16_t master_reset = 0;
    uint16_t soB_sync = 0;
    uint16_t one_shot = 1;
    int16_t page = -1;
    int16_t chip_rev = -1;
    uint16_t en_AO = 1;
    uint16_t en_AFS = 1;
    uint16_t en_BO = 1;
    uint16_t en_BFS = 1;
    uint16_t en_CO = 1;
    uint16_t en_CFS = 1;
    uint16_t en_DO = 1;
    uint16_t en_DFS = 1;
    uint16_t en_soB = 1;
    uint16_t ckp_A = 0;
    uint16_t ckp_B = 0;
    uint16_t ckp_C = 0;
    uint16_t ckp_D = 0;
    uint16_t sumin_clr = 0;

    PerChannel<ChannelRecord> ch{};
    PerChannel<CicMixBlock> cic{};

    // Transmit summation (not driven)
    int16_t sum_selI = 0;
    int16_t sum_selQ = 0;
    int16_t sum_shift = 0;
    int16_t sum_ia = 0;
    int16_t sum_ib = 0;
    int16_t sum_qa = 0;
    int16_t sum_qb = 0;
    int16_t sum_in = 0;
    int16_t sum_of_Ia = 0;
    int16_t sum_of_Ib = 0;
    int16_t sum_of_Qa = 0;
    int16_t sum_of_Qb = 0;

    // Receive input, timer and transmit output
    uint16_t rcv_noise_A = 0;
    uint16_t rcv_noise_B = 0;
    uint16_t rcv_noise_C = 0;
    uint16_t rcv_noise_D = 0;
    uint16_t rinf_sel_A = 0;
    uint16_t rinf_sel_B = 0;
    uint16_t rinf_sel_C = 0;
    uint16_t rinf_sel_D = 0;
    uint16_t gen_timer = 0;
    uint16_t rinf_zpad = 0;
    uint16_t rinf_diag = 0;
    uint16_t gen_timer_test = 0;
    uint16_t gen_timer_sync = 7;
    uint16_t cksum_sync_front = 7;
    uint16_t rinf_zpad_sync = 7;
    uint16_t toutf_hold_sync = 0;
    uint16_t toutf_do = 0;
    uint16_t toutf_co = 0;
    uint16_t toutf_bo = 0;
    uint16_t toutf_rnd_AB = 0;
    uint16_t toutf_offsetbin = 0;
    uint16_t toutf_halfcmplx_AB = 0;
    uint16_t toutf_hold = 0;
    uint16_t toutf_rnd_CD = 0;
    uint16_t toutf_quiet_CD = 0;
    uint16_t toutf_halfcmplx_CD = 0;
    int16_t toutf_xmt_CD = 0;
    uint16_t toutf_sumin = 0;
    int16_t toutf_xmt_AB = 0;
    int16_t t_cksum = 0;

    // AGC set-up and the sync mode: only the outside tool's table names them.
    PerChannel<int16_t> agc_mode{};
    PerChannel<int16_t> agc_tc{};
    PerChannel<int16_t> agc_cf{};
    uint16_t sync_mode = 0;

    // Pseudo registers
    PerChannel<uint16_t> fir_dec{};
    PerChannel<uint16_t> fir_int{};
    PerChannel<uint16_t> fir_diff{};
    PerChannel<uint16_t> fir_nchan{1, 1, 1, 1};
    uint16_t rin_cmplx = 0;
    uint16_t rin_rate = 0;
    uint16_t routf_tdm = 0;
    uint16_t tinf_tdm = 0;
    PerChannel<uint16_t> tinf_cmplx{};
    PerChannel<uint16_t> tinf_fs_dly{};
    uint16_t tout_cmplx = 0;
    uint16_t tout_res = 0;
    uint16_t tout_nsig = 0;
    uint16_t tout_rate = 0;
    uint16_t tout_sumin = 0;
    uint16_t splitiqAB = 0; // only the outside tool's table names it
    uint16_t splitiqCD = 0; // likewise
    uint16_t splitiq = 0;
    PerChannel<uint16_t> bypass_mix{};
    PerChannel<uint16_t> bypass_cic{};
    PerChannel<uint16_t> bypass_fir{};
    PerChannel<uint16_t> pins{};
    PerChannel<uint16_t> bits{};
    PerChannel<uint16_t> cic_int{};
    PerChannel<uint16_t> cic_dec{};
    PerChannel<float> gain{};
    PerChannel<float> overall_gain{}; // only the outside tool's table names it
    float fck = 0.0f;
    PerChannel<float> freq{};
    PerChannel<uint16_t> fir_sym{};
    PerChannel<uint16_t> xmt{};
    PerChannel<uint16_t> powerdown{};
    PerChannel<uint16_t> coefsym{};
    PerChannel<uint16_t> ncoefs{127, 127, 127, 127};
    PerChannel<uint16_t> maxtap{};
    PerChannel<int32_t> sumtap{};

    // Each channel's PFIR file name, NUL-terminated, copied from the settings.
    PerChannel<std::array<char, kPfirNameSize>> pfirName{};
};

// The register set read back from the outside tool: same layout, named by ComparisonFieldTable.
using ComparisonFieldStore = RegisterFieldStore;

// A store with every field zero (the comparison store's starting state).
RegisterFieldStore ZeroFieldStore();

static_assert(std::is_standard_layout_v<RegisterFieldStore>);
static_assert(std::is_trivially_copyable_v<RegisterFieldStore>);

} // namespace gc
