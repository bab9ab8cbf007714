// The PFIR designer's dialog driven as an engineer drives it: opened with "Расчёт…" in the
// PFIR window, fields typed, "Рассчитать" and "Сохранить" clicked, the file name answered from a
// script; the main window then runs the channel on the saved file. Asked for plans instead of a
// length ("Подобрать децимации"), it lists the channel planner's plans, and "Применить" makes
// the main window show one; its "Записать" then writes the program file the core writes for the
// same settings, and the one the planner's own --apply writes. Designs and plans come from a
// worker: the dialog is busy meanwhile, only the last request is shown, and "Отмена" or Escape
// drops the one in work.
#include "filters/ChannelPlanner.h"
#include "filters/PfirDesigner.h"
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/Configurator.h"
#include "ui/DesignDialog.h"
#include "ui/WrappedReadout.h"
#include "ui/DesignPlot.h"
#include "ui/GForm.h"
#include "ui/PfirForm.h"
#include "ui/support/UiTest.h"
#include "workspace/PlanActions.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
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
        ASSERT_TRUE(WriteSettingsFile(s, 0, start_));
        ws_.workDir = dir_;
        windows_ = std::make_unique<ui::Configurator>(ws_, dialogs_);
        windows_->gform().show(); // the start-up
        Pfir().Open();
        Click(&Pfir(), N("PFIR Фильтр: Расчёт…"));
        ASSERT_TRUE(Dialog().isVisible());
    }

    ui::TPFIRForm& Pfir() { return *windows_->windows().pfir; }
    ui::DesignDialog& Dialog() { return *Pfir().Design(); }
    template <class T = QLineEdit> T* Control(const QString& name, QWidget* root = nullptr) {
        return Find<T>(root != nullptr ? root : &Dialog(), name);
    }
    // A readout's or field's text; the messages are wrapping readouts.
    QString Text(const char* name) {
        if (auto* wrapped = Named<ui::WrappedReadout>(&Dialog(), N(name))) return wrapped->text();
        return Control(N(name))->text();
    }
    void Type(const char* name, const QString& text) { Control(N(name))->setText(text); }
    void Click(QWidget* root, const QString& name) {
        Control<QAbstractButton>(name, root)->click();
    }
    // Waits until the dialog has its answer; a bound, not a sleep: false when it never came.
    bool WaitIdle() {
        return QTest::qWaitFor([this] { return !Dialog().Busy(); }, 120000);
    }
    // Also until every dropped request has run out and its end reached the dialog.
    void WaitWorkersDone() {
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(120000));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // "Рассчитать" and the design, as an engineer waits for it.
    void Calculate() {
        Click(&Dialog(), N("Расчёт: Рассчитать"));
        ASSERT_TRUE(WaitIdle());
    }
    void FindPlans() {
        Click(&Dialog(), N("Подбор: Подобрать"));
        ASSERT_TRUE(WaitIdle());
    }
    bool SaveEnabled() { return Control<QPushButton>(N("Расчёт: Сохранить"))->isEnabled(); }
    QTableWidget* Table() { return Control<QTableWidget>(N("Подбор: планы")); }
    QString Cell(int row, int column) {
        const QTableWidgetItem* item = Table()->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    // The row of a split, or -1.
    int RowOf(const char* mode, int cic) {
        for (int row = 0; row < Table()->rowCount(); ++row)
            if (Cell(row, 0) == N(mode) && Cell(row, 1) == QString::number(cic)) return row;
        return -1;
    }
    bool ApplyEnabled() { return Control<QPushButton>(N("Подбор: Применить"))->isEnabled(); }

    // "12.5 MS/s out, flat to 4.5 MHz, 80 dB down beyond 6.25 MHz", planned.
    void PlanTheExample() {
        Control<QCheckBox>(N("Расчёт: подобрать децимации"))->setChecked(true);
        Type("Расчёт: полоса пропускания, Гц", N("4500000"));
        Type("Расчёт: полоса задерживания, Гц", N("6250000"));
        FindPlans();
    }
    static PlanRequirement Example() {
        PlanRequirement req;
        req.outputRateHz = 12.5e6;
        req.PassbandHz = 4.5e6;
        req.StopbandHz = 6.25e6;
        return req;
    }

    const TempFolder folder_{"gc_design"};
    const fs::path dir_ = folder_.path();
    const fs::path start_ = dir_ / "CONFIGS" / "std.lab";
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
    // Full rate, CIC 4 x PFIR 2: blocks of 32 taps, two of them, so a symmetric design runs
    // unpadded at 63, 64, 127 or 128 taps; the length shown is the number of taps designed, and
    // the taps mirror each other.
    const std::vector<int16_t>& taps = Dialog().Result().taps;
    const int length = static_cast<int>(taps.size());
    EXPECT_TRUE(length == 63 || length == 64 || length == 127 || length == 128) << length;
    EXPECT_EQ(Text("Расчёт: длина фильтра"), QString::number(length));
    EXPECT_TRUE(std::equal(taps.begin(), taps.end(), taps.rbegin()));
    EXPECT_EQ(Text("Расчёт: симметрия"), N("симметричный"));
    // 127 and 128 are the longest the channel runs; a shorter one leaves room for more.
    EXPECT_EQ(Text("Расчёт: цвет"),
              length >= 127 ? N("наибольшая длина") : N("возможна большая длина"));
    // The figures shown against the taps measured here on a dense grid: the CIC of 4 stages of
    // five at 100 MHz, |sin(4 pi f/Fs) / (4 sin(pi f/Fs))|^5, times the taps at 25 MHz, relative
    // to DC, over 0 .. 4 MHz and 6.25 .. 12.5 MHz.
    const auto gain = [&taps](double hz) {
        const long double x = 3.141592653589793238462643383279502884L * hz / 1e8L;
        long double re = 0, im = 0;
        for (size_t k = 0; k < taps.size(); ++k) {
            re += taps[k] * std::cos(8.0L * x * k);
            im -= taps[k] * std::sin(8.0L * x * k);
        }
        const long double cic = hz == 0 ? 1.0L : std::sin(4.0L * x) / (4.0L * std::sin(x));
        return static_cast<double>(std::pow(std::fabs(cic), 5) * std::hypot(re, im));
    };
    const double dc = gain(0);
    double low = 0, high = -1e9, stop = -1e9;
    for (int i = 0; i <= 20000; ++i) {
        const double pass = 20 * std::log10(gain(4e6 * i / 20000) / dc);
        low = std::min(low, pass);
        high = std::max(high, pass);
        stop = std::max(stop, 20 * std::log10(gain(6.25e6 + 6.25e6 * i / 20000) / dc));
    }
    const QRegularExpression threeDecimals(QStringLiteral("^[0-9]+\\.[0-9]{3}$"));
    const QRegularExpression twoDecimals(QStringLiteral("^[0-9]+\\.[0-9]{2}$"));
    const QString ripple = Text("Расчёт: неравномерность в полосе, дБ");
    const QString atten = Text("Расчёт: подавление, дБ (достигнуто)");
    EXPECT_TRUE(threeDecimals.match(ripple).hasMatch()) << ripple.toStdString();
    EXPECT_TRUE(twoDecimals.match(atten).hasMatch()) << atten.toStdString();
    // The dialog measures at the true peaks, so it may only find a little more than the grid.
    EXPECT_NEAR(ripple.toDouble(), high - low, 0.002);
    EXPECT_NEAR(atten.toDouble(), -stop, 0.02);
    EXPECT_LE(atten.toDouble(), -stop + 0.005);
    EXPECT_GE(-stop, 70.0); // and it meets what was asked
    EXPECT_EQ(Text("Расчёт: сообщение"), QString());
    EXPECT_TRUE(SaveEnabled());
    EXPECT_EQ(Dialog().Plot()->Preview().designed.size(), 512u);
    EXPECT_EQ(Dialog().Plot()->Preview().ideal.size(), 512u);
    EXPECT_EQ(Dialog().Plot()->Preview().limitY, 140); // 70 of 120 dB on 240 rows
}

