// The three response plots as the engineer meets them: labels, readouts, cursor, the folded and
// taps views, the length panels, the exports and the deferred drawing. Every workspace is set up
// here from a few small coefficient files written to a temporary folder.
#include "plots/PlotModel.h"
#include "support/TestFiles.h"
#include "ui/CicForm.h"
#include "ui/LengthAnalysisView.h"
#include "ui/MainPlotPanel.h"
#include "ui/PfirForm.h"
#include "ui/PlotArea.h"
#include "ui/PlotPanel.h"
#include "ui/support/UiTest.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::ui;

using gc::ui::test::Find;

namespace {

QString Text(QWidget* root, const QString& name) {
    QLineEdit* e = Find<QLineEdit>(root, name);
    return e ? e->text() : QStringLiteral("<missing>");
}

void Click(QWidget* root, const QString& name) {
    if (QPushButton* b = Find<QPushButton>(root, name)) b->click();
}

void Mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                  : type == QEvent::MouseMove        ? Qt::RightButton
                                                                     : button;
    QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Waits for a one-shot timer (started if it is not running) to fire; a timer that has not fired
// after ten times its interval (at least 5 s) fails the test instead of hanging it.
void Fire(QTimer* timer) {
    QSignalSpy fired(timer, &QTimer::timeout);
    if (!timer->isActive()) timer->start();
    EXPECT_TRUE(fired.wait(std::max(5000, 10 * timer->interval())))
        << "the timer of " << timer->interval() << " ms never fired";
}

// An independent model of the main response at Fs = 100 MHz: the CIC of R, five stages,
// |sin(pi f R/Fs) / sin(pi f/Fs)|^5 (0/0 at f = 0, so only above it), and the fitted taps at
// Fs/R.
double CicGain(int r, double hz) {
    const long double x = 3.141592653589793238462643383279502884L * hz / 1e8L;
    return static_cast<double>(std::pow(std::fabs(std::sin(r * x) / std::sin(x)), 5));
}
// The taps of a symmetric filter of n taps: 100, 137, 174, ... up to the middle and back.
std::vector<int> FileTaps(int n) {
    std::vector<int> taps;
    for (int i = 0; i < n; ++i)
        taps.push_back(100 + std::min(i, n - 1 - i) * 37);
    return taps;
}
// The same taps, one per line as coefficient files hold them.
std::string SymmetricTaps(int n) {
    std::string text;
    for (const int tap : FileTaps(n))
        text += " " + std::to_string(tap) + "\r\n";
    return text;
}
// The file's taps at Fs/R. The channel pads them with zeros on both sides to a length it runs,
// which delays them and leaves the magnitude as it is.
double PfirGain(const std::vector<int>& taps, int r, double hz) {
    const long double x = 3.141592653589793238462643383279502884L * hz / 1e8L;
    long double re = 0, im = 0;
    for (size_t k = 0; k < taps.size(); ++k) {
        re += taps[k] * std::cos(2.0L * r * x * static_cast<long double>(k));
        im -= taps[k] * std::sin(2.0L * r * x * static_cast<long double>(k));
    }
    return static_cast<double>(std::hypot(re, im));
}

class PlotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(folder_.path() / "FILTERS");
        ws_.workDir = folder_.path();
        ws_.settings.SystemClock = 100000000;
        ws_.settings.CicDec = {4, 4, 4, 4};
        ws_.settings.FirDec = {2, 2, 2, 2};
    }
    // Loads `taps` as channel c's coefficient file and fits it to the channel.
    void Load(int c, const std::string& taps) {
        const fs::path p = folder_.WriteFile("f" + std::to_string(c) + ".taps", taps);
        ASSERT_FALSE(LoadChannel(ws_, c, p, p.string()));
    }

    // What the main plot shows of the workspace, as the main window gives it.
    std::function<MainPlotSource()> Shown() {
        return [this] {
            return MainPlotSource{ws_.settings, ws_.Channel(), ws_.Filter(),
                                  QString::fromStdString(ws_.workDir.string())};
        };
    }

    gc::test::TempFolder folder_{"gc_plots"};
    Workspace ws_;
    gc::ui::test::ScriptedDialogs dialogs_;
};

