// Seeded random use of the whole program in debug mode, on every module type and every mode it
// offers: an engineer's edits in the main window, register editors, the sync window and the
// response windows opened and closed in any order, "Считать" of files written before, and
// "Записать". After each "Записать" that writes, the program file must be the one a fresh
// workspace, with no window at all, writes for the settings file just written: which windows
// are open must never change what reaches the chip.
//
// Controls are found by their accessible names, as a person with a screen reader or the
// desktop automation finds them. A failing sequence prints its seed and its actions, shortened
// to the fewest that still fail. GC_RANDOM_USE_SEED=S replays sequence S alone;
// GC_RANDOM_USE_COUNT=N plays N sequences (from S, when it is given).
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/CicForm.h"
#include "ui/DebugPanel.h"
#include "ui/GForm.h"
#include "ui/ModelWindow.h"
#include "ui/PfirForm.h"
#include "ui/Syncro.h"
#include "ui/Windows.h"
#include "ui/support/UiTest.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;
using gc::ui::test::Find;
using gc::ui::test::FindList;
using gc::ui::test::ScriptedDialogs;

namespace {

enum class Kind {
    Type,       // text into a main-window field, then Enter (or a focus move when `arg` is 1)
    Choose,     // item `arg` of a main-window list
    Click,      // a main-window button or check box
    CloseWin,   // close the window opened by the button `name`
    SyncChoose, // item `arg` of the sync window's list `name` (opening the window first)
    SyncPreset, // the sync window's button `name` (opening the window first)
    Read,       // "Считать" of the settings file written by "Записать" number `arg`
    Write,      // "Записать" as a new file
};

struct Action {
    Kind kind;
    std::string name;
    std::string text;
    int arg = 0;
};

std::string Describe(const Action& a) {
    std::ostringstream out;
    switch (a.kind) {
    case Kind::Type:
        out << "type '" << a.text << "' into \"" << a.name << (a.arg ? "\", move on" : "\", Enter");
        break;
    case Kind::Choose:
        out << "choose item " << a.arg << " of \"" << a.name << '"';
        break;
    case Kind::Click:
        out << "click \"" << a.name << '"';
        break;
    case Kind::CloseWin:
        out << "close the window of \"" << a.name << '"';
        break;
    case Kind::SyncChoose:
        out << "sync: choose item " << a.arg << " of \"" << a.name << '"';
        break;
    case Kind::SyncPreset:
        out << "sync: click \"" << a.name << '"';
        break;
    case Kind::Read:
        out << "Считать file " << a.arg;
        break;
    case Kind::Write:
        out << "Записать";
        break;
    }
    return out.str();
}

const char* const kWindowButtons[] = {
    "Global",   "AddrGenPFIR", "AGC",    "FirCont", "CicAndMix",       "Output",
    "Transmit", "Timer & PM",  "Pseudo", "Syncro",  "CIC Фильтр: АЧХ", "PFIR Фильтр: АЧХ"};
const char* const kSyncRows[] = {"freq_sync",  "phase_sync",   "dith_sync", "nco_sync",
                                 "flush_sync", "cic_sync",     "fir_sync",  "coef_sync",
                                 "gain_sync",  "pwr_mtr_sync", "sck_sync"};
const char* const kTaps[] = {"sym32.taps", "odd31.taps", "long200.taps"};

// One sequence: its module type, the settings it starts from and its actions.
struct Sequence {
    unsigned seed = 0;
    int moduleType = 0;
    DdcSettings start;
    std::vector<Action> actions;
};

Sequence Generate(unsigned seed) {
    std::mt19937 rng(seed);
    const auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const auto real = [&rng](double lo, double hi, int decimals) {
        const double v = std::uniform_real_distribution<double>(lo, hi)(rng);
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, v);
        return std::string(text);
    };
    Sequence q;
    q.seed = seed;
    q.moduleType = static_cast<int>(seed % 4);
    const int modes = ModuleOf(q.moduleType).modeCount;
    DdcSettings& s = q.start;
    s.FullDebug = kDebugCode;
    s.ModeOfInput = static_cast<int32_t>((seed / 4) % static_cast<unsigned>(modes));
    s.CicM0Dec = {8, 8, 8, 8};
    s.CicM1Dec = {8, 8, 8, 8};
    s.CicM2Dec = {8, 8, 8, 8};
    const int32_t fir = 1 + pick(4);
    s.FirDec = {fir, fir, fir, fir};
    s.MaskChan4x = 1 + pick(15);
    s.MaskChan2x = 1 + pick(3);
    for (int c = 0; c < kChannels; ++c) {
        s.SetPfirFileName(c, kTaps[pick(3)]);
        s.nco_sync[c] = pick(8);
        s.fir_sync[c] = pick(8);
        s.cic_sync[c] = pick(8);
        s.FreqNCO[c] = 1000000 * (c + 1);
    }

