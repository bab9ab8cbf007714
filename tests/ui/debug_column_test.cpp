// The main window's debug column driven through its buttons, with the stand-in for cmd5016
// installed as FILTERS/cmd5016.exe of a temporary working folder.
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/AGC.h"
#include "ui/Configurator.h"
#include "ui/GForm.h"
#include "ui/support/UiTest.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;
using gc::ui::test::Find;
using gc::ui::test::ScriptedDialogs;

namespace {

// Fixture for the debug column. Each test gets a fresh temporary working folder holding CONFIGS,
// FILTERS and Appl, a 32-tap symmetric filter, and a debug-mode std.lab whose every channel points
// at that filter. It also gets a shown main window built over that folder. Dialog answers come
// from dialogs_, which records each question asked and each error shown.
class DebugColumnTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The perturbation variable is cleared before and after every test, so a value set with
        // setenv by one test never reaches the tool run by the next.
        unsetenv("FAKE_CMD5016_PERTURB");
        fs::create_directory(dir_ / "CONFIGS");
        fs::create_directory(dir_ / "FILTERS");
        fs::create_directory(dir_ / "Appl");
        // Opened in binary so the "\r\n" line ends are written exactly as given.
        std::ofstream taps(dir_ / "FILTERS" / "sym32.taps", std::ios::binary);
        // Tap i is 200 + 50 * min(i, 31 - i). It rises from 200 at i = 0 to 950 at i = 15 and 16,
        // then mirrors, so i = 3 and i = 28 both give 350.
        for (int i = 0; i < 32; ++i)
            taps << ' ' << 200 + 50 * (i < 16 ? i : 31 - i) << "\r\n";
        taps.close();
        DdcSettings s;
        // Debug mode is what makes the debug column and its buttons exist.
        s.FullDebug = kDebugCode;
        // The chained assignment gives CicM0Dec the same four values as CicDec.
        s.CicDec = s.CicM0Dec = {4, 4, 4, 4};
        s.FirDec = {2, 2, 2, 2};
        for (int c = 0; c < kChannels; ++c)
            s.SetPfirFileName(c, "sym32.taps");
        // The settings must be on disk before the Configurator below is made, because its start-up
        // reads CONFIGS/std.lab under ws_.workDir.
        ASSERT_TRUE(WriteSettingsFile(s, 0, dir_ / "CONFIGS" / "std.lab"));
        ws_.workDir = dir_;
        // Taken before any tool run. The tool runs inside FILTERS, and tests compare against this
        // to show the process's directory is put back afterwards.
        cwd_ = fs::current_path();
        windows_ = std::make_unique<ui::Configurator>(ws_, dialogs_);
        form().show();
    }
    void TearDown() override { unsetenv("FAKE_CMD5016_PERTURB"); }
    // Links the built test tool into FILTERS under the vendor's name. Tests that never call this
    // exercise the missing-tool path. Call it at most once per test, since create_symlink throws
    // when the link already exists.
    void InstallTool() {
        fs::create_symlink(fs::path(GC_BIN_DIR) / "fake_cmd5016", dir_ / "FILTERS" / "cmd5016.exe");
    }
    ui::TGForm& form() { return windows_->gform(); }
    QLineEdit* Panel(const QString& name) { return Find<QLineEdit>(&form(), name); }
    // Standard error is captured only for the length of one click; anything written there in that
    // time ends up in toolOutput_.
    void Click(const QString& name) {
        // The tool's chatter goes to our standard error; keep the test log readable.
        ::testing::internal::CaptureStderr();
        Find<QAbstractButton>(&form(), name)->click();
        toolOutput_ = ::testing::internal::GetCapturedStderr();
    }
    // Only exactly Qt::red as the base colour counts as flagged; any other shade reads as not red.
    bool Red(QLineEdit* panel) { return panel->palette().color(QPalette::Base) == QColor(Qt::red); }

    // Members initialise in declaration order, so folder_ must stay above dir_, which copies its
    // path. For the same reason windows_ is destroyed before the folder goes away.
    const TempFolder folder_{"gc_debugcol"};
    const fs::path dir_ = folder_.path();
    Workspace ws_;
    ScriptedDialogs dialogs_;
    // Held by pointer so the window can be built in SetUp, after the folder and settings exist.
    std::unique_ptr<ui::Configurator> windows_;
    fs::path cwd_;
    std::string toolOutput_;
};