TEST_F(PlotsTest, MainPlotAtTheStretchLimits) {
    Load(0, SymmetricTaps(32));
    MainPlotPanel panel(Shown(), dialogs_, nullptr);
    panel.RefreshMainPlot();
    PlotPanel* plot = panel.Plot();
    EXPECT_EQ(plot->TitleText(), "F/Fsinp");
    EXPECT_EQ(plot->DenominatorText(0), "8");
    EXPECT_EQ(plot->FrequencyLabelText(3), "50.000");

    // Each stretch button, the stretch it leaves, and the labels that show it: denominators
    // 8z, 4z, 8z, 2z over the grid lines, their MHz under them, dB labels of -20/y a line.
    enum Labels { Denominators, Frequencies, Levels };
    struct Step {
        const char* button;
        const char* stretch; // the panel of the stretch the button changes
        const char* shown;
        Labels labels;
        std::vector<QString> expected; // labels 0, 1, ...
    };
    const Step steps[] = {
        {"z max", "z", "4096", Denominators, {"32768", "16384", "32768", "8192"}},
        {"z *2", "z", "4096", Frequencies, {"0.003", "0.006", "0.009", "0.012"}},
        {"z /2", "z", "2048", Denominators, {"16384", "8192", "16384", "4096"}},
        {"z =1", "z", "1", Denominators, {"8", "4", "8", "2"}},
        {"z =1", "z", "1", Frequencies, {"12.500", "25.000", "37.500", "50.000"}},
        {"y *2", "y", "2", Levels, {"0", "-10.0", "-20.0", "-30.0", "-40.0", "-50.0", "-60.0"}},
        {"y max", "y", "512", Levels, {"0", {}, "-0.1", "-0.1", "-0.2", "-0.2", "-0.2"}},
        {"y *2", "y", "512", Levels, {"0", {}, "-0.1", "-0.1", "-0.2", "-0.2", "-0.2"}},
        {"y /2", "y", "256", Levels, {"0", "-0.1", "-0.2", "-0.2", "-0.3", "-0.4", "-0.5"}},
        {"y =1", "y", "1", Levels, {"0", "-20.0", "-40.0", "-60.0", "-80.0", "-100.0", "-120.0"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        Click(&panel, QStringLiteral("АЧХ канала: ") + QString::fromLatin1(step.button));
        EXPECT_EQ(Text(&panel, QStringLiteral("АЧХ канала: ") + QString::fromLatin1(step.stretch)),
                  QString::fromLatin1(step.shown));
        for (size_t k = 0; k < step.expected.size(); ++k) {
            // -20/512 dB rounds to a zero whose sign the format leaves open: not held.
            if (step.expected[k].isNull()) continue;
            const int i = static_cast<int>(k);
            const QString label = step.labels == Denominators  ? plot->DenominatorText(i)
                                  : step.labels == Frequencies ? plot->FrequencyLabelText(i)
                                                               : plot->LevelLabelText(i);
            EXPECT_EQ(label, step.expected[k]) << k;
        }
    }
}

// A change of z recomputes the response with it: at z = 4096 point i lies at i x 50 MHz / 1M,
// and each entry is the CIC of 4 times the file's taps at 25 MHz, unnormalised.
TEST_F(PlotsTest, MainPlotStretchRecomputesTheResponse) {
    Load(0, SymmetricTaps(32));
    MainPlotPanel panel(Shown(), dialogs_, nullptr);
    panel.RefreshMainPlot();
    Click(&panel, "АЧХ канала: z max");
    const auto& channel = panel.Responses().channel;
    for (int i = 1; i < 256; ++i) {
        const double hz = i * 100e6 / (2.0 * 256 * 4096);
        const double model = CicGain(4, hz) * PfirGain(FileTaps(32), 4, hz);
        EXPECT_NEAR(channel[static_cast<size_t>(i)], model, 1e-9 * model) << i;
    }
    // Point 0 takes the CIC of point 1 and the PFIR at DC, the sum of the taps.
    EXPECT_NEAR(channel[0], CicGain(4, 100e6 / (2.0 * 256 * 4096)) * 2 * (16 * 100 + 37 * 120),
                1e-9 * channel[0]);
}

TEST_F(PlotsTest, MainPlotCursor) {
    Load(0, SymmetricTaps(32));
    MainPlotPanel panel(Shown(), dialogs_, nullptr);
    panel.RefreshMainPlot();
    PlotArea* area = Find<PlotArea>(&panel, "АЧХ канала");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->size(), QSize(257, 240));

    // No cursor: both buttons do nothing and the readouts are empty.
    Click(&panel, "АЧХ канала: <");
    Click(&panel, "АЧХ канала: >");
    EXPECT_EQ(area->CursorX(), -1);
    EXPECT_EQ(Text(&panel, "АЧХ канала: частота"), "");

    // Either button places the cursor; the middle one does nothing.
    Mouse(area, QEvent::MouseButtonPress, Qt::MiddleButton, {40, 100});
    EXPECT_EQ(area->CursorX(), -1);
    Mouse(area, QEvent::MouseButtonPress, Qt::LeftButton, {40, 100});
    EXPECT_EQ(area->CursorX(), 40);
    Mouse(area, QEvent::MouseButtonRelease, Qt::LeftButton, {40, 100});
    Mouse(area, QEvent::MouseButtonPress, Qt::RightButton, {0, 100});
    EXPECT_EQ(area->CursorX(), 0);
    EXPECT_EQ(Text(&panel, "АЧХ канала: частота"), "0.000");
    EXPECT_EQ(Text(&panel, "АЧХ канала: уровень"), "0.00");
    EXPECT_EQ(area->CursorY(), 0); // the height follows the curve: 0 dB at the top
    Click(&panel, "АЧХ канала: <");
    EXPECT_EQ(area->CursorX(), 0);

    // Dragging follows until the button is released.
    Mouse(area, QEvent::MouseMove, Qt::NoButton, {100, 10});
    EXPECT_EQ(area->CursorX(), 100);
    EXPECT_EQ(Text(&panel, "АЧХ канала: частота"), "19531.250"); // 50 MHz * 100 / 256 in kHz
    // The level against the model, relative to the largest of the 256 points shown (point 0
    // takes the CIC of point 1, whose 0/0 it would be).
    const auto gain = [](double hz) { return CicGain(4, hz) * PfirGain(FileTaps(32), 4, hz); };
    double largest = CicGain(4, 50e6 / 256) * PfirGain(FileTaps(32), 4, 0);
    for (int p = 1; p < 256; ++p)
        largest = std::max(largest, gain(p * 50e6 / 256));
    const QString level = Text(&panel, "АЧХ канала: уровень");
    EXPECT_TRUE(level.contains(QRegularExpression(QStringLiteral("^-[0-9]+\\.[0-9]{2}$"))))
        << level.toStdString();
    EXPECT_NEAR(level.toDouble(), 20 * std::log10(gain(100 * 50e6 / 256) / largest), 0.005 + 1e-9);
    Mouse(area, QEvent::MouseMove, Qt::NoButton, {400, 10}); // held at the last point
    EXPECT_EQ(area->CursorX(), 255);
    Click(&panel, "АЧХ канала: >");
    EXPECT_EQ(area->CursorX(), 255);
    Click(&panel, "АЧХ канала: <");
    EXPECT_EQ(area->CursorX(), 254);
    Mouse(area, QEvent::MouseButtonRelease, Qt::RightButton, {254, 10});
    Mouse(area, QEvent::MouseMove, Qt::NoButton, {20, 10});
    EXPECT_EQ(area->CursorX(), 254);

    // A recomputation keeps the cursor; the left button over the panel does not hide it, the
    // right one does.
    panel.RefreshMainPlot();
    EXPECT_EQ(area->CursorX(), 254);
    Mouse(panel.Plot(), QEvent::MouseButtonRelease, Qt::LeftButton, {2, 2});
    EXPECT_EQ(area->CursorX(), 254);
    Mouse(panel.Plot(), QEvent::MouseButtonRelease, Qt::RightButton, {2, 2});
    EXPECT_EQ(area->CursorX(), -1);
    EXPECT_EQ(area->CursorY(), -1);
    EXPECT_EQ(Text(&panel, "АЧХ канала: уровень"), "");
}

TEST_F(PlotsTest, MainPlotDeferredDrawAndNames) {
    Load(0, SymmetricTaps(32));
    MainPlotPanel panel(Shown(), dialogs_, nullptr);
    EXPECT_TRUE(panel.DeferredDrawTimer()->isSingleShot());
    EXPECT_EQ(panel.DeferredDrawTimer()->interval(), 100);
    panel.StartDeferredDraw();
    EXPECT_TRUE(panel.DeferredDrawTimer()->isActive());
    Fire(panel.DeferredDrawTimer());
    EXPECT_EQ(panel.Plot()->View().curves.size(), 1u);
    EXPECT_EQ(panel.Plot()->FrequencyLabelText(3), "50.000");
    for (const char* name : {"*2", "/2", "max", "=1"}) {
        Find<QPushButton>(&panel, QStringLiteral("АЧХ канала: z ") + QString::fromLatin1(name));
        Find<QPushButton>(&panel, QStringLiteral("АЧХ канала: y ") + QString::fromLatin1(name));
    }
    Find<QPushButton>(&panel, "АЧХ канала: PNG…");
    Find<QPushButton>(&panel, "АЧХ канала: CSV…");
}

TEST_F(PlotsTest, CsvAndPngExportsReadBack) {
    Load(1, SymmetricTaps(48));
    ws_.settings.CurrentChannel = 1;
    MainPlotPanel panel(Shown(), dialogs_, nullptr);
    panel.RefreshMainPlot();
    Click(&panel, "АЧХ канала: z *2");

    const fs::path csv = folder_.path() / "response.csv";
    dialogs_.answers = {QString::fromStdString(csv.string()), QString()};
    Click(&panel, "АЧХ канала: CSV…");
    Click(&panel, "АЧХ канала: CSV…"); // cancelled: nothing more
    ASSERT_EQ(dialogs_.asked.size(), 2);
    EXPECT_TRUE(dialogs_.asked[0].startsWith("save|"));
    EXPECT_TRUE(dialogs_.asked[0].endsWith("|csv"));

    // The levels against the model, relative to point 1, so the normalisation (and point 0,
    // which takes the CIC of point 1) stay out; at z = 2 point p lies at p x 50 MHz / 512.
    const auto modelDb = [](double hz) {
        return 20 * std::log10(CicGain(4, hz) * PfirGain(FileTaps(48), 4, hz));
    };
    std::istringstream in(gc::test::ReadWholeFile(csv));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "point,freq_hz,level_db\r");
    int rows = 0;
    double db1 = 0, highest = -1e9;
    for (; std::getline(in, line); ++rows) {
        int point = -1;
        double hz = 0, db = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d,%lf,%lf", &point, &hz, &db), 3) << line;
        ASSERT_EQ(point, rows);
        EXPECT_NEAR(hz, point * 50e6 / 512, 1e-3);
        highest = std::max(highest, db);
        if (point == 1) db1 = db;
        // Below -200 dB both are rounding noise of the nulls; there only the depth is held.
        const double model = modelDb(hz) - modelDb(50e6 / 512);
        if (point >= 1 && model > -200) {
            EXPECT_NEAR(db - db1, model, 1e-6) << point;
        } else if (point >= 1) {
            EXPECT_LT(db - db1, -200) << point;
        }
    }
    EXPECT_EQ(rows, 256);
    EXPECT_EQ(highest, 0.0); // relative to the largest entry

    const fs::path png = folder_.path() / "response.png";
    dialogs_.answers = {QString::fromStdString(png.string())};
    Click(&panel, "АЧХ канала: PNG…");
    EXPECT_TRUE(dialogs_.asked.last().endsWith("|png"));
    const QImage image(QString::fromStdString(png.string()));
    EXPECT_EQ(image.size(), panel.Plot()->Group()->size());

    // A file that cannot be written says so.
    EXPECT_FALSE(
        panel.Plot()->SaveCsv(QString::fromStdString((folder_.path() / "no" / "x.csv").string())));
    EXPECT_EQ(dialogs_.errors.size(), 1);
    EXPECT_TRUE(dialogs_.errors[0].contains("x.csv"));
}

