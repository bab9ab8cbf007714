// A damaged CONFIGS/std.lab through the whole window life: start-up, the first refresh, later
// refreshes of every channel and mode with every register editor and the sync window open, and
// shutdown. Nothing may crash or reach undefined behaviour (the sanitizer build aborts on
// either), and the shutdown save must leave a settings file that reads back.
//
// The files: the settings fixtures, the settings fuzz corpus, and for every keyword of a good
// file the same file with that keyword's values at the integer and real extremes.
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/Configurator.h"
#include "ui/GForm.h"
#include "ui/ModelWindow.h"
#include "ui/support/ExpectedSettings.h"
#include "ui/support/UiTest.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;
using gc::ui::test::ExpectedSettings;
using gc::ui::test::Named;
using gc::ui::test::ScriptedDialogs;

namespace {

struct Damaged {
    std::string name;
    std::string bytes;
};

// A good debug-mode file; every keyword line of it is damaged in turn below.
std::string GoodFile() {
    DdcSettings s;
    s.FullDebug = kDebugCode;
    for (int c = 0; c < kChannels; ++c)
        s.SetPfirFileName(c, "sym32.taps");
    const TempFolder tmp{"gc_damaged_good"};
    EXPECT_TRUE(WriteSettingsFile(s, 0, tmp.path() / "good.lab"));
    return ReadWholeFile(tmp.path() / "good.lab");
}

std::vector<Damaged> DamagedFiles() {
    std::vector<Damaged> files;
    for (const fs::path& folder : {fs::path(GC_TEST_DATA) / "settings",
                                   fs::path(GC_SOURCE_DIR) / "fuzz" / "corpus" / "fuzz_settings"})
        for (const auto& entry : fs::directory_iterator(folder))
            files.push_back({entry.path().filename().string(), ReadWholeFile(entry.path())});

    // Each keyword with its values at the extremes; the debug code stays so that every window
    // of debug mode can be opened.
    std::istringstream good(GoodFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(good, line);)
        lines.push_back(line);
    const std::string kInts = " -2147483648 2147483647 -1 9";
    const std::string kReals = " 1e39 -1e39 nan -3.4e38";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string keyword = lines[i].substr(0, lines[i].find_first_of(" :"));
        if (keyword == "FullDebug" || keyword.rfind("NameOfPFIR", 0) == 0) continue;
        for (const std::string* values : {&kInts, &kReals}) {
            std::string bytes;
            for (std::size_t j = 0; j < lines.size(); ++j)
                bytes += (j == i ? keyword + *values + "\r" : lines[j]) + "\n";
            files.push_back({keyword + (values == &kInts ? " ints" : " reals"), bytes});
        }
    }
    return files;
}

// Start-up, refreshes of every channel and mode with every window open, shutdown.
void LiveThrough(const Damaged& file, int moduleType) {
    const TempFolder folder{"gc_damaged"};
    const fs::path dir = folder.path();
    fs::create_directory(dir / "CONFIGS");
    fs::create_directory(dir / "FILTERS");
    ASSERT_TRUE(WriteWholeFile(dir / "FILTERS" / "sym32.taps", SymmetricTapsText(32, 200, 50)));
    ASSERT_TRUE(WriteWholeFile(dir / "CONFIGS" / "std.lab", file.bytes));

    Workspace ws;
    ws.moduleType = moduleType;
    ws.workDir = dir;
    ScriptedDialogs dialogs;
    {
        ui::Configurator windows(ws, dialogs);
        ui::TGForm& form = windows.gform();
        form.show();
        QCoreApplication::processEvents();
        for (ui::ModelWindow* w : windows.windows().RefreshOrder())
            w->Open();
        for (const char* name : {"CIC Фильтр: АЧХ", "PFIR Фильтр: АЧХ"})
            if (auto* b = Named<QAbstractButton>(&form, QString::fromUtf8(name))) b->click();
        for (char c = 'D'; c >= 'A'; --c)
            if (auto* b = Named<QAbstractButton>(&form, QStringLiteral("Канал: %1").arg(c)))
                if (b->isEnabled()) b->click();
        if (auto* modes = Named<QComboBox>(&form, QStringLiteral("Режим")))
            for (int m = modes->count() - 1; m >= 0; --m)
                modes->setCurrentIndex(m);
        if (auto* b = Named<QAbstractButton>(&form, QStringLiteral("CIC Фильтр: +1"))) b->click();
        QCoreApplication::processEvents();
        // Until shutdown the file holds a stand-in, so a shutdown that saves nothing shows.
        ASSERT_TRUE(WriteWholeFile(dir / "CONFIGS" / "std.lab", "not saved\r\n"));
        form.close();
    }
    const std::string saved = ReadWholeFile(dir / "CONFIGS" / "std.lab");
    ASSERT_NE(saved, "not saved\r\n") << "shutdown wrote nothing";
    DdcSettings back;
    ASSERT_TRUE(ReadSettingsFile(back, dir / "CONFIGS" / "std.lab"));
    // What reads back is the model the windows left, but for lines longer than the reader's
    // pieces (a real of 39 digits), which it cuts, and lines with a real that is not finite
    // ("inf", "nan"), which it does not take as numbers.
    std::set<std::string> unread;
    std::istringstream lines(saved);
    for (std::string line; std::getline(lines, line);)
        if (line.size() > kSettingsPiece + 1 || line.find("inf") != std::string::npos ||
            line.find("nan") != std::string::npos)
            unread.insert(line.substr(0, line.find_first_of(" :")));
    for (const std::string& d :
         ExpectedSettings::Differences(ws.settings, back, true, "read back")) {
        const std::string key = d.substr(0, d.find_first_of("[:"));
        if (key == "CurrentChannel" || unread.count(key) != 0) continue;
        ADD_FAILURE() << d;
    }
}

} // namespace

class DamagedSettings : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DamagedSettings, TheWindowsLiveThroughStartUpRefreshesAndShutdown) {
    static const std::vector<Damaged> files = DamagedFiles();
    ASSERT_LT(GetParam(), files.size());
    // The module types take turns, so each sees its share of the files.
    const int moduleType = static_cast<int>(GetParam() % 4);
    SCOPED_TRACE(files[GetParam()].name + ", module type " + std::to_string(moduleType));
    LiveThrough(files[GetParam()], moduleType);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettings,
                         ::testing::Range<std::size_t>(0, DamagedFiles().size()));