    int writes = 0;
    const int count = 18 + pick(18);
    for (int i = 0; i < count; ++i) {
        Action a{Kind::Click, {}, {}, 0};
        switch (pick(24)) {
        case 0:
            a = {Kind::Type, "Тактовая частота", std::to_string(40000000 + 1000 * pick(80000)),
                 pick(2)};
            break;
        case 1:
            a = {Kind::Choose, "Режим", {}, pick(modes)};
            break;
        case 2:
        case 3:
            a = {Kind::Click, std::string("Канал: ") + char('A' + pick(4)), {}, 0};
            break;
        case 4:
            a = {Kind::Click, std::string("Включенные каналы: ") + char('A' + pick(4)), {}, 0};
            break;
        case 5:
            a = {Kind::Type, "CIC Фильтр: Децимация", std::to_string(1 + pick(120)), pick(2)};
            break;
        case 6: {
            static const char* const kSteps[] = {"+1", "+2", "+10", "+100",
                                                 "-1", "-2", "-10", "-100"};
            a = {Kind::Click, std::string("CIC Фильтр: ") + kSteps[pick(8)], {}, 0};
            break;
        }
        case 7:
            a = {Kind::Choose, "PFIR Фильтр: Децимация", {}, pick(8)};
            break;
        case 8:
            a = {Kind::Type, "NCO: Частота", std::to_string(pick(30000000) - 1000000), pick(2)};
            break;
        case 9:
            a = {Kind::Type, "NCO: Фаза", real(-360, 360, pick(5)), pick(2)};
            break;
        case 10:
            a = {Kind::Type, pick(2) ? "Выходные параметры: Усиление" : "Overall Gain",
                 real(0, 8, pick(7)), pick(2)};
            break;
        case 11:
            a = {Kind::Click, "Применить ко всем", {}, 0};
            break;
        case 12:
        case 13:
            a = {Kind::Click, kWindowButtons[pick(12)], {}, 0};
            break;
        case 14:
            a = {Kind::CloseWin, kWindowButtons[pick(12)], {}, 0};
            break;
        case 15:
        case 16:
        case 17: {
            const int row = pick(12);
            const std::string name = row == 11
                                         ? std::string("soB_sync")
                                         : std::string(kSyncRows[row]) + ' ' + char('A' + pick(4));
            a = {Kind::SyncChoose, name, {}, pick(row == 11 ? 7 : 8)};
            break;
        }
        case 18:
            a = {Kind::SyncPreset, pick(2) ? "one_shot" : "SIA", {}, 0};
            break;
        case 19:
            if (writes == 0) continue;
            a = {Kind::Read, {}, {}, pick(writes)};
            break;
        default:
            // Often the engineer first makes the channels agree, so that the save goes through.
            if (pick(2)) q.actions.push_back({Kind::Click, "Применить ко всем", {}, 0});
            a = {Kind::Write, {}, {}, writes++};
            break;
        }
        q.actions.push_back(a);
    }
    if (writes == 0) {
        q.actions.push_back({Kind::Click, "Применить ко всем", {}, 0});
        q.actions.push_back({Kind::Write, {}, {}, 0});
    }
    return q;
}