TEST_F(PlotsTest, CicWindowNormalAndFoldedViews) {
    TCIC5Form cic(ws_, dialogs_);
    EXPECT_EQ(cic.accessibleName(), "CIC Фильтр");
    EXPECT_EQ(cic.DeferredDrawTimer()->interval(), 200);
    cic.Open();
    EXPECT_TRUE(cic.DeferredDrawTimer()->isActive());
    PlotArea* area = Find<PlotArea>(&cic, "CIC Фильтр");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->size(), QSize(256, 240));
    EXPECT_EQ(cic.Plot()->View().bandEdgeX, 64); // 256 * z / R

    Click(&cic, "CIC Фильтр: z max");
    EXPECT_EQ(Text(&cic, "CIC Фильтр: z"), "512");
    EXPECT_EQ(cic.Plot()->View().bandEdgeX, 32768);
    Mouse(area, QEvent::MouseButtonPress, Qt::RightButton, {10, 100});
    EXPECT_EQ(Text(&cic, "CIC Фильтр: частота"), "0.0038"); // 50 MHz / 512 * 10 / 256

    // Closing keeps the stretch and the cursor.
    cic.close();
    EXPECT_FALSE(cic.IsOpen());
    cic.Open();
    EXPECT_EQ(Text(&cic, "CIC Фильтр: z"), "512");
    EXPECT_EQ(area->CursorX(), 10);
    // Any button released over the window background hides the cursor.
    Mouse(&cic, QEvent::MouseButtonRelease, Qt::LeftButton, {1, 1});
    EXPECT_EQ(area->CursorX(), -1);

    QCheckBox* alias = Find<QCheckBox>(&cic, "Alias");
    ASSERT_NE(alias, nullptr);
    alias->setChecked(true);
    const PlotView& v = cic.Plot()->View();
    EXPECT_EQ(cic.Plot()->TitleText(), "F/Fsout");
    EXPECT_EQ(Text(&cic, "CIC Фильтр: z"), "1");
    EXPECT_EQ(cic.Plot()->DenominatorText(0), "8");
    EXPECT_EQ(cic.Plot()->FrequencyLabelText(3), "12.500");
    EXPECT_EQ(v.bandEdgeX, -1);
    // One red curve per band in band order, odd bands reversed, all against band 0's largest.
    // Band m, point i of a CIC of 4 is |sin(f pi/512) / sin(f pi/2048)|^5 at f = i + 256 m
    // (point 0 copies point 1); the rows are 40 log10 of it over band 0's largest, point 1,
    // truncated toward zero and counted downwards.
    const auto bandEntry = [](int m, int i) {
        const long double pi = 3.141592653589793238462643383279502884L;
        const long double f = std::max(i, 1) + 256.0L * m;
        return std::pow(std::fabs(std::sin(f * pi / 512) / std::sin(f * pi / 2048)), 5);
    };
    ASSERT_EQ(v.curves.size(), 4u);
    for (int m = 0; m < 4; ++m) {
        const auto& curve = v.curves[static_cast<size_t>(m)];
        EXPECT_TRUE(curve.red);
        ASSERT_EQ(curve.y.size(), 256u);
        for (int x = 0; x < 256; ++x) {
            const int i = m % 2 == 1 ? 255 - x : x;
            const long double row = 40 * std::log10(bandEntry(m, i) / bandEntry(0, 1));
            EXPECT_EQ(curve.y[static_cast<size_t>(x)], -static_cast<int32_t>(row)) << m << " " << x;
        }
    }
    EXPECT_EQ(v.curves[0].y[0], 0);
    // Band 1 reversed: its null at the output rate folds onto point 0, where it is deepest.
    EXPECT_GT(v.curves[1].y[0], v.curves[1].y[255]);

    // The cursor reads where the mouse is, not a curve.
    Mouse(area, QEvent::MouseButtonPress, Qt::RightButton, {128, 50});
    EXPECT_EQ(Text(&cic, "CIC Фильтр: частота"), "6.2500");
    EXPECT_EQ(Text(&cic, "CIC Фильтр: уровень"), "-25.00");
    EXPECT_EQ(area->CursorY(), 50);

    const fs::path csv = folder_.path() / "folded.csv";
    dialogs_.answers = {QString::fromStdString(csv.string())};
    Click(&cic, "CIC Фильтр: CSV…");
    const std::string text = gc::test::ReadWholeFile(csv);
    EXPECT_EQ(text.substr(0, text.find('\r')), "point,freq_hz,band_0,band_1,band_2,band_3");

    alias->setChecked(false);
    EXPECT_EQ(cic.Plot()->TitleText(), "F/Fsinp");
    EXPECT_EQ(Text(&cic, "CIC Фильтр: z"), "512");
}

