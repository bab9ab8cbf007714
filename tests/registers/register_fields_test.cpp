// Field store and field tables. Row positions below were counted by hand from the field lists
// (the comparison table adds pwr_mtr_on after row 97, agc_mode/agc_tc/agc_cf/sync_mode after
// t_cksum, splitiqAB/splitiqCD before splitiq and overall_gain after gain).
#include "registers/RegisterFieldTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>

namespace gc {
namespace {

// Looks up a row by name and returns a reference to it. On a miss, EXPECT_GE records a failure
// naming the field, and the function falls back to row 0 instead of indexing with -1, so the
// calling test keeps running with a valid reference.
const FieldRow& Row(FieldTable table, std::string_view name) {
    const int index = FindField(table, name);
    EXPECT_GE(index, 0) << name;
    return table[index < 0 ? 0 : static_cast<std::size_t>(index)];
}

// One expected row, checked by ExpectRows: its position in the table, its name, its type code and
// its shape code.
struct RowCase {
    int index;
    const char* name;
    int32_t type;
    int32_t shape;
};

// SCOPED_TRACE tags every failure with the expected name. If an index lies past the table end, the
// ASSERT_LT returns from this helper, so the cases after it in the list are skipped rather than
// read out of range.
void ExpectRows(FieldTable table, std::initializer_list<RowCase> cases) {
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(static_cast<std::size_t>(c.index), table.size());
        const FieldRow& row = table[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.type, c.type);
        EXPECT_EQ(row.shape, c.shape);
    }
}

// The cases sit at the edges of groups, where the shape changes. For example, 26/27 goes from
// shape 0 to shape 1, 134/135 from 1 to 2, and 208/209 from 0 to 3. A row inserted or dropped
// inside a group therefore moves a boundary and fails here.
TEST(FieldTables, RegisterTableGroupBoundaries) {
    EXPECT_EQ(RegisterFieldTable().size(), 242u);
    ExpectRows(
        RegisterFieldTable(),
        {
            {0, "ck_loss_status", 1, 0}, {11, "page", 1, 0},           {26, "sumin_clr", 0, 0},
            {27, "coef_ofsc", 0, 1},     {62, "beagen_rbypass", 0, 1}, {63, "tinf_bits", 0, 1},
            {80, "gain_half", 1, 1},     {97, "pwr_integ", 0, 1},      {98, "routf_pins", 0, 1},
            {104, "tx_pat_gen", 0, 0},   {105, "rcv_cksum", 1, 0},     {106, "swap_wa_cnt", 0, 1},
            {133, "pwr_sync", 0, 1},     {134, "sck_sync", 0, 1},      {135, "cic_shift", 0, 2},
            {136, "cic_rrcv", 0, 2},     {144, "cic_fl_status", 1, 2}, {166, "cic_sync", 0, 2},
            {167, "sum_selI", 1, 0},     {178, "sum_of_Qb", 1, 0},     {179, "rcv_noise_A", 0, 0},
            {208, "t_cksum", 1, 0},      {209, "fir_dec", 0, 3},       {213, "rin_cmplx", 0, 0},
            {224, "splitiq", 0, 0},      {232, "gain", 3, 3},          {233, "fck", 3, 0},
            {234, "freq", 3, 3},         {240, "maxtap", 0, 3},        {241, "sumtap", 2, 3},
        });
}

// The table has 250 = 242 + 8 rows, one for each added row. Indices shift by the number of added
// rows before them: routf_pins moves from 98 to 99 after pwr_mtr_on, and t_cksum moves from 208 to
// 209. fir_dec lands at 209 + 5 = 214 after the four rows following t_cksum. gain moves from 232
// to 239, and sumtap from 241 to 249.
TEST(FieldTables, ComparisonTableFollowsTheToolsNamesAndOrder) {
    EXPECT_EQ(ComparisonFieldTable().size(), 250u);
    ExpectRows(
        ComparisonFieldTable(),
        {
            {97, "pwr_mtr_integ", 0, 1}, {98, "pwr_mtr_on", 0, 1},    {99, "routf_pins", 0, 1},
            {105, "tx_pat_gen", 0, 0},   {134, "pwr_mtr_sync", 0, 1}, {137, "cic_rcv", 0, 2},
            {138, "cic_xmt_5stg", 0, 2}, {209, "t_cksum", 1, 0},      {210, "agc_mode", 1, 3},
            {211, "agc_tc", 1, 3},       {212, "agc_cf", 1, 3},       {213, "sync_mode", 0, 0},
            {214, "fir_dec", 0, 3},      {229, "splitiqAB", 0, 0},    {230, "splitiqCD", 0, 0},
            {231, "splitiq", 0, 0},      {239, "gain", 3, 3},         {240, "overall_gain", 3, 3},
            {241, "fck", 3, 0},          {249, "sumtap", 2, 3},
        });
}

// Apart from the tool's added and renamed rows, the comparison table is the register table row for
// row, reaching the same store locations.
TEST(FieldTables, ComparisonTableIsTheRegisterTableWithTheToolsChanges) {
    // These rows exist only in the comparison table, so each must miss when looked up in the
    // register table.
    const std::set<std::string_view> added{"pwr_mtr_on", "agc_mode",  "agc_tc",    "agc_cf",
                                           "sync_mode",  "splitiqAB", "splitiqCD", "overall_gain"};
    // Maps each comparison-table name to the register-table name of the same row.
    const std::map<std::string_view, std::string_view> renamed{{"cic_rcv", "cic_rrcv"},
                                                               {"cic_xmt_5stg", "xmt_5stg"},
                                                               {"pwr_mtr_integ", "pwr_integ"},
                                                               {"pwr_mtr_sync", "pwr_sync"}};
    // r walks the register table in step with every comparison row that is not an added one.
    // Comparing offsets shows that both rows address the same bytes of the store.
    std::size_t r = 0;
    for (const FieldRow& c : ComparisonFieldTable()) {
        if (added.count(c.name)) {
            EXPECT_EQ(FindField(RegisterFieldTable(), c.name), -1) << c.name;
            continue;
        }
        ASSERT_LT(r, RegisterFieldTable().size());
        const FieldRow& row = RegisterFieldTable()[r++];
        const auto it = renamed.find(c.name);
        EXPECT_EQ(row.name, it == renamed.end() ? c.name : it->second);
        EXPECT_EQ(row.type, c.type) << c.name;
        EXPECT_EQ(row.shape, c.shape) << c.name;
        EXPECT_EQ(row.offset, c.offset) << c.name;
    }
    // This proves every register row was paired exactly once, with none left over at the end.
    EXPECT_EQ(r, RegisterFieldTable().size());
}

// FindField returning i for every i also shows that names are unique within each table. If rows i
// and j shared a name, one lookup would give a single index for both, and one of the two checks
// would fail.
TEST(FieldTables, LookupIsExactAndFindsEveryRowAtItsIndex) {
    for (FieldTable table : {RegisterFieldTable(), ComparisonFieldTable()})
        for (std::size_t i = 0; i < table.size(); ++i)
            EXPECT_EQ(FindField(table, table[i].name), static_cast<int>(i)) << table[i].name;

    // Lookup misses on the empty name, a case change, a prefix and a trailing space. It also
    // misses on names that belong only to the comparison table.
    for (const char* absent : {"", "CK_LOSS_STATUS", "ck_loss", "ck_loss_status ", "cic_rcv",
                               "pwr_mtr_on", "sync_mode", "FileTaps"})
        EXPECT_EQ(FindField(RegisterFieldTable(), absent), -1) << absent;
    // The register-only names that the comparison table renames must miss in the comparison table.
    for (const char* absent : {"cic_rrcv", "xmt_5stg", "pwr_integ", "pwr_sync"})
        EXPECT_EQ(FindField(ComparisonFieldTable(), absent), -1) << absent;
}

// Each case checks the default of a default-constructed store in every instance that the row has,
// as counted by FieldChannelCount.
TEST(FieldStore, DefaultsInEveryChannel) {
    const RegisterFieldStore store;
    const struct {
        const char* name;
        int64_t value;
    } cases[] = {
        {"ck_loss_status", -1},  {"page", -1},           {"chip_rev", -1},
        {"gain_half", -1},       {"gain_read", -1},      {"pwr_meter_lsb", -1},
        {"pwr_meter_msb", -1},   {"rcv_cksum", -1},      {"en_ck_loss", 1},
        {"one_shot", 1},         {"en_AO", 1},           {"en_soB", 1},
        {"agc_freeze", 1},       {"tinf_fso_dly", 1},    {"fir_nchan", 1},
        {"tinf_src", 2},         {"fso_sel", 2},         {"gain_rnd", 4},
        {"routf_pins", 4},       {"cksum_sync_back", 7}, {"gen_timer_sync", 7},
        {"cksum_sync_front", 7}, {"rinf_zpad_sync", 7},  {"routf_bits", 8},
        {"ncoefs", 127},         {"master_reset", 0},    {"ckp_D", 0},
        {"sck_div", 0},          {"agc_Dsat", 0},        {"pwr_integ", 0},
        {"tx_pat_gen", 0},       {"gen_timer_test", 0},  {"bypass_mix", 0},
        {"bypass_cic", 0},       {"bypass_fir", 0},
    };
    for (const auto& c : cases) {
        const FieldRow& row = Row(RegisterFieldTable(), c.name);
        for (int channel = 0; channel < FieldChannelCount(row); ++channel)
            EXPECT_EQ(ReadFieldInt(store, row, channel), c.value) << c.name << " " << channel;
    }
    // pwr_mtr_on has no register-table row, and the tables reach only channel A's tx_pat_gen and
    // rcv_cksum. So every channel's slots are read directly here.
    for (int channel = 0; channel < kFieldChannels; ++channel) {
        EXPECT_EQ(store.ch[channel].pwr_mtr_on, 0);
        EXPECT_EQ(store.ch[channel].tx_pat_gen, 0);
        EXPECT_EQ(store.ch[channel].rcv_cksum, -1);
    }
}

// Every row of both tables reads 0 in channels 0..kFieldChannels-1. The direct checks then cover
// members that no table row reaches: the order and sequencing pages, the CIC residual gain and the
// name strings.
TEST(FieldStore, ZeroStoreHasEveryFieldZero) {
    const ComparisonFieldStore zero = ZeroFieldStore();
    for (FieldTable table : {RegisterFieldTable(), ComparisonFieldTable()})
        for (const FieldRow& row : table)
            for (int channel = 0; channel < kFieldChannels; ++channel)
                EXPECT_EQ(ReadFieldReal(zero, row, channel), 0.0) << row.name;
    for (int channel = 0; channel < kFieldChannels; ++channel) {
        EXPECT_EQ(zero.ch[channel].orderPage[15], 0);
        EXPECT_EQ(zero.ch[channel].seqPage[0], 0);
        EXPECT_EQ(zero.ch[channel].rcv_cksum, 0);
        EXPECT_EQ(zero.cic[channel].cicResidualGain, 0.0f);
        EXPECT_EQ(zero.pfirName[channel][0], '\0');
    }
}

// Each instance of each row owns its bytes: writing a distinct value into every instance and
// reading them all back shows no two rows or channels overlap, and the strides are right.
TEST(FieldAccess, EveryInstanceHoldsItsOwnValue) {
    for (FieldTable table : {RegisterFieldTable(), ComparisonFieldTable()}) {
        // Starts each table from the zero store.
        RegisterFieldStore store = ZeroFieldStore();
        // The value row*4 + channel + 1 is distinct for every row/channel pair with channel below
        // 4; for example, row 10, channel 2 gives 43. The +1 keeps every value nonzero, so a write
        // that never landed cannot pass as 0.
        const auto value = [](std::size_t row, int channel) {
            return static_cast<int64_t>(row * 4 + static_cast<std::size_t>(channel) + 1);
        };
        // All writes happen before any read, so a later write that overlaps an earlier row's bytes
        // shows up when the earlier row is read back.
        for (std::size_t i = 0; i < table.size(); ++i)
            for (int channel = 0; channel < FieldChannelCount(table[i]); ++channel)
                WriteFieldInt(store, table[i], channel, value(i, channel));
        for (std::size_t i = 0; i < table.size(); ++i)
            for (int channel = 0; channel < FieldChannelCount(table[i]); ++channel)
                EXPECT_EQ(ReadFieldInt(store, table[i], channel), value(i, channel))
                    << table[i].name << " " << channel;
    }
}

// Writes through the table land in the member of the same name, in the right channel.
TEST(FieldAccess, RowsReachTheNamedMembers) {
    using Member = std::function<double(const RegisterFieldStore&)>;
    // Each case pairs a row with a lambda that reads the named member directly. It returns a
    // double so that integer and float members compare the same way.
    const struct {
        FieldTable table;
        const char* name;
        int channel;
        Member member;
    } cases[] = {
        {RegisterFieldTable(), "ck_loss_status", 0, [](auto& s) { return s.ck_loss_status; }},
        {RegisterFieldTable(), "sumin_clr", 0, [](auto& s) { return s.sumin_clr; }},
        {RegisterFieldTable(), "coef_ofsc", 1, [](auto& s) { return s.ch[1].coef_ofsc; }},
        {RegisterFieldTable(), "sck_sync", 3, [](auto& s) { return s.ch[3].sck_sync; }},
        {RegisterFieldTable(), "cic_shift", 2, [](auto& s) { return s.cic[2].cic_shift; }},
        {RegisterFieldTable(), "cic_sync", 3, [](auto& s) { return s.cic[3].cic_sync; }},
        {RegisterFieldTable(), "gen_timer_test", 0, [](auto& s) { return s.gen_timer_test; }},
        {RegisterFieldTable(), "t_cksum", 0, [](auto& s) { return s.t_cksum; }},
        {RegisterFieldTable(), "fir_dec", 3, [](auto& s) { return s.fir_dec[3]; }},
        {RegisterFieldTable(), "fck", 0, [](auto& s) { return s.fck; }},
        {RegisterFieldTable(), "sumtap", 2, [](auto& s) { return s.sumtap[2]; }},
        {ComparisonFieldTable(), "pwr_mtr_on", 2, [](auto& s) { return s.ch[2].pwr_mtr_on; }},
        {ComparisonFieldTable(), "pwr_mtr_sync", 1, [](auto& s) { return s.ch[1].pwr_sync; }},
        {ComparisonFieldTable(), "cic_rcv", 1, [](auto& s) { return s.cic[1].cic_rrcv; }},
        {ComparisonFieldTable(), "agc_cf", 3, [](auto& s) { return s.agc_cf[3]; }},
        {ComparisonFieldTable(), "sync_mode", 0, [](auto& s) { return s.sync_mode; }},
        {ComparisonFieldTable(), "splitiqCD", 0, [](auto& s) { return s.splitiqCD; }},
        {ComparisonFieldTable(), "overall_gain", 3, [](auto& s) { return s.overall_gain[3]; }},
    };
    // A fresh zero store means the value 5 can only come from this write. Renamed rows such as
    // pwr_mtr_sync and cic_rcv must land in pwr_sync and cic_rrcv.
    for (const auto& c : cases) {
        RegisterFieldStore store = ZeroFieldStore();
        WriteFieldInt(store, Row(c.table, c.name), c.channel, 5);
        EXPECT_EQ(c.member(store), 5.0) << c.name;
    }
}

// Worked values: cic_fl_status 0x18000 keeps its low 16 bits, 0x8000, which reads signed as
// -32768. agc_thresh -1.5 truncates to -1, which is stored as 0xFFFF and read unsigned as 65535.
TEST(FieldAccess, ValuesConvertByType) {
    const struct {
        const char* name;
        double written;
        double read;
    } cases[] = {
        {"gen_timer", 0x12345, 0x2345},     // 16 bits keep the low 16
        {"gen_timer", -1, 65535},           // unsigned reads unsigned
        {"gain_half", 65535, -1},           // signed reads signed
        {"gain_half", -1, -1},              // and -1 stays -1
        {"cic_fl_status", 0x18000, -32768}, //
        {"sumtap", -7, -7},                 // 32-bit signed
        {"sumtap", 4294967301.0, 5},        // 2^32 + 5 keeps the low 32 bits
        {"gain", 2.5, 2.5},                 // float
        {"ncoefs", 3.9, 3},                 // reals truncate toward zero
        {"agc_thresh", -1.5, 65535},        // -1 in 16 bits
        {"gain_read", -1.5, -1},            //
        {"ncoefs", std::nan(""), 0},        // NaN stores 0
        {"ncoefs", 1e300, 65535},           // saturated, then cut to 16 bits
        {"gain", 1e300, std::numeric_limits<float>::max()},
    };
    for (const auto& c : cases) {
        // A default store is enough because each case writes its own row before reading it.
        RegisterFieldStore store;
        const FieldRow& row = Row(RegisterFieldTable(), c.name);
        WriteFieldReal(store, row, 1, c.written);
        EXPECT_EQ(ReadFieldReal(store, row, 1), c.read) << c.name << " " << c.written;
        // The integer path runs only for whole values below 1e18, where static_cast<int64_t> is
        // defined. NaN fails the trunc comparison and 1e300 fails the bound. 4294967301 takes this
        // path and must give 5 through WriteFieldInt as well.
        if (std::trunc(c.written) == c.written && std::fabs(c.written) < 1e18) {
            RegisterFieldStore viaInt;
            WriteFieldInt(viaInt, row, 1, static_cast<int64_t>(c.written));
            EXPECT_EQ(ReadFieldInt(viaInt, row, 1), static_cast<int64_t>(c.read)) << c.name;
        }
    }
    RegisterFieldStore store;
    const FieldRow& gain = Row(RegisterFieldTable(), "gain");
    // -3.75 stored as a float reads back through ReadFieldInt as -3, truncated toward zero rather
    // than rounded down.
    WriteFieldReal(store, gain, 0, -3.75);
    EXPECT_EQ(ReadFieldInt(store, gain, 0), -3); // a float reads as an integer truncated
}

// tx_pat_gen and rcv_cksum have a slot in each channel record, but the tables show channel A's.
TEST(FieldAccess, SingleValueRowsInTheChannelRecordReachChannelA) {
    for (FieldTable table : {RegisterFieldTable(), ComparisonFieldTable()}) {
        RegisterFieldStore store;
        // Each channel gets its own value, so a read or write reaching the wrong channel's slot is
        // visible.
        for (int c = 0; c < kFieldChannels; ++c) {
            store.ch[c].tx_pat_gen = static_cast<uint16_t>(10 + c);
            store.ch[c].rcv_cksum = static_cast<int16_t>(20 + c);
        }
        const FieldRow& tx = Row(table, "tx_pat_gen");
        const FieldRow& rcv = Row(table, "rcv_cksum");
        EXPECT_EQ(FieldChannelCount(tx), 1);
        // Channel 9 is out of range, yet the read still returns channel A's 10. Per-channel rows
        // behave differently: for them a bad channel reads 0.
        for (int channel : {0, 2, 3, 9})
            EXPECT_EQ(ReadFieldInt(store, tx, channel), 10); // the channel is not looked at
        // Writes through channels 3 and 1 must both land in ch[0]. The loop below checks that the
        // other channels kept their values.
        WriteFieldInt(store, tx, 3, 1);
        WriteFieldInt(store, rcv, 1, -1);
        EXPECT_EQ(store.ch[0].tx_pat_gen, 1);
        EXPECT_EQ(store.ch[0].rcv_cksum, -1);
        for (int c = 1; c < kFieldChannels; ++c) {
            EXPECT_EQ(store.ch[c].tx_pat_gen, 10 + c);
            EXPECT_EQ(store.ch[c].rcv_cksum, 20 + c);
        }
    }
}

TEST(FieldAccess, BadChannelsAndRowsTouchNothing) {
    RegisterFieldStore store;
    store.ch[3].coef_ofsc = 9;
    // The memcmp against this copy at the end fails if any rejected read or write changed a byte
    // of the store.
    const RegisterFieldStore before = store;
    const FieldRow& perChannel = Row(RegisterFieldTable(), "coef_ofsc");
    const FieldRow& array = Row(RegisterFieldTable(), "sumtap");
    // The rows have, in order, an unknown type 4, an unknown shape 7, a 32-bit signed row starting
    // 2 bytes before the end of the store, and a channel-record row at that same offset, where
    // channels 1 and 3 lie beyond the end.
    const FieldRow badRows[] = {
        {4, ShapeSingle, 0, "text"}, // no such type
        {0, 7, 0, "shape"},          // no such shape
        {2, ShapeSingle, static_cast<uint32_t>(sizeof(RegisterFieldStore) - 2),
         "end"}, // past the end
        {0, ShapeChannelRecord, static_cast<uint32_t>(sizeof(RegisterFieldStore) - 2), "c"},
    };
    // The channels cover values just outside 0..3 and both int extremes. Reads must give 0 and
    // writes must change nothing.
    for (int channel : {-1, 4, INT_MIN, INT_MAX}) {
        EXPECT_EQ(ReadFieldInt(store, perChannel, channel), 0);
        EXPECT_EQ(ReadFieldReal(store, array, channel), 0.0);
        WriteFieldInt(store, perChannel, channel, 1);
        WriteFieldReal(store, array, channel, 1.0);
    }
    for (const FieldRow& row : badRows)
        for (int channel : {1, 3}) {
            // Each malformed row must read 0 and ignore the 0x5555 write.
            EXPECT_EQ(ReadFieldInt(store, row, channel), 0) << row.name;
            WriteFieldInt(store, row, channel, 0x5555);
        }
    EXPECT_EQ(std::memcmp(&store, &before, sizeof store), 0);
}

} // namespace
} // namespace gc