TEST_F(DesignDialogTest, AGoalNotMetOrBadFieldLeavesNothingToSave) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> typed; // field, text
        const char* error; // the error box, or nullptr when the designer answers in the panel
        const char* message = ""; // how the designer's answer in the panel begins
    };
    const Case cases[] = {
        // unreachable
        {{{"Расчёт: неравномерность, дБ", "0.001"}, {"Расчёт: подавление, дБ", "120"}},
         nullptr,
         "the requirement cannot be met: at "},
        // beyond the PFIR's band: half of 100 MHz / 4
        {{{"Расчёт: полоса задерживания, Гц", "13000000"}},
         nullptr,
         "the stopband edge must lie below half the PFIR's input rate, 12500000 Hz"},
        // no length the channel runs: blocks of 32 taps, two of them, symmetric
        {{{"Расчёт: длина", "50"}},
         nullptr,
         "the channel runs a designed filter unchanged only at 63 64 127 128 taps, not 50"},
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
            EXPECT_TRUE(Text("Расчёт: сообщение").startsWith(N(c.message)))
                << Text("Расчёт: сообщение").toStdString();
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

    // A name longer than the settings keep whole: refused before anything is written.
    const std::string tooLong = std::string(124, 'd') + ".taps";
    dialogs_.answers.push_back(filters + QLatin1Char('/') + QString::fromStdString(tooLong));
    Click(&Dialog(), N("Расчёт: Сохранить"));
    ASSERT_EQ(dialogs_.errors.size(), 2);
    EXPECT_TRUE(dialogs_.errors.back().contains(QStringLiteral("127")));
    EXPECT_FALSE(fs::exists(dir_ / "FILTERS" / tooLong));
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

    // A design still in work for B is dropped as well when A is selected: it never shows.
    Type("Расчёт: подавление, дБ", N("70"));
    Click(&Dialog(), N("Расчёт: Рассчитать"));
    ASSERT_TRUE(Dialog().Busy());
    Click(&windows_->gform(), N("Канал: A"));
    EXPECT_FALSE(Dialog().Busy());
    WaitWorkersDone();
    EXPECT_EQ(Dialog().windowTitle(), N("Расчёт фильтра PFIR, канал A"));
    EXPECT_EQ(Text("Расчёт: длина фильтра"), QString());
    EXPECT_TRUE(Dialog().Result().taps.empty());
    EXPECT_FALSE(SaveEnabled());
}

