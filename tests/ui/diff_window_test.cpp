// The debug mode's comparison window, opened through "Сравнить…" with the file dialog answered
// from a script: the configuration "Записать" would write now against a file written earlier.
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/Configurator.h"
#include "ui/DiffWindow.h"
#include "ui/GForm.h"
#include "ui/support/UiTest.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;
using gc::ui::test::Find;
using gc::ui::test::FindList;
using gc::ui::test::ScriptedDialogs;

namespace {

// The NCO words of channel B at a 100 MHz clock, worked by hand: the word is
// trunc(-f / 100 MHz * 2^48) in 48 bits, cut into lsb, mid and msb.
//   20 MHz: -0.2 * 2^48 -> 0xCCCC_CCCC_CCCD;  25 MHz: -0.25 * 2^48 = -2^46 -> 0xC000_0000_0000.
struct NcoWord {
    // Register field name, as the table's field column and the CSV's field column show it.
    const char* field;
    // The word the file holds, because before.prg is saved while channel B's NCO is still 20 MHz.
    int at20MHz;
    // The word the current configuration holds once TypeNcoOfB has set channel B to 25 MHz.
    int at25MHz;
};
// Ordered lsb, mid, msb, the order the tests expect the rows in the table, the clipboard and the
// CSV, since row i is matched with entry i. The expected freq_msb row, for example, reads "Поля
// каналов|freq_msb|B|49152|52428", because 0xC000 is 49152 and 0xCCCC is 52428.
constexpr NcoWord kNcoB[] = {
    {"freq_lsb", 0xCCCD, 0x0000}, {"freq_mid", 0xCCCC, 0x0000}, {"freq_msb", 0xCCCC, 0xC000}};

class DiffWindowTest : public ::testing::Test {
  protected:
    // Gives every channel's PFIR a FILTERS/sym32.taps to name and writes CONFIGS/std.lab from
    // these settings, all before the Configurator is built on a workspace that points at this
    // folder.
    void SetUp() override {
        fs::create_directory(dir_ / "CONFIGS");
        fs::create_directory(dir_ / "FILTERS");
        ASSERT_TRUE(
            WriteWholeFile(dir_ / "FILTERS" / "sym32.taps", SymmetricTapsText(32, 200, 50)));
        DdcSettings s;
        // kDebugCode turns on the debug mode, whose column holds the Сравнить… button.
        s.FullDebug = kDebugCode;
        s.SystemClock = 100000000;
        // Channel B is index 1 and runs at 20 MHz, the frequency kNcoB's at20MHz words are worked
        // from.
        s.FreqNCO = {10000000, 20000000, 30000000, 40000000};
        // The chained assignment gives both the CIC and the CIC M0 decimation 4 on every channel.
        s.CicDec = s.CicM0Dec = {4, 4, 4, 4};
        s.FirDec = {2, 2, 2, 2};
        for (int c = 0; c < kChannels; ++c)
            s.SetPfirFileName(c, "sym32.taps");
        ASSERT_TRUE(WriteSettingsFile(s, 0, dir_ / "CONFIGS" / "std.lab"));
        ws_.workDir = dir_;
        // The tests read ws_ after editing through the form, so the Configurator works on this
        // workspace and these scripted dialogs.
        windows_ = std::make_unique<ui::Configurator>(ws_, dialogs_);
        // Showing the form and running the event loop once lets layout and visibility settle
        // before any test reads widths or isVisible.
        form().show();
        QCoreApplication::processEvents();
    }
    ui::TGForm& form() { return windows_->gform(); }
    ui::DiffWindow& window() { return *windows_->windows().diff; }
    QString Path(const fs::path& p) { return QString::fromStdString(p.string()); }
    void Click(QWidget* root, const QString& name) { Find<QAbstractButton>(root, name)->click(); }
    // "Записать" into CONFIGS/<name>.lab, which writes <name>.prg beside it.
    void Save(const char* name) {
        // The path is queued before the click because the click opens the save dialog, which takes
        // its reply from dialogs_.answers.
        dialogs_.answers.push_back(Path(dir_ / "CONFIGS" / name));
        Click(&form(), QStringLiteral("Записать"));
        // A fatal assertion in a helper returns only from Save, so a caller keeps running after a
        // failed save.
        ASSERT_TRUE(dialogs_.errors.isEmpty());
    }
    // Unlike Save, this checks no errors, so the damaged-file test can count the error boxes
    // itself.
    void CompareWith(const fs::path& file) {
        dialogs_.answers.push_back(Path(file));
        Click(&form(), QStringLiteral("Сравнить…"));
    }
    void TypeNcoOfB(const QString& hz) {
        // Selecting channel B first makes the NCO field edit index 1 of FreqNCO.
        Click(&form(), QStringLiteral("Канал: B"));
        QLineEdit* nco = Find<QLineEdit>(&form(), QStringLiteral("NCO: Частота"));
        nco->setText(hz);
        // setText alone emits no editingFinished or returnPressed, so the Return key press is what
        // hands the value to the form.
        QTest::keyClick(nco, Qt::Key_Return);
    }
    QTreeWidget* Table() { return Find<QTreeWidget>(&window(), QStringLiteral("Различия")); }
    // Every row under the block groups, as "group|field|channel|current|file".
    QStringList Rows() {
        QStringList rows;
        QTreeWidget* t = Table();
        for (int g = 0; g < t->topLevelItemCount(); ++g)
            for (int r = 0; r < t->topLevelItem(g)->childCount(); ++r) {
                const QTreeWidgetItem* row = t->topLevelItem(g)->child(r);
                rows << QStringList{t->topLevelItem(g)->text(0), row->text(0), row->text(1),
                                    row->text(2), row->text(3)}
                            .join(QLatin1Char('|'));
            }
        return rows;
    }
    // The expected rows for the NCO edit: the current column holds the 25 MHz word and the file
    // column the 20 MHz word, both as decimals from arg(int).
    QStringList NcoRowsOfB() {
        QStringList rows;
        for (const NcoWord& w : kNcoB)
            rows << QStringLiteral("Поля каналов|%1|B|%2|%3")
                        .arg(QLatin1String(w.field))
                        .arg(w.at25MHz)
                        .arg(w.at20MHz);
        return rows;
    }

