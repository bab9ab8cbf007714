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
double PfirGain(const ChannelFilter& filter, int r, double hz) {
    const long double x = 3.141592653589793238462643383279502884L * hz / 1e8L;
    long double re = 0, im = 0;
    for (int k = 0; k < filter.summary.usedLength; ++k) {
        re += filter.PfirTaps[static_cast<size_t>(k)] * std::cos(2.0L * r * x * k);
        im -= filter.PfirTaps[static_cast<size_t>(k)] * std::sin(2.0L * r * x * k);
    }
    return static_cast<double>(std::hypot(re, im));
}

// Taps of a symmetric filter of n taps, one per line as coefficient files hold them.
std::string SymmetricTaps(int n, int scale = 100) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += " " + std::to_string(scale + std::min(i, n - 1 - i) * 37) + "\r\n";
    return text;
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
        ASSERT_TRUE(LoadChannel(ws_, c, p, p.string()).empty());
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

    Click(&panel, "АЧХ канала: z max");
    EXPECT_EQ(Text(&panel, "АЧХ канала: z"), "4096");
    const std::vector<QString> denominators{"32768", "16384", "32768", "8192"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(plot->DenominatorText(k), denominators[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(plot->FrequencyLabelText(0), "0.003");
    // A change of z recomputes the response with it.
    EXPECT_EQ(panel.Responses().channel,
              ChannelResponse(ws_.settings, ws_.filters[0], 0, 4096).channel);
    Click(&panel, "АЧХ канала: z *2");
    EXPECT_EQ(Text(&panel, "АЧХ канала: z"), "4096");
    Click(&panel, "АЧХ канала: z /2");
    EXPECT_EQ(Text(&panel, "АЧХ канала: z"), "2048");
    Click(&panel, "АЧХ канала: z =1");
    EXPECT_EQ(plot->DenominatorText(3), "2");

    Click(&panel, "АЧХ канала: y *2");
    EXPECT_EQ(Text(&panel, "АЧХ канала: y"), "2");
    const std::vector<QString> levels{"0", "-10.0", "-20.0", "-30.0", "-40.0", "-50.0", "-60.0"};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(plot->LevelLabelText(k), levels[static_cast<size_t>(k)]) << k;
    Click(&panel, "АЧХ канала: y max");
    EXPECT_EQ(Text(&panel, "АЧХ канала: y"), "512");
    Click(&panel, "АЧХ канала: y *2");
    EXPECT_EQ(Text(&panel, "АЧХ канала: y"), "512");
    Click(&panel, "АЧХ канала: y =1");
    EXPECT_EQ(plot->LevelLabelText(6), "-120.0");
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

    // Only the right button places the cursor.
    Mouse(area, QEvent::MouseButtonPress, Qt::LeftButton, {40, 100});
    EXPECT_EQ(area->CursorX(), -1);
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
    const auto gain = [this](double hz) {
        return CicGain(4, hz) * PfirGain(ws_.filters[0], 4, hz);
    };
    double largest = CicGain(4, 50e6 / 256) * PfirGain(ws_.filters[0], 4, 0);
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
    const auto modelDb = [this](double hz) {
        return 20 * std::log10(CicGain(4, hz) * PfirGain(ws_.filters[1], 4, hz));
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
    const FoldedCicResponse folded = CicFoldedResponse(4);
    ASSERT_EQ(v.curves.size(), 4u);
    for (size_t m = 0; m < 4; ++m) {
        EXPECT_TRUE(v.curves[m].red);
        EXPECT_EQ(v.curves[m].y, CurveRows(folded.bands[m], folded.reference, 1)) << m;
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

    Mouse(area, QEvent::MouseButtonPress, Qt::RightButton, {31, 100});
    EXPECT_EQ(Text(&pfir, "PFIR Фильтр: частота"), "31");
    EXPECT_EQ(Text(&pfir, "PFIR Фильтр: уровень"), QString::number(ws_.filters[0].PfirTaps[31]));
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
