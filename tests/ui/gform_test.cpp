// The main window driven as an engineer drives it: controls found by their accessible names,
// fields typed into and confirmed with Enter, buttons clicked, dialogs answered from a script.
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/AGC.h"
#include "ui/CicForm.h"
#include "ui/Configurator.h"
#include "ui/ErrDecim.h"
#include "ui/ErrFileCoeff.h"
#include "ui/ErrMinDecim.h"
#include "ui/GForm.h"
#include "ui/Info.h"
#include "ui/MainPlotPanel.h"
#include "ui/PfirForm.h"
#include "ui/PlotArea.h"
#include "ui/Syncro.h"
#include "ui/support/UiTest.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Edits.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;
using gc::ui::test::Find;
using gc::ui::test::ListNamed;
using gc::ui::test::Named;
using gc::ui::test::ScriptedDialogs;

namespace {

// Fixture for every window test. Each test gets its own temporary folder with CONFIGS and FILTERS,
// and a base settings record in base_ that the test may change before writing it as std.lab. The
// windows exist only after Start, so a test can shape the files and base_ first, and start-up then
// reads them as a user's start would.
class GFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both folders are made here; a test that wants the start-up without them removes them
        // again before Start.
        fs::create_directory(dir_ / "CONFIGS");
        fs::create_directory(dir_ / "FILTERS");
        // Every channel names this file below, so a default start finds a valid 64-tap file for
        // each channel and opens no error window.
        WriteTaps("sym64.taps", 64);
        // CIC 4 and FIR 2 on every channel give a total decimation of 8: with the 100000 kHz clock
        // shown at start, the output is 100000 / 8 = 12500 kHz, the value the first test reads
        // back.
        base_.CicDec = base_.CicM0Dec = {4, 4, 4, 4};
        base_.FirDec = {2, 2, 2, 2};
        for (int c = 0; c < kChannels; ++c)
            base_.SetPfirFileName(c, "sym64.taps");
        // Start-up and the file dialogs resolve CONFIGS and FILTERS against this folder, so
        // nothing outside the temporary folder is touched.
        ws_.workDir = dir_;
    }
    void WriteTaps(const char* name, int n) {
        // A fatal assertion inside a helper returns only from the helper, so a failed write still
        // lets the test run on; the tests then fail at their own checks.
        ASSERT_TRUE(WriteWholeFile(dir_ / "FILTERS" / name, SymmetricTapsText(n, 100, 1)));
    }
    void WriteStdLab(int moduleType = 0) {
        // The module type is written into the file; start-up later compares it with
        // ws_.moduleType, which the first test uses to show that the build's type wins.
        ASSERT_TRUE(WriteSettingsFile(base_, moduleType, dir_ / "CONFIGS" / "std.lab"));
    }
    // Creates the windows and shows the main one, which runs the start-up.
    ui::TGForm& Start() {
        // The Configurator is built over the shared workspace and the scripted dialogs, so every
        // file picker and message box takes its answer from dialogs_.answers and is recorded in
        // asked, errors or modal instead of blocking the test.
        windows_ = std::make_unique<ui::Configurator>(ws_, dialogs_);
        form().show();
        QCoreApplication::processEvents(); // the coefficient file errors follow the first show
        // Tests call form() only after this point; before Start windows_ is empty.
        return form();
    }
    ui::TGForm& form() { return windows_->gform(); }
    // Looks a control up by its accessible name, the same name the accessibility bridge exposes; T
    // selects the widget class the caller needs.
    template <class T = QWidget> T* Control(const QString& name) { return Find<T>(&form(), name); }
    QString Text(const QString& name) { return Control<QLineEdit>(name)->text(); }
    // Types into a field and confirms with Enter.
    void Type(const QString& name, const QString& text) {
        QLineEdit* e = Control<QLineEdit>(name);
        // Setting the text alone commits nothing; the field is read only by a commit, which the
        // next key press starts.
        e->setText(text);
        // Return is what makes the window commit, and a commit reads every field, not only this
        // one.
        QTest::keyClick(e, Qt::Key_Return);
    }
    // click() emits its signal at once, so the effect on ws_ can be checked on the next line
    // without running the event loop.
    void Click(const QString& name) { Control<QAbstractButton>(name)->click(); }
    void ChooseMode(int mode) {
        // A programmatic index change emits the same change signal as a user's choice, so the
        // window handles it as a mode change; the tests use the mode constants directly as
        // indexes.
        Control<QComboBox>(QStringLiteral("Режим"))->setCurrentIndex(mode);
    }

    const TempFolder folder_{"gc_gform"};
    // Members are initialised in declaration order, so folder_ exists before dir_ is taken from
    // it.
    const fs::path dir_ = folder_.path();
    DdcSettings base_;
    Workspace ws_;
    ScriptedDialogs dialogs_;
    // Declared last, so destroyed first: the windows go before the dialogs and workspace they were
    // given.
    std::unique_ptr<ui::Configurator> windows_;
};

TEST_F(GFormTest, StartUpFillsTheWindowAndShutdownWritesStdLab) {
    // A debug code in the file turns the debug mode on at start-up; the test then checks it
    // survives the shutdown save.
    base_.FullDebug = kDebugCode;
    WriteStdLab(2); // a file of another module type: this build's type wins
    // This build's type is 1 while the file says 2; the saved file must carry 1.
    ws_.moduleType = 1;
    Start();
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Конфигуратор DDC GC5016 для Quessil"));
    EXPECT_TRUE(ws_.settings.DebugMode);
    // The debug start widens the window to hold its debug column; without it the window is 870
    // wide.
    EXPECT_EQ(form().width(), 1046);
    EXPECT_TRUE(Control<QPushButton>(QStringLiteral("Write *.prg"))->isVisible());
    QComboBox* modes = Control<QComboBox>(QStringLiteral("Режим"));
    // This module type offers two modes, the second being SplitIQ.
    ASSERT_EQ(modes->count(), 2);
    EXPECT_EQ(modes->itemText(1), QStringLiteral("SplitIQ"));
    EXPECT_TRUE(Control<QPushButton>(QStringLiteral("АЦП: 3"))->isVisible());
    EXPECT_EQ(Text(QStringLiteral("Конфигурация")), QStringLiteral("std.lab"));
    EXPECT_EQ(Text(QStringLiteral("Тактовая частота, кГц")), QStringLiteral("100000.000 кГц"));
    EXPECT_EQ(Text(QStringLiteral("Выходная частота")), QStringLiteral("12500.000 кГц"));
    EXPECT_EQ(Text(QStringLiteral("PFIR Фильтр: имя файла")), QStringLiteral("sym64.taps"));
    // The manual shift field shows the value worked out at start-up from the base settings.
    EXPECT_EQ(Text(QStringLiteral("Ручной сдвиг")), QStringLiteral("2"));
    // No modal window: every channel's coefficient file was found and valid.
    EXPECT_TRUE(dialogs_.modal.isEmpty());

    // Closing the main window writes std.lab back; the checks below read the file written by that
    // shutdown.
    form().close();
    const std::string lab = ReadWholeFile(dir_ / "CONFIGS" / "std.lab");
    // Lines end in CRLF and the value stands in a fixed column, so the search string has to match
    // both exactly.
    EXPECT_NE(lab.find("FullDebug              579\r\n"), std::string::npos);
    EXPECT_NE(lab.find("TypeOfModule           1\r\n"), std::string::npos);
}