// The design runs in the worker: the dialog answers at once and shows that it is busy, on its
// own cursor only; a newer request wins even when the older one ends after it, whether the
// newer is a design or plans.
TEST_F(DesignDialogTest, WorksOffTheWindowsThreadAndShowsOnlyTheLastRequest) {
    auto* bar = Control<QProgressBar>(N("Расчёт: идёт расчёт"));
    auto* cancel = Control<QPushButton>(N("Расчёт: Отмена"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(bar->isVisibleTo(&Dialog()));
    EXPECT_FALSE(cancel->isVisibleTo(&Dialog()));

    // The older request: the shortest length for 100 dB, a search over many lengths. The newer:
    // one short length, one design, so it ends first.
    const std::vector<int> lengths =
        DesignableLengths(ws_.settings.ModeOfInput, ws_.settings.CicDec[0], ws_.settings.FirDec[0]);
    ASSERT_GE(lengths.size(), 2u);
    const int shortLength = lengths.front();
    Type("Расчёт: подавление, дБ", N("100"));
    Click(&Dialog(), N("Расчёт: Рассчитать"));
    EXPECT_TRUE(Dialog().Busy());
    EXPECT_TRUE(bar->isVisibleTo(&Dialog()));
    EXPECT_TRUE(cancel->isVisibleTo(&Dialog()));
    EXPECT_EQ(Dialog().cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the other windows are not held up
    EXPECT_FALSE(SaveEnabled());

    Type("Расчёт: подавление, дБ", N("60"));
    Type("Расчёт: длина", QString::number(shortLength));
    Click(&Dialog(), N("Расчёт: Рассчитать"));
    ASSERT_TRUE(WaitIdle());
    PfirDesignGoal goal;
    goal.PassbandHz = 4375000;
    goal.StopbandHz = 6250000;
    goal.StopbandAttenuationDb = 60;
    goal.taps = shortLength;
    const PfirDesignResult newer = DesignPfir(ws_.settings, 0, goal);
    const auto showsTheNewer = [&] {
        EXPECT_FALSE(Dialog().Busy());
        EXPECT_EQ(Dialog().Result().length, shortLength);
        EXPECT_EQ(Dialog().Result().taps, newer.taps);
        EXPECT_EQ(Text("Расчёт: длина фильтра"), QString::number(shortLength));
        EXPECT_EQ(Dialog().Plot()->Preview().limitY, 120); // 60 of 120 dB on 240 rows
        EXPECT_EQ(SaveEnabled(), newer.ok());
        EXPECT_FALSE(bar->isVisibleTo(&Dialog()));
        EXPECT_NE(Dialog().cursor().shape(), Qt::BusyCursor);
    };
    showsTheNewer();
    WaitWorkersDone(); // the 100 dB search ends now, unseen
    showsTheNewer();

    // Plans asked for while a design is in work: the plans show, the design never does.
    Type("Расчёт: подавление, дБ", N("80"));
    Type("Расчёт: длина", QString());
    Click(&Dialog(), N("Расчёт: Рассчитать"));
    ASSERT_TRUE(Dialog().Busy());
    PlanTheExample();
    WaitWorkersDone();
    EXPECT_FALSE(Dialog().Busy());
    EXPECT_EQ(Table()->rowCount(), 10); // the ten splits of 8
    EXPECT_EQ(Dialog().Result().taps, newer.taps);
}

// "Отмена" and Escape drop the work in hand and leave the dialog as it was, open; Escape with
// nothing in work closes the dialog as before.
TEST_F(DesignDialogTest, CancelAndEscapeDropTheWorkAndKeepWhatWasShown) {
    Calculate();
    ASSERT_TRUE(SaveEnabled());
    const PfirDesignResult shown = Dialog().Result();
    const QString length = Text("Расчёт: длина фильтра");

    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Отмена");
        Type("Расчёт: подавление, дБ", N("70"));
        Click(&Dialog(), N("Расчёт: Рассчитать"));
        ASSERT_TRUE(Dialog().Busy());
        EXPECT_FALSE(SaveEnabled());
        if (escape)
            QTest::keyClick(&Dialog(), Qt::Key_Escape);
        else
            Click(&Dialog(), N("Расчёт: Отмена"));
        EXPECT_FALSE(Dialog().Busy());
        EXPECT_TRUE(Dialog().isVisible());
        EXPECT_FALSE(Control<QPushButton>(N("Расчёт: Отмена"))->isVisibleTo(&Dialog()));
        EXPECT_NE(Dialog().cursor().shape(), Qt::BusyCursor);
        EXPECT_TRUE(SaveEnabled()); // the design shown before stands
        WaitWorkersDone();
        EXPECT_EQ(Dialog().Result().taps, shown.taps);
        EXPECT_EQ(Text("Расчёт: длина фильтра"), length);
        EXPECT_EQ(Text("Расчёт: подавление, дБ"), N("70")); // what was typed stays
    }

    // Plans, cancelled: the table stays empty.
    Control<QCheckBox>(N("Расчёт: подобрать децимации"))->setChecked(true);
    Click(&Dialog(), N("Подбор: Подобрать"));
    ASSERT_TRUE(Dialog().Busy());
    QTest::keyClick(&Dialog(), Qt::Key_Escape);
    WaitWorkersDone();
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_EQ(Text("Подбор: сообщение"), QString());

    QTest::keyClick(&Dialog(), Qt::Key_Escape);
    EXPECT_FALSE(Dialog().isVisible());
}

// The example at 100 MHz: CicDec 2 x FirDec 4 meets, CicDec 4 x FirDec 2 misses by the
// CIC's image of the passband around 25 MHz (about 63 dB down), CicDec 8 x FirDec 1 has no design.
TEST_F(DesignDialogTest, ListsThePlansBestFirstAndPreviewsTheFoldingBands) {
    EXPECT_FALSE(Control<QWidget>(N("Подбор: планы"))->isVisibleTo(&Dialog()));
    EXPECT_TRUE(Dialog().Plot()->isVisibleTo(&Dialog()));
    // The rate field opens with the channel's present output rate, 100 MHz / 8.
    EXPECT_EQ(Control(N("Подбор: частота или децимация"))->text(), N("12500000"));
    PlanTheExample();
    EXPECT_TRUE(Table()->isVisibleTo(&Dialog()));
    EXPECT_TRUE(Dialog().PlanPlot()->isVisibleTo(&Dialog()));
    EXPECT_FALSE(Dialog().Plot()->isVisibleTo(&Dialog()));

    // N = 100 MHz / 12.5 MHz = 8. The splits of 8 this module runs, all three modes reaching
    // their minimum totals (8, 4, 8): CicDec from 2 in Full rate, from 1 in SplitIQ, from 2 in
    // steps of 2 in Double rate, with FirDec up to 8.
    std::vector<QString> splits;
    for (int row = 0; row < Table()->rowCount(); ++row)
        splits.push_back(Cell(row, 0) + "/" + Cell(row, 1) + "/" + Cell(row, 2));
    std::sort(splits.begin(), splits.end());
    const std::vector<QString> byHand{
        "Double rate/2/4", "Double rate/4/2", "Double rate/8/1", "Full rate/2/4", "Full rate/4/2",
        "Full rate/8/1",   "SplitIQ/1/8",     "SplitIQ/2/4",     "SplitIQ/4/2",   "SplitIQ/8/1"};
    ASSERT_EQ(splits, byHand);
    int meeting = 0;
    for (int row = 0; row < Table()->rowCount(); ++row)
        meeting += Cell(row, 7) == N("выполняет");
    EXPECT_EQ(Text("Подбор: сообщение"),
              N("N = 8, канал A: планов 10, выполняют требования %1").arg(meeting));
    // The best plan meets: at least the 80 dB asked for, with a length its row shows.
    EXPECT_EQ(Cell(0, 7), N("выполняет"));
    EXPECT_GE(Cell(0, 5).toDouble(), 80.0) << Cell(0, 5).toStdString();
    EXPECT_GT(Cell(0, 3).toInt(), 0) << Cell(0, 3).toStdString();

    const int r2 = RowOf("Full rate", 2), r4 = RowOf("Full rate", 4), r8 = RowOf("Full rate", 8);
    ASSERT_GE(r2, 0);
    ASSERT_GT(r4, r2);
    ASSERT_GT(r8, r4);
    EXPECT_EQ(Cell(r2, 2), N("4"));
    EXPECT_EQ(Cell(r2, 7), N("выполняет"));
    EXPECT_TRUE(Cell(r4, 7).startsWith(N("не выполняет: подавление −")))
        << Cell(r4, 7).toStdString();
    EXPECT_LT(Cell(r4, 5).toDouble(), 63.05);
    EXPECT_TRUE(Cell(r8, 7).startsWith(N("нет расчёта: "))) << Cell(r8, 7).toStdString();
    EXPECT_EQ(Cell(r8, 3), QString());

    // The preview of the highlighted (first) plan: 0 .. 50 MHz on 512 columns (10.22 a MHz), the
    // bands k x 12.5 MHz +- 4.5 MHz up to 50 MHz: 8..17, 20.5..29.5, 33..42, 45.5..50 MHz.
    ASSERT_EQ(Table()->currentRow(), 0);
    EXPECT_TRUE(ApplyEnabled());
    const auto bands = [this] { return Dialog().PlanPlot()->Preview().foldingBands; };
    const std::vector<DesignPreview::Band> folding{{82, 174}, {210, 301}, {337, 429}, {465, 511}};
    EXPECT_EQ(bands(), folding);
    EXPECT_EQ(Dialog().PlanPlot()->Preview().bandHz, 50e6);
    // 80 of 120 dB down the rows the splitter leaves the preview (160 of 240 at full height).
    const int limit = Dialog().PlanPlot()->Preview().height * 80 / 120;
    EXPECT_EQ(Dialog().PlanPlot()->Preview().limitY, limit);
    // Every band is at least 80 dB down in a plan that meets; CicDec 4's image is not.
    const auto highestInBands = [&] {
        const DesignPreview& p = Dialog().PlanPlot()->Preview();
        int highest = p.height;
        for (const DesignPreview::Band& b : folding)
            for (int x = b.low; x <= b.high; ++x)
                highest = std::min(highest, p.designed.at(static_cast<size_t>(x)));
        return highest;
    };
    EXPECT_EQ(Dialog().PlanPlot()->Preview().designed.size(), 512u);
    EXPECT_GE(highestInBands(), limit);
    Table()->setCurrentCell(r4, 0);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_LT(highestInBands(), limit);
    EXPECT_EQ(bands(), folding);
    Table()->setCurrentCell(r8, 0);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_TRUE(Dialog().PlanPlot()->Preview().designed.empty());

    // Asked by decimation, the same list; a rate that does not divide the clock lists nothing.
    Control<QComboBox>(N("Подбор: задание выхода"))->setCurrentIndex(1);
    EXPECT_EQ(Control(N("Подбор: частота или децимация"))->text(), N("8"));
    FindPlans();
    EXPECT_EQ(Table()->rowCount(), 10);
    Control<QComboBox>(N("Подбор: задание выхода"))->setCurrentIndex(0);
    Type("Подбор: частота или децимация", N("30000000"));
    FindPlans();
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_TRUE(Text("Подбор: сообщение").contains(N("does not divide")));
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

// A SplitIQ plan for channel B: the mode changes as the mode list changes it, the pair's A and C
// take the decimations, A the designed file; the main window shows them, and "Записать" writes
// the program the core writes for the saved settings and the one the planner's --apply writes.
TEST_F(DesignDialogTest, ApplySetsThePlanAsTheMainWindowsEditsWould) {
    Click(&windows_->gform(), N("Канал: B"));
    PlanTheExample();
    const int row = RowOf("SplitIQ", 1);
    ASSERT_GE(row, 0);
    Table()->setCurrentCell(row, 0);
    ASSERT_TRUE(ApplyEnabled());
    const PlanList list = PlanChannel(ws_.settings, ws_.moduleType, 1, Example());
    const ChannelPlan& plan = list.plans.at(static_cast<size_t>(row));
    ASSERT_EQ(plan.split.mode, ModeSplitIQ);
    ASSERT_EQ(plan.split.firDec, 8);
    const std::string file = PlanFileName(plan);

    const int shownLength = Cell(row, 3).toInt();
    ASSERT_GT(shownLength, 0);
    Click(&Dialog(), N("Подбор: Применить"));
    EXPECT_TRUE(dialogs_.errors.isEmpty());
    const DdcSettings& s = ws_.settings;
    EXPECT_EQ(s.ModeOfInput, ModeSplitIQ);
    EXPECT_EQ(ws_.Channel(), 0); // SplitIQ selects A for B, as the mode list does
    for (const int c : {0, 2}) {
        EXPECT_EQ(s.CicDec[static_cast<size_t>(c)], 1) << c;
        EXPECT_EQ(s.FirDec[static_cast<size_t>(c)], 8) << c;
    }
    EXPECT_EQ(s.PfirFileName(0), file);
    EXPECT_EQ(s.PfirFileName(2), "flat.taps");
    ASSERT_TRUE(fs::exists(dir_ / "FILTERS" / file));
    EXPECT_EQ(ws_.filters[0].FileTapCount, shownLength); // the length the row showed
    QWidget* main = &windows_->gform();
    EXPECT_EQ(Control<QComboBox>(N("Режим"), main)->currentText(), N("SplitIQ"));
    EXPECT_EQ(Control(N("CIC Фильтр: Децимация"), main)->text(), N("1"));
    EXPECT_EQ(Control<QComboBox>(N("PFIR Фильтр: Децимация"), main)->currentText(), N("8"));
    EXPECT_EQ(Control(N("PFIR Фильтр: имя файла"), main)->text(), QString::fromStdString(file));
    // The dialog follows the channel the mode list selected: the plans for B are gone.
    EXPECT_EQ(Dialog().windowTitle(), N("Расчёт фильтра PFIR, канал A"));
    EXPECT_EQ(Table()->rowCount(), 0);

    const fs::path lab = dir_ / "CONFIGS" / "planned.lab";
    dialogs_.answers.push_back(QString::fromStdString(lab.string()));
    Click(main, N("Записать"));
    ASSERT_TRUE(dialogs_.errors.isEmpty()) << dialogs_.errors.join('\n').toStdString();
    fs::path prg = lab;
    prg.replace_extension(".prg");
    const std::string written = ReadWholeFile(prg);
    ASSERT_FALSE(written.empty());

    // The core's save of the written settings, from a fresh start-up.
    Workspace fresh;
    fresh.workDir = dir_;
    ASSERT_TRUE(RunStartUp(fresh, lab).settingsRead);
    const SaveResult again = SaveConfiguration(fresh, dir_ / "CONFIGS" / "again.lab");
    ASSERT_FALSE(again.refusal);
    EXPECT_EQ(ReadWholeFile(again.programPath), written);

    // The planner's --apply of the same plan on the starting settings.
    Workspace cli;
    cli.workDir = dir_;
    ASSERT_TRUE(RunStartUp(cli, start_).settingsRead);
    const PlanApplyResult applied = ApplyPlan(cli, 1, plan, dir_ / "CONFIGS" / "cli.lab");
    ASSERT_FALSE(applied.error) << EnglishText(applied.error);
    ASSERT_TRUE(applied.save.programWritten);
    EXPECT_EQ(ReadWholeFile(applied.save.programPath), written);
}

} // namespace

// The dialog grows and its preview with it; with the plans up it stays within a laptop screen's
// height (768 pixels less a title bar and a panel) and every control keeps its name.
TEST_F(DesignDialogTest, GrowsWithItsPreviewAndFitsALaptopWithThePlans) {
    const QSize opened = Dialog().size();
    EXPECT_EQ(Dialog().minimumSize(), opened);
    EXPECT_EQ(Dialog().Plot()->size(), QSize(570, 262)); // the 512 x 240 area and its labels
    EXPECT_EQ(Dialog().Plot()->Preview().current.size(), 512u);

    Dialog().resize(opened + QSize(200, 100));
    EXPECT_EQ(Dialog().Plot()->size(), QSize(770, 362));
    EXPECT_EQ(Dialog().Plot()->Preview().current.size(), 712u);
    EXPECT_EQ(Dialog().Plot()->Preview().height, 340);
    Dialog().resize(opened);
    EXPECT_EQ(Dialog().Plot()->Preview().current.size(), 512u);

    Click(&Dialog(), N("Расчёт: подобрать децимации"));
    EXPECT_LE(Dialog().height(), 740);
    EXPECT_GE(Dialog().height(), Dialog().minimumSizeHint().height());
    for (const char* name :
         {"Подбор децимаций", "Подбор: частота или децимация", "Подбор: Подобрать",
          "Подбор: Применить", "Подбор: планы", "Подбор: сообщение", "Подбор: АЧХ канала",
          "Расчёт: Рассчитать", "Расчёт: сообщение"}) {
        QWidget* w = Find<QWidget>(&Dialog(), N(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->isVisible()) << name;
        // Nothing is pushed out of the dialog.
        const QRect inDialog(w->mapTo(&Dialog(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(Dialog().rect().contains(inDialog)) << name;
    }
    EXPECT_EQ(Dialog().PlanPlot()->Preview().width, 512);
    // Back without the plans: the size it opened with.
    Click(&Dialog(), N("Расчёт: подобрать децимации"));
    EXPECT_EQ(Dialog().size(), opened);
}

namespace {

TEST(WrappedReadoutTest, ALongMessageWrapsWholeAndAShortOneKeepsOneLine) {
    QWidget host;
    ui::WrappedReadout readout(&host, QStringLiteral("Расчёт: сообщение"));
    readout.setFixedWidth(300);
    const int oneLine = readout.height();
    readout.setText(QStringLiteral("ok"));
    EXPECT_EQ(readout.height(), oneLine);
    const QString longer = QStringLiteral(
        "Требования не выполнимы при длине 512: подавление 61.3 дБ против 80 дБ, неравномерность "
        "0.4 дБ против 0.1 дБ; расширьте переходную полосу или снизьте подавление");
    readout.setText(longer);
    EXPECT_EQ(readout.text(), longer); // whole, not cut
    EXPECT_GT(readout.height(), 2 * readout.fontMetrics().lineSpacing());
    readout.setText(QString());
    EXPECT_EQ(readout.height(), oneLine);
}

} // namespace