// Columns of the area image that hold curve pixels: pixels that are not white and not on the
// dotted grid lines.
std::vector<int> CurveColumns(const QImage& image) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (x == 64 || x == 128 || x == 192) continue;
        for (int y = 0; y < image.height(); ++y) {
            if (y % 40 == 0 && y >= 40 && y <= 200) continue;
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

TEST_F(PlotsTest, PfirTapsViewOfA64TapFilter) {
    ws_.settings.CicDec[0] = 16;
    ws_.settings.FirDec[0] = 1;
    Load(0, SymmetricTaps(64));
    ASSERT_EQ(ws_.filters[0].summary.usedLength, 64);
    TPFIRForm pfir(ws_, dialogs_);
    pfir.Open();
    EXPECT_EQ(pfir.accessibleName(), "PFIR Фильтр");
    EXPECT_EQ(pfir.DeferredDrawTimer()->interval(), 100);
    PlotArea* area = Find<PlotArea>(&pfir, "PFIR Фильтр");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(pfir.Plot()->FrequencyLabelText(3), "3.125"); // Fs / R = 6.25 MHz, half of it
    EXPECT_EQ(pfir.Plot()->View().bandEdgeX, 256);

    Find<QCheckBox>(&pfir, "IR")->setChecked(true);
    QLineEdit* stretch = Find<QLineEdit>(&pfir, "PFIR Фильтр: z");
    EXPECT_TRUE(stretch->isHidden());
    EXPECT_TRUE(Find<QPushButton>(&pfir, "PFIR Фильтр: z *2")->isHidden());
    EXPECT_FALSE(Find<QPushButton>(&pfir, "PFIR Фильтр: <")->isHidden());
    EXPECT_EQ(pfir.Plot()->FrequencyLabelText(0), "64");
    EXPECT_EQ(pfir.Plot()->DenominatorText(0), "");
    EXPECT_EQ(pfir.Plot()->LevelLabelText(0).toInt(), 100 + 31 * 37);
    EXPECT_EQ(pfir.Plot()->LevelLabelText(6), "0"); // no negative tap: the smallest starts at 0
    EXPECT_EQ(pfir.Plot()->LevelLabelText(3), "");

    const std::vector<int> columns = CurveColumns(area->grab().toImage());
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.front(), 0);
    EXPECT_EQ(columns.back(), 63);

    Mouse(area, QEvent::MouseButtonPress, Qt::RightButton, {30, 100});
    EXPECT_EQ(Text(&pfir, "PFIR Фильтр: частота"), "30");
    EXPECT_EQ(Text(&pfir, "PFIR Фильтр: уровень"), "1210"); // 100 + 30 x 37: used as they are
    EXPECT_EQ(area->CursorY(), -1);

    Find<QCheckBox>(&pfir, "IR")->setChecked(false);
    EXPECT_FALSE(stretch->isHidden());
    EXPECT_EQ(pfir.Plot()->FrequencyLabelText(0), "0.781");
}

