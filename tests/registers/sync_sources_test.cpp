/*
 * Tests CopySyncSources, which fills the register store's per-channel sync fields from
 * DdcSettings. In the paired input modes it takes B's and D's values from A and C, and it keeps
 * only the low 16 bits. Also tests ApplySyncPreset, which sets some sync settings and leaves the
 * others. Distinct gives every setting a different value, so a value copied from the wrong channel
 * or array shows.
 */
#include "registers/SyncSources.h"

#include <gtest/gtest.h>

using namespace gc;

namespace {

DdcSettings Distinct() {
    // Every setting a different value, so a copy from the wrong one shows.
    DdcSettings s;
    s.soB_sync = 3;
    int v = 100;
    // row.setting is a member pointer to one per-channel array, so the values count up from 100
    // across all arrays and channels.
    for (const SyncChannelSetting& row : kSyncChannelSettings)
        for (int c = 0; c < kChannels; ++c)
            (s.*row.setting)[c] = v++;
    return s;
}

} // namespace

TEST(CopySyncSources, EachChannelFromItsSourceChannel) {
    // Full rate (and a mode outside the three) runs every channel on its own settings; the
    // paired modes run B on A's and D on C's.
    struct Case {
        int32_t mode;
        std::array<int, kChannels> source;
    };
    // Mode 7 is outside the known modes and behaves like full rate.
    for (const Case m : {Case{ModeFullRate, {0, 1, 2, 3}}, Case{ModeSplitIQ, {0, 0, 2, 2}},
                         Case{ModeDoubleRate, {0, 0, 2, 2}}, Case{7, {0, 1, 2, 3}}}) {
        SCOPED_TRACE(m.mode);
        DdcSettings s = Distinct();
        s.ModeOfInput = m.mode;
        RegisterFieldStore st;
        CopySyncSources(st, s);
        EXPECT_EQ(st.soB_sync, 3);
        for (int c = 0; c < kChannels; ++c) {
            // n is the channel whose settings channel c must receive.
            const auto n = static_cast<size_t>(m.source[static_cast<size_t>(c)]);
            EXPECT_EQ(st.cic[c].freq_sync, s.freq_sync[n]);
            EXPECT_EQ(st.cic[c].phase_sync, s.phase_sync[n]);
            EXPECT_EQ(st.cic[c].dith_sync, s.dith_sync[n]);
            EXPECT_EQ(st.cic[c].nco_sync, s.nco_sync[n]);
            EXPECT_EQ(st.cic[c].flush_sync, s.flush_sync[n]);
            EXPECT_EQ(st.cic[c].cic_sync, s.cic_sync[n]);
            EXPECT_EQ(st.ch[c].fir_sync, s.fir_sync[n]);
            EXPECT_EQ(st.ch[c].coef_sync, s.coef_sync[n]);
            EXPECT_EQ(st.ch[c].gain_sync, s.gain_sync[n]);
            // The register field pwr_sync comes from the setting pwr_mtr_sync.
            EXPECT_EQ(st.ch[c].pwr_sync, s.pwr_mtr_sync[n]);
            EXPECT_EQ(st.ch[c].sck_sync, s.sck_sync[n]);
        }
    }
}

TEST(CopySyncSources, LowSixteenBits) {
    DdcSettings s = Distinct();
    s.soB_sync = -1;
    s.fir_sync[2] = 0x12345;
    RegisterFieldStore st;
    CopySyncSources(st, s);
    // -1 becomes 0xffff and 0x12345 becomes 0x2345: only the low 16 bits reach the store.
    EXPECT_EQ(st.soB_sync, 0xffff);
    EXPECT_EQ(st.ch[2].fir_sync, 0x2345);
}

TEST(ApplySyncPreset, SetsTheFiveAndKeepsTheRest) {
    const DdcSettings before = Distinct();
    DdcSettings s = before;
    // SyncOneShot writes 4 into soB_sync and into the nco, cic, fir and sck arrays; the other
    // seven arrays keep Distinct's values.
    ApplySyncPreset(s, SyncOneShot);
    EXPECT_EQ(s.soB_sync, 4);
    for (int c = 0; c < kChannels; ++c) {
        EXPECT_EQ(s.nco_sync[c], 4);
        EXPECT_EQ(s.cic_sync[c], 4);
        EXPECT_EQ(s.fir_sync[c], 4);
        EXPECT_EQ(s.sck_sync[c], 4);
    }
    EXPECT_EQ(s.freq_sync, before.freq_sync);
    EXPECT_EQ(s.phase_sync, before.phase_sync);
    EXPECT_EQ(s.dith_sync, before.dith_sync);
    EXPECT_EQ(s.flush_sync, before.flush_sync);
    EXPECT_EQ(s.coef_sync, before.coef_sync);
    EXPECT_EQ(s.gain_sync, before.gain_sync);
    EXPECT_EQ(s.pwr_mtr_sync, before.pwr_mtr_sync);
}