// Plays a sequence on fresh windows; the description of the first mismatch, or nothing.
class Player {
  public:
    explicit Player(const Sequence& q) : q_(q) {
        fs::create_directory(dir_ / "CONFIGS");
        fs::create_directory(dir_ / "FILTERS");
        WriteTaps("sym32.taps", 32, true);
        WriteTaps("odd31.taps", 31, true);
        WriteTaps("long200.taps", 200, false);
        WriteSettingsFile(q.start, q.moduleType, dir_ / "CONFIGS" / "std.lab");
        ws_.moduleType = q.moduleType;
        ws_.workDir = dir_;
        windows_ = std::make_unique<ui::Configurator>(ws_, dialogs_);
        form().show();
        QCoreApplication::processEvents();
    }
    ~Player() {
        // The windows go before the folder; the shutdown save writes into it.
        form().close();
        windows_.reset();
    }

    // Plays the actions in order; the first "Записать" whose program file differs from the
    // core's stops it with a description.
    std::optional<std::string> Play(const std::vector<Action>& actions) {
        for (const Action& a : actions) {
            Do(a);
            QCoreApplication::processEvents();
            if (a.kind == Kind::Write) {
                if (auto diff = CheckWrite(a.arg)) return diff;
            }
        }
        return std::nullopt;
    }
    // How many program files were compared.
    int compared() const { return compared_; }

  private:
    ui::TGForm& form() { return windows_->gform(); }
    const ui::Windows& w() { return windows_->windows(); }

    void WriteTaps(const char* name, int n, bool symmetric) {
        std::ofstream taps(dir_ / "FILTERS" / name, std::ios::binary);
        for (int i = 0; i < n; ++i) {
            const int k = symmetric ? (i < n / 2 ? i : n - 1 - i) : i % 37;
            taps << ' ' << 300 + 97 * k << "\r\n";
        }
    }
    fs::path Written(int n) const { return dir_ / "CONFIGS" / ("w" + std::to_string(n) + ".lab"); }

    ui::ModelWindow* WindowOf(const std::string& button) {
        for (std::size_t i = 0; i < ui::kWindowButtons.size(); ++i)
            if (button == ui::kWindowButtons[i])
                return windows_->ModelWindowOf(static_cast<int>(i));
        return nullptr;
    }

    QWidget* TopWindowOf(const std::string& button) {
        if (button == "CIC Фильтр: АЧХ") return w().cic;
        if (button == "PFIR Фильтр: АЧХ") return w().pfir;
        return WindowOf(button);
    }

    // Like a person: only a control that is shown and enabled can be used.
    template <class T> T* Usable(QWidget* root, const std::string& name) {
        T* c = Find<T>(root, QString::fromStdString(name));
        return c != nullptr && c->isVisible() && c->isEnabled() ? c : nullptr;
    }

    void OpenSyncro() {
        if (!w().syncro->IsOpen() || !w().syncro->isVisible())
            if (auto* b = Usable<QAbstractButton>(&form(), "Syncro")) b->click();
    }

    void Do(const Action& a) {
        switch (a.kind) {
        case Kind::Type:
            if (auto* e = Usable<QLineEdit>(&form(), a.name)) {
                e->setFocus(Qt::OtherFocusReason);
                e->setText(QString::fromStdString(a.text));
                if (a.arg == 0) {
                    QTest::keyClick(e, Qt::Key_Return);
                } else {
                    // The focus moves on to another field of the window.
                    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                    QCoreApplication::sendEvent(e, &out);
                }
            }
            break;
        case Kind::Choose:
            if (auto* list = Usable<QComboBox>(&form(), a.name))
                if (a.arg < list->count()) list->setCurrentIndex(a.arg);
            break;
        case Kind::Click:
            if (auto* b = Usable<QAbstractButton>(&form(), a.name)) b->click();
            break;
        case Kind::CloseWin:
            if (QWidget* win = TopWindowOf(a.name); win && win->isVisible()) win->close();
            break;
        case Kind::SyncChoose:
            OpenSyncro();
            if (QComboBox* list = FindList(w().syncro, QString::fromStdString(a.name)))
                list->setCurrentIndex(a.arg);
            break;
        case Kind::SyncPreset:
            OpenSyncro();
            if (auto* b = Usable<QAbstractButton>(w().syncro, a.name)) b->click();
            break;
        case Kind::Read:
            if (fs::exists(Written(a.arg))) {
                dialogs_.answers.push_back(QString::fromStdString(Written(a.arg).string()));
                if (auto* b = Usable<QAbstractButton>(&form(), "Считать")) b->click();
                dialogs_.answers.clear();
            }
            break;
        case Kind::Write:
            fs::remove(Written(a.arg));
            dialogs_.answers.push_back(QString::fromStdString(Written(a.arg).string()));
            if (auto* b = Usable<QAbstractButton>(&form(), "Записать")) b->click();
            dialogs_.answers.clear(); // a refused save asks for no name
            break;
        }
    }