// Every button that picks a file asks in its own folder with its own filter; cancelled, each
// leaves the folders as they were.
TEST_F(DebugColumnTest, EachFileButtonAsksInItsFolderWithItsFilter) {
    // SetUp does not make FDFDP. It is made here, before the first listing, so both listings
    // include it.
    fs::create_directory(dir_ / "FDFDP");
    struct Case {
        const char* button;
        const char* kind;
        const char* folder;
        const char* filter; // and the default extension of a save
    } const cases[] = {
        {"gc101->prg", "open", "Appl", "cmd5016 (*.gc101)"},
        {"WriteFilter", "save", "FILTERS", "GC5016Taps (*.taps)|taps"},
        {"Read *tbl", "open", "FILTERS", "GraychipTbl (*.tbl)"},
        {"DFDP->Filter", "open", "FDFDP", "DFDPFilters (*.flt)"},
    };
    // Every path under the working folder, recursively, sorted so that two listings compare equal
    // whatever order the directory iteration returns.
    const auto listing = [this] {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(dir_))
            files.push_back(e.path());
        std::sort(files.begin(), files.end());
        return files;
    };
    const std::vector<fs::path> before = listing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        dialogs_.answers.push_back(QString()); // cancelled
        Click(QString::fromUtf8(c.button));
        ASSERT_FALSE(dialogs_.asked.isEmpty());
        // The recorded question is kind|title|folder|filter, with the button's own text as the
        // title, for example "open|Read *tbl|<dir>/FILTERS|GraychipTbl (*.tbl)".
        EXPECT_EQ(dialogs_.asked.back(),
                  QStringLiteral("%1|%2|%3|%4")
                      .arg(QString::fromLatin1(c.kind), QString::fromUtf8(c.button),
                           QString::fromStdString((dir_ / c.folder).string()),
                           QString::fromLatin1(c.filter)));
        // Compared against the listing from before the loop, after every case, so no cancelled
        // button may have created or removed anything in the tree.
        EXPECT_EQ(listing(), before);
    }
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