    // dir_ is initialised from folder_, so folder_ must stay declared above it; members are
    // destroyed in reverse order, so windows_ goes before dialogs_, ws_ and the folder.
    const TempFolder folder_{"gc_diffwin"};
    const fs::path dir_ = folder_.path();
    Workspace ws_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<ui::Configurator> windows_;
};

// Save writes both same.lab and same.prg, and comparing against either one must give an empty
// table.
TEST_F(DiffWindowTest, TheSameConfigurationSavedEarlierShowsNoDifference) {
    Save("same.lab");
    for (const char* name : {"same.prg", "same.lab"}) {
        CompareWith(dir_ / "CONFIGS" / name);
        // The open dialog starts in CONFIGS and offers all four configuration formats; asked
        // records kind, title, folder and filter joined by "|".
        EXPECT_EQ(dialogs_.asked.back(),
                  QStringLiteral("open|Сравнить…|%1|Конфигурации (*.prg *.tbl *.lab *.gc101)")
                      .arg(Path(dir_ / "CONFIGS")));
        EXPECT_TRUE(window().isVisible()) << name;
        // The title carries only the file name, not its folder.
        EXPECT_EQ(window().windowTitle(), QStringLiteral("Сравнение: %1").arg(name));
        // No rows also means no empty block groups.
        EXPECT_EQ(Table()->topLevelItemCount(), 0) << name;
    }
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

TEST_F(DiffWindowTest, AnNcoChangeOfChannelBShowsExactlyItsFrequencyWords) {
    Save("before.lab");
    // The image is taken before the NCO edit and the settings after it; both must come through the
    // comparison unchanged.
    const RegisterImage liveImage = ws_.image;
    TypeNcoOfB(QStringLiteral("25000000"));
    const DdcSettings liveSettings = ws_.settings;
    CompareWith(dir_ / "CONFIGS" / "before.prg");
    EXPECT_EQ(Rows(), NcoRowsOfB());
    // Exactly one group shows that no block other than the channel fields differs.
    ASSERT_EQ(Table()->topLevelItemCount(), 1);
    // Comparing computes on a copy: the live model keeps what the edit left it.
    EXPECT_EQ(ws_.settings.FreqNCO, liveSettings.FreqNCO);
    // The comparison leaves channel B, which TypeNcoOfB selected, as the current channel.
    EXPECT_EQ(ws_.settings.CurrentChannel, 1);
    EXPECT_TRUE(std::ranges::equal(ws_.image.entries(), liveImage.entries()));
}

TEST_F(DiffWindowTest, TheChannelFilterCopyAndCsvTakeTheShownRows) {
    Save("before.lab");
    TypeNcoOfB(QStringLiteral("25000000"));
    CompareWith(dir_ / "CONFIGS" / "before.prg");
    QComboBox* channel = FindList(&window(), QStringLiteral("Канал"));
    ASSERT_NE(channel, nullptr);
    // Index 0 shows every channel and 1 to 4 are A to D, as the cases below and the comments on A
    // and C show.
    ASSERT_EQ(channel->count(), 5);
    struct Case {
        int index;
        QStringList rows;
    };
    // Ending on index 0 checks that going back to all channels brings the filtered rows back.
    const Case cases[] = {{1, {}}, {2, NcoRowsOfB()}, {4, {}}, {0, NcoRowsOfB()}};
    for (const Case& c : cases) {
        channel->setCurrentIndex(c.index);
        EXPECT_EQ(Rows(), c.rows) << channel->currentText().toStdString();
    }

    channel->setCurrentIndex(1); // A: nothing to copy but the header
    Click(&window(), QStringLiteral("Копировать"));
    const QString header =
        QStringLiteral("Поле\tКанал\tТекущая конфигурация\tФайл\tСтраница, регистр, биты\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), header);
    channel->setCurrentIndex(2);
    Click(&window(), QStringLiteral("Копировать"));
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5); // header, three rows, the empty piece after the last line end
    for (size_t i = 0; i < 3; ++i) {
        const QStringList cells = lines[static_cast<int>(i) + 1].split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), 5);
        EXPECT_EQ(cells.mid(0, 4), (QStringList{QLatin1String(kNcoB[i].field), "B",
                                                QString::number(kNcoB[i].at25MHz),
                                                QString::number(kNcoB[i].at20MHz)}));
    }

