// The PFIR designer's dialog driven as an engineer drives it: opened with "Расчёт…" in the
// PFIR window, fields typed, "Рассчитать" and "Сохранить" clicked, the file name answered from a
// script; the main window then runs the channel on the saved file.
#include "filters/PfirDesigner.h"
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/DesignDialog.h"
#include "ui/DesignPlot.h"
#include "ui/GForm.h"
#include "ui/PfirForm.h"
#include "ui/Windows.h"
#include "ui/support/UiTest.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;
using gc::ui::test::Find;
using gc::ui::test::Named;
using gc::ui::test::ScriptedDialogs;

namespace {

QString N(const char* name) {
    return QString::fromUtf8(name);
}

class DesignDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(dir_ / "CONFIGS");
        fs::create_directory(dir_ / "FILTERS");
        std::ofstream taps(dir_ / "FILTERS" / "flat.taps", std::ios::binary);
        for (int i = 0; i < 32; ++i)
            taps << " 1000\r\n";
        taps.close();
        DdcSettings s; // Full rate, 100 MHz
        s.CicDec = s.CicM0Dec = {4, 4, 4, 4};
        s.FirDec = {2, 2, 2, 2};
        for (int c = 0; c < kChannels; ++c)
            s.SetPfirFileName(c, "flat.taps");
        ASSERT_TRUE(WriteSettingsFile(s, 0, dir_ / "CONFIGS" / "std.lab"));
        ws_.workDir = dir_;
        windows_ = std::make_unique<ui::Configurator>(ws_, dialogs_);
        windows_->gform().show(); // the start-up
        Pfir().Open();
        Click(&Pfir(), N("PFIR Фильтр: Расчёт…"));
        ASSERT_TRUE(Dialog().isVisible());
    }

    ui::TPFIRForm& Pfir() { return *windows_->windows().pfir; }
    ui::TDesignDialog& Dialog() { return *Pfir().Design(); }
    template <class T = QLineEdit> T* Control(const QString& name, QWidget* root = nullptr) {
        return Find<T>(root != nullptr ? root : &Dialog(), name);
    }
    QString Text(const char* name) { return Control(N(name))->text(); }
    void Type(const char* name, const QString& text) { Control(N(name))->setText(text); }
    void Click(QWidget* root, const QString& name) {
        Control<QAbstractButton>(name, root)->click();
    }
    void Calculate() { Click(&Dialog(), N("Расчёт: Рассчитать")); }
    bool SaveEnabled() { return Control<QPushButton>(N("Расчёт: Сохранить"))->isEnabled(); }

    const TempFolder folder_{"gc_design"};
    const fs::path dir_ = folder_.path();
    Workspace ws_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<ui::Configurator> windows_;
};

TEST_F(DesignDialogTest, OpensWithTheChannelsDefaultsAndShowsTheDesignersFigures) {
    EXPECT_EQ(Dialog().windowTitle(), N("Расчёт фильтра PFIR, канал A"));
    EXPECT_EQ(Text("Расчёт: полоса пропускания, Гц"), N("4375000"));
    EXPECT_EQ(Text("Расчёт: полоса задерживания, Гц"), N("6250000"));
    EXPECT_EQ(Text("Расчёт: неравномерность, дБ"), N("0.1"));
    EXPECT_EQ(Text("Расчёт: подавление, дБ"), N("80"));
    EXPECT_EQ(Text("Расчёт: длина"), QString());
    EXPECT_TRUE(Control<QCheckBox>(N("Расчёт: компенсация CIC"))->isChecked());
    EXPECT_FALSE(SaveEnabled());
    ASSERT_NE(Named<QWidget>(&Dialog(), N("Расчёт: АЧХ")), nullptr);
    EXPECT_EQ(Dialog().Plot()->Preview().current.size(), 512u); // the channel's flat.taps
    EXPECT_TRUE(Dialog().Plot()->Preview().designed.empty());

    Type("Расчёт: полоса пропускания, Гц", N("4000000"));
    Type("Расчёт: подавление, дБ", N("70"));
    Calculate();
    PfirDesignGoal goal;
    goal.PassbandHz = 4000000;
    goal.StopbandHz = 6250000;
    goal.StopbandAttenuationDb = 70;
    const PfirDesignResult r = DesignPfir(ws_.settings, 0, goal);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(Text("Расчёт: длина фильтра"), QString::number(r.length));
    EXPECT_EQ(Text("Расчёт: симметрия"), N("симметричный"));
    EXPECT_EQ(Text("Расчёт: неравномерность в полосе, дБ"),
              QString::number(r.figures.passbandRippleDb, 'f', 3));
    EXPECT_EQ(Text("Расчёт: подавление, дБ (достигнуто)"),
              QString::number(r.figures.stopbandAttenuationDb, 'f', 2));
    EXPECT_FALSE(Text("Расчёт: цвет").isEmpty());
    EXPECT_EQ(Text("Расчёт: сообщение"), QString());
    EXPECT_EQ(Dialog().Result().taps, r.taps);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_EQ(Dialog().Plot()->Preview().designed.size(), 512u);
    EXPECT_EQ(Dialog().Plot()->Preview().ideal.size(), 512u);
    EXPECT_EQ(Dialog().Plot()->Preview().limitY, 140); // 70 of 120 dB on 240 rows
}