TEST_F(DebugColumnTest, WritePrgWithAnAgreeingToolShowsZeroCountsAndWritesStdPrg) {
    InstallTool();
    // With the tool installed and no perturbation, both count panels read 0 and stay uncoloured;
    // std.prg goes to CONFIGS and workcmd to FILTERS.
    Click(QStringLiteral("Write *.prg"));
    EXPECT_EQ(Panel(QStringLiteral("Write *.prg: порядок"))->text(), QStringLiteral("0"));
    EXPECT_EQ(Panel(QStringLiteral("Write *.prg: последовательность"))->text(),
              QStringLiteral("0"));
    EXPECT_FALSE(Red(Panel(QStringLiteral("Write *.prg: порядок"))));
    EXPECT_TRUE(fs::exists(dir_ / "CONFIGS" / "std.prg"));
    EXPECT_TRUE(fs::exists(dir_ / "FILTERS" / "workcmd"));
    // Once the click returns, the current directory must be back where it was and no override
    // cursor may remain.
    EXPECT_EQ(fs::current_path(), cwd_);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the busy cursor is gone again

    // The last argument 1 overwrites any earlier value. With this perturbation the order count
    // reads 1 and its panel turns red.
    setenv("FAKE_CMD5016_PERTURB", "order:1:3:77", 1);
    Click(QStringLiteral("Write *.prg"));
    EXPECT_EQ(Panel(QStringLiteral("Write *.prg: порядок"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(Red(Panel(QStringLiteral("Write *.prg: порядок"))));
}

TEST_F(DebugColumnTest, CompCountsTheFieldsThePerturbedToolDisagreesOn) {
    InstallTool();
    // Two entries are set in the perturbation, and Comp's difference panel is expected to read 2
    // and turn red.
    setenv("FAKE_CMD5016_PERTURB", "acc_cnt:2:5,en_ck_loss:0:0", 1);
    Click(QStringLiteral("WriteCmdFile"));
    Click(QStringLiteral("Comp"));
    EXPECT_EQ(Panel(QStringLiteral("Comp: различия"))->text(), QStringLiteral("2"));
    EXPECT_TRUE(Red(Panel(QStringLiteral("Comp: различия"))));
    // The comparison leaves ErrTbl in the working folder itself, not in FILTERS.
    EXPECT_TRUE(fs::exists(dir_ / "ErrTbl"));
}

// Without InstallTool nothing sits at FILTERS/cmd5016.exe. Even so, std.prg is written, the
// directory is restored and the status panel stays empty.
TEST_F(DebugColumnTest, AMissingToolLeavesTheWorkingFolderAndTheWindowAsTheyWere) {
    Click(QStringLiteral("WriteCmdFile"));
    Click(QStringLiteral("Write *.prg"));
    EXPECT_EQ(fs::current_path(), cwd_);
    EXPECT_TRUE(fs::exists(dir_ / "CONFIGS" / "std.prg")); // written whatever the counts
    EXPECT_TRUE(Panel(QStringLiteral("Состояние"))->text().isEmpty());
}

TEST_F(DebugColumnTest, Gc101ConversionRefusesAnUnreadableFileAndKeepsTheProgramFile) {
    // The converted program's last line carries 0x81, the first line's value, next to the second
    // line's 0x12 and 0xabcd.
    std::ofstream(dir_ / "Appl" / "demo.gc101", std::ios::binary)
        << "write 2 81\r\nwrite 12 abcd\r\n";
    dialogs_.answers.push_back(QString::fromStdString((dir_ / "Appl" / "demo.gc101").string()));
    Click(QStringLiteral("gc101->prg"));
    // The program takes the picked file's base name, demo.prg, and is written to CONFIGS rather
    // than beside the source.
    const std::string program = ReadWholeFile(dir_ / "CONFIGS" / "demo.prg");
    EXPECT_TRUE(program.ends_with("0x81    0x12   0xabcd\r\n"));
    EXPECT_TRUE(dialogs_.errors.isEmpty());

    fs::remove(dir_ / "Appl" / "demo.gc101");
    // A directory at the picked path gets past the dialog but fails the read. Exactly one "cannot
    // be read" error appears, and demo.prg keeps its earlier bytes.
    fs::create_directory(dir_ / "Appl" / "demo.gc101"); // picked, but cannot be read as a file
    dialogs_.answers.push_back(QString::fromStdString((dir_ / "Appl" / "demo.gc101").string()));
    Click(QStringLiteral("gc101->prg"));
    ASSERT_EQ(dialogs_.errors.size(), 1);
    EXPECT_TRUE(dialogs_.errors[0].contains(QStringLiteral("не может быть прочитан")));
    EXPECT_EQ(ReadWholeFile(dir_ / "CONFIGS" / "demo.prg"), program);
}

// A value typed into the AGC editor and committed with Return goes straight into channel A's entry
// of ws_.store. A later edit in the main window recomputes it, and the editor shows the computed
// text again.
TEST_F(DebugColumnTest, ARegisterEditorChangeLastsUntilTheNextMainWindowChange) {
    Click(QStringLiteral("AGC"));
    ui::TAGC* agc = windows_->windows().Debug<ui::TAGC>();
    ASSERT_TRUE(agc->IsOpen());
    QLineEdit* edit = Find<QLineEdit>(agc, QStringLiteral("gain_lsb A"));
    const QString computed = edit->text();
    edit->setText(QStringLiteral("1234"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(ws_.store.ch[0].gain_lsb, 1234);
    QLineEdit* nco = Find<QLineEdit>(&form(), QStringLiteral("NCO: Частота"));
    nco->setText(QStringLiteral("12000000"));
    QTest::keyClick(nco, Qt::Key_Return);
    EXPECT_EQ(edit->text(), computed);
}

// The manual shift stays disabled until the ЛЧМ option is clicked. A committed 5 reaches channel
// A's fir_shift and the Shift panel; a non-integer shows the stated error.
TEST_F(DebugColumnTest, ChirpOptionTakesTheManualShift) {
    QLineEdit* shift = Find<QLineEdit>(&form(), QStringLiteral("Ручной сдвиг"));
    EXPECT_FALSE(shift->isEnabled());
    Find<QAbstractButton>(&form(), QStringLiteral("ЛЧМ"))->click();
    EXPECT_TRUE(shift->isEnabled());
    shift->setText(QStringLiteral("5"));
    QTest::keyClick(shift, Qt::Key_Return);
    EXPECT_EQ(ws_.store.ch[0].fir_shift, 5);
    EXPECT_EQ(Panel(QStringLiteral("Shift"))->text(), QStringLiteral("5"));
    shift->setText(QStringLiteral("x"));
    QTest::keyClick(shift, Qt::Key_Return);
    ASSERT_FALSE(dialogs_.errors.isEmpty());
    EXPECT_EQ(dialogs_.errors.back(), QStringLiteral("'x' is not a valid integer value"));
}

TEST_F(DebugColumnTest, WriteFilterWritesTheChirpAndShowsItsSums) {
    // Index 3 of the filter type list is the choice under which WriteFilter writes the chirp pair.
    Find<QComboBox>(&form(), QStringLiteral("Тип фильтра"))->setCurrentIndex(3);
    QLineEdit* n = Find<QLineEdit>(&form(), QStringLiteral("N"));
    n->setText(QStringLiteral("16"));
    QTest::keyClick(n, Qt::Key_Return);
    dialogs_.answers.push_back(
        QString::fromStdString((dir_ / "FILTERS" / "ch_chirp.taps").string()));
    Click(QStringLiteral("WriteFilter"));
    // The rising chirp worked out by hand for N = 16 at the channel's 12.5 MHz output rate and
    // the 1 MHz deviation, window off: k1 = -2 pi 0.5 MHz / 12.5 MHz, k2 = 4 pi 0.5 MHz /
    // (15 x 12.5 MHz), taps truncate(15000 cos(n^2 k2 / 2 + n k1)) and likewise with sin; the
    // sums are kept in 32-bit floats (so 2327773850 shows as 2327773952).
    EXPECT_EQ(ReadWholeFile(dir_ / "FILTERS" / "_I_chirp.taps"),
              " 15000\r\n 14589\r\n 13599\r\n 12352\r\n 11105\r\n 10036\r\n 9267\r\n 8867\r\n"
              " 8867\r\n 9267\r\n 10036\r\n 11105\r\n 12352\r\n 13599\r\n 14589\r\n 15000\r\n");
    EXPECT_EQ(ReadWholeFile(dir_ / "FILTERS" / "_Q_chirp.taps"),
              " 0\r\n -3486\r\n -6329\r\n -8509\r\n -10083\r\n -11147\r\n -11794\r\n -12098\r\n"
              " -12098\r\n -11794\r\n -11147\r\n -10083\r\n -8509\r\n -6329\r\n -3486\r\n 0\r\n");
    const std::pair<const char*, const char*> sums[] = {{"II", "2327773952.000"},
                                                        {"QQ", "1271988096.000"},
                                                        {"I", "189630.000"},
                                                        {"Q", "-126892.000"}};
    for (const auto& [field, text] : sums)
        EXPECT_EQ(Find<QLineEdit>(&form(), QString::fromLatin1(field))->text(),
                  QString::fromLatin1(text))
            << field;
}

TEST_F(DebugColumnTest, TableWrittenAndReadBackRestoresTheNcoAndADamagedOneChangesNothing) {
    QLineEdit* nco = Find<QLineEdit>(&form(), QStringLiteral("NCO: Частота"));
    const QString before = nco->text();
    // The table goes to exper.tbl in the working folder itself, and reading it back brings
    // FreqNCO[0] and the panel back together.
    Click(QStringLiteral("Write *.tbl"));
    ASSERT_TRUE(fs::exists(dir_ / "exper.tbl"));
    nco->setText(QStringLiteral("12500000"));
    QTest::keyClick(nco, Qt::Key_Return);
    ASSERT_EQ(ws_.settings.FreqNCO[0], 12500000);

    dialogs_.answers.push_back(QString::fromStdString((dir_ / "exper.tbl").string()));
    Click(QStringLiteral("Read *tbl"));
    EXPECT_EQ(nco->text(), before); // the window shows what the table brought back
    EXPECT_EQ(ws_.settings.FreqNCO[0], before.toInt());
    EXPECT_TRUE(dialogs_.errors.isEmpty());

    nco->setText(QStringLiteral("12500000"));
    QTest::keyClick(nco, Qt::Key_Return);
    // gone.tbl never exists. The read fails with one error naming it, and both the model and the
    // panel keep 12500000.
    dialogs_.answers.push_back(QString::fromStdString((dir_ / "gone.tbl").string()));
    Click(QStringLiteral("Read *tbl"));
    ASSERT_EQ(dialogs_.errors.size(), 1);
    EXPECT_TRUE(dialogs_.errors[0].contains(QStringLiteral("gone.tbl")));
    EXPECT_EQ(ws_.settings.FreqNCO[0], 12500000);
    EXPECT_EQ(nco->text(), QStringLiteral("12500000"));

    // A table that cannot be written says so.
    fs::remove(dir_ / "exper.tbl");
    // A directory at the table's path makes the write fail; the error count reaching 2 shows the
    // failure is reported with the file's name.
    fs::create_directory(dir_ / "exper.tbl");
    Click(QStringLiteral("Write *.tbl"));
    ASSERT_EQ(dialogs_.errors.size(), 2);
    EXPECT_TRUE(dialogs_.errors[1].contains(QStringLiteral("exper.tbl")));
}

TEST_F(DebugColumnTest, ReadBeRamTakesEachChannelsWordsAfterItsPageSelect) {
    // Page 0x31 = 32 * 1 + 17 is channel B's; its 16 writes follow the page select (register 2).
    std::string gc101 = "write 2 31\r\n";
    // Registers 0x10..0x1f get words 0x100..0x10f, printed in hex without a prefix like the page
    // line. So channel B's word j must read 0x100 + j, and channel A's words stay 0.
    for (int j = 0; j < 16; ++j) {
        char line[32];
        std::snprintf(line, sizeof line, "write %x %x\r\n", 0x10 + j, 0x100 + j);
        gc101 += line;
    }
    // Read BeRam takes its words from Appl/workcmd.gc101.
    std::ofstream(dir_ / "Appl" / "workcmd.gc101", std::ios::binary) << gc101;
    Click(QStringLiteral("Read BeRam"));
    for (size_t j = 0; j < 16; ++j) {
        EXPECT_EQ(ws_.beRam[1][j], 0x100 + j) << j;
        EXPECT_EQ(ws_.beRam[0][j], 0) << j;
    }
    // Without the file the words of the last read stay.
    fs::remove(dir_ / "Appl" / "workcmd.gc101");
    // With the file gone, the click keeps the words from the last read and shows no error.
    Click(QStringLiteral("Read BeRam"));
    EXPECT_EQ(ws_.beRam[1][15], 0x10f);
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

TEST_F(DebugColumnTest, DfdpToFilterWritesTheCoefficientFileAndLeavesTheChannels) {
    fs::create_directory(dir_ / "FDFDP");
    // After the header line come 3, 5, -6 and 40000; only the last three reach the taps file.
    std::ofstream(dir_ / "FDFDP" / "lowpass.flt", std::ios::binary) << "hdr\n3\n5\n-6\n40000\n";
    dialogs_.answers = {QString(),
                        QString::fromStdString((dir_ / "FDFDP" / "lowpass.flt").string())};
    // The first queued answer is empty, so this click is the cancelled one.
    Click(QStringLiteral("DFDP->Filter")); // cancelled: nothing written
    EXPECT_FALSE(fs::exists(dir_ / "FILTERS" / "lowpass.taps"));
    Click(QStringLiteral("DFDP->Filter"));
    // 40000 kept to 16 bits: 40000 - 65536.
    EXPECT_EQ(ReadWholeFile(dir_ / "FILTERS" / "lowpass.taps"), " 5\r\n -6\r\n -25536\r\n");
    // The channel settings are untouched: channel A still names sym32.taps and holds its 32 taps.
    EXPECT_EQ(Panel(QStringLiteral("PFIR Фильтр: имя файла"))->text(),
              QStringLiteral("sym32.taps"));
    EXPECT_EQ(ws_.filters[0].FileTapCount, 32);
}

} // namespace