    const fs::path csv = dir_ / "nco.csv";
    dialogs_.answers.push_back(Path(csv));
    Click(&window(), QStringLiteral("CSV…"));
    // The save dialog starts in the work folder itself, not in CONFIGS, and gives csv as its
    // default suffix.
    EXPECT_EQ(dialogs_.asked.back(),
              QStringLiteral("save|CSV…|%1|CSV (*.csv)|csv").arg(Path(dir_)));
    const std::string text = ReadWholeFile(csv);
    // Page and register come from the chip's map; hold the rest of each row to the hand values.
    std::vector<std::string> rows;
    // Starts after the header; each row runs up to the next newline, and the file's closing
    // newline moves at to text.size(), which ends the loop.
    for (size_t at = text.find('\n') + 1; at < text.size(); at = text.find('\n', at) + 1)
        rows.push_back(text.substr(at, text.find('\n', at) - at));
    // Column a is the current configuration and b the file, so each row ends with the 25 MHz word
    // and then the 20 MHz word.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "block,channel,field,page,register,bits,a,b\n");
    ASSERT_EQ(rows.size(), 3u) << text;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(rows[i].starts_with(std::string("channel,B,") + kNcoB[i].field + ",0x"))
            << rows[i];
        // Each 16-bit NCO word fills bits 0..15 of its register.
        EXPECT_TRUE(rows[i].ends_with(",0..15," + std::to_string(kNcoB[i].at25MHz) + "," +
                                      std::to_string(kNcoB[i].at20MHz)))
            << rows[i];
    }

    // The same csv path is written again, so the file now holds only what channel C shows.
    channel->setCurrentIndex(3); // C: the file holds only the header
    dialogs_.answers.push_back(Path(csv));
    Click(&window(), QStringLiteral("CSV…"));
    EXPECT_EQ(ReadWholeFile(csv), "block,channel,field,page,register,bits,a,b\n");
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

