#include "registers/SyncSources.h"

#include <gtest/gtest.h>

using namespace gc;

namespace {

DdcSettings Distinct() {
    // Every setting a different value, so a copy from the wrong one shows.
    DdcSettings s;
    s.soB_sync = 3;
    int v = 100;
    for (const SyncChannelSetting& row : kSyncChannelSettings)
        for (int c = 0; c < kChannels; ++c)
            (s.*row.setting)[c] = v++;
    return s;
}

} // namespace

TEST(CopySyncSources, EachChannelFromItsOwnSettings) {
    const DdcSettings s = Distinct();
    RegisterFieldStore st;
    CopySyncSources(st, s);
    EXPECT_EQ(st.soB_sync, 3);
    for (int c = 0; c < kChannels; ++c) {
        EXPECT_EQ(st.cic[c].freq_sync, s.freq_sync[c]);
        EXPECT_EQ(st.cic[c].phase_sync, s.phase_sync[c]);
        EXPECT_EQ(st.cic[c].dith_sync, s.dith_sync[c]);
        EXPECT_EQ(st.cic[c].nco_sync, s.nco_sync[c]);
        EXPECT_EQ(st.cic[c].flush_sync, s.flush_sync[c]);
        EXPECT_EQ(st.cic[c].cic_sync, s.cic_sync[c]);
        EXPECT_EQ(st.ch[c].fir_sync, s.fir_sync[c]);
        EXPECT_EQ(st.ch[c].coef_sync, s.coef_sync[c]);
        EXPECT_EQ(st.ch[c].gain_sync, s.gain_sync[c]);
        EXPECT_EQ(st.ch[c].pwr_sync, s.pwr_mtr_sync[c]);
        EXPECT_EQ(st.ch[c].sck_sync, s.sck_sync[c]);
    }
}

TEST(CopySyncSources, PairedChannelsAndLow16Bits) {
    DdcSettings s = Distinct();
    s.soB_sync = -1;
    s.fir_sync[2] = 0x12345;
    RegisterFieldStore st;
    CopySyncSources(st, s, {0, 0, 2, 9}); // 9 is no channel: D keeps its own
    EXPECT_EQ(st.soB_sync, 0xffff);
    EXPECT_EQ(st.cic[1].freq_sync, s.freq_sync[0]);
    EXPECT_EQ(st.ch[1].sck_sync, s.sck_sync[0]);
    EXPECT_EQ(st.ch[2].fir_sync, 0x2345);
    EXPECT_EQ(st.ch[3].gain_sync, s.gain_sync[3]);
}

TEST(ApplySyncPreset, SetsTheFiveAndKeepsTheRest) {
    const DdcSettings before = Distinct();
    DdcSettings s = before;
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