TEST_F(PlotsTest, PfirAllZeroFilterDrawsAFlatLine) {
    ws_.filters[0].summary.usedLength = 64; // taps all 0
    TPFIRForm pfir(ws_, dialogs_);
    pfir.Open();
    EXPECT_EQ(Text(&pfir, "PFIR Фильтр: z"), "1");
    Find<QCheckBox>(&pfir, "IR")->setChecked(true);
    const QImage image = Find<PlotArea>(&pfir, "PFIR Фильтр")->grab().toImage();
    for (int x = 0; x < 64; ++x)
        EXPECT_EQ(image.pixel(x, 0), qRgb(0, 0, 0)) << x;
    EXPECT_EQ(CurveColumns(image).back(), 63);
    EXPECT_EQ(pfir.Plot()->LevelLabelText(0), "0");
}

TEST_F(PlotsTest, LengthAnalysisView) {
    struct Case {
        const char* name;
        int32_t cicDec;
        int taps;
        QString firstRow[3], lastRow[3];
        QString messages[2];
        bool red;
        QString sentence[4];
    } cases[] = {
        {"symmetric 70 over a 64-tap limit",
         4,
         70,
         {"16", "31", "32"},
         {"", "", ""},
         {"      Длина фильтра", "     слишком велика !"},
         true,
         {"    Фильтр будет усечен", "до длины", "64", "!"}},
        {"symmetric 40 under a 256-tap limit",
         16,
         40,
         {"16", "31", "32"},
         {"", "", ""},
         {"Возможно использование", "фильтра большей длины !"},
         true,
         {"Фильтр будет дополнен 0 ", " до длины", "64", "!"}},
        {"symmetric 32: an allowed shorter length",
         16,
         32,
         {"16", "31", "32"},
         {"", "", ""},
         {"Возможно использование", "фильтра большей длины !"},
         true,
         {"", "", "", ""}},
        {"symmetric 64 at the 64-tap limit",
         4,
         64,
         {"16", "31", "32"},
         {"", "", ""},
         {"", ""},
         false,
         {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ws_.settings.CicDec[2] = c.cicDec;
        ws_.settings.FirDec[2] = 1;
        ws_.settings.CurrentChannel = 2;
        Load(2, SymmetricTaps(c.taps));
        TPFIRForm pfir(ws_, dialogs_);
        pfir.Open();
        LengthAnalysisView* p = pfir.Lengths();
        EXPECT_EQ(p->CicDecText(), QString::number(c.cicDec));
        EXPECT_EQ(p->FirDecText(), "1");
        EXPECT_EQ(p->FilterKindText(), "симметричный фильтр");
        EXPECT_EQ(p->LengthText(), QString::number(c.taps));
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(p->CellText(0, col), c.firstRow[col]);
            EXPECT_EQ(p->CellText(15, col), c.lastRow[col]);
        }
        EXPECT_EQ(Text(&pfir, "Длины: симметричные чётные 2"), "64");
        EXPECT_EQ(Text(&pfir, "Длины: симметричные нечётные 2"), "63");
        EXPECT_EQ(Text(&pfir, "Длины: несимметричные 3"), c.cicDec == 4 ? "" : "48");
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(p->MessageLine(k)->text(), c.messages[k]);
            EXPECT_EQ(p->MessageLine(k)->palette().color(QPalette::WindowText),
                      c.red ? QColor(Qt::red) : QColor(Qt::black));
        }
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(p->SentencePart(k), c.sentence[k]) << k;
    }
}