    // The window's program file against the one a fresh workspace writes for the same
    // settings file.
    std::optional<std::string> CheckWrite(int n) {
        const fs::path lab = Written(n);
        if (!fs::exists(lab)) return std::nullopt; // refused by a decimation rule
        fs::path prg = lab;
        prg.replace_extension(".prg");
        const std::string window = ReadWholeFile(prg);

        Workspace fresh;
        fresh.moduleType = q_.moduleType;
        fresh.workDir = dir_;
        const TempFolder out{"gc_random_use_core"};
        if (!RunStartUp(fresh, lab).settingsRead) return "the written settings file cannot be read";
        const SaveResult r = SaveConfiguration(fresh, out.path() / lab.filename());
        if (!r.refusal.empty()) return "the core refuses to save the written settings file";
        const std::string core = ReadWholeFile(r.programPath);
        ++compared_;
        if (window == core) return std::nullopt;
        // The first differing line of each.
        std::istringstream a(window), b(core);
        std::string la, lb;
        int line = 1;
        while (std::getline(a, la) && std::getline(b, lb) && la == lb)
            ++line;
        return "program file line " + std::to_string(line) + ": window '" + la + "', core '" + lb +
               "'";
    }

    const Sequence& q_;
    const TempFolder folder_{"gc_random_use"};
    const fs::path dir_ = folder_.path();
    Workspace ws_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<ui::Configurator> windows_;
    int compared_ = 0;
};

std::optional<std::string> PlayFresh(const Sequence& q, const std::vector<Action>& actions,
                                     int* compared = nullptr) {
    Player p(q);
    auto failure = p.Play(actions);
    if (compared != nullptr) *compared += p.compared();
    return failure;
}

// Drops actions one at a time while the sequence still fails.
std::vector<Action> Shorten(const Sequence& q, std::vector<Action> actions) {
    for (std::size_t i = actions.size(); i-- > 0;) {
        std::vector<Action> fewer = actions;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        bool stillFails = false;
        for (const Action& a : fewer)
            stillFails = stillFails || a.kind == Kind::Write;
        if (stillFails) stillFails = PlayFresh(q, fewer).has_value();
        if (stillFails) actions = std::move(fewer);
    }
    return actions;
}

unsigned EnvOr(const char* name, unsigned fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? static_cast<unsigned>(std::strtoul(v, nullptr, 10))
                                      : fallback;
}

} // namespace

TEST(RandomUse, TheWrittenProgramFileIsTheCoresWhateverWindowsAreOpen) {
    const char* replay = std::getenv("GC_RANDOM_USE_SEED");
    const unsigned first = EnvOr("GC_RANDOM_USE_SEED", 1);
    const unsigned count = EnvOr("GC_RANDOM_USE_COUNT", replay != nullptr ? 1 : 48);
    std::array<int, 4> compared{}; // program files compared, by module type
    for (unsigned seed = first; seed < first + count; ++seed) {
        const Sequence q = Generate(seed);
        const auto failure = PlayFresh(q, q.actions, &compared[static_cast<size_t>(q.moduleType)]);
        if (!failure) continue;
        const std::vector<Action> shortest = Shorten(q, q.actions);
        std::ostringstream log;
        log << "seed " << seed << " (replay with GC_RANDOM_USE_SEED=" << seed << "), module type "
            << q.moduleType << ", start mode " << q.start.ModeOfInput << ": " << *failure
            << "\nshortest failing actions:";
        for (const Action& a : shortest)
            log << "\n  " << Describe(a);
        ADD_FAILURE() << log.str();
    }
    // The sequences must get past the decimation rules often enough to hold anything.
    if (count >= 4) {
        for (int m = 0; m < 4; ++m)
            EXPECT_GT(compared[static_cast<size_t>(m)], 0) << "module type " << m;
    }
    std::printf("program files compared: %d %d %d %d\n", compared[0], compared[1], compared[2],
                compared[3]);
}
