// Every control explains itself, and F1 and "Справка" open the manual: each button, check box,
// list and field of every window has a tooltip and an accessible description in the interface's
// language (none Russian in English), the coloured and one-letter controls say what they mean,
// and the help window shows the manual in the language of the interface.
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/CicForm.h"
#include "ui/GForm.h"
#include "ui/HelpWindow.h"
#include "ui/Info.h"
#include "ui/Language.h"
#include "ui/ModelWindow.h"
#include "ui/PfirForm.h"
#include "ui/Tooltips.h"
#include "ui/Configurator.h"
#include "ui/support/UiTest.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Workspace.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;
using gc::ui::test::Find;
using gc::ui::test::OpenDesignerAndDiff;
using gc::ui::test::ScriptedDialogs;

namespace {

bool HasCyrillic(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// The English translation for one test.
class English {
  public:
    English() {
        loaded_ = ui::LoadLanguage(translator_, ui::Language::English);
        if (loaded_) QCoreApplication::installTranslator(&translator_);
    }
    ~English() { QCoreApplication::removeTranslator(&translator_); }
    English(const English&) = delete;
    English& operator=(const English&) = delete;
    bool loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

class TooltipsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ui::InstallControlDescriptions(); }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ui::test::WriteDebugWorkFolder(dir_));
        ws_.workDir = dir_;
    }

    void TearDown() override {
        if (windows_) windows_->gform().close();
        windows_.reset();
    }

    // Starts the program and opens every window a person can open; gives the shown windows.
    std::vector<QWidget*> OpenEverything() {
        windows_ = std::make_unique<ui::Configurator>(ws_, dialogs_);
        ui::Configurator& c = *windows_;
        c.gform().show();
        QCoreApplication::processEvents();
        for (int k = 0; k < 10; ++k)
            c.OpenModelWindow(k);
        c.OpenCicWindow();
        c.OpenPfirWindow();
        // "Справка": the about window and the help window.
        for (QPushButton* b : c.gform().findChildren<QPushButton*>())
            if (b->text() == ui::TGForm::tr("Справка")) b->click();
        return OpenDesignerAndDiff(c, ws_, dir_ / "CONFIGS" / "same.lab");
    }

    // Every control a person sets or reads, in every shown window, explains itself.
    void ExpectEveryControlDescribed(const std::vector<QWidget*>& windows, bool english) {
        int controls = 0;
        for (QWidget* window : windows) {
            SCOPED_TRACE(window->windowTitle().toStdString());
            for (QWidget* w : window->findChildren<QWidget*>()) {
                const bool control = qobject_cast<QPushButton*>(w) != nullptr ||
                                     qobject_cast<QCheckBox*>(w) != nullptr ||
                                     qobject_cast<QComboBox*>(w) != nullptr ||
                                     qobject_cast<QLineEdit*>(w) != nullptr ||
                                     qobject_cast<QAbstractSpinBox*>(w) != nullptr;
                if (!control || w->window() != window) continue;
                ++controls;
                const std::string what = std::string(w->metaObject()->className()) + " '" +
                                         w->accessibleName().toStdString() + "'";
                EXPECT_FALSE(w->toolTip().isEmpty()) << what;
                EXPECT_FALSE(w->accessibleDescription().isEmpty()) << what;
                if (english) {
                    EXPECT_FALSE(HasCyrillic(w->toolTip())) << what << w->toolTip().toStdString();
                    EXPECT_FALSE(HasCyrillic(w->accessibleDescription())) << what;
                }
            }
        }
        // The main window, the 10 register and sync windows, the two response windows, the about,
        // help, designer and comparison windows, with some 900 controls between them.
        EXPECT_GE(windows.size(), 17u);
        EXPECT_GT(controls, 800);
    }

    QWidget* Window(const QString& title) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle() == title) return top;
        ADD_FAILURE() << "no window " << title.toStdString();
        return nullptr;
    }

    const TempFolder folder_{"gc_tooltips"};
    const fs::path dir_ = folder_.path();
    Workspace ws_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<ui::Configurator> windows_;
};