// After a good comparison shows three rows, each failing file must add exactly one error box and
// leave the title and the rows as they were.
TEST_F(DiffWindowTest, ADamagedFileShowsTheErrorBoxAndChangesNothing) {
    Save("before.lab");
    TypeNcoOfB(QStringLiteral("25000000"));
    CompareWith(dir_ / "CONFIGS" / "before.prg");
    const QStringList shown = Rows();
    ASSERT_EQ(shown.size(), 3);
    const QString title = window().windowTitle();

    std::ofstream(dir_ / "CONFIGS" / "bad.prg", std::ios::binary) << "not a program file\r\n";
    std::ofstream(dir_ / "CONFIGS" / "none.lab", std::ios::binary) << "no setting here\r\n";
    // A .prg with bad content, a .lab with no setting in it and a .tbl that does not exist.
    const fs::path cases[] = {dir_ / "CONFIGS" / "bad.prg", dir_ / "CONFIGS" / "none.lab",
                              dir_ / "CONFIGS" / "missing.tbl"};
    for (const fs::path& file : cases) {
        // Errors pile up across the cases, so the count is taken fresh before each one.
        const int errors = static_cast<int>(dialogs_.errors.size());
        CompareWith(file);
        ASSERT_EQ(dialogs_.errors.size(), errors + 1) << file;
        EXPECT_TRUE(dialogs_.errors.back().startsWith(
            QStringLiteral("Файл %1 не может быть прочитан: ").arg(Path(file))))
            << dialogs_.errors.back().toStdString();
        EXPECT_EQ(window().windowTitle(), title);
        EXPECT_EQ(Rows(), shown);
    }
    // A failed read leaves the live edit to channel B alone.
    EXPECT_EQ(ws_.settings.FreqNCO[1], 25000000);

    dialogs_.answers.push_back(QString()); // cancelled: nothing is asked of the window
    Click(&form(), QStringLiteral("Сравнить…"));
    EXPECT_EQ(Rows(), shown);
}

TEST_F(DiffWindowTest, EveryControlIsNamedAndTheButtonFitsTheDebugColumn) {
    QPushButton* button = Find<QPushButton>(&form(), QStringLiteral("Сравнить…"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    // 1046 is the form's width in debug mode; english_test checks 870 with debug off.
    EXPECT_EQ(form().width(), 1046);
    // A width at least the size hint means the caption is not cut.
    EXPECT_GE(button->width(), button->sizeHint().width()); // the caption is not cut
    EXPECT_LE(button->width(), 176);
    for (const char* name : {"Различия", "Итог", "Копировать", "CSV…", "Канал"})
        EXPECT_NE(Find<QWidget>(&window(), QString::fromUtf8(name)), nullptr) << name;
    // Канал must also be found as a list, the kind of control the channel filter tests use.
    EXPECT_NE(FindList(&window(), QStringLiteral("Канал")), nullptr);
    EXPECT_EQ(window().accessibleName(), QStringLiteral("Сравнение"));
}

} // namespace
