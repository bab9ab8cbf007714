// The field tables: every register field reached by name, in the fixed order in which the table
// files and the comparison report walk them. RegisterFieldTable names the working store's fields
// (242 rows); ComparisonFieldTable names the same store layout the way the outside tool cmd5016
// writes its table (250 rows, a few fields renamed or added).
//
// A row holds the byte offset of the field's channel A instance inside RegisterFieldStore; the
// shape code says how far apart the other channels' instances lie. Every row is checked at
// compile time against the member it names (storage type, shape, bounds, unique name).
#pragma once

#include "registers/RegisterFieldStore.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace gc {

// Field value types (a row's type code).
enum FieldTypeCode : int32_t {
    // Each enumerator's value is the literal first argument the table macros pass, and MakeRow
    // compares that literal with ScalarTypeCode, which returns these enumerators. Renumbering them
    // would therefore stop every table from compiling instead of silently changing meanings. A
    // type 0 field is a uint16_t that ReadFieldInt zero-extends, so the bit pattern 0xFFFF reads
    // as 65535.
    FieldUnsigned16 = 0, // printed "%d" of the unsigned value
    // Stored as int16_t and sign-extended by ReadFieldInt, so 0xFFFF reads as -1. WriteFieldInt
    // keeps only the low 16 bits, so writing 65535 or -1 leaves the same bits. FieldShownSigned
    // still shows a handful of these fields unsigned.
    FieldSigned16 = 1,   // printed "%d" of the signed value; -1 marks a field we do not drive
    // Stored as int32_t. WriteFieldInt keeps only the low 32 bits of its int64_t argument, going
    // through uint32_t. For example, 2^32 + 5 is stored as 5, and 2^31 reads back as -2^31.
    FieldInt32 = 2,      // printed "%d"
    // Stored as float. ReadFieldInt truncates it toward zero, so -2.7 reads as -2. ReadFieldReal
    // returns it widened to double without truncation. WriteFieldReal clamps finite doubles into
    // the float range before narrowing.
    FieldReal32 = 3,     // printed "%f"
};

// Where a field's four channel instances lie (a row's shape code).
enum FieldShapeCode : int32_t {
    // The channel argument is ignored for this shape. InstanceOffset and TableIsSound accept only
    // codes from ShapeSingle through ShapeChannelArray, so the four codes must stay contiguous
    // with these two at the ends.
    ShapeSingle = 0,        // one instance
    // The row's offset already includes offsetof(RegisterFieldStore, ch) and points at channel A's
    // record. Channel c's instance lies c * sizeof(ChannelRecord) bytes further on, and that
    // stride includes the two 16-word pages at the front of each record.
    ShapeChannelRecord = 1, // one in each ChannelRecord
    // Same scheme as the channel record, counted from offsetof(RegisterFieldStore, cic), with a
    // stride of sizeof(CicMixBlock). That stride includes the trailing float and any padding the
    // compiler adds.
    ShapeCicBlock = 2,      // one in each CicMixBlock
    // The stride is the element size. For the float array gain, channel 2's value lies 8 bytes
    // after channel A's, and for the uint16_t array ncoefs it lies 4 bytes after.
    ShapeChannelArray = 3,  // four consecutive values indexed by channel
};

// MakeRow rejects at compile time any row name that is empty or longer than this. For example,
// "toutf_halfcmplx_AB" at 18 characters and "pwr_mtr_integ" at 13 both pass.
inline constexpr std::size_t kFieldNameMax = 27; // characters, without the terminator

// A row is a plain aggregate with no behaviour of its own. The tables build every row through
// MakeRow, and the accessors take rows by reference. ChannelInstanceRow hands back a modified copy
// rather than changing a table row.
struct FieldRow {
    // Held as a plain int32_t rather than the enum, so a hand-made row can carry any code.
    // InstanceOffset treats a code for which FieldSize gives 0 as naming nothing, and such a row
    // reads as 0 and ignores writes.
    int32_t type;          // FieldTypeCode
    // A code outside 0..3 makes every read return 0 and every write do nothing, because
    // InstanceOffset returns -1 for it.
    int32_t shape;         // FieldShapeCode
    // This is always channel A's instance, even for per-channel shapes. Channel c's byte offset is
    // this value plus ChannelStride(row) * c, and InstanceOffset checks it against
    // sizeof(RegisterFieldStore) before any access.
    uint32_t offset;       // byte offset of the channel A instance in RegisterFieldStore
    // FindField compares this with operator==, so a lookup matches only the whole name, with case
    // counting. The NUL after the view's end is outside the view and takes no part in comparisons.
    std::string_view name; // NUL-terminated (the rows are built from string literals)
};

using FieldTable = std::span<const FieldRow>;

// Bytes one value of the type takes; 0 for a code no register row uses.
constexpr uint32_t FieldSize(int32_t type) {
    // The 0 for an unknown code is the signal InstanceOffset and TableIsSound use to recognise a
    // row that names no storage. A new type code therefore needs a case here, or every row using
    // it is refused.
    switch (type) {
    case FieldUnsigned16:
    case FieldSigned16:
        // Two bytes match both uint16_t and int16_t storage, which is what lets WriteFieldInt
        // store either through a uint16_t.
        return 2;
    case FieldInt32:
    case FieldReal32:
        // int32_t and float both take four bytes. The same size also serves as the array stride in
        // ChannelStride for type 2 and 3 arrays.
        return 4;
    default:
        // Keep this 0 so the bound checks fail closed on a code that has no storage type.
        return 0;
    }
}

// Bytes from one channel's instance of the field to the next channel's.
constexpr uint32_t ChannelStride(const FieldRow& row) {
    // The shape picks the stride that InstanceOffset multiplies by the channel and that
    // TableIsSound multiplies by three to find the last instance.
    switch (row.shape) {
    case ShapeChannelRecord:
        // This is the whole record, pages included, so it is correct only because
        // PerChannel<ChannelRecord> packs records back to back. The static_assert below the detail
        // namespace checks that packing.
        return sizeof(ChannelRecord);
    case ShapeCicBlock:
        return sizeof(CicMixBlock);
    case ShapeChannelArray:
        // Array elements are adjacent, so the stride equals the element size. For the int32_t
        // array sumtap that is 4, placing channel D at offset + 12.
        return FieldSize(row.type);
    default:
        // A single-value row has stride 0. InstanceOffset never adds a channel term for it anyway,
        // so every channel argument reaches the same bytes.
        return 0;
    }
}

// Number of instances a table line lists: 1 for a single value, 4 for a per-channel field.
constexpr int FieldChannelCount(const FieldRow& row) {
    // TableIsSound uses this count to find the highest instance it must bound-check. Any shape
    // other than ShapeSingle counts as four, including invalid codes, but TableIsSound has already
    // rejected those before it asks.
    return row.shape == ShapeSingle ? 1 : kFieldChannels;
}