TEST_F(PlotsTest, PfirWindowRedrawsWhenActivated) {
    TPFIRForm pfir(ws_, dialogs_);
    pfir.Open();
    Fire(pfir.DeferredDrawTimer());
    EXPECT_EQ(pfir.Lengths()->LengthText(), "0");
    pfir.DeferredDrawTimer()->stop();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&pfir, &activate);
    EXPECT_TRUE(pfir.DeferredDrawTimer()->isActive());
    // The redraw takes the filter that is loaded by then.
    Load(0, SymmetricTaps(70));
    Fire(pfir.DeferredDrawTimer());
    EXPECT_EQ(pfir.Lengths()->LengthText(), "70");
    EXPECT_EQ(pfir.Plot()->View().curves[0].y.size(), 256u);
}

} // namespace

// Grown windows: the plot takes the growth, the curve gets a point for every new column over the
// same band, and the labels, the band edge and the readouts keep their frequencies. Back at the
// least size the picture is the default one again.
TEST_F(PlotsTest, ResponseWindowsGrowTheirPlots) {
    TCIC5Form cic(ws_, dialogs_);
    cic.Open();
    cic.RefreshEdits();
    PlotArea* area = Find<PlotArea>(&cic, "CIC Фильтр");
    ASSERT_NE(area, nullptr);
    const QSize opened = cic.size();
    EXPECT_EQ(cic.minimumSize(), opened);
    EXPECT_EQ(area->size(), QSize(256, 240));
    const std::string labelAtDefault = cic.Plot()->FrequencyLabelText(3).toStdString();

    cic.resize(opened + QSize(256, 120));
    EXPECT_EQ(area->size(), QSize(512, 360));
    const PlotView& grown = cic.Plot()->View();
    ASSERT_EQ(grown.curves.size(), 1u);
    EXPECT_EQ(grown.curves[0].y.size(), 512u);
    EXPECT_EQ(grown.bandEdgeX, 128); // 512 points * z / R: still Fs / 8
    EXPECT_EQ(cic.Plot()->FrequencyLabelText(3).toStdString(), labelAtDefault); // "50.000"
    // A left click in the middle reads Fs / 4 = 25 MHz, as point 128 does at the default size.
    Mouse(area, QEvent::MouseButtonPress, Qt::LeftButton, {256, 20});
    Mouse(area, QEvent::MouseButtonRelease, Qt::LeftButton, {256, 20});
    EXPECT_EQ(area->CursorX(), 256);
    EXPECT_EQ(Text(&cic, "CIC Фильтр: частота"), "25.0000");
    EXPECT_FALSE(Text(&cic, "CIC Фильтр: уровень").isEmpty());

    cic.resize(opened);
    EXPECT_EQ(area->size(), QSize(256, 240));
    EXPECT_EQ(cic.Plot()->View().curves[0].y.size(), 256u);
    EXPECT_EQ(area->CursorX(), 128); // the cursor kept its frequency
    EXPECT_EQ(Text(&cic, "CIC Фильтр: частота"), "25.0000");
    // Point 32 of 256 and point 64 of 512 stand for the same frequency: the same level, but for
    // the largest entry, which the finer grid finds a little nearer DC (some 0.003 dB).
    Mouse(area, QEvent::MouseButtonPress, Qt::LeftButton, {32, 20});
    const double levelAtDefault = Text(&cic, "CIC Фильтр: уровень").toDouble();
    cic.resize(opened + QSize(256, 0));
    EXPECT_EQ(area->CursorX(), 64);
    EXPECT_NEAR(Text(&cic, "CIC Фильтр: уровень").toDouble(), levelAtDefault, 0.01);
}

