// The comparison report "ErrTbl": our register fields set against those the vendor's tool wrote
// in its table, field by field, one line per field that differs.
#pragma once

#include "registers/RegisterFieldStore.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace gc {

inline constexpr const char* kComparisonReportName = "ErrTbl";

// A run of consecutive ComparisonFieldTable rows compared alike. Integer rows compare as 16-bit
// words (32-bit for sumtap), floats for exact equality; `printSigned` says how a 16-bit word is
// printed. Whether a row is single or per channel, integer or float, comes from the row itself.
struct ComparisonGroup {
    std::string_view first;
    std::string_view last;
    bool printSigned;
};

// The 22 groups in report order. agc_mode, agc_tc, agc_cf, sync_mode and overall_gain lie
// between groups and are never compared: we do not drive them the way the tool does.
inline constexpr std::array<ComparisonGroup, 22> kComparisonGroups{{
    {"ck_loss_status", "page", true},
    {"chip_rev", "chip_rev", true},
    {"en_AO", "sumin_clr", true},
    {"coef_ofsc", "pwr_test", true},
    {"tx_pat_gen", "rcv_cksum", true}, // channel A's instance only
    {"swap_wa_cnt", "sck_sync", true},
    {"cic_shift", "cic_sync", false},
    {"sum_selI", "sum_of_Qb", true},
    {"rcv_noise_A", "toutf_halfcmplx_CD", false},
    {"toutf_xmt_CD", "toutf_xmt_CD", true},
    {"toutf_sumin", "toutf_sumin", false},
    {"toutf_xmt_AB", "t_cksum", true},
    {"fir_dec", "fir_nchan", false},
    {"rin_cmplx", "tinf_tdm", false},
    {"tinf_cmplx", "tinf_fs_dly", false},
    {"tout_cmplx", "splitiq", false},
    {"bypass_mix", "cic_dec", false},
    {"gain", "gain", false},
    {"fck", "fck", false},
    {"freq", "freq", false},
    {"fir_sym", "maxtap", false},
    {"sumtap", "sumtap", true},
}};

// The report text (CR LF line ends) and, in `count`, the number of single values that differ
// (a per-channel field differing in three channels adds 3).
std::string FormatComparisonReport(const RegisterFieldStore& ours, const ComparisonFieldStore& tool,
                                   int32_t& count);

struct ComparisonReportResult {
    int32_t count = 0;    // values that differ; computed whether or not the file was written
    bool written = false; // false when the report file could not be created
};

// Compares both sides (changing neither) and writes the report to `path`.
ComparisonReportResult WriteComparisonReport(const std::filesystem::path& path,
                                             const RegisterFieldStore& ours,
                                             const ComparisonFieldStore& tool);

} // namespace gc