namespace detail {

// Maps a member's declared storage type to the type code it must carry. Any type not listed yields
// -1, for example a PerChannel array, a record or the char buffers of pfirName. No literal type
// code equals -1, so a row built over such a member stops compilation in MakeRow.
template <typename T> constexpr int32_t ScalarTypeCode() {
    // The matching is on the exact type. int16_t and uint16_t are distinct here, so a signed
    // member declared with type 0 is refused, which is what keeps rows like gain_half at type 1.
    if constexpr (std::is_same_v<T, uint16_t>)
        return FieldUnsigned16;
    else if constexpr (std::is_same_v<T, int16_t>)
        return FieldSigned16;
    else if constexpr (std::is_same_v<T, int32_t>)
        return FieldInt32;
    else if constexpr (std::is_same_v<T, float>)
        return FieldReal32;
    else
        return -1;
}

// The primary template covers everything that is not a PerChannel array and gives -1.
// GC_FIELD_ARRAY used on a scalar member therefore fails the type check rather than walking past
// the member.
template <typename T> struct PerChannelTypeCode { static constexpr int32_t value = -1; };
// This matches any std::array of kFieldChannels elements, because PerChannel is only an alias. The
// 16-word order and sequencing pages have a different length and do not match.
template <typename T> struct PerChannelTypeCode<PerChannel<T>> {
    // An array's type code is its element's code. This makes PerChannel<float> gain need type 3,
    // and PerChannel<int32_t> sumtap need type 2.
    static constexpr int32_t value = ScalarTypeCode<T>();
};

// Deliberately not constexpr: reaching one of these while building a table stops compilation.
inline void FieldTypeDiffersFromStorage() {}
// Despite the name, this check is also reached for an empty name. Because the function is not
// constexpr, calling it inside the consteval MakeRow makes the row's construction ill-formed. The
// function's name then appears in the compiler's diagnostic.
inline void FieldNameTooLong() {}

// Being consteval, this runs only during compilation, so every row of both tables is checked when
// the header is first compiled and no row can be built at run time. The macros supply type, the
// code written in the table, and storedType, the code derived from the member's declared type.
consteval FieldRow MakeRow(int32_t type, int32_t storedType, int32_t shape, std::size_t offset,
                           std::string_view name) {
    // For example, GC_FIELD_CHANNEL(1, gain_half) passes because gain_half is an int16_t. Writing
    // 0 there would reach this call and stop compilation.
    if (type != storedType) FieldTypeDiffersFromStorage();
    // The check runs on the displayed name, which is the macro-given string for the renamed rows,
    // not the member name.
    if (name.empty() || name.size() > kFieldNameMax) FieldNameTooLong();
    // The offsetof value is narrowed to uint32_t here. TableIsSound later checks that every
    // channel instance of the row ends inside RegisterFieldStore.
    return FieldRow{type, shape, static_cast<uint32_t>(offset), name};
}

} // namespace detail

// ChannelStride assumes the four records sit back to back with nothing between them. If a standard
// library ever padded std::array, channel B to D offsets would be wrong, and this assertion
// catches that at compile time.
static_assert(sizeof(PerChannel<ChannelRecord>) == kFieldChannels * sizeof(ChannelRecord));
// The same layout guarantee for the CIC and mixer blocks, which ShapeCicBlock rows step through
// with sizeof(CicMixBlock).
static_assert(sizeof(PerChannel<CicMixBlock>) == kFieldChannels * sizeof(CicMixBlock));