TEST_F(GFormTest, StartUpWithoutFoldersReportsEachChannelAndSavesNothing) {
    // Without these folders start-up finds neither std.lab nor any coefficient file.
    fs::remove_all(dir_ / "CONFIGS");
    fs::remove_all(dir_ / "FILTERS");
    Start();
    // Each channel's missing file is collected into a single modal window instead of one window
    // per channel.
    EXPECT_EQ(dialogs_.modal.size(), 1); // every failing file in one window
    EXPECT_FALSE(ws_.settings.DebugMode);
    EXPECT_EQ(form().width(), 870);
    // No debug column on the screen: outside debug mode it is not even made.
    const auto* prg = Named<QPushButton>(&form(), QStringLiteral("Write *.prg"));
    // Outside debug mode the debug column may not exist at all, so a null result counts as hidden.
    EXPECT_TRUE(prg == nullptr || !prg->isVisible());
    // With the default module type the fourth ADC button is hidden.
    EXPECT_FALSE(Control<QPushButton>(QStringLiteral("АЦП: 2"))->isVisible());
    form().close();
    // Shutdown does not create CONFIGS, so a start with no settings file leaves the disk
    // unchanged.
    EXPECT_FALSE(fs::exists(dir_ / "CONFIGS"));
}

// The debug column of a debug start stands beside the plot, and its fields take part in the
// window's commits: a value typed into one without Enter goes in with the next commit elsewhere.
TEST_F(GFormTest, DebugColumnFieldsCommitWithTheWindow) {
    base_.FullDebug = kDebugCode;
    // The debug column's N field shows this value, which the test then replaces.
    base_.NumTapsFilter = 24;
    WriteStdLab();
    Start();
    ASSERT_TRUE(ws_.settings.DebugMode);
    auto* prg = Control<QPushButton>(QStringLiteral("Write *.prg"));
    const QWidget* plot = Control(QStringLiteral("АЧХ канала"));
    ASSERT_TRUE(prg != nullptr && plot != nullptr);
    // The debug column's left edge must lie at or to the right of the plot's right edge, both
    // measured in the main window's coordinates.
    EXPECT_GE(prg->mapTo(&form(), QPoint()).x(),
              plot->mapTo(&form(), QPoint()).x() + plot->width());
    EXPECT_EQ(Text(QStringLiteral("N")), QStringLiteral("24"));

    // N and sck_div are set without Enter; only the later Enter in the phase field commits them
    // together with the phase.
    Control<QLineEdit>(QStringLiteral("N"))->setText(QStringLiteral("16"));
    Control<QLineEdit>(QStringLiteral("sck_div"))->setText(QStringLiteral("3"));
    Type(QStringLiteral("NCO: Фаза"), QStringLiteral("0.5"));
    EXPECT_EQ(ws_.settings.NumTapsFilter, 16);
    EXPECT_EQ(ws_.settings.sck_div, 3);
    EXPECT_EQ(ws_.settings.PhaseNCO[0], 0.5f);
}

