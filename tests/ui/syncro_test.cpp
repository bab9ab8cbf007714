#include "ui/Syncro.h"
#include "workspace/Edits.h"

#include "ui/support/UiTest.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

using namespace gc;
using namespace gc::ui;
using gc::ui::test::Find;
using gc::ui::test::FindList;
using gc::ui::test::ScriptedDialogs;

namespace {

// Every sync setting a value of its own, none of them a preset code.
void Distinct(DdcSettings& s) {
    s.soB_sync = 6;
    for (const SyncChannelSetting& row : kSyncChannelSettings)
        for (int c = 0; c < kChannels; ++c)
            (s.*row.setting)[c] = c == 3 ? 7 : c; // 0 1 2 7
}

struct Fixture {
    Workspace ws;
    ScriptedDialogs dialogs;
    TSyncro w{ws, dialogs};
};

} // namespace

TEST(Syncro, ListsItemsAndNames) {
    Fixture f;
    EXPECT_EQ(f.w.windowTitle(), "Синхронизация");
    const auto lists = f.w.findChildren<QComboBox*>();
    EXPECT_EQ(lists.size(), 45);

    QSet<QString> names;
    for (QLabel* label : f.w.findChildren<QLabel*>())
        if (auto* list = qobject_cast<QComboBox*>(label->buddy())) {
            names.insert(label->text());
            EXPECT_EQ(list->accessibleName(), label->text());
        }
    EXPECT_EQ(names.size(), 45);
    EXPECT_TRUE(names.contains("soB_sync"));
    EXPECT_TRUE(names.contains("fir_sync C"));
    EXPECT_TRUE(names.contains("pwr_mtr_sync A"));

    const QStringList chipItems{"Off", "Off", "SIA", "SIB", "one_shot", "TC", "On (always)"};
    const QComboBox* soB = FindList(&f.w, "soB_sync");
    const QComboBox* sck = FindList(&f.w, "sck_sync D");
    ASSERT_EQ(soB->count(), 7);
    ASSERT_EQ(sck->count(), 8);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(soB->itemText(i), chipItems[i]);
        EXPECT_EQ(sck->itemText(i), chipItems[i]);
    }
    EXPECT_EQ(sck->itemText(7), "On (always)");
    EXPECT_NE(Find<QPushButton>(&f.w, "one_shot"), nullptr);
    EXPECT_NE(Find<QPushButton>(&f.w, "SIA"), nullptr);
}

TEST(Syncro, RefreshShowsTheSettingsAndWritesNothing) {
    Fixture f;
    Distinct(f.ws.settings);
    f.ws.store.cic[2].dith_sync = 0x1234; // as a register editor left it
    const DdcSettings before = f.ws.settings;
    f.w.RefreshEdits();
    EXPECT_EQ(FindList(&f.w, "soB_sync")->currentIndex(), 6);
    EXPECT_EQ(FindList(&f.w, "gain_sync B")->currentIndex(), 1);
    EXPECT_EQ(FindList(&f.w, "gain_sync D")->currentIndex(), 7);
    EXPECT_EQ(f.ws.settings.soB_sync, before.soB_sync);
    EXPECT_EQ(f.ws.settings.gain_sync, before.gain_sync);
    EXPECT_EQ(f.ws.store.cic[2].dith_sync, 0x1234);
}

TEST(Syncro, AChoiceReachesTheRegisterFieldsAsTheComputationCopiesThem) {
    // In the paired modes B and D run on A's and C's sync settings: a choice for D is kept in
    // the settings but its register fields stay C's.
    struct Case {
        int32_t mode;
        const char* list;
        int setting;          // channel whose setting the choice sets
        int field;            // channel whose register field is checked
        uint16_t fieldExpect; // what that field then holds
    };
    for (const Case c :
         {Case{ModeFullRate, "fir_sync C", 2, 2, 5}, Case{ModeFullRate, "fir_sync D", 3, 3, 5},
          Case{ModeSplitIQ, "fir_sync D", 3, 3, 2}, // C's default, SIA
          Case{ModeSplitIQ, "fir_sync C", 2, 3, 5}, Case{ModeDoubleRate, "fir_sync B", 1, 1, 2},
          Case{ModeDoubleRate, "fir_sync A", 0, 1, 5}}) {
        SCOPED_TRACE(c.list);
        SCOPED_TRACE(c.mode);
        Fixture f;
        f.ws.settings.ModeOfInput = c.mode;
        f.w.RefreshEdits();
        QComboBox* list = FindList(&f.w, c.list);
        list->setCurrentIndex(list->findText("TC"));
        EXPECT_EQ(f.ws.settings.fir_sync[static_cast<size_t>(c.setting)], 5);
        EXPECT_EQ(f.ws.store.ch[static_cast<size_t>(c.field)].fir_sync, c.fieldExpect);
        EXPECT_EQ(list->currentIndex(), 5);
    }
}