// The member name is both the lookup key and, through #m, the row's name. Renaming a top-level
// member therefore renames its entry in every table file and in FindField lookups.
#define GC_FIELD_GLOBAL(T, m)                                                                      \
    detail::MakeRow(T, detail::ScalarTypeCode<decltype(RegisterFieldStore::m)>(), ShapeSingle,     \
                    offsetof(RegisterFieldStore, m), #m)
// The form with an explicit name serves fields the outside tool names differently, for example
// pwr_integ listed as "pwr_mtr_integ". The offset adds the member's place inside a record to the
// start of ch, giving channel A's instance.
#define GC_FIELD_CHANNEL_AS(T, m, n)                                                               \
    detail::MakeRow(T, detail::ScalarTypeCode<decltype(ChannelRecord::m)>(), ShapeChannelRecord,   \
                    offsetof(RegisterFieldStore, ch) + offsetof(ChannelRecord, m), n)
// The common case: the row name is the ChannelRecord member's own name.
#define GC_FIELD_CHANNEL(T, m) GC_FIELD_CHANNEL_AS(T, m, #m)
// A channel-record field the table shows as a single value: channel A's instance.
#define GC_FIELD_CHANNEL_A(T, m)                                                                   \
    detail::MakeRow(T, detail::ScalarTypeCode<decltype(ChannelRecord::m)>(), ShapeSingle,          \
                    offsetof(RegisterFieldStore, ch) + offsetof(ChannelRecord, m), #m)
// The CIC and mixer counterpart of the channel-record macros, counted from
// offsetof(RegisterFieldStore, cic). cic_rrcv and xmt_5stg use it to appear as "cic_rcv" and
// "cic_xmt_5stg" in the comparison table.
#define GC_FIELD_CIC_AS(T, m, n)                                                                   \
    detail::MakeRow(T, detail::ScalarTypeCode<decltype(CicMixBlock::m)>(), ShapeCicBlock,          \
                    offsetof(RegisterFieldStore, cic) + offsetof(CicMixBlock, m), n)
// The row name is the CicMixBlock member's own name.
#define GC_FIELD_CIC(T, m) GC_FIELD_CIC_AS(T, m, #m)
// The stored type comes from the PerChannel element through PerChannelTypeCode, so only a
// four-element array member passes. The offset is that of element 0.
#define GC_FIELD_ARRAY(T, m)                                                                       \
    detail::MakeRow(T, detail::PerChannelTypeCode<decltype(RegisterFieldStore::m)>::value,         \
                    ShapeChannelArray, offsetof(RegisterFieldStore, m), #m)

// The working store's fields, in the order of the register table files.
inline constexpr std::array<FieldRow, kRegisterFieldRows> kRegisterFieldTable{{
    GC_FIELD_GLOBAL(1, ck_loss_status),     // 0
    GC_FIELD_GLOBAL(0, en_ck_loss),         // 1
    GC_FIELD_GLOBAL(0, pwr_dwn_fir_A),      // 2
    GC_FIELD_GLOBAL(0, pwr_dwn_fir_B),      // 3
    GC_FIELD_GLOBAL(0, pwr_dwn_fir_C),      // 4
    GC_FIELD_GLOBAL(0, pwr_dwn_fir_D),      // 5
    GC_FIELD_GLOBAL(0, pwr_dwn_cic_AB),     // 6
    GC_FIELD_GLOBAL(0, pwr_dwn_cic_CD),     // 7
    GC_FIELD_GLOBAL(0, master_reset),       // 8
    GC_FIELD_GLOBAL(0, soB_sync),           // 9
    GC_FIELD_GLOBAL(0, one_shot),           // 10
    GC_FIELD_GLOBAL(1, page),               // 11
    GC_FIELD_GLOBAL(1, chip_rev),           // 12
    GC_FIELD_GLOBAL(0, en_AO),              // 13
    GC_FIELD_GLOBAL(0, en_AFS),             // 14
    GC_FIELD_GLOBAL(0, en_BO),              // 15
    GC_FIELD_GLOBAL(0, en_BFS),             // 16
    GC_FIELD_GLOBAL(0, en_CO),              // 17
    GC_FIELD_GLOBAL(0, en_CFS),             // 18
    GC_FIELD_GLOBAL(0, en_DO),              // 19
    GC_FIELD_GLOBAL(0, en_DFS),             // 20
    GC_FIELD_GLOBAL(0, en_soB),             // 21
    GC_FIELD_GLOBAL(0, ckp_A),              // 22
    GC_FIELD_GLOBAL(0, ckp_B),              // 23
    GC_FIELD_GLOBAL(0, ckp_C),              // 24
    GC_FIELD_GLOBAL(0, ckp_D),              // 25
    GC_FIELD_GLOBAL(0, sumin_clr),          // 26
    GC_FIELD_CHANNEL(0, coef_ofsc),         // 27
    GC_FIELD_CHANNEL(0, coef_modc),         // 28
    GC_FIELD_CHANNEL(0, coef_repc),         // 29
    GC_FIELD_CHANNEL(0, coef_sym),          // 30
    GC_FIELD_CHANNEL(0, coef_zerofr),       // 31
    GC_FIELD_CHANNEL(0, agen_recr),         // 32
    GC_FIELD_CHANNEL(0, agen_depd),         // 33
    GC_FIELD_CHANNEL(0, agen_modd),         // 34
    GC_FIELD_CHANNEL(0, agen_togen),        // 35
    GC_FIELD_CHANNEL(0, fragen_soff),       // 36
    GC_FIELD_CHANNEL(0, fragen_srecr),      // 37
    GC_FIELD_CHANNEL(0, fragen_sdepd),      // 38
    GC_FIELD_CHANNEL(0, fragen_stepn),      // 39
    GC_FIELD_CHANNEL(0, fwagen_soff),       // 40
    GC_FIELD_CHANNEL(0, fwagen_srecr),      // 41
    GC_FIELD_CHANNEL(0, fwagen_sdepd),      // 42
    GC_FIELD_CHANNEL(0, fwagen_wrecrl),     // 43
    GC_FIELD_CHANNEL(0, bragen_soff),       // 44
    GC_FIELD_CHANNEL(0, bragen_srecr),      // 45
    GC_FIELD_CHANNEL(0, bragen_sdepd),      // 46
    GC_FIELD_CHANNEL(0, bragen_stepn),      // 47
    GC_FIELD_CHANNEL(0, bwagen_soff),       // 48
    GC_FIELD_CHANNEL(0, bwagen_srecr),      // 49
    GC_FIELD_CHANNEL(0, bwagen_sdepd),      // 50
    GC_FIELD_CHANNEL(0, bwagen_wrecrl),     // 51
    GC_FIELD_CHANNEL(0, beragen_soff),      // 52
    GC_FIELD_CHANNEL(0, beragen_srecr),     // 53
    GC_FIELD_CHANNEL(0, beragen_sdepd),     // 54
    GC_FIELD_CHANNEL(0, beragen_stepn),     // 55
    GC_FIELD_CHANNEL(0, bewagen_soff),      // 56
    GC_FIELD_CHANNEL(0, bewagen_srecr),     // 57
    GC_FIELD_CHANNEL(0, bewagen_sdepd),     // 58
    GC_FIELD_CHANNEL(0, bewagen_wrecrl),    // 59
    GC_FIELD_CHANNEL(0, fwa_strobe),        // 60
    GC_FIELD_CHANNEL(0, bwa_strobe),        // 61
    GC_FIELD_CHANNEL(0, beagen_rbypass),    // 62
    GC_FIELD_CHANNEL(0, tinf_bits),         // 63
    GC_FIELD_CHANNEL(0, tinf_pins),         // 64
    GC_FIELD_CHANNEL(0, tinf_iqmux),        // 65
    GC_FIELD_CHANNEL(0, tinf_pariq),        // 66
    GC_FIELD_CHANNEL(0, tinf_src),          // 67
    GC_FIELD_CHANNEL(0, tinf_xmt),          // 68
    GC_FIELD_CHANNEL(0, fso_sel),           // 69
    GC_FIELD_CHANNEL(0, tinf_first),        // 70
    GC_FIELD_CHANNEL(0, tinf_second),       // 71
    GC_FIELD_CHANNEL(0, sck_div),           // 72
    GC_FIELD_CHANNEL(0, tinf_fso_dly),      // 73
    GC_FIELD_CHANNEL(0, tinf_fs_cnt),       // 74
    GC_FIELD_CHANNEL(0, tinf_nfs),          // 75
    GC_FIELD_CHANNEL(0, gain_lsb),          // 76
    GC_FIELD_CHANNEL(0, gain_msb),          // 77
    GC_FIELD_CHANNEL(0, agc_freeze),        // 78
    GC_FIELD_CHANNEL(0, gain_rnd),          // 79
    GC_FIELD_CHANNEL(1, gain_half),         // 80
    GC_FIELD_CHANNEL(0, agc_hold),          // 81
    GC_FIELD_CHANNEL(0, agc_gain_out),      // 82
    GC_FIELD_CHANNEL(0, agc_zmag),          // 83
    GC_FIELD_CHANNEL(0, agc_min),           // 84
    GC_FIELD_CHANNEL(0, agc_max),           // 85
    GC_FIELD_CHANNEL(0, agc_zero_cnt),      // 86
    GC_FIELD_CHANNEL(0, agc_sat_cnt),       // 87
    GC_FIELD_CHANNEL(0, agc_thresh),        // 88
    GC_FIELD_CHANNEL(0, agc_Dblw),          // 89
    GC_FIELD_CHANNEL(0, agc_Dabv),          // 90
    GC_FIELD_CHANNEL(0, agc_Dzro),          // 91
    GC_FIELD_CHANNEL(0, agc_Dsat),          // 92
    GC_FIELD_CHANNEL(1, gain_read),         // 93
    GC_FIELD_CHANNEL(1, pwr_meter_lsb),     // 94
    GC_FIELD_CHANNEL(1, pwr_meter_msb),     // 95
    GC_FIELD_CHANNEL(0, pwr_meter_trig),    // 96
    GC_FIELD_CHANNEL(0, pwr_integ),         // 97
    GC_FIELD_CHANNEL(0, routf_pins),        // 98
    GC_FIELD_CHANNEL(0, routf_bits),        // 99
    GC_FIELD_CHANNEL(0, routf_iqmux),       // 100
    GC_FIELD_CHANNEL(0, routf_pwrdown),     // 101
    GC_FIELD_CHANNEL(0, routf_ctdm),        // 102
    GC_FIELD_CHANNEL(0, pwr_test),          // 103
    GC_FIELD_CHANNEL_A(0, tx_pat_gen),      // 104
    GC_FIELD_CHANNEL_A(1, rcv_cksum),       // 105
    GC_FIELD_CHANNEL(0, swap_wa_cnt),       // 106
    GC_FIELD_CHANNEL(0, swap_ra_cnt),       // 107
    GC_FIELD_CHANNEL(0, swap_xmt),          // 108
    GC_FIELD_CHANNEL(0, swap_cmplx),        // 109
    GC_FIELD_CHANNEL(0, fir_fb),            // 110
    GC_FIELD_CHANNEL(0, swap_fb),           // 111
    GC_FIELD_CHANNEL(0, swap_rcv_tdly),     // 112
    GC_FIELD_CHANNEL(0, acc_dly),           // 113
    GC_FIELD_CHANNEL(0, acc_cnt),           // 114
    GC_FIELD_CHANNEL(0, acc_dly0),          // 115
    GC_FIELD_CHANNEL(0, acc_bypass),        // 116
    GC_FIELD_CHANNEL(0, acc_enram),         // 117
    GC_FIELD_CHANNEL(0, fir_shift),         // 118
    GC_FIELD_CHANNEL(0, fir_xenq),          // 119
    GC_FIELD_CHANNEL(0, fir_xeni),          // 120
    GC_FIELD_CHANNEL(0, fir_half),          // 121
    GC_FIELD_CHANNEL(0, fir_rnd20),         // 122
    GC_FIELD_CHANNEL(0, fir_cmplx),         // 123
    GC_FIELD_CHANNEL(0, fir_sync_cnt),      // 124
    GC_FIELD_CHANNEL(0, fir_clk_cnt),       // 125
    GC_FIELD_CHANNEL(0, fir_clk_cnt_en),    // 126
    GC_FIELD_CHANNEL(1, fir_test),          // 127
    GC_FIELD_CHANNEL(0, fir_en_sync_cnt),   // 128
    GC_FIELD_CHANNEL(0, cksum_sync_back),   // 129
    GC_FIELD_CHANNEL(0, fir_sync),          // 130
    GC_FIELD_CHANNEL(0, coef_sync),         // 131
    GC_FIELD_CHANNEL(0, gain_sync),         // 132
    GC_FIELD_CHANNEL(0, pwr_sync),          // 133
    GC_FIELD_CHANNEL(0, sck_sync),          // 134
    GC_FIELD_CIC(0, cic_shift),             // 135
    GC_FIELD_CIC(0, cic_rrcv),              // 136
    GC_FIELD_CIC(0, xmt_5stg),              // 137
    GC_FIELD_CIC(0, cic_rshift),            // 138
    GC_FIELD_CIC(0, cic_2x),                // 139
    GC_FIELD_CIC(0, cic_xmt_d6stg),         // 140
    GC_FIELD_CIC(0, cic_rcv_cross),         // 141
    GC_FIELD_CIC(0, cic_rcv_full),          // 142
    GC_FIELD_CIC(0, cic_bypass),            // 143
    GC_FIELD_CIC(1, cic_fl_status),         // 144
    GC_FIELD_CIC(0, phase),                 // 145
    GC_FIELD_CIC(0, freq_lsb),              // 146
    GC_FIELD_CIC(0, freq_mid),              // 147
    GC_FIELD_CIC(0, freq_msb),              // 148
    GC_FIELD_CIC(0, mix_rcv_sel),           // 149
    GC_FIELD_CIC(0, mix_rcv_cmplx),         // 150
    GC_FIELD_CIC(0, mix_inv_qsin),          // 151
    GC_FIELD_CIC(0, mix_qsin),              // 152
    GC_FIELD_CIC(0, mix_inv_qcos),          // 153
    GC_FIELD_CIC(0, mix_qcos),              // 154
    GC_FIELD_CIC(0, mix_inv_isin),          // 155
    GC_FIELD_CIC(0, mix_isin),              // 156
    GC_FIELD_CIC(0, mix_inv_icos),          // 157
    GC_FIELD_CIC(0, mix_icos),              // 158
    GC_FIELD_CIC(0, freq_sync),             // 159
    GC_FIELD_CIC(0, phase_sync),            // 160
    GC_FIELD_CIC(0, dith_sync),             // 161
    GC_FIELD_CIC(0, nco_sync),              // 162
    GC_FIELD_CIC(0, flush_sync),            // 163
    GC_FIELD_CIC(0, dith_test),             // 164
    GC_FIELD_CIC(0, ncic),                  // 165
    GC_FIELD_CIC(0, cic_sync),              // 166
    GC_FIELD_GLOBAL(1, sum_selI),           // 167
    GC_FIELD_GLOBAL(1, sum_selQ),           // 168
    GC_FIELD_GLOBAL(1, sum_shift),          // 169
    GC_FIELD_GLOBAL(1, sum_ia),             // 170
    GC_FIELD_GLOBAL(1, sum_ib),             // 171
    GC_FIELD_GLOBAL(1, sum_qa),             // 172
    GC_FIELD_GLOBAL(1, sum_qb),             // 173
    GC_FIELD_GLOBAL(1, sum_in),             // 174
    GC_FIELD_GLOBAL(1, sum_of_Ia),          // 175
    GC_FIELD_GLOBAL(1, sum_of_Ib),          // 176
    GC_FIELD_GLOBAL(1, sum_of_Qa),          // 177
    GC_FIELD_GLOBAL(1, sum_of_Qb),          // 178
    GC_FIELD_GLOBAL(0, rcv_noise_A),        // 179
    GC_FIELD_GLOBAL(0, rcv_noise_B),        // 180
    GC_FIELD_GLOBAL(0, rcv_noise_C),        // 181
    GC_FIELD_GLOBAL(0, rcv_noise_D),        // 182
    GC_FIELD_GLOBAL(0, rinf_sel_A),         // 183
    GC_FIELD_GLOBAL(0, rinf_sel_B),         // 184
    GC_FIELD_GLOBAL(0, rinf_sel_C),         // 185
    GC_FIELD_GLOBAL(0, rinf_sel_D),         // 186
    GC_FIELD_GLOBAL(0, gen_timer),          // 187
    GC_FIELD_GLOBAL(0, rinf_zpad),          // 188
    GC_FIELD_GLOBAL(0, rinf_diag),          // 189
    GC_FIELD_GLOBAL(0, gen_timer_test),     // 190
    GC_FIELD_GLOBAL(0, gen_timer_sync),     // 191
    GC_FIELD_GLOBAL(0, cksum_sync_front),   // 192
    GC_FIELD_GLOBAL(0, rinf_zpad_sync),     // 193
    GC_FIELD_GLOBAL(0, toutf_hold_sync),    // 194
    GC_FIELD_GLOBAL(0, toutf_do),           // 195
    GC_FIELD_GLOBAL(0, toutf_co),           // 196
    GC_FIELD_GLOBAL(0, toutf_bo),           // 197
    GC_FIELD_GLOBAL(0, toutf_rnd_AB),       // 198
    GC_FIELD_GLOBAL(0, toutf_offsetbin),    // 199
    GC_FIELD_GLOBAL(0, toutf_halfcmplx_AB), // 200
    GC_FIELD_GLOBAL(0, toutf_hold),         // 201
    GC_FIELD_GLOBAL(0, toutf_rnd_CD),       // 202
    GC_FIELD_GLOBAL(0, toutf_quiet_CD),     // 203
    GC_FIELD_GLOBAL(0, toutf_halfcmplx_CD), // 204
    GC_FIELD_GLOBAL(1, toutf_xmt_CD),       // 205
    GC_FIELD_GLOBAL(0, toutf_sumin),        // 206
    GC_FIELD_GLOBAL(1, toutf_xmt_AB),       // 207
    GC_FIELD_GLOBAL(1, t_cksum),            // 208
    GC_FIELD_ARRAY(0, fir_dec),             // 209
    GC_FIELD_ARRAY(0, fir_int),             // 210
    GC_FIELD_ARRAY(0, fir_diff),            // 211
    GC_FIELD_ARRAY(0, fir_nchan),           // 212
    GC_FIELD_GLOBAL(0, rin_cmplx),          // 213
    GC_FIELD_GLOBAL(0, rin_rate),           // 214
    GC_FIELD_GLOBAL(0, routf_tdm),          // 215
    GC_FIELD_GLOBAL(0, tinf_tdm),           // 216
    GC_FIELD_ARRAY(0, tinf_cmplx),          // 217
    GC_FIELD_ARRAY(0, tinf_fs_dly),         // 218
    GC_FIELD_GLOBAL(0, tout_cmplx),         // 219
    GC_FIELD_GLOBAL(0, tout_res),           // 220
    GC_FIELD_GLOBAL(0, tout_nsig),          // 221
    GC_FIELD_GLOBAL(0, tout_rate),          // 222
    GC_FIELD_GLOBAL(0, tout_sumin),         // 223
    GC_FIELD_GLOBAL(0, splitiq),            // 224
    GC_FIELD_ARRAY(0, bypass_mix),          // 225
    GC_FIELD_ARRAY(0, bypass_cic),          // 226
    GC_FIELD_ARRAY(0, bypass_fir),          // 227
    GC_FIELD_ARRAY(0, pins),                // 228
    GC_FIELD_ARRAY(0, bits),                // 229
    GC_FIELD_ARRAY(0, cic_int),             // 230
    GC_FIELD_ARRAY(0, cic_dec),             // 231
    GC_FIELD_ARRAY(3, gain),                // 232
    GC_FIELD_GLOBAL(3, fck),                // 233
    GC_FIELD_ARRAY(3, freq),                // 234
    GC_FIELD_ARRAY(0, fir_sym),             // 235
    GC_FIELD_ARRAY(0, xmt),                 // 236
    GC_FIELD_ARRAY(0, powerdown),           // 237
    GC_FIELD_ARRAY(0, coefsym),             // 238
    GC_FIELD_ARRAY(0, ncoefs),              // 239
    GC_FIELD_ARRAY(0, maxtap),              // 240
    GC_FIELD_ARRAY(2, sumtap),              // 241
}};

// The outside tool's names and order, over the same store layout.
inline constexpr std::array<FieldRow, kComparisonFieldRows> kComparisonFieldTable{{
    GC_FIELD_GLOBAL(1, ck_loss_status),                 // 0
    GC_FIELD_GLOBAL(0, en_ck_loss),                     // 1
    GC_FIELD_GLOBAL(0, pwr_dwn_fir_A),                  // 2
    GC_FIELD_GLOBAL(0, pwr_dwn_fir_B),                  // 3
    GC_FIELD_GLOBAL(0, pwr_dwn_fir_C),                  // 4
    GC_FIELD_GLOBAL(0, pwr_dwn_fir_D),                  // 5
    GC_FIELD_GLOBAL(0, pwr_dwn_cic_AB),                 // 6
    GC_FIELD_GLOBAL(0, pwr_dwn_cic_CD),                 // 7
    GC_FIELD_GLOBAL(0, master_reset),                   // 8
    GC_FIELD_GLOBAL(0, soB_sync),                       // 9
    GC_FIELD_GLOBAL(0, one_shot),                       // 10
    GC_FIELD_GLOBAL(1, page),                           // 11
    GC_FIELD_GLOBAL(1, chip_rev),                       // 12
    GC_FIELD_GLOBAL(0, en_AO),                          // 13
    GC_FIELD_GLOBAL(0, en_AFS),                         // 14
    GC_FIELD_GLOBAL(0, en_BO),                          // 15
    GC_FIELD_GLOBAL(0, en_BFS),                         // 16
    GC_FIELD_GLOBAL(0, en_CO),                          // 17
    GC_FIELD_GLOBAL(0, en_CFS),                         // 18
    GC_FIELD_GLOBAL(0, en_DO),                          // 19
    GC_FIELD_GLOBAL(0, en_DFS),                         // 20
    GC_FIELD_GLOBAL(0, en_soB),                         // 21
    GC_FIELD_GLOBAL(0, ckp_A),                          // 22
    GC_FIELD_GLOBAL(0, ckp_B),                          // 23
    GC_FIELD_GLOBAL(0, ckp_C),                          // 24
    GC_FIELD_GLOBAL(0, ckp_D),                          // 25
    GC_FIELD_GLOBAL(0, sumin_clr),                      // 26
    GC_FIELD_CHANNEL(0, coef_ofsc),                     // 27
    GC_FIELD_CHANNEL(0, coef_modc),                     // 28
    GC_FIELD_CHANNEL(0, coef_repc),                     // 29
    GC_FIELD_CHANNEL(0, coef_sym),                      // 30
    GC_FIELD_CHANNEL(0, coef_zerofr),                   // 31
    GC_FIELD_CHANNEL(0, agen_recr),                     // 32
    GC_FIELD_CHANNEL(0, agen_depd),                     // 33
    GC_FIELD_CHANNEL(0, agen_modd),                     // 34
    GC_FIELD_CHANNEL(0, agen_togen),                    // 35
    GC_FIELD_CHANNEL(0, fragen_soff),                   // 36
    GC_FIELD_CHANNEL(0, fragen_srecr),                  // 37
    GC_FIELD_CHANNEL(0, fragen_sdepd),                  // 38
    GC_FIELD_CHANNEL(0, fragen_stepn),                  // 39
    GC_FIELD_CHANNEL(0, fwagen_soff),                   // 40
    GC_FIELD_CHANNEL(0, fwagen_srecr),                  // 41
    GC_FIELD_CHANNEL(0, fwagen_sdepd),                  // 42
    GC_FIELD_CHANNEL(0, fwagen_wrecrl),                 // 43
    GC_FIELD_CHANNEL(0, bragen_soff),                   // 44
    GC_FIELD_CHANNEL(0, bragen_srecr),                  // 45
    GC_FIELD_CHANNEL(0, bragen_sdepd),                  // 46
    GC_FIELD_CHANNEL(0, bragen_stepn),                  // 47
    GC_FIELD_CHANNEL(0, bwagen_soff),                   // 48
    GC_FIELD_CHANNEL(0, bwagen_srecr),                  // 49
    GC_FIELD_CHANNEL(0, bwagen_sdepd),                  // 50
    GC_FIELD_CHANNEL(0, bwagen_wrecrl),                 // 51
    GC_FIELD_CHANNEL(0, beragen_soff),                  // 52
    GC_FIELD_CHANNEL(0, beragen_srecr),                 // 53
    GC_FIELD_CHANNEL(0, beragen_sdepd),                 // 54
    GC_FIELD_CHANNEL(0, beragen_stepn),                 // 55
    GC_FIELD_CHANNEL(0, bewagen_soff),                  // 56
    GC_FIELD_CHANNEL(0, bewagen_srecr),                 // 57
    GC_FIELD_CHANNEL(0, bewagen_sdepd),                 // 58
    GC_FIELD_CHANNEL(0, bewagen_wrecrl),                // 59
    GC_FIELD_CHANNEL(0, fwa_strobe),                    // 60
    GC_FIELD_CHANNEL(0, bwa_strobe),                    // 61
    GC_FIELD_CHANNEL(0, beagen_rbypass),                // 62
    GC_FIELD_CHANNEL(0, tinf_bits),                     // 63
    GC_FIELD_CHANNEL(0, tinf_pins),                     // 64
    GC_FIELD_CHANNEL(0, tinf_iqmux),                    // 65
    GC_FIELD_CHANNEL(0, tinf_pariq),                    // 66
    GC_FIELD_CHANNEL(0, tinf_src),                      // 67
    GC_FIELD_CHANNEL(0, tinf_xmt),                      // 68
    GC_FIELD_CHANNEL(0, fso_sel),                       // 69
    GC_FIELD_CHANNEL(0, tinf_first),                    // 70
    GC_FIELD_CHANNEL(0, tinf_second),                   // 71
    GC_FIELD_CHANNEL(0, sck_div),                       // 72
    GC_FIELD_CHANNEL(0, tinf_fso_dly),                  // 73
    GC_FIELD_CHANNEL(0, tinf_fs_cnt),                   // 74
    GC_FIELD_CHANNEL(0, tinf_nfs),                      // 75
    GC_FIELD_CHANNEL(0, gain_lsb),                      // 76
    GC_FIELD_CHANNEL(0, gain_msb),                      // 77
    GC_FIELD_CHANNEL(0, agc_freeze),                    // 78
    GC_FIELD_CHANNEL(0, gain_rnd),                      // 79
    GC_FIELD_CHANNEL(1, gain_half),                     // 80
    GC_FIELD_CHANNEL(0, agc_hold),                      // 81
    GC_FIELD_CHANNEL(0, agc_gain_out),                  // 82
    GC_FIELD_CHANNEL(0, agc_zmag),                      // 83
    GC_FIELD_CHANNEL(0, agc_min),                       // 84
    GC_FIELD_CHANNEL(0, agc_max),                       // 85
    GC_FIELD_CHANNEL(0, agc_zero_cnt),                  // 86
    GC_FIELD_CHANNEL(0, agc_sat_cnt),                   // 87
    GC_FIELD_CHANNEL(0, agc_thresh),                    // 88
    GC_FIELD_CHANNEL(0, agc_Dblw),                      // 89
    GC_FIELD_CHANNEL(0, agc_Dabv),                      // 90
    GC_FIELD_CHANNEL(0, agc_Dzro),                      // 91
    GC_FIELD_CHANNEL(0, agc_Dsat),                      // 92
    GC_FIELD_CHANNEL(1, gain_read),                     // 93
    GC_FIELD_CHANNEL(1, pwr_meter_lsb),                 // 94
    GC_FIELD_CHANNEL(1, pwr_meter_msb),                 // 95
    GC_FIELD_CHANNEL(0, pwr_meter_trig),                // 96
    GC_FIELD_CHANNEL_AS(0, pwr_integ, "pwr_mtr_integ"), // 97
    GC_FIELD_CHANNEL(0, pwr_mtr_on),                    // 98
    GC_FIELD_CHANNEL(0, routf_pins),                    // 99
    GC_FIELD_CHANNEL(0, routf_bits),                    // 100
    GC_FIELD_CHANNEL(0, routf_iqmux),                   // 101
    GC_FIELD_CHANNEL(0, routf_pwrdown),                 // 102
    GC_FIELD_CHANNEL(0, routf_ctdm),                    // 103
    GC_FIELD_CHANNEL(0, pwr_test),                      // 104
    GC_FIELD_CHANNEL_A(0, tx_pat_gen),                  // 105
    GC_FIELD_CHANNEL_A(1, rcv_cksum),                   // 106
    GC_FIELD_CHANNEL(0, swap_wa_cnt),                   // 107
    GC_FIELD_CHANNEL(0, swap_ra_cnt),                   // 108
    GC_FIELD_CHANNEL(0, swap_xmt),                      // 109
    GC_FIELD_CHANNEL(0, swap_cmplx),                    // 110
    GC_FIELD_CHANNEL(0, fir_fb),                        // 111
    GC_FIELD_CHANNEL(0, swap_fb),                       // 112
    GC_FIELD_CHANNEL(0, swap_rcv_tdly),                 // 113
    GC_FIELD_CHANNEL(0, acc_dly),                       // 114
    GC_FIELD_CHANNEL(0, acc_cnt),                       // 115
    GC_FIELD_CHANNEL(0, acc_dly0),                      // 116
    GC_FIELD_CHANNEL(0, acc_bypass),                    // 117
    GC_FIELD_CHANNEL(0, acc_enram),                     // 118
    GC_FIELD_CHANNEL(0, fir_shift),                     // 119
    GC_FIELD_CHANNEL(0, fir_xenq),                      // 120
    GC_FIELD_CHANNEL(0, fir_xeni),                      // 121
    GC_FIELD_CHANNEL(0, fir_half),                      // 122
    GC_FIELD_CHANNEL(0, fir_rnd20),                     // 123
    GC_FIELD_CHANNEL(0, fir_cmplx),                     // 124
    GC_FIELD_CHANNEL(0, fir_sync_cnt),                  // 125
    GC_FIELD_CHANNEL(0, fir_clk_cnt),                   // 126
    GC_FIELD_CHANNEL(0, fir_clk_cnt_en),                // 127
    GC_FIELD_CHANNEL(1, fir_test),                      // 128
    GC_FIELD_CHANNEL(0, fir_en_sync_cnt),               // 129
    GC_FIELD_CHANNEL(0, cksum_sync_back),               // 130
    GC_FIELD_CHANNEL(0, fir_sync),                      // 131
    GC_FIELD_CHANNEL(0, coef_sync),                     // 132
    GC_FIELD_CHANNEL(0, gain_sync),                     // 133
    GC_FIELD_CHANNEL_AS(0, pwr_sync, "pwr_mtr_sync"),   // 134
    GC_FIELD_CHANNEL(0, sck_sync),                      // 135
    GC_FIELD_CIC(0, cic_shift),                         // 136
    GC_FIELD_CIC_AS(0, cic_rrcv, "cic_rcv"),            // 137
    GC_FIELD_CIC_AS(0, xmt_5stg, "cic_xmt_5stg"),       // 138
    GC_FIELD_CIC(0, cic_rshift),                        // 139
    GC_FIELD_CIC(0, cic_2x),                            // 140
    GC_FIELD_CIC(0, cic_xmt_d6stg),                     // 141
    GC_FIELD_CIC(0, cic_rcv_cross),                     // 142
    GC_FIELD_CIC(0, cic_rcv_full),                      // 143
    GC_FIELD_CIC(0, cic_bypass),                        // 144
    GC_FIELD_CIC(1, cic_fl_status),                     // 145
    GC_FIELD_CIC(0, phase),                             // 146
    GC_FIELD_CIC(0, freq_lsb),                          // 147
    GC_FIELD_CIC(0, freq_mid),                          // 148
    GC_FIELD_CIC(0, freq_msb),                          // 149
    GC_FIELD_CIC(0, mix_rcv_sel),                       // 150
    GC_FIELD_CIC(0, mix_rcv_cmplx),                     // 151
    GC_FIELD_CIC(0, mix_inv_qsin),                      // 152
    GC_FIELD_CIC(0, mix_qsin),                          // 153
    GC_FIELD_CIC(0, mix_inv_qcos),                      // 154
    GC_FIELD_CIC(0, mix_qcos),                          // 155
    GC_FIELD_CIC(0, mix_inv_isin),                      // 156
    GC_FIELD_CIC(0, mix_isin),                          // 157
    GC_FIELD_CIC(0, mix_inv_icos),                      // 158
    GC_FIELD_CIC(0, mix_icos),                          // 159
    GC_FIELD_CIC(0, freq_sync),                         // 160
    GC_FIELD_CIC(0, phase_sync),                        // 161
    GC_FIELD_CIC(0, dith_sync),                         // 162
    GC_FIELD_CIC(0, nco_sync),                          // 163
    GC_FIELD_CIC(0, flush_sync),                        // 164
    GC_FIELD_CIC(0, dith_test),                         // 165
    GC_FIELD_CIC(0, ncic),                              // 166
    GC_FIELD_CIC(0, cic_sync),                          // 167
    GC_FIELD_GLOBAL(1, sum_selI),                       // 168
    GC_FIELD_GLOBAL(1, sum_selQ),                       // 169
    GC_FIELD_GLOBAL(1, sum_shift),                      // 170
    GC_FIELD_GLOBAL(1, sum_ia),                         // 171
    GC_FIELD_GLOBAL(1, sum_ib),                         // 172
    GC_FIELD_GLOBAL(1, sum_qa),                         // 173
    GC_FIELD_GLOBAL(1, sum_qb),                         // 174
    GC_FIELD_GLOBAL(1, sum_in),                         // 175
    GC_FIELD_GLOBAL(1, sum_of_Ia),                      // 176
    GC_FIELD_GLOBAL(1, sum_of_Ib),                      // 177
    GC_FIELD_GLOBAL(1, sum_of_Qa),                      // 178
    GC_FIELD_GLOBAL(1, sum_of_Qb),                      // 179
    GC_FIELD_GLOBAL(0, rcv_noise_A),                    // 180
    GC_FIELD_GLOBAL(0, rcv_noise_B),                    // 181
    GC_FIELD_GLOBAL(0, rcv_noise_C),                    // 182
    GC_FIELD_GLOBAL(0, rcv_noise_D),                    // 183
    GC_FIELD_GLOBAL(0, rinf_sel_A),                     // 184
    GC_FIELD_GLOBAL(0, rinf_sel_B),                     // 185
    GC_FIELD_GLOBAL(0, rinf_sel_C),                     // 186
    GC_FIELD_GLOBAL(0, rinf_sel_D),                     // 187
    GC_FIELD_GLOBAL(0, gen_timer),                      // 188
    GC_FIELD_GLOBAL(0, rinf_zpad),                      // 189
    GC_FIELD_GLOBAL(0, rinf_diag),                      // 190
    GC_FIELD_GLOBAL(0, gen_timer_test),                 // 191
    GC_FIELD_GLOBAL(0, gen_timer_sync),                 // 192
    GC_FIELD_GLOBAL(0, cksum_sync_front),               // 193
    GC_FIELD_GLOBAL(0, rinf_zpad_sync),                 // 194
    GC_FIELD_GLOBAL(0, toutf_hold_sync),                // 195
    GC_FIELD_GLOBAL(0, toutf_do),                       // 196
    GC_FIELD_GLOBAL(0, toutf_co),                       // 197
    GC_FIELD_GLOBAL(0, toutf_bo),                       // 198
    GC_FIELD_GLOBAL(0, toutf_rnd_AB),                   // 199
    GC_FIELD_GLOBAL(0, toutf_offsetbin),                // 200
    GC_FIELD_GLOBAL(0, toutf_halfcmplx_AB),             // 201
    GC_FIELD_GLOBAL(0, toutf_hold),                     // 202
    GC_FIELD_GLOBAL(0, toutf_rnd_CD),                   // 203
    GC_FIELD_GLOBAL(0, toutf_quiet_CD),                 // 204
    GC_FIELD_GLOBAL(0, toutf_halfcmplx_CD),             // 205
    GC_FIELD_GLOBAL(1, toutf_xmt_CD),                   // 206
    GC_FIELD_GLOBAL(0, toutf_sumin),                    // 207
    GC_FIELD_GLOBAL(1, toutf_xmt_AB),                   // 208
    GC_FIELD_GLOBAL(1, t_cksum),                        // 209
    GC_FIELD_ARRAY(1, agc_mode),                        // 210
    GC_FIELD_ARRAY(1, agc_tc),                          // 211
    GC_FIELD_ARRAY(1, agc_cf),                          // 212
    GC_FIELD_GLOBAL(0, sync_mode),                      // 213
    GC_FIELD_ARRAY(0, fir_dec),                         // 214
    GC_FIELD_ARRAY(0, fir_int),                         // 215
    GC_FIELD_ARRAY(0, fir_diff),                        // 216
    GC_FIELD_ARRAY(0, fir_nchan),                       // 217
    GC_FIELD_GLOBAL(0, rin_cmplx),                      // 218
    GC_FIELD_GLOBAL(0, rin_rate),                       // 219
    GC_FIELD_GLOBAL(0, routf_tdm),                      // 220
    GC_FIELD_GLOBAL(0, tinf_tdm),                       // 221
    GC_FIELD_ARRAY(0, tinf_cmplx),                      // 222
    GC_FIELD_ARRAY(0, tinf_fs_dly),                     // 223
    GC_FIELD_GLOBAL(0, tout_cmplx),                     // 224
    GC_FIELD_GLOBAL(0, tout_res),                       // 225
    GC_FIELD_GLOBAL(0, tout_nsig),                      // 226
    GC_FIELD_GLOBAL(0, tout_rate),                      // 227
    GC_FIELD_GLOBAL(0, tout_sumin),                     // 228
    GC_FIELD_GLOBAL(0, splitiqAB),                      // 229
    GC_FIELD_GLOBAL(0, splitiqCD),                      // 230
    GC_FIELD_GLOBAL(0, splitiq),                        // 231
    GC_FIELD_ARRAY(0, bypass_mix),                      // 232
    GC_FIELD_ARRAY(0, bypass_cic),                      // 233
    GC_FIELD_ARRAY(0, bypass_fir),                      // 234
    GC_FIELD_ARRAY(0, pins),                            // 235
    GC_FIELD_ARRAY(0, bits),                            // 236
    GC_FIELD_ARRAY(0, cic_int),                         // 237
    GC_FIELD_ARRAY(0, cic_dec),                         // 238
    GC_FIELD_ARRAY(3, gain),                            // 239
    GC_FIELD_ARRAY(3, overall_gain),                    // 240
    GC_FIELD_GLOBAL(3, fck),                            // 241
    GC_FIELD_ARRAY(3, freq),                            // 242
    GC_FIELD_ARRAY(0, fir_sym),                         // 243
    GC_FIELD_ARRAY(0, xmt),                             // 244
    GC_FIELD_ARRAY(0, powerdown),                       // 245
    GC_FIELD_ARRAY(0, coefsym),                         // 246
    GC_FIELD_ARRAY(0, ncoefs),                          // 247
    GC_FIELD_ARRAY(0, maxtap),                          // 248
    GC_FIELD_ARRAY(2, sumtap),                          // 249
}};

#undef GC_FIELD_GLOBAL
#undef GC_FIELD_CHANNEL_AS
#undef GC_FIELD_CHANNEL
#undef GC_FIELD_CHANNEL_A
#undef GC_FIELD_CIC_AS
#undef GC_FIELD_CIC
#undef GC_FIELD_ARRAY

// Returns a span over the 242 rows. A row's index is its position in the register table files. The
// span views an inline constexpr array with static storage, so it stays valid for the whole
// program.
constexpr FieldTable RegisterFieldTable() {
    return kRegisterFieldTable;
}
// Returns 250 rows over the same store layout. Where a name appears in both tables it reaches the
// same member, and renamed rows such as "cic_rcv" point at the same bytes as their counterparts in
// the other table.
constexpr FieldTable ComparisonFieldTable() {
    return kComparisonFieldTable;
}

namespace detail {

// Every instance of every row lies inside the store, and no two rows share a name.
consteval bool TableIsSound(FieldTable table) {
    // This walks each row once. For each row it repeats InstanceOffset's acceptance rules and then
    // checks the row's highest instance, so at run time a table row can only fail InstanceOffset
    // through a bad channel argument.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const FieldRow& row = table[i];
        // A size of 0 means the type code names no storage, and such a row fails the whole table.
        const uint32_t size = FieldSize(row.type);
        // These are the same two refusals InstanceOffset makes, kept identical so that
        // compile-time and run-time agree on which rows are valid.
        if (size == 0 || row.shape < ShapeSingle || row.shape > ShapeChannelArray) return false;
        // This is the end of the highest instance, computed in 64 bits so the sum cannot wrap. For
        // a float array at offset o, it is o + 4 * 3 + 4 = o + 16. For a single row it is just o +
        // size.
        const uint64_t last = uint64_t{row.offset} +
                              uint64_t{ChannelStride(row)} * (FieldChannelCount(row) - 1) + size;
        // Even a row that passes MakeRow's type check can fail here if its stride and channel
        // count run past the store's end.
        if (last > sizeof(RegisterFieldStore)) return false;
        // Pairwise name comparison, quadratic but run only at compile time. It matters because
        // FindField returns the first match, which would silently hide a later row of the same
        // name. Offsets are not compared, so two rows may still reach one member.
        for (std::size_t j = i + 1; j < table.size(); ++j)
            if (table[j].name == row.name) return false;
    }
    // Reached only when every row passed both the bounds check and the uniqueness check.
    return true;
}

} // namespace detail

// A failed check stops compilation of any file that includes this header, before a table with a
// bad row can be used.
static_assert(detail::TableIsSound(kRegisterFieldTable));
// The comparison table gets the same check. Its extra rows, such as agc_mode and splitiqAB, fall
// under the same bounds and uniqueness rules.
static_assert(detail::TableIsSound(kComparisonFieldTable));

// Index of the row named exactly `name` (case-sensitive, whole name), or -1.
int FindField(FieldTable table, std::string_view name);

// Whether a 16-bit field is shown as a signed number, as the register editors show it: the
// transmit summation fields and the power meter read-back are signed; page, gain_half, fir_test
// and the toutf_xmt_ fields are shown unsigned although typed signed; any other field follows its
// type code. Meaningless for 32-bit and real fields.
bool FieldShownSigned(const FieldRow& row);

// Fields of the channel record that the tables name once, for channel A (tx_pat_gen, rcv_cksum),
// have their own instance in every channel; this row reaches them by channel. Other rows come
// back as they are.
FieldRow ChannelInstanceRow(const FieldRow& row);

// A field instance as a number. The channel is ignored for single-value rows; a channel outside
// 0..3, or a row that does not describe a field of the store, reads as 0.
// Integer types read exactly (type 1 sign-extended, so -1 stays -1); a float reads truncated
// toward zero and saturated into the int64_t range, NaN as 0.
int64_t ReadFieldInt(const RegisterFieldStore& store, const FieldRow& row, int channel);
// A real row returns the stored float widened exactly to double, with NaN and infinities kept,
// because no truncation happens. Any other type goes through ReadFieldInt, so integers read
// exactly. A bad row or channel gives 0.0.
double ReadFieldReal(const RegisterFieldStore& store, const FieldRow& row, int channel);

// Stores a number into a field instance. A 16-bit field keeps the low 16 bits, a 32-bit integer
// field the low 32 bits; a real is truncated toward zero (saturated, NaN as 0) before that.
// A channel outside 0..3, or a row that does not describe a field of the store, changes nothing.
void WriteFieldInt(RegisterFieldStore& store, const FieldRow& row, int channel, int64_t value);
// For a real row, a finite value is clamped to plus or minus the largest float, so 1e40 stores
// that largest float; infinities and NaN are stored unchanged. Any other type goes through
// TruncToInt64 and then WriteFieldInt. For example, 70000.9 into a 16-bit field becomes 70000 and
// keeps 4464, and -1.5 becomes -1, stored as 0xFFFF.
void WriteFieldReal(RegisterFieldStore& store, const FieldRow& row, int channel, double value);

} // namespace gc