TEST_F(GFormTest, MissingCoefficientFilesComeInOneWindowThatClosesWithOk) {
    base_.SetPfirFileName(0, "gone1.taps");
    base_.SetPfirFileName(1, "gone2.taps");
    // Channels A and C share the missing file, but it appears once in the list.
    base_.SetPfirFileName(2, "gone1.taps"); // named twice, listed once
    // An empty coefficient file counts as damaged, not missing.
    WriteWholeFile(dir_ / "FILTERS" / "bad.taps", "");
    base_.SetPfirFileName(3, "bad.taps");
    WriteStdLab();
    Start();
    // Four channels with problems still produce one modal window.
    ASSERT_EQ(dialogs_.modal.size(), 1);
    QDialog* window = windows_->windows().errFileCoeff;
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ErrFileCoeff"));
    // The list starts with a heading and then gives each file, as a path relative to the work
    // folder, followed by its own status line.
    EXPECT_EQ(windows_->windows().errFileCoeff->Lines(),
              (QStringList{QStringLiteral("Файл коэфициентов PFIR"), QStringLiteral("FILTERS/gone1.taps"),
                           QStringLiteral("отсутствует!"), QStringLiteral("FILTERS/gone2.taps"),
                           QStringLiteral("отсутствует!"), QStringLiteral("FILTERS/bad.taps"),
                           QStringLiteral("поврежден!")}));
    // The scripted dialogs only record the window: show it to press its button.
    window->show();
    // The OK button closes the window; Escape below must do the same.
    Find<QPushButton>(window, QStringLiteral("OK"))->click();
    EXPECT_FALSE(window->isVisible());
    window->show();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(GFormTest, CicDecimationEntryAndStepsKeepToTheModesLimits) {
    WriteStdLab();
    Start();
    const QString field = QStringLiteral("CIC Фильтр: Децимация");
    struct Case {
        int mode;
        QString typed;
        QString button; // empty: Enter in the field
        QString shown;
    };
    // Worked cases: in double rate 7 is lowered to 6 and 1 raised to 2; in split IQ a step below 1
    // stays at 1; in full rate a step below 2 stays at 2; 1000 + 100 and a typed 5000 are both
    // held at 1024.
    const Case cases[] = {
        {ModeDoubleRate, "7", "", "6"},
        {ModeDoubleRate, "1", "", "2"},
        {ModeSplitIQ, "1", "CIC Фильтр: -1", "1"},
        {ModeFullRate, "2", "CIC Фильтр: -1", "2"},
        {ModeFullRate, "1000", "CIC Фильтр: +100", "1024"},
        {ModeFullRate, "5000", "", "1024"},
        {ModeFullRate, "7", "CIC Фильтр: +2", "9"},
    };
    for (const Case& c : cases) {
        ChooseMode(c.mode);
        if (c.button.isEmpty()) {
            Type(field, c.typed);
        } else {
            // The text is set without Enter, so the step button has to commit the typed value
            // first; 7 + 2 = 9 shows the step starts from the typed text, not the stored value.
            Control<QLineEdit>(field)->setText(c.typed);
            Click(c.button);
        }
        EXPECT_EQ(Text(field), c.shown) << c.typed.toStdString() << " in mode " << c.mode;
        // The model must agree with the field for the current channel, not only the displayed
        // text.
        EXPECT_EQ(ws_.settings.CicDec[static_cast<size_t>(ws_.settings.CurrentChannel)],
                  c.shown.toInt());
    }
    // Double rate steps by 2: its +1 and -1 are off, its +2 on.
    ChooseMode(ModeDoubleRate);
    EXPECT_FALSE(Control<QPushButton>(QStringLiteral("CIC Фильтр: +1"))->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(QStringLiteral("CIC Фильтр: -1"))->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(QStringLiteral("CIC Фильтр: +2"))->isEnabled());
}

TEST_F(GFormTest, ModeChangeMovesTheChannelOnlyInSplitIQ) {
    WriteStdLab();
    Start();
    // Channel D becomes current before the mode changes.
    Click(QStringLiteral("Канал: D"));
    ChooseMode(ModeDoubleRate);
    // Double rate keeps channel D current although its button is disabled.
    EXPECT_EQ(ws_.settings.CurrentChannel, 3);
    EXPECT_FALSE(Control<QPushButton>(QStringLiteral("Канал: D"))->isEnabled());
    // The +1 step is off in double rate because that mode steps by 2.
    EXPECT_FALSE(Control<QPushButton>(QStringLiteral("CIC Фильтр: +1"))->isEnabled());
    ChooseMode(ModeFullRate);
    Click(QStringLiteral("Канал: D"));
    ChooseMode(ModeSplitIQ);
    // Split IQ moves the current channel back to A, and the A button shows it.
    EXPECT_EQ(ws_.settings.CurrentChannel, 0);
    EXPECT_TRUE(Control<QPushButton>(QStringLiteral("Канал: A"))->isChecked());
}

TEST_F(GFormTest, PairedModesEnableChannelsInPairs) {
    WriteStdLab();
    Start();
    ChooseMode(ModeSplitIQ);
    QCheckBox* a = Control<QCheckBox>(QStringLiteral("Включенные каналы: A"));
    QCheckBox* b = Control<QCheckBox>(QStringLiteral("Включенные каналы: B"));
    ASSERT_TRUE(a->isChecked());
    // Unchecking A in a paired mode clears bit 0 of the split IQ mask, and B follows as unchecked
    // and disabled.
    a->click();
    EXPECT_EQ(ws_.settings.MaskChan2x & 1, 0);
    EXPECT_FALSE(b->isChecked());
    EXPECT_FALSE(b->isEnabled());
    // 15 has all four channel bits set: the paired mode's edit leaves the full rate mask alone.
    EXPECT_EQ(ws_.settings.MaskChan4x, 15); // the Full rate mask is kept
}

TEST_F(GFormTest, FieldsAreCommittedWithTheirFormatsAndTheGainCap) {
    WriteStdLab();
    Start();
    // Typed text, and the text the window then shows in that field or the one beside it.
    struct Case {
        const char* field;
        const char* typed;
        const char* shownIn;
        const char* shown;
    } const cases[] = {
        {"Выходные параметры: Усиление", "127.95", "Выходные параметры: Усиление", "127.90"},
        {"NCO: Фаза", "1.23456", "NCO: Фаза", "1.235"},
        {"NCO: Частота", "12345678", "NCO: Частота, кГц", "12345.678 кГц"},
    };
    for (const Case& c : cases) {
        Type(QString::fromUtf8(c.field), QString::fromUtf8(c.typed));
        EXPECT_EQ(Text(QString::fromUtf8(c.shownIn)), QString::fromUtf8(c.shown)) << c.typed;
    }
    // The cap applies in the model too, not only in the displayed text.
    EXPECT_EQ(ws_.settings.Gain[0], 127.9f);
    EXPECT_EQ(ws_.settings.PhaseNCO[0], 1.23456f); // the model keeps what was typed
    Click(QStringLiteral("Канал: B"));
    // This ADC choice goes to channel B, which is now current.
    Click(QStringLiteral("АЦП: 1"));
    EXPECT_EQ(ws_.settings.InpADC[1], 1);
    // Channel A keeps the typed frequency after the switch, while the field now shows channel B's
    // value from the base file.
    EXPECT_EQ(ws_.settings.FreqNCO[0], 12345678);
    EXPECT_EQ(Text(QStringLiteral("NCO: Частота")), QString::number(base_.FreqNCO[1]));
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

TEST_F(GFormTest, FrequencyFieldsTakeUnitsAndExponents) {
    WriteStdLab();
    Start();
    for (const char* typed : {"80 MHz", "80M", "80e6", "80 МГц"}) {
        // Each round first commits a different clock, so each spelling below is a real change and
        // not a no-op.
        Type(QStringLiteral("Тактовая частота"), QStringLiteral("100000000"));
        // A unit or an exponent scales the number: every spelling here means 80000000 Hz.
        Type(QStringLiteral("Тактовая частота"), QString::fromUtf8(typed));
        EXPECT_EQ(ws_.settings.SystemClock, 80000000) << typed;
        // The field is rewritten in plain hertz after the commit, whatever spelling was typed.
        EXPECT_EQ(Text(QStringLiteral("Тактовая частота")), QStringLiteral("80000000")) << typed;
        EXPECT_EQ(Text(QStringLiteral("Тактовая частота, кГц")), QStringLiteral("80000.000 кГц"));
    }
    Type(QStringLiteral("NCO: Частота"), QStringLiteral("12.5k"));
    // Worked: 12.5k is 12.5 x 1000 = 12500 Hz.
    EXPECT_EQ(ws_.settings.FreqNCO[0], 12500);
    EXPECT_TRUE(dialogs_.errors.isEmpty());
    // An unknown suffix fails with the integer message, and the model and field keep the last good
    // clock.
    Type(QStringLiteral("Тактовая частота"), QStringLiteral("80 MHzz"));
    ASSERT_EQ(dialogs_.errors.size(), 1);
    EXPECT_EQ(dialogs_.errors[0], QStringLiteral("'80 MHzz' is not a valid integer value"));
    EXPECT_EQ(ws_.settings.SystemClock, 80000000);
    EXPECT_EQ(Text(QStringLiteral("Тактовая частота")), QStringLiteral("80000000"));
}

TEST_F(GFormTest, AConversionFailureStopsTheCommitAtThatField) {
    WriteStdLab();
    Start();
    // Both fields are set without Enter; the commit started by the bad field shows which of them
    // were read.
    Control<QLineEdit>(QStringLiteral("Тактовая частота"))->setText(QStringLiteral("80000000"));
    Control<QLineEdit>(QStringLiteral("Выходные параметры: Усиление"))
        ->setText(QStringLiteral("3"));
    // A decimal comma is not accepted, so the commit stops at this field.
    Type(QStringLiteral("NCO: Частота"), QStringLiteral("12,5"));
    ASSERT_EQ(dialogs_.errors.size(), 1);
    EXPECT_EQ(dialogs_.errors[0], QStringLiteral("'12,5' is not a valid integer value"));
    // The clock field comes before the frequency in the commit, so its new value was taken.
    EXPECT_EQ(ws_.settings.SystemClock, 80000000); // before the bad field
    // The gain field comes after it, so the typed 3 was never read.
    EXPECT_EQ(ws_.settings.Gain[0], 1.0f);         // after it
    // A frequency field shows the model's value again, selected for the correction.
    const QLineEdit* nco = Control<QLineEdit>(QStringLiteral("NCO: Частота"));
    EXPECT_EQ(nco->text(), QString::number(base_.FreqNCO[0]));
    // The whole text is selected so the next typing replaces the rejected value.
    EXPECT_EQ(nco->selectedText(), nco->text());

    // An empty CIC field fails as an integer with empty quotes in the message.
    Type(QStringLiteral("CIC Фильтр: Децимация"), QString());
    ASSERT_EQ(dialogs_.errors.size(), 2);
    EXPECT_EQ(dialogs_.errors[1], QStringLiteral("'' is not a valid integer value"));
    // The empty CIC field still stops every chain that commits, before the phase is read.
    Control<QLineEdit>(QStringLiteral("NCO: Частота"))->setText(QStringLiteral("1"));
    // The frequency is now valid, but the empty CIC field still fails first; its message shows the
    // phase was never converted.
    Type(QStringLiteral("NCO: Фаза"), QStringLiteral("x"));
    EXPECT_EQ(dialogs_.errors.back(), QStringLiteral("'' is not a valid integer value"));
    // With the CIC field valid again, the commit reaches the phase and reports it as a real
    // number.
    Control<QLineEdit>(QStringLiteral("CIC Фильтр: Децимация"))->setText(QStringLiteral("4"));
    Type(QStringLiteral("NCO: Фаза"), QStringLiteral("x"));
    EXPECT_EQ(dialogs_.errors.back(), QStringLiteral("'x' is not a valid floating point value"));
}

TEST_F(GFormTest, TheStatusLineSaysWhatEachActionDid) {
    Start(); // no CONFIGS/std.lab
    const auto status = [this] { return Text(QStringLiteral("Состояние")); };
    // The start-up status names the missing settings file; the text after it is not fixed here.
    EXPECT_TRUE(status().startsWith(QStringLiteral("CONFIGS/std.lab не найден"))) << status().toStdString();

    Type(QStringLiteral("CIC Фильтр: Децимация"), QStringLiteral("8"));
    Click(QStringLiteral("Применить ко всем"));
    // Split IQ takes its own stored CIC decimations: the mode change says which it moved.
    ChooseMode(ModeSplitIQ);
    EXPECT_EQ(status(), QStringLiteral("Изменено: режим; децимация CIC изменена: A 8 → 2, B 8 → "
                                       "2, C 8 → 2, D 8 → 2"));
    Click(QStringLiteral("Отменить"));
    // Undo and redo report the same action name that the edit itself reported.
    EXPECT_EQ(status(), QStringLiteral("Отменено: режим"));
    Click(QStringLiteral("Повторить"));
    EXPECT_EQ(status(), QStringLiteral("Повторено: режим"));
    Click(QStringLiteral("Отменить"));

    const fs::path lab = dir_ / "CONFIGS" / "x.lab";
    // The save dialog's scripted answer; the program file is written beside it with the same stem.
    dialogs_.answers.push_back(QString::fromStdString(lab.string()));
    Click(QStringLiteral("Записать"));
    // The status names both written files in order, settings first.
    EXPECT_EQ(status(), QStringLiteral("Записаны %1 и %2")
                            .arg(QString::fromStdString(lab.string()),
                                 QString::fromStdString((dir_ / "CONFIGS" / "x.prg").string())));
    dialogs_.answers.push_back(QString::fromStdString(lab.string()));
    Click(QStringLiteral("Считать"));
    EXPECT_EQ(status(), QStringLiteral("Считан %1").arg(QString::fromStdString(lab.string())));
    // The tooltip keeps the history, newest last.
    const QString history = Control<QLineEdit>(QStringLiteral("Состояние"))->toolTip();
    EXPECT_LT(history.indexOf(QStringLiteral("Записаны")), history.indexOf(QStringLiteral("Считан")));
    EXPECT_TRUE(history.contains(QStringLiteral("CONFIGS/std.lab не найден")));
}

TEST_F(GFormTest, WriteRefusesDecimationsAndWritesBothFilesBesideEachOther) {
    WriteStdLab();
    Start();
    // Channel D at 8 x 2 against 4 x 2 elsewhere.
    Click(QStringLiteral("Канал: D"));
    // D then runs 8 x 2 = 16 while the other channels run 4 x 2 = 8.
    Type(QStringLiteral("CIC Фильтр: Децимация"), QStringLiteral("8"));
    Click(QStringLiteral("Записать"));
    // Unequal decimations open their own window, and the file picker is never asked.
    EXPECT_TRUE(windows_->windows().errDecim->isVisible());
    EXPECT_TRUE(dialogs_.asked.isEmpty());
    windows_->windows().errDecim->close();
    // Applying D's values to all makes the decimations equal before the next check.
    Click(QStringLiteral("Применить ко всем"));
    // 2 x 2 = 4 is below the Full rate minimum of 8.
    Type(QStringLiteral("CIC Фильтр: Децимация"), QStringLiteral("2"));
    Click(QStringLiteral("Применить ко всем"));
    Click(QStringLiteral("Записать"));
    ui::TErrMinDecim* minWindow = windows_->windows().errMinDecim;
    EXPECT_TRUE(minWindow->isVisible());
    // The third line names the full rate minimum, 8.
    EXPECT_EQ(minWindow->Lines().at(2), QStringLiteral("Full rate равно 8 !"));

    Type(QStringLiteral("CIC Фильтр: Децимация"), QStringLiteral("4"));
    // Back to 4 x 2 = 8 on every channel, which passes both checks.
    Click(QStringLiteral("Применить ко всем"));
    const fs::path out = dir_ / "elsewhere";
    fs::create_directory(out);
    // Only the last extension is replaced: a.b.lab gives a.b.prg, in the chosen folder rather than
    // CONFIGS.
    dialogs_.answers.push_back(QString::fromStdString((out / "a.b.lab").string()));
    Click(QStringLiteral("Записать"));
    ASSERT_FALSE(dialogs_.asked.isEmpty());
    // The recorded request reads kind, title, start folder, filter and default extension; a save
    // starts in CONFIGS.
    EXPECT_EQ(dialogs_.asked.back(), QStringLiteral("save|Записать|%1|RO5016Vor (*.lab)|lab")
                                         .arg(QString::fromStdString((dir_ / "CONFIGS").string())));
    EXPECT_TRUE(fs::exists(out / "a.b.lab"));
    EXPECT_TRUE(fs::exists(out / "a.b.prg"));
    // The configuration field shows only the file name, not its folder.
    EXPECT_EQ(Text(QStringLiteral("Конфигурация")), QStringLiteral("a.b.lab"));
    EXPECT_TRUE(dialogs_.errors.isEmpty());

    // A folder that cannot be written: the engineer is told which file and why.
    dialogs_.answers.push_back(QString::fromStdString((dir_ / "missing" / "x.lab").string()));
    Click(QStringLiteral("Записать"));
    ASSERT_EQ(dialogs_.errors.size(), 1);
    EXPECT_TRUE(dialogs_.errors[0].contains(QStringLiteral("Файл настроек")));
    EXPECT_TRUE(dialogs_.errors[0].contains(QStringLiteral("Файл программы")));
    EXPECT_TRUE(dialogs_.errors[0].contains(QStringLiteral("не существует")));
}

TEST_F(GFormTest, ReadTakesAnotherFileAndKeepsThisModuleType) {
    WriteStdLab();
    Start();
    DdcSettings other = base_;
    other.SystemClock = 64000000;
    other.ModeOfInput = ModeSplitIQ;
    // The other file has module type 3, split IQ and a 64 MHz clock; only its settings should be
    // taken.
    ASSERT_TRUE(WriteSettingsFile(other, 3, dir_ / "CONFIGS" / "other.lab"));
    // An empty answer is a cancelled dialog, and the settings stay as they were.
    dialogs_.answers.push_back(QString()); // cancelled: nothing changes
    Click(QStringLiteral("Считать"));
    EXPECT_EQ(ws_.settings.SystemClock, 100000000);
    dialogs_.answers.push_back(QString::fromStdString((dir_ / "CONFIGS" / "other.lab").string()));
    Click(QStringLiteral("Считать"));
    EXPECT_EQ(ws_.settings.SystemClock, 64000000);
    // The module type stays 0, not the file's 3.
    EXPECT_EQ(ws_.settings.TypeOfModule, 0);
    EXPECT_EQ(Text(QStringLiteral("Конфигурация")), QStringLiteral("other.lab"));
    EXPECT_EQ(Control<QComboBox>(QStringLiteral("Режим"))->currentText(),
              QStringLiteral("SplitIQ"));
    // The open request has no default extension field, unlike the save request.
    EXPECT_EQ(dialogs_.asked.back(), QStringLiteral("open|Считать|%1|RO5016Vorl (*.lab)")
                                         .arg(QString::fromStdString((dir_ / "CONFIGS").string())));
}

TEST_F(GFormTest, FileButtonLoadsTheChosenFileAndColoursItsFit) {
    WriteStdLab();
    WriteTaps("long.taps", 200); // longer than the 128 taps channel A runs at 4 x 2
    // An empty file, which the window must reject as damaged.
    std::ofstream(dir_ / "FILTERS" / "empty.taps").close();
    Start();
    dialogs_.answers.push_back(QString::fromStdString((dir_ / "FILTERS" / "long.taps").string()));
    Click(QStringLiteral("PFIR Фильтр: Файл"));
    QLineEdit* name = Control<QLineEdit>(QStringLiteral("PFIR Фильтр: имя файла"));
    EXPECT_EQ(name->text(), QStringLiteral("long.taps"));
    // A red background marks a file longer than the channel can run.
    EXPECT_EQ(name->palette().color(QPalette::Base), QColor(Qt::red));
    // The long file is still loaded; only its colour warns.
    EXPECT_EQ(ws_.filters[0].FileTapCount, 200);
    dialogs_.answers.push_back(QString::fromStdString((dir_ / "FILTERS" / "empty.taps").string()));
    // The empty file is refused and reported in the same error window used at start-up.
    Click(QStringLiteral("PFIR Фильтр: Файл"));
    ASSERT_EQ(dialogs_.modal.size(), 1);
    EXPECT_EQ(windows_->windows().errFileCoeff->Lines(),
              (QStringList{QStringLiteral("Файл коэфициентов PFIR"), QStringLiteral("empty.taps"),
                           QStringLiteral("поврежден!")}));
    EXPECT_EQ(ws_.filters[0].FileTapCount, 200); // the channel keeps what it had
}

TEST_F(GFormTest, EveryControlCarriesItsAccessibleName) {
    // A debug start, so the debug column's controls exist and are checked with the rest.
    base_.FullDebug = kDebugCode;
    WriteStdLab();
    Start();
    QStringList names{"Справка",
                      "Считать",
                      "Записать",
                      "Конфигурация",
                      "Тактовая частота",
                      "Тактовая частота, кГц",
                      "Режим",
                      "Применить ко всем",
                      "Порт",
                      "NCO: Частота",
                      "NCO: Частота, кГц",
                      "NCO: Фаза",
                      "NCO: Усиление",
                      "CIC Фильтр: АЧХ",
                      "CIC Фильтр: Децимация",
                      "CIC Фильтр: Усиление",
                      "PFIR Фильтр: АЧХ",
                      "PFIR Фильтр: Децимация",
                      "PFIR Фильтр: Усиление",
                      "PFIR Фильтр: Файл",
                      "PFIR Фильтр: имя файла",
                      "Выходная частота",
                      "Выходные параметры: Усиление",
                      "Общее усиление",
                      "АЧХ канала",
                      "Overall Gain",
                      "sck_div",
                      "масштаб Fir",
                      "Write *.prg",
                      "Read BeRam",
                      "Timer & PM",
                      "Ручной сдвиг",
                      "Тип фильтра",
                      "Девиация",
                      "Write *.prg: порядок",
                      "Write *.prg: последовательность",
                      "Comp: различия",
                      "EnbWrite",
                      "sync_mode",
                      "Режим TDM",
                      "Shift",
                      "O",
                      "ЛЧМ",
                      "WriteFilter",
                      "DFDP->Filter",
                      "Write *.tbl",
                      "Read *tbl",
                      "WriteCmdFile",
                      "gc101->prg",
                      "Comp",
                      "Syncro",
                      "Global",
                      "N",
                      "I",
                      "QQ"};
    // Each CIC step button is named by its step, with both signs.
    for (const char* step : {"+1", "+2", "+10", "+100", "-1", "-2", "-10", "-100"})
        names << QStringLiteral("CIC Фильтр: ") + QString::fromLatin1(step);
    // Every channel has both an enable check box and a selection button.
    for (char c = 'A'; c <= 'D'; ++c)
        names << QStringLiteral("Включенные каналы: %1").arg(c)
              << QStringLiteral("Канал: %1").arg(c);
    for (int a = 0; a < 4; ++a)
        names << QStringLiteral("АЦП: %1").arg(a);
    for (const QString& n : names)
        EXPECT_NE(Named<QWidget>(&form(), n), nullptr) << n.toStdString();
    // Each list's name is also on a buddy label, which is what the accessibility bridge reads.
    for (const QString& n :
         {QStringLiteral("Режим"), QStringLiteral("Порт"), QStringLiteral("PFIR Фильтр: Децимация"),
          QStringLiteral("sync_mode")}) {
        QComboBox* list = Named<QComboBox>(&form(), n);
        EXPECT_NE(list, nullptr) << n.toStdString();
        // The combo box reached through its buddy label must be the same widget as the one found
        // by its own name.
        EXPECT_EQ(ListNamed(&form(), n), list) << n.toStdString();
    }
}

// The accessibility bridge picks a list's item by toggling it in the list's closed popup: that is
// the engineer's choice, as a click in the open popup would be. The bridge reaches the popup first
// and toggles in a later request.
TEST_F(GFormTest, AnItemToggledInAClosedListsPopupIsChosen) {
    WriteStdLab();
    Start();
    // The list is reached the way the bridge reaches it, through the label.
    QComboBox* mode = ListNamed(&form(), QStringLiteral("Режим"));
    ASSERT_NE(mode, nullptr);
    // The default file starts in full rate, so split IQ below is a real change.
    ASSERT_EQ(mode->currentIndex(), ModeFullRate);
    QAbstractItemView* popup = mode->view();
    // Lets pending events run before the popup's selection is touched, matching the bridge's
    // separate requests.
    QCoreApplication::processEvents();
    // Selects the split IQ item in the popup without opening it.
    popup->selectionModel()->select(mode->model()->index(ModeSplitIQ, 0),
                                    QItemSelectionModel::ClearAndSelect);
    // The selection becomes the list's current item and the model's mode at once.
    EXPECT_EQ(mode->currentIndex(), ModeSplitIQ);
    EXPECT_EQ(ws_.settings.ModeOfInput, ModeSplitIQ);
    // Choosing never opened the popup.
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(GFormTest, InfoWindowOpensFromHelp) {
    WriteStdLab();
    Start();
    // The help button opens the information window.
    Click(QStringLiteral("Справка"));
    EXPECT_TRUE(windows_->windows().info->isVisible());
}

TEST_F(GFormTest, AFieldLeftWithoutEnterIsCommittedAndOnePassedThroughIsNot) {
    base_.PhaseNCO[0] = 1.23456f; // shown as "1.235": a commit of the shown text would change it
    WriteStdLab();
    Start();
    // Focus changes between fields take effect only in an active window, so the test waits for
    // activation first.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QLineEdit* nco = Control<QLineEdit>(QStringLiteral("NCO: Частота"));
    QLineEdit* phase = Control<QLineEdit>(QStringLiteral("NCO: Фаза"));
    QLineEdit* gain = Control<QLineEdit>(QStringLiteral("Выходные параметры: Усиление"));
    // Through the phase and frequency fields without typing: the phase keeps its digits. (Any
    // commit reads every field, as Enter does, so this is looked at before one.)
    phase->setFocus(Qt::TabFocusReason);
    // Tab focus moves through the phase and frequency fields with no typing.
    nco->setFocus(Qt::TabFocusReason);
    gain->setFocus(Qt::TabFocusReason);
    // Passing through without edits commits nothing; otherwise the shown 1.235 would replace
    // 1.23456.
    EXPECT_EQ(ws_.settings.PhaseNCO[0], 1.23456f);
    EXPECT_EQ(phase->text(), QStringLiteral("1.235"));
    // Into the frequency, typed and left.
    nco->setFocus(Qt::TabFocusReason);
    nco->selectAll();
    // Typing replaces the selected text, but nothing is committed while focus stays here.
    QTest::keyClicks(nco, QStringLiteral("15000000"));
    EXPECT_EQ(ws_.settings.FreqNCO[0], base_.FreqNCO[0]); // not before it is left
    gain->setFocus(Qt::TabFocusReason);
    // Leaving the edited field commits it.
    EXPECT_EQ(ws_.settings.FreqNCO[0], 15000000);

    // Typed, then "Записать" pressed with the mouse, no Enter.
    gain->selectAll();
    QTest::keyClicks(gain, QStringLiteral("2.5"));
    dialogs_.answers.push_back(QString::fromStdString((dir_ / "CONFIGS" / "left.lab").string()));
    // A mouse click on the save button must commit the pending gain before the file is written.
    QTest::mouseClick(Control<QPushButton>(QStringLiteral("Записать")), Qt::LeftButton);
    EXPECT_EQ(ws_.settings.Gain[0], 2.5f);
    DdcSettings written;
    ASSERT_TRUE(ReadSettingsFile(written, dir_ / "CONFIGS" / "left.lab"));
    // The written file holds both the left frequency and the unconfirmed gain.
    EXPECT_EQ(written.FreqNCO[0], 15000000);
    EXPECT_EQ(written.Gain[0], 2.5f);
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

TEST_F(GFormTest, GainPanelsShowTheHandWorkedGains) {
    // 16 taps of 192: the sum 3072 = 0.75 * 2^12, so the PFIR's DC gain is 0.75 (the shift
    // between 0.75 and 1.5 that comes nearer to 1).
    {
        // Binary mode so each line ends in exactly CR LF.
        std::ofstream taps(dir_ / "FILTERS" / "flat16.taps", std::ios::binary);
        for (int i = 0; i < 16; ++i)
            taps << " 192\r\n";
    }
    // Every channel gets the same file, so the panels read the same whatever channel is current.
    for (int c = 0; c < kChannels; ++c)
        base_.SetPfirFileName(c, "flat16.taps");
    // The output gain 2.0 is the last factor in each overall value below.
    base_.Gain[0] = 2.0f;
    WriteStdLab();
    Start();
    // The CIC gain d^5 over the power of two at or above it; overall = CIC x 0.5 x PFIR x output.
    struct Case {
        const char* cic;
        const char* cicGain;     // d^5 / 2^k
        const char* overallGain; // cicGain x 0.5 x 0.75 x 2.0
    } cases[] = {
        {"4", "1.000", "0.75"}, // 1024 / 1024
        {"5", "0.763", "0.57"}, // 3125 / 4096 = 0.76294; x 0.75 = 0.57220
        {"6", "0.949", "0.71"}, // 7776 / 8192 = 0.94922; x 0.75 = 0.71191
        {"7", "0.513", "0.38"}, // 16807 / 32768 = 0.51291; x 0.75 = 0.38468
    };
    for (const Case& c : cases) {
        // Each decimation is committed in turn; the panels must follow each one.
        Type(QStringLiteral("CIC Фильтр: Децимация"), QString::fromLatin1(c.cic));
        EXPECT_EQ(Text(QStringLiteral("CIC Фильтр: Усиление")), QString::fromLatin1(c.cicGain))
            << c.cic;
        // The PFIR gain depends only on the coefficients, not on the CIC decimation.
        EXPECT_EQ(Text(QStringLiteral("PFIR Фильтр: Усиление")), QStringLiteral("0.750")) << c.cic;
        EXPECT_EQ(Text(QStringLiteral("Общее усиление")), QString::fromLatin1(c.overallGain))
            << c.cic;
    }
    // The CIC field still holds 7 from the last case, so only the output gain changes here.
    Type(QStringLiteral("Выходные параметры: Усиление"), QStringLiteral("4"));
    EXPECT_EQ(Text(QStringLiteral("Общее усиление")), QStringLiteral("0.77")); // 0.51291 x 1.5
}

TEST_F(GFormTest, ADoubleClickOnAFigurePanelOpensThePfirWindow) {
    WriteStdLab();
    Start();
    // The PFIR window is opened by a double click on any of the five read-only panels below.
    ui::TPFIRForm* pfir = windows_->windows().pfir;
    for (const char* name : {"CIC Фильтр: Усиление", "PFIR Фильтр: Усиление",
                             "PFIR Фильтр: имя файла", "Выходная частота", "Общее усиление"}) {
        // Hidden before each panel, so the check shows this panel's double click and not an
        // earlier one.
        pfir->hide();
        QLineEdit* panel = Control<QLineEdit>(QString::fromUtf8(name));
        QTest::mouseClick(panel, Qt::LeftButton);
        EXPECT_FALSE(pfir->isVisible()) << name; // one click is not enough
        QTest::mouseDClick(panel, Qt::LeftButton);
        EXPECT_TRUE(pfir->isVisible()) << name;
    }
    pfir->hide();
    // An input field does not open the PFIR window on a double click.
    QTest::mouseDClick(Control<QLineEdit>(QStringLiteral("NCO: Частота")), Qt::LeftButton);
    EXPECT_FALSE(pfir->isVisible());
}

TEST_F(GFormTest, ClosingTheMainWindowHidesTheOthers) {
    // A debug start, so the AGC and Syncro buttons exist.
    base_.FullDebug = kDebugCode;
    WriteStdLab();
    Start();
    Click(QStringLiteral("AGC"));
    Click(QStringLiteral("Syncro"));
    Click(QStringLiteral("CIC Фильтр: АЧХ"));
    Click(QStringLiteral("PFIR Фильтр: АЧХ"));
    Click(QStringLiteral("Справка"));
    // The debug windows are reached through Debug with their types; the others are plain members.
    const ui::Windows& w = windows_->windows();
    const std::vector<QWidget*> others{w.Debug<ui::TAGC>(), w.Debug<ui::TSyncro>(), w.cic, w.pfir,
                                       w.info};
    for (QWidget* other : others)
        ASSERT_TRUE(other->isVisible()) << other->accessibleName().toStdString();
    // Closing the main window hides every other window that is open.
    form().close();
    for (QWidget* other : others)
        EXPECT_FALSE(other->isVisible()) << other->accessibleName().toStdString();
}

} // namespace

namespace {

// A fresh workspace's save of a settings file: what the core writes for it, with no window.
std::string CoreProgramFile(const fs::path& workDir, const fs::path& lab) {
    // A fresh workspace, so nothing from the window under test affects this reference.
    Workspace ws;
    ws.workDir = workDir;
    // Loads the given settings file by the same start-up the application runs.
    RunStartUp(ws, lab);
    const fs::path out = workDir / "core.lab";
    // Saving writes core.lab and core.prg into the work folder itself, not CONFIGS.
    EXPECT_TRUE(SaveConfiguration(ws, out).programWritten);
    // Returns the program file the core writes for that settings file, the reference the window's
    // output must match.
    return ReadWholeFile(workDir / "core.prg");
}

} // namespace

// Reals with more decimals than the fields show: Enter in every field without a change, then
// "Записать", keeps them exactly, and the program file is the core's for that settings file.
TEST_F(GFormTest, EnterWithoutChangeKeepsEveryValueAtFullPrecision) {
    base_.FullDebug = kDebugCode;
    // Values with more decimals than the fields show, so any commit of the shown text would change
    // them.
    base_.PhaseNCO = {1.234567f, 0.5f, 0.25f, 2.000001f};
    base_.Gain = {1.234567f, 2.345678f, 1.0f, 1.0f};
    base_.OverallGain = {3.141593f, 3.0f, 3.0f, 3.0f};
    // The FIR scale also has more decimals than its field shows.
    base_.scaleFir = 0.123456f;
    base_.IndexFilter = 7; // no item of the filter-kind list
    base_.sync_mode = 12;  // nor of sync_mode
    WriteStdLab();
    Start();
    // Snapshot after start-up; every commit below is compared with it.
    const DdcSettings before = ws_.settings;
    for (const char* name : {"Тактовая частота", "NCO: Частота", "CIC Фильтр: Децимация",
                             "NCO: Фаза", "Выходные параметры: Усиление", "Overall Gain", "N",
                             "Девиация", "sck_div", "масштаб Fir", "I", "Q", "II", "QQ"}) {
        SCOPED_TRACE(name);
        // Each field is confirmed with its own shown text; a rounded reading of it would break the
        // exact comparison that follows.
        Type(QString::fromUtf8(name), Text(QString::fromUtf8(name)));
        // After each field the settings must still equal the snapshot exactly.
        EXPECT_FALSE(SettingsDiffer(ws_.settings, before));
    }
    // A list keeps a value outside its items until an item is chosen; a click elsewhere too.
    Click(QStringLiteral("Канал: B"));
    Click(QStringLiteral("Канал: A"));
    EXPECT_EQ(ws_.settings.IndexFilter, 7);
    EXPECT_EQ(ws_.settings.sync_mode, 12);
    EXPECT_EQ(ws_.settings.Gain[1], 2.345678f);
    EXPECT_TRUE(dialogs_.errors.isEmpty());

    dialogs_.answers.push_back(QString::fromStdString((dir_ / "CONFIGS" / "kept.lab").string()));
    Click(QStringLiteral("Записать"));
    DdcSettings written;
    ASSERT_TRUE(ReadSettingsFile(written, dir_ / "CONFIGS" / "kept.lab"));
    // Exact float equality: the written file keeps every digit of the originals.
    EXPECT_EQ(written.PhaseNCO, before.PhaseNCO);
    EXPECT_EQ(written.Gain, before.Gain);
    EXPECT_EQ(written.OverallGain, before.OverallGain);
    EXPECT_EQ(written.scaleFir, before.scaleFir);
    // The program file written through the window must equal the core's for the same settings
    // file.
    EXPECT_EQ(ReadWholeFile(dir_ / "CONFIGS" / "kept.prg"),
              CoreProgramFile(dir_, dir_ / "CONFIGS" / "kept.lab"));

    // A real edit writes the typed value exactly, and only it.
    Type(QStringLiteral("NCO: Фаза"), QStringLiteral("0.7654321"));
    DdcSettings expected = before;
    expected.PhaseNCO[0] = 0.7654321f;
    // Only channel A's phase changed; everything else still equals the snapshot.
    EXPECT_FALSE(SettingsDiffer(ws_.settings, expected));
}

// Undo and redo over the window's edits: each undo gives back the settings exactly, so
// "Записать" writes the same bytes as before the edit.
TEST_F(GFormTest, UndoAndRedoRestoreTheSettingsExactly) {
    // Values with more decimals than shown, so undo has to restore the exact numbers and not
    // rounded text.
    base_.PhaseNCO = {1.234567f, 0.5f, 0.25f, 2.000001f};
    base_.Gain = {1.234567f, 2.345678f, 1.0f, 1.0f};
    WriteStdLab();
    Start();
    // Keyboard shortcuts reach only the active window.
    QApplication::setActiveWindow(&form());
    // Saves to CONFIGS under the given name and returns the settings text followed by the program
    // text, so one comparison covers both files.
    const auto save = [this](const char* name) {
        const fs::path lab = dir_ / "CONFIGS" / name;
        dialogs_.answers.push_back(QString::fromStdString(lab.string()));
        Click(QStringLiteral("Записать"));
        return ReadWholeFile(lab) + ReadWholeFile(fs::path(lab).replace_extension(".prg"));
    };
    // Keys go to the phase field, so the shortcuts are tested with focus inside a field.
    const auto key = [this](QKeyCombination k) {
        QTest::keyClick(Control<QLineEdit>(QStringLiteral("NCO: Фаза")), k.key(),
                        k.keyboardModifiers());
    };
    auto* undo = Control<QAbstractButton>(QStringLiteral("Отменить"));
    ASSERT_NE(undo, nullptr);
    // Nothing to undo yet at start.
    EXPECT_FALSE(undo->isEnabled());
    const std::string start = save("start.lab");
    const DdcSettings s0 = ws_.settings;

    // Five edits in a row: channel, gain, apply to all, mode, and a CIC step.
    Click(QStringLiteral("Канал: C"));
    Type(QStringLiteral("Выходные параметры: Усиление"), QStringLiteral("200")); // capped
    Click(QStringLiteral("Применить ко всем"));
    ChooseMode(ModeDoubleRate);
    Click(QStringLiteral("CIC Фильтр: +2"));
    const DdcSettings s5 = ws_.settings;
    // 200 is capped at 127.9, and applying to all spreads it to every channel.
    EXPECT_EQ(s5.Gain, (RealPerChannel{127.9f, 127.9f, 127.9f, 127.9f}));
    EXPECT_TRUE(undo->isEnabled());

    // Focus in a field: Ctrl+Z is the window's undo, not the field's.
    for (int i = 0; i < 5; ++i)
        key(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_FALSE(SettingsDiffer(ws_.settings, s0));
    // Channel A is current again and its gain 1.234567 is shown as 1.23.
    EXPECT_EQ(Text(QStringLiteral("Выходные параметры: Усиление")), QStringLiteral("1.23"));
    // The files are compared from their first line break on, leaving out the first line.
    EXPECT_EQ(save("undone.lab").substr(start.find('\n')), start.substr(start.find('\n')));

    // Ctrl+Shift+Z and Ctrl+Y redo.
    key(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z));
    EXPECT_EQ(ws_.settings.CurrentChannel, 2);
    EXPECT_EQ(ws_.settings.Gain, s0.Gain);
    // Four more redos bring back the rest.
    for (int i = 0; i < 4; ++i)
        key(QKeyCombination(Qt::ControlModifier, Qt::Key_Y));
    // The settings after all the redos equal those after the edits.
    EXPECT_FALSE(SettingsDiffer(ws_.settings, s5));
    // A new edit after an undo drops what could be redone.
    undo->click();
    // A new edit right after an undo.
    Type(QStringLiteral("NCO: Фаза"), QStringLiteral("1"));
    // The redo list is empty after the new edit.
    EXPECT_FALSE(Control<QAbstractButton>(QStringLiteral("Повторить"))->isEnabled());
}

// A coefficient file name is kept whole up to 127 bytes, through "Записать" and a new start;
// a longer one is refused where it is chosen.
TEST_F(GFormTest, LongCoefficientFileNamesAreKeptWholeOrRefused) {
    // 95 + 5 = 100 characters, under the 127-byte limit.
    const std::string longName = std::string(95, 'f') + ".taps"; // 100 characters
    WriteTaps(longName.c_str(), 32);
    WriteStdLab();
    Start();
    dialogs_.answers.push_back(QString::fromStdString((dir_ / "FILTERS" / longName).string()));
    Click(QStringLiteral("PFIR Фильтр: Файл"));
    // The name is kept whole in the settings.
    EXPECT_EQ(ws_.settings.PfirFileName(0), longName);
    EXPECT_EQ(ws_.filters[0].FileTapCount, 32);
    dialogs_.answers.push_back(QString::fromStdString((dir_ / "CONFIGS" / "long.lab").string()));
    Click(QStringLiteral("Записать"));
    // A fresh workspace starts from the written file without any window, so the name must have
    // survived the file round trip.
    Workspace again;
    again.workDir = dir_;
    const StartUpResult r = RunStartUp(again, dir_ / "CONFIGS" / "long.lab");
    EXPECT_TRUE(r.coefficientErrors.empty());
    EXPECT_EQ(again.settings.PfirFileName(0), longName);
    EXPECT_EQ(again.filters[0].FileTapCount, 32);

    // 124 + 5 = 129 bytes, two over the limit.
    const std::string tooLong = std::string(124, 'g') + ".taps"; // 129 bytes
    const DdcSettings before = ws_.settings;
    dialogs_.answers.push_back(QString::fromStdString((dir_ / "FILTERS" / tooLong).string()));
    Click(QStringLiteral("PFIR Фильтр: Файл"));
    ASSERT_EQ(dialogs_.errors.size(), 1);
    // The error gives the limit, and the settings are unchanged.
    EXPECT_TRUE(dialogs_.errors[0].contains(QStringLiteral("127")));
    EXPECT_FALSE(SettingsDiffer(ws_.settings, before));
}

// The main window opens at its designed size, which is also its least; grown, the channel's plot
// takes the growth, and back at the least size it is the default plot again.
TEST_F(GFormTest, TheWindowGrowsAndItsPlotWithIt) {
    WriteStdLab();
    Start();
    const QSize opened = form().size();
    EXPECT_EQ(opened.width(), 870);
    // The opening size is also the least size the window allows.
    EXPECT_EQ(form().minimumSize(), opened);
    auto* area = Find<ui::PlotArea>(&form(), QStringLiteral("АЧХ канала"));
    ASSERT_NE(area, nullptr);
    // The plot's size at the opening size.
    EXPECT_EQ(area->size(), QSize(257, 240));
    form().resize(opened + QSize(300, 150));
    // Worked: the window grew by 300 x 150 and the plot by the same amount, from 257 x 240 to 557
    // x 390.
    EXPECT_EQ(area->size(), QSize(557, 390));
    // The channel response has one point fewer than the plot's width: 556 for 557.
    EXPECT_EQ(form().plot()->Responses().channel.size(), 556u);
    form().resize(opened);
    EXPECT_EQ(area->size(), QSize(257, 240));
    // Back at the least size the response is 256 points, one fewer than the 257-pixel width.
    EXPECT_EQ(form().plot()->Responses().channel.size(), 256u);
}