TEST(Syncro, PresetsSetTheFiveSettingsAndKeepTheRest) {
    struct Case {
        const char* button;
        int code;
    };
    for (const Case c : {Case{"one_shot", 4}, Case{"SIA", 2}}) {
        SCOPED_TRACE(c.button);
        Fixture f;
        Distinct(f.ws.settings);
        const DdcSettings before = f.ws.settings;
        f.w.RefreshEdits();
        Find<QPushButton>(&f.w, c.button)->click();
        const DdcSettings& s = f.ws.settings;
        EXPECT_EQ(s.soB_sync, c.code);
        for (int ch = 0; ch < kChannels; ++ch) {
            EXPECT_EQ(s.nco_sync[ch], c.code);
            EXPECT_EQ(s.cic_sync[ch], c.code);
            EXPECT_EQ(s.fir_sync[ch], c.code);
            EXPECT_EQ(s.sck_sync[ch], c.code);
            EXPECT_EQ(f.ws.store.cic[ch].nco_sync, c.code);
            EXPECT_EQ(f.ws.store.ch[ch].sck_sync, c.code);
        }
        EXPECT_EQ(s.freq_sync, before.freq_sync);
        EXPECT_EQ(s.phase_sync, before.phase_sync);
        EXPECT_EQ(s.dith_sync, before.dith_sync);
        EXPECT_EQ(s.flush_sync, before.flush_sync);
        EXPECT_EQ(s.coef_sync, before.coef_sync);
        EXPECT_EQ(s.gain_sync, before.gain_sync);
        EXPECT_EQ(s.pwr_mtr_sync, before.pwr_mtr_sync);
        EXPECT_EQ(FindList(&f.w, "cic_sync B")->currentIndex(), c.code);
    }
}

TEST(Syncro, AValueOutsideTheItemsIsKeptUntilItsOwnListIsChosen) {
    Fixture f;
    f.ws.settings.soB_sync = 7; // the chip-wide list has no 7
    f.ws.settings.coef_sync[3] = 9;
    f.ws.settings.nco_sync[0] = -3;
    f.w.RefreshEdits();
    EXPECT_EQ(FindList(&f.w, "soB_sync")->currentIndex(), -1);
    EXPECT_EQ(FindList(&f.w, "coef_sync D")->currentIndex(), -1);
    EXPECT_EQ(FindList(&f.w, "nco_sync A")->currentIndex(), -1);
    EXPECT_EQ(f.ws.settings.soB_sync, 7); // showing does not store

    // A choice writes its own list's setting and nothing else: the others keep what the file
    // held, even where no item shows it.
    const DdcSettings before = f.ws.settings;
    FindList(&f.w, "dith_sync B")->setCurrentIndex(3);
    EXPECT_EQ(f.ws.settings.dith_sync[1], 3);
    DdcSettings expected = before;
    expected.dith_sync[1] = 3;
    EXPECT_FALSE(SettingsDiffer(f.ws.settings, expected));
    EXPECT_EQ(f.ws.settings.soB_sync, 7);
    EXPECT_EQ(f.ws.settings.coef_sync[3], 9);
    EXPECT_EQ(f.ws.settings.nco_sync[0], -3);
    EXPECT_EQ(f.ws.store.cic[1].dith_sync, 3); // computed into the register field at once

    // Its own list chosen, the value outside the items gives way.
    FindList(&f.w, "coef_sync D")->setCurrentIndex(2);
    EXPECT_EQ(f.ws.settings.coef_sync[3], 2);
}
