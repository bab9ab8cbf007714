// The coordinator makes each secondary window the first time it is asked for and keeps it: the
// start-up, a recomputation and closing the main window make none, and a window opened twice is
// the same window.
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/AGC.h"
#include "ui/Configurator.h"
#include "ui/DesignDialog.h"
#include "ui/GForm.h"
#include "ui/PfirForm.h"
#include "ui/support/UiTest.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;
using gc::ui::test::Find;
using gc::ui::test::ScriptedDialogs;

namespace {

class WindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(dir_ / "CONFIGS");
        fs::create_directory(dir_ / "FILTERS");
        ASSERT_TRUE(WriteWholeFile(dir_ / "FILTERS" / "sym32.taps", SymmetricTapsText(32, 100, 1)));
        DdcSettings s;
        s.FullDebug = kDebugCode; // the window buttons of the debug column
        s.CicDec = s.CicM0Dec = {4, 4, 4, 4};
        s.FirDec = {2, 2, 2, 2};
        for (int c = 0; c < kChannels; ++c)
            s.SetPfirFileName(c, "sym32.taps");
        ASSERT_TRUE(WriteSettingsFile(s, 0, dir_ / "CONFIGS" / "std.lab"));
        ws_.workDir = dir_;
        windows_ = std::make_unique<ui::Configurator>(ws_, dialogs_);
        windows_->gform().show();
        QCoreApplication::processEvents(); // what the start-up leaves for after the first show
    }
    void Click(QWidget* root, const char* name) {
        Find<QAbstractButton>(root, QString::fromUtf8(name))->click();
    }
    const ui::Windows& w() const { return windows_->windows(); }

    const TempFolder folder_{"gc_windows"};
    const fs::path dir_ = folder_.path();
    Workspace ws_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<ui::Configurator> windows_;
};

TEST_F(WindowsTest, AWindowIsMadeWhenFirstOpenedAndKept) {
    ui::TGForm* form = &windows_->gform();
    EXPECT_EQ(w().MadeCount(), 0);
    Click(form, "Канал: B"); // a recomputation with no window made
    EXPECT_EQ(w().MadeCount(), 0);

    Click(form, "AGC");
    ui::TAGC* agc = w().DebugIfMade<ui::TAGC>();
    ASSERT_NE(agc, nullptr);
    EXPECT_TRUE(agc->isVisible());
    EXPECT_EQ(w().MadeCount(), 1);
    Click(form, "Канал: A"); // refreshes the open AGC window, makes no other
    EXPECT_EQ(w().MadeCount(), 1);
    agc->hide();
    Click(form, "AGC");
    EXPECT_EQ(w().DebugIfMade<ui::TAGC>(), agc); // the same window again
    EXPECT_TRUE(agc->isVisible());

    // The PFIR window comes without its designer's dialog; "Расчёт…" makes that.
    Click(form, "PFIR Фильтр: АЧХ");
    ui::TPFIRForm* pfir = w().pfir.IfMade();
    ASSERT_NE(pfir, nullptr);
    EXPECT_TRUE(pfir->isVisible());
    EXPECT_EQ(pfir->Design(), nullptr);
    Click(pfir, "PFIR Фильтр: Расчёт…");
    ui::DesignDialog* design = pfir->Design();
    ASSERT_NE(design, nullptr);
    EXPECT_TRUE(design->isVisible());
    design->hide();
    Click(pfir, "PFIR Фильтр: Расчёт…");
    EXPECT_EQ(pfir->Design(), design);
    EXPECT_EQ(w().MadeCount(), 2);

    // Closing the main window hides what is up and makes nothing.
    form->close();
    EXPECT_FALSE(agc->isVisible());
    EXPECT_FALSE(pfir->isVisible());
    EXPECT_EQ(w().MadeCount(), 2);
    EXPECT_EQ(w().info.IfMade(), nullptr);
}

} // namespace