TEST_F(TooltipsTest, EveryControlOfEveryWindowIsDescribedInRussian) {
    ExpectEveryControlDescribed(OpenEverything(), false);

    // The riddles of the main window are told.
    QWidget* form = &windows_->gform();
    const auto tip = [form](const char* name) {
        QWidget* w = Find(form, QString::fromUtf8(name));
        return w != nullptr ? w->toolTip() : QString();
    };
    const QString file = tip("PFIR Фильтр: имя файла");
    for (const char* colour : {"красный", "жёлтый", "цвет кнопки"})
        EXPECT_TRUE(file.contains(QString::fromUtf8(colour))) << colour;
    EXPECT_TRUE(tip("Shift").contains(QStringLiteral("fir_shift")));
    EXPECT_TRUE(tip("O").contains(QStringLiteral("Окно")));
    EXPECT_TRUE(tip("АЧХ канала: z =1").contains(QStringLiteral("z = 1")));
    EXPECT_TRUE(tip("АЧХ канала: y max").contains(QStringLiteral("512")));
    EXPECT_TRUE(tip("АЧХ канала: z max").contains(QStringLiteral("4096")));
    EXPECT_TRUE(tip("Включенные каналы: C").contains(QStringLiteral("канал C")));
    EXPECT_TRUE(tip("Записать").contains(QStringLiteral("Ctrl+S")));
    EXPECT_TRUE(tip("CIC Фильтр: Децимация").contains(QStringLiteral("1024")));

    // The register editors tell a field's name, channel and range as the field shows it; the
    // same name in the sync window is its own control.
    QWidget* transmit = Window(QStringLiteral("Transmit"));
    ASSERT_NE(transmit, nullptr);
    EXPECT_TRUE(
        Find(transmit, QStringLiteral("sum_selI"))->toolTip().contains(QStringLiteral("−32768")));
    EXPECT_TRUE(
        Find(transmit, QStringLiteral("toutf_do"))->toolTip().contains(QStringLiteral("65535")));
    QWidget* agc = Window(QStringLiteral("AGC"));
    ASSERT_NE(agc, nullptr);
    const QString agcTip = Find(agc, QStringLiteral("agc_max C"))->toolTip();
    EXPECT_TRUE(agcTip.contains(QStringLiteral("agc_max")) && agcTip.contains(QStringLiteral("C")));
    QWidget* pseudo = Window(QStringLiteral("Pseudo Registers"));
    ASSERT_NE(pseudo, nullptr);
    EXPECT_TRUE(
        Find(pseudo, QStringLiteral("gain B"))->toolTip().contains(QStringLiteral("только показ")));
    QWidget* global = Window(QStringLiteral("Глобальные регистры"));
    QWidget* sync = Window(QStringLiteral("Синхронизация"));
    ASSERT_TRUE(global != nullptr && sync != nullptr);
    EXPECT_TRUE(Find<QLineEdit>(global, QStringLiteral("one_shot"))
                    ->toolTip()
                    .contains(QStringLiteral("поле")));
    EXPECT_TRUE(Find<QPushButton>(sync, QStringLiteral("one_shot"))
                    ->toolTip()
                    .contains(QStringLiteral("nco_sync")));
    EXPECT_TRUE(Find<QComboBox>(sync, QStringLiteral("fir_sync D"))
                    ->toolTip()
                    .contains(QStringLiteral("канал D")));

    // A tooltip the window gave a control itself stays, and the description follows it.
    QWidget* design = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("gc::ui::DesignDialog")) design = top;
    ASSERT_NE(design, nullptr);
    QWidget* cancel = Find(design, QStringLiteral("Расчёт: Отмена"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->toolTip(), QStringLiteral("Прервать расчёт (Esc); поля остаются как есть"));
    EXPECT_EQ(cancel->accessibleDescription(), cancel->toolTip());
}

TEST_F(TooltipsTest, EveryControlOfEveryWindowIsDescribedInEnglishWithoutRussian) {
    const English english;
    ASSERT_TRUE(english.loaded());
    ExpectEveryControlDescribed(OpenEverything(), true);
    QWidget* form = &windows_->gform();
    const QString file = Find(form, QStringLiteral("PFIR filter: file name"))->toolTip();
    for (const char* colour : {"red", "yellow", "button colour"})
        EXPECT_TRUE(file.contains(QString::fromLatin1(colour))) << colour;
    EXPECT_TRUE(Find(form, QStringLiteral("Channel response: z max"))
                    ->toolTip()
                    .contains(QStringLiteral("4096")));
}

TEST_F(TooltipsTest, HelpOpensOnF1FromAnyWindowAndBesideTheAboutWindow) {
    windows_ = std::make_unique<ui::Configurator>(ws_, dialogs_);
    ui::TGForm& form = windows_->gform();
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.findChild<ui::HelpWindow*>(), nullptr); // made on first use

    // F1 in a secondary window opens the main window's help.
    windows_->OpenCicWindow();
    QWidget* cic = windows_->windows().cic.get();
    cic->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cic));
    QTest::keyClick(cic, Qt::Key_F1);
    auto* help = form.findChild<ui::HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->accessibleName(), QStringLiteral("Справка по программе"));
    const QString text = help->PlainText();
    for (const char* part : {"Главное окно", "Графики", "Расчёт фильтра", ".prg", "FullDebug 579",
                             "Ctrl+S", "Ctrl+O", "Ctrl+Shift+Z", "Ctrl+Y", "F1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_GE(help->width(), 600);

    // Escape closes it; "Справка" shows the about window and the help window again.
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    Find<QPushButton>(&form, QStringLiteral("Справка"))->click();
    EXPECT_TRUE(windows_->windows().info->isVisible());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(form.findChildren<ui::HelpWindow*>().size(), 1); // the same window

    // The help goes with the main window.
    form.close();
    EXPECT_FALSE(help->isVisible());
}

TEST(HelpText, TheManualFollowsTheLanguage) {
    const QString russian = ui::HelpWindow::Manual();
    EXPECT_TRUE(russian.contains(QStringLiteral("Записать")));
    const English english;
    ASSERT_TRUE(english.loaded());
    const QString manual = ui::HelpWindow::Manual();
    ASSERT_FALSE(manual.isEmpty());
    EXPECT_FALSE(HasCyrillic(manual));
    for (const char* part :
         {"Write", "Read", "Ctrl+S", "Ctrl+Z", "F1", ".lab", ".prg", "FullDebug"})
        EXPECT_TRUE(manual.contains(QString::fromLatin1(part))) << part;
}

} // namespace