TEST_F(PlotsTest, MainPlotGrowsWithTheWindowAndKeepsItsScales) {
    Load(0, SymmetricTaps(32));
    MainPlotPanel panel(Shown(), dialogs_, nullptr);
    panel.show();
    panel.RefreshMainPlot();
    PlotArea* area = Find<PlotArea>(&panel, "АЧХ канала");
    ASSERT_NE(area, nullptr);
    const QSize opened = panel.size();

    panel.Grow({200, 60});
    EXPECT_EQ(panel.size(), opened + QSize(200, 60));
    EXPECT_EQ(area->size(), QSize(457, 300));
    EXPECT_EQ(panel.Responses().channel.size(), 456u);
    EXPECT_EQ(panel.Plot()->View().curves[0].y.size(), 456u);
    EXPECT_EQ(panel.Plot()->View().bandEdgeX, 57); // 456 / R / D
    EXPECT_EQ(panel.Plot()->LevelLabelText(6), "-120.0");
    // The left button fills the readouts: point 100 of 456 is 50 MHz * 100 / 456 in kHz; the
    // level against the independent model, 300 / 120 = 2.5 rows a dB down.
    Mouse(area, QEvent::MouseButtonPress, Qt::LeftButton, {100, 50});
    Mouse(area, QEvent::MouseButtonRelease, Qt::LeftButton, {100, 50});
    EXPECT_EQ(Text(&panel, "АЧХ канала: частота"), "10964.910"); // 7 digits
    const double hz = 100 * 50e6 / 456;
    // Point 0 takes the CIC of point 1 (its own would be 0/0).
    double largest = CicGain(4, 50e6 / 456) * PfirGain(FileTaps(32), 4, 0);
    for (int p = 1; p < 456; ++p)
        largest = std::max(largest, CicGain(4, p * 50e6 / 456) *
                                        PfirGain(FileTaps(32), 4, p * 50e6 / 456));
    const double level =
        20 * std::log10(CicGain(4, hz) * PfirGain(FileTaps(32), 4, hz) / largest);
    EXPECT_NEAR(Text(&panel, "АЧХ канала: уровень").toDouble(), level, 0.005 + 1e-9);
    EXPECT_NEAR(area->CursorY(), -2.5 * level, 1.0);

    panel.Grow({});
    EXPECT_EQ(panel.size(), opened);
    EXPECT_EQ(area->size(), QSize(257, 240));
    EXPECT_EQ(panel.Responses().channel.size(), 256u);
    EXPECT_EQ(area->CursorX(), 56); // 100 * 256 / 456, the nearest below
}