TEST_F(DesignDialogTest, AGoalNotMetOrBadFieldLeavesNothingToSave) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> typed; // field, text
        const char* error; // the error box, or nullptr when the designer answers in the panel
    };
    const Case cases[] = {
        {{{"Расчёт: неравномерность, дБ", "0.001"}, {"Расчёт: подавление, дБ", "120"}},
         nullptr},                                                    // unreachable
        {{{"Расчёт: полоса задерживания, Гц", "13000000"}}, nullptr}, // beyond the PFIR's band
        {{{"Расчёт: длина", "50"}}, nullptr},                         // no length the channel runs
        {{{"Расчёт: полоса пропускания, Гц", "abc"}}, "'abc' is not a valid floating point value"},
        {{{"Расчёт: длина", "12x"}}, "'12x' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.front().second);
        // Put back the defaults of channel A a case changed, and design them.
        Type("Расчёт: полоса пропускания, Гц", N("4375000"));
        Type("Расчёт: полоса задерживания, Гц", N("6250000"));
        Type("Расчёт: неравномерность, дБ", N("0.1"));
        Type("Расчёт: подавление, дБ", N("80"));
        Type("Расчёт: длина", QString());
        Calculate();
        ASSERT_TRUE(SaveEnabled());
        const auto errorsBefore = dialogs_.errors.size();

        for (const auto& [field, text] : c.typed)
            Type(field, N(text));
        Calculate();
        if (c.error != nullptr) {
            ASSERT_EQ(dialogs_.errors.size(), errorsBefore + 1);
            EXPECT_EQ(dialogs_.errors.back(), N(c.error));
            EXPECT_TRUE(SaveEnabled()); // nothing designed: the last design stands
        } else {
            EXPECT_EQ(dialogs_.errors.size(), errorsBefore);
            EXPECT_FALSE(SaveEnabled());
            EXPECT_FALSE(Text("Расчёт: сообщение").isEmpty());
            EXPECT_EQ(Text("Расчёт: сообщение"), QString::fromStdString(Dialog().Result().message));
        }
    }
}

TEST_F(DesignDialogTest, SaveWritesTheFileAndTheChannelRunsIt) {
    Calculate();
    ASSERT_TRUE(SaveEnabled());
    const int length = Dialog().Result().length;
    const QString filters = QString::fromStdString((dir_ / "FILTERS").string());

    dialogs_.answers.push_back(QString()); // cancelled: nothing happens
    Click(&Dialog(), N("Расчёт: Сохранить"));
    EXPECT_EQ(dialogs_.asked.back(),
              QStringLiteral("save|Сохранить|%1|PFIR5016 (*.taps)|taps").arg(filters));
    EXPECT_EQ(ws_.settings.PfirFileName(0), "flat.taps");

    dialogs_.answers.push_back(filters + QStringLiteral("/missing/d.taps")); // cannot be written
    Click(&Dialog(), N("Расчёт: Сохранить"));
    ASSERT_EQ(dialogs_.errors.size(), 1);
    EXPECT_TRUE(dialogs_.errors.back().contains(QStringLiteral("missing/d.taps")));
    EXPECT_EQ(ws_.settings.PfirFileName(0), "flat.taps");

    dialogs_.answers.push_back(filters + QStringLiteral("/designed.taps"));
    Click(&Dialog(), N("Расчёт: Сохранить"));
    ASSERT_TRUE(fs::exists(dir_ / "FILTERS" / "designed.taps"));
    EXPECT_EQ(ws_.settings.PfirFileName(0), "designed.taps");
    EXPECT_EQ(ws_.filters[0].FileTapCount, length);
    EXPECT_EQ(ws_.filters[0].summary.usedLength, length);
    EXPECT_EQ(Control(N("PFIR Фильтр: имя файла"), &windows_->gform())->text(), N("designed.taps"));
    // The preview's current filter is the design now.
    EXPECT_EQ(Dialog().Plot()->Preview().current, Dialog().Plot()->Preview().designed);
    EXPECT_EQ(ws_.settings.PfirFileName(1), "flat.taps");
}

TEST_F(DesignDialogTest, AnotherChannelDropsTheDesign) {
    Calculate();
    ASSERT_TRUE(SaveEnabled());
    Click(&windows_->gform(), N("Канал: B"));
    EXPECT_EQ(Dialog().windowTitle(), N("Расчёт фильтра PFIR, канал B"));
    EXPECT_FALSE(SaveEnabled());
    EXPECT_EQ(Text("Расчёт: длина фильтра"), QString());
    EXPECT_TRUE(Dialog().Plot()->Preview().designed.empty());
    Calculate(); // channel B's own design
    EXPECT_TRUE(SaveEnabled());
}

} // namespace