TEST_F(PlotsTest, PfirTapsViewSpreadsOverAGrownArea) {
    Load(0, SymmetricTaps(64));
    TPFIRForm pfir(ws_, dialogs_);
    pfir.Open();
    pfir.RefreshEdits();
    const QSize opened = pfir.size();
    EXPECT_EQ(pfir.minimumSize(), opened);
    Find<QCheckBox>(&pfir, "IR")->click();
    pfir.resize(opened + QSize(256, 0));
    PlotArea* area = Find<PlotArea>(&pfir, "PFIR Фильтр");
    EXPECT_EQ(area->size(), QSize(513, 240));
    const PlotCurve& taps = pfir.Plot()->View().curves.at(0);
    ASSERT_EQ(taps.y.size(), 64u);
    ASSERT_EQ(taps.x.size(), 64u);
    EXPECT_EQ(taps.x.back(), 126); // tap 63 at 63 * 512 / 256: still the left quarter
    // Column 20 of 512 is tap 10.
    Mouse(area, QEvent::MouseButtonPress, Qt::LeftButton, {20, 20});
    EXPECT_EQ(Text(&pfir, "PFIR Фильтр: частота"), "10");
    EXPECT_EQ(Text(&pfir, "PFIR Фильтр: уровень"), QString::number(ws_.filters[0].PfirTaps[10]));
}
