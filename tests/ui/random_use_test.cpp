// Seeded random use of the whole program in debug mode, on every module type and every mode it
// offers: an engineer's edits in the main window on every channel, register editors, the sync
// window and the response windows opened and closed in any order, coefficient files chosen,
// undo and redo, "Считать" of files written before, and "Записать".
//
// Beside the window runs a model of its own of what the settings must be (ExpectedSettings),
// updated per action from the documented rule of each control. The settings files the sequences
// start from hold reals with more decimals than the fields show, so a field that writes back what
// it shows, rather than what the user typed, changes a setting nobody touched. Checked:
// - after every action, every stored setting and the current channel against the model (floats
//   exactly), and what the main window's fields, lists and boxes show;
// - at each "Записать", refusal or success as the decimation rules predict (a refusal shows its
//   window and writes nothing), the settings file against the model, and the program file against
//   the one a fresh workspace with no window writes for that settings file;
// - at the end, the CONFIGS/std.lab the shutdown writes.
//
// Controls are found by their accessible names, as a person with a screen reader or the
// desktop automation finds them. A failing sequence prints its seed and its actions, shortened
// to the fewest that still fail. GC_RANDOM_USE_SEED=S replays sequence S alone;
// GC_RANDOM_USE_COUNT=N plays N sequences (from S, when it is given).
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/CicForm.h"
#include "ui/Configurator.h"
#include "ui/DebugPanel.h"
#include "ui/ErrDecim.h"
#include "ui/ErrMinDecim.h"
#include "ui/GForm.h"
#include "ui/ModelWindow.h"
#include "ui/PfirForm.h"
#include "ui/Syncro.h"
#include "ui/support/ExpectedSettings.h"
#include "ui/support/UiTest.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;
using gc::ui::test::ExpectedSettings;
using gc::ui::test::FindList;
using gc::ui::test::Named;
using gc::ui::test::ScriptedDialogs;

namespace {

enum class Kind {
    Type,       // `text` into a main-window field (its shown text when empty), then Enter (or a
                // focus move when `arg` is 1)
    Choose,     // item `arg` of a main-window list
    Click,      // a main-window button or check box
    CloseWin,   // close the window opened by the button `name`
    SyncChoose, // item `arg` of the sync window's list `name` (opening the window first)
    SyncPreset, // the sync window's button `name` (opening the window first)
    File,       // "PFIR Фильтр: Файл", answered with FILTERS/`text`
    Register,   // `text` into the register editor field `name`, then Enter
    Undo, // the button `name` ("Отменить" or "Повторить"), where the window has one; `arg`
          // 1 its key (Ctrl+Z, Ctrl+Shift+Z), 2 the other key of redo (Ctrl+Y)
    Read,  // "Считать" of the settings file written by "Записать" number `arg`
    Write, // "Записать" as a new file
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
        if (a.text.empty())
            out << "leave \"" << a.name << (a.arg ? "\" as shown, move on" : "\" as shown, Enter");
        else
            out << "type '" << a.text << "' into \"" << a.name
                << (a.arg ? "\", move on" : "\", Enter");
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
    case Kind::File:
        out << "\"PFIR Фильтр: Файл\": choose " << a.text;
        break;
    case Kind::Register:
        out << "register editor: type '" << a.text << "' into \"" << a.name << "\", Enter";
        break;
    case Kind::Undo:
        if (a.arg == 0)
            out << "click \"" << a.name << '"';
        else
            out << (a.name == "Отменить" ? "press Ctrl+Z"
                    : a.arg == 1         ? "press Ctrl+Shift+Z"
                                         : "press Ctrl+Y");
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
constexpr std::array<IntPerChannel DdcSettings::*, 11> kSyncSettings{
    &DdcSettings::freq_sync,    &DdcSettings::phase_sync, &DdcSettings::dith_sync,
    &DdcSettings::nco_sync,     &DdcSettings::flush_sync, &DdcSettings::cic_sync,
    &DdcSettings::fir_sync,     &DdcSettings::coef_sync,  &DdcSettings::gain_sync,
    &DdcSettings::pwr_mtr_sync, &DdcSettings::sck_sync};
const char* const kTaps[] = {"sym32.taps", "odd31.taps", "long200.taps",
                             "a_filter_file_with_a_long_name_kept_whole_by_the_reader.taps"};
// Fields of the main window the engineer types into. The manual shift and the chirp sums
// change no setting.
const char* const kFields[] = {"Тактовая частота",
                               "NCO: Частота",
                               "NCO: Фаза",
                               "CIC Фильтр: Децимация",
                               "Выходные параметры: Усиление",
                               "Overall Gain",
                               "N",
                               "Девиация",
                               "sck_div",
                               "масштаб Fir",
                               "Ручной сдвиг",
                               "I",
                               "Q",
                               "II",
                               "QQ"};

// Register editor fields: the window's button, the field's name and the field in the store.
struct RegisterField {
    const char* window;
    const char* name;
    std::function<int(const RegisterFieldStore&)> value;
};
const RegisterField kRegisterFields[] = {
    {"AGC", "agc_hold B", [](const RegisterFieldStore& s) { return int(s.ch[1].agc_hold); }},
    {"AddrGenPFIR", "coef_ofsc A",
     [](const RegisterFieldStore& s) { return int(s.ch[0].coef_ofsc); }},
    {"Transmit", "sum_ia", [](const RegisterFieldStore& s) { return int(uint16_t(s.sum_ia)); }},
    {"Timer & PM", "pwr_meter_lsb C",
     [](const RegisterFieldStore& s) { return int(uint16_t(s.ch[2].pwr_meter_lsb)); }},
};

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
    const auto number = [&rng](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    const auto real = [&](double lo, double hi, int decimals) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, number(lo, hi));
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
    // Now and then a damaged file: values no list shows, kept until the user chooses an item.
    if (pick(4) == 0) s.FirDec[static_cast<size_t>(pick(4))] = 9;
    s.sync_mode = pick(3) == 0 ? 12 : pick(10);
    s.IndexFilter = pick(3) == 0 ? 7 : pick(5);
    s.soB_sync = pick(3) == 0 ? 7 : pick(7);
    s.MaskChan4x = 1 + pick(15);
    s.MaskChan2x = 1 + pick(3);
    s.Obkatka = pick(2);
    // Reals with more decimals than their fields show.
    s.scaleFir = static_cast<float>(0.123456 + 0.000001 * pick(1000));
    s.Deviation = 1234567 + pick(1000);
    s.NumTapsFilter = 33;
    s.sck_div = pick(4);
    for (int c = 0; c < kChannels; ++c) {
        const auto n = static_cast<size_t>(c);
        s.SetPfirFileName(c, kTaps[pick(4)]);
        s.nco_sync[n] = pick(8);
        s.fir_sync[n] = pick(8);
        s.cic_sync[n] = pick(8);
        s.gain_sync[n] = pick(4) == 0 ? 9 : pick(8);
        s.FreqNCO[n] = 1000000 * (c + 1) + pick(1000);
        s.PhaseNCO[n] = static_cast<float>(1.234567 + 0.111111 * c + 0.000001 * pick(100));
        s.Gain[n] = static_cast<float>(1.234567 + 0.5 * c + 0.000001 * pick(100));
        s.OverallGain[n] = static_cast<float>(2.345678 + 0.3 * c + 0.000001 * pick(100));
    }
    // A third of the sequences also use what takes the program file out of the settings' hands
    // (register edits, the chirp option and its manual shift); after those the program file is
    // no longer compared with the core's.
    const bool tools = pick(3) == 0;

    int writes = 0;
    const int count = 20 + pick(18);
    for (int i = 0; i < count; ++i) {
        Action a{Kind::Click, {}, {}, 0};
        switch (pick(40)) {
        case 0:
            a = {Kind::Type, "Тактовая частота", std::to_string(40000000 + 1000 * pick(80000)),
                 pick(2)};
            break;
        case 1:
        case 37:
            // Double rate keeps a selection of B or D, which then follows A's settings.
            if (pick(2)) {
                if (pick(2)) q.actions.push_back({Kind::Choose, "Режим", {}, 0});
                q.actions.push_back({Kind::Click, pick(2) ? "Канал: B" : "Канал: D", {}, 0});
            }
            a = {Kind::Choose, "Режим", {}, pick(modes)};
            break;
        case 2:
        case 3:
        case 4:
            a = {Kind::Click, std::string("Канал: ") + char('A' + pick(4)), {}, 0};
            break;
        case 5:
            a = {Kind::Click, std::string("Включенные каналы: ") + char('A' + pick(4)), {}, 0};
            break;
        case 6:
        case 7:
            a = {Kind::Type, "CIC Фильтр: Децимация",
                 std::to_string(pick(8) == 0 ? 1000 + pick(100) : 1 + pick(120)), pick(2)};
            break;
        case 8:
        case 9: {
            static const char* const kSteps[] = {"+1", "+2", "+10", "+100",
                                                 "-1", "-2", "-10", "-100"};
            a = {Kind::Click, std::string("CIC Фильтр: ") + kSteps[pick(8)], {}, 0};
            break;
        }
        case 10:
            a = {Kind::Choose, "PFIR Фильтр: Децимация", {}, pick(8)};
            break;
        case 11:
        case 12:
            a = {Kind::Type, "NCO: Частота", std::to_string(pick(30000000) - 1000000), pick(2)};
            break;
        case 13:
        case 14:
            a = {Kind::Type, "NCO: Фаза", real(-7, 7, pick(8)), pick(2)};
            break;
        case 15:
        case 16:
            a = {Kind::Type, "Выходные параметры: Усиление",
                 pick(6) == 0 ? real(120, 200, pick(3)) : real(0, 8, pick(8)), pick(2)};
            break;
        case 17:
            a = {Kind::Type, "Overall Gain", real(0, 8, pick(8)), pick(2)};
            break;
        case 18:
            a = {Kind::Click, "Применить ко всем", {}, 0};
            break;
        case 19:
        case 20:
            a = {Kind::Click, kWindowButtons[pick(12)], {}, 0};
            break;
        case 21:
            a = {Kind::CloseWin, kWindowButtons[pick(12)], {}, 0};
            break;
        case 22:
        case 23:
        case 24: {
            const int row = pick(12);
            const std::string name = row == 11
                                         ? std::string("soB_sync")
                                         : std::string(kSyncRows[row]) + ' ' + char('A' + pick(4));
            a = {Kind::SyncChoose, name, {}, pick(row == 11 ? 7 : 8)};
            break;
        }
        case 25:
            a = {Kind::SyncPreset, pick(2) ? "one_shot" : "SIA", {}, 0};
            break;
        case 26:
            if (writes == 0) continue;
            a = {Kind::Read, {}, {}, pick(writes)};
            break;
        case 27:
            a = {Kind::Click, std::string("АЦП: ") + char('0' + pick(4)), {}, 0};
            break;
        case 28:
            switch (pick(5)) {
            case 0:
                a = {Kind::Type, "N", std::to_string(1 + pick(300)), pick(2)};
                break;
            case 1:
                a = {Kind::Type, "Девиация", std::to_string(pick(5000000)), pick(2)};
                break;
            case 2:
                a = {Kind::Type, "sck_div", std::to_string(pick(16)), pick(2)};
                break;
            case 3:
                a = {Kind::Type, "масштаб Fir", real(0, 1, 1 + pick(6)), pick(2)};
                break;
            default:
                a = {Kind::Type, kFields[11 + pick(4)], std::to_string(pick(1000)), pick(2)};
                break;
            }
            break;
        case 29:
            a = pick(2) ? Action{Kind::Choose, "sync_mode", {}, pick(10)}
                        : Action{Kind::Choose, "Тип фильтра", {}, pick(5)};
            break;
        case 30:
            a = {Kind::Click, pick(2) ? "Режим TDM" : "O", {}, 0};
            break;
        case 31:
            a = {Kind::File, {}, kTaps[pick(4)], 0};
            break;
        case 32:
        case 33:
        case 34:
            a = pick(3) == 0 ? Action{Kind::Undo, "Повторить", {}, pick(3)}
                             : Action{Kind::Undo, "Отменить", {}, pick(2)};
            break;
        case 35:
            if (tools) {
                switch (pick(3)) {
                case 0:
                    a = {Kind::Click, "ЛЧМ", {}, 0};
                    break;
                case 1:
                    a = {Kind::Type, "Ручной сдвиг", std::to_string(pick(8)), pick(2)};
                    break;
                default: {
                    const RegisterField& f = kRegisterFields[pick(4)];
                    a = {Kind::Register, f.name, std::to_string(pick(1000)), 0};
                    break;
                }
                }
                break;
            }
            [[fallthrough]];
        case 36:
            // Passing through a field, or Enter in it, without changing it.
            a = {Kind::Type, kFields[pick(11)], {}, pick(2)};
            break;
        default:
            // Often the engineer first makes the channels agree, so that the save goes through.
            if (pick(2)) q.actions.push_back({Kind::Click, "Применить ко всем", {}, 0});
            a = {Kind::Write, {}, {}, writes++};
            break;
        }
        // The engineer types on every channel, not only A.
        if (a.kind == Kind::Type && !a.text.empty() && pick(2))
            q.actions.push_back({Kind::Click, std::string("Канал: ") + char('A' + pick(4)), {}, 0});
        q.actions.push_back(a);
    }
    if (writes == 0) {
        q.actions.push_back({Kind::Click, "Применить ко всем", {}, 0});
        q.actions.push_back({Kind::Write, {}, {}, 0});
    }
    return q;
}

// "Precision p with d decimals": `text` has exactly d decimals and is `value` rounded to p
// significant digits and then to d decimals (within half a unit of each rounding).
bool ShowsReal(const QString& text, double value, int precision, int decimals) {
    static const QRegularExpression fixed(QStringLiteral("^-?[0-9]+\\.([0-9]+)$"));
    const auto m = fixed.match(text);
    if (!m.hasMatch() || m.captured(1).size() != decimals) return false;
    const double shown = text.toDouble();
    const double magnitude = value != 0 ? std::floor(std::log10(std::fabs(value))) : 0;
    const double tolerance =
        0.5 * std::pow(10.0, -decimals) + 0.5 * std::pow(10.0, magnitude - precision + 1) + 1e-9;
    return std::fabs(shown - value) <= tolerance;
}

// Plays a sequence on fresh windows; the description of the first mismatch, or nothing.
class Player {
  public:
    explicit Player(const Sequence& q) : q_(q), expected_(q.start, q.moduleType) {
        fs::create_directory(dir_ / "CONFIGS");
        fs::create_directory(dir_ / "FILTERS");
        WriteTaps(kTaps[0], 32, true);
        WriteTaps(kTaps[1], 31, true);
        WriteTaps(kTaps[2], 200, false);
        WriteTaps(kTaps[3], 48, true);
        WriteSettingsFile(q.start, q.moduleType, dir_ / "CONFIGS" / "std.lab");
        ws_.moduleType = q.moduleType;
        ws_.workDir = dir_;
        windows_ = std::make_unique<ui::Configurator>(ws_, dialogs_);
        form().show();
        QCoreApplication::processEvents();
        for (const char* name : kFields)
            fields_[name] = Named<QLineEdit>(&form(), QString::fromUtf8(name));
    }
    ~Player() {
        // The windows go before the folder; the shutdown save writes into it.
        if (!closed_) form().close();
        windows_.reset();
    }

    // Plays the actions in order, checking after each; the first mismatch stops it.
    std::optional<std::string> Play(const std::vector<Action>& actions) {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const Action& a = actions[i];
            syncRefreshed_ = false;
            std::optional<std::string> failure = Do(a);
            QCoreApplication::processEvents();
            if (!failure) failure = CheckSettings();
            // The sync window shows the settings again after a choice of its own; other edits
            // ("Применить ко всем") may leave it behind until the next refresh.
            if (!failure) failure = CheckShown(syncRefreshed_);
            if (!failure && a.kind == Kind::Write) failure = CheckWrite(a.arg);
            if (failure)
                return "after action " + std::to_string(i + 1) + " (" + Describe(a) +
                       "): " + *failure;
        }
        closed_ = true;
        form().close();
        QCoreApplication::processEvents();
        if (auto failure = CheckFile(dir_ / "CONFIGS" / "std.lab", expected_.AtShutdown()))
            return "at shutdown, CONFIGS/std.lab: " + *failure;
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
    static fs::path ProgramOf(fs::path lab) { return lab.replace_extension(".prg"); }

    ui::ModelWindow* WindowOf(const std::string& button) {
        for (std::size_t i = 0; i < ui::kDebugWindows.size(); ++i)
            if (button == ui::kDebugWindows[i].name)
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
        T* c = Named<T>(root, QString::fromStdString(name));
        return c != nullptr && c->isVisible() && c->isEnabled() ? c : nullptr;
    }

    // The undo and redo buttons, by accessible name or caption; none in a window without them.
    QAbstractButton* UndoButton(const std::string& name) {
        const QString wanted = QString::fromStdString(name);
        for (QAbstractButton* b : form().findChildren<QAbstractButton*>())
            if (b->accessibleName() == wanted || b->text().remove(QLatin1Char('&')) == wanted)
                return b;
        return nullptr;
    }

    // The undo or redo key with the main window active and the focus on no edit field (whose own
    // undo takes Ctrl+Z); false when the window cannot be made active here.
    bool PressUndoKey(QAbstractButton* button, bool undo, int key) {
        form().activateWindow();
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != &form()) return false;
        button->setFocus(Qt::OtherFocusReason);
        if (undo)
            QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
        else if (key == 1)
            QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(button, Qt::Key_Y, Qt::ControlModifier);
        return true;
    }

    void OpenSyncro() {
        if (!w().Debug<ui::TSyncro>()->IsOpen() || !w().Debug<ui::TSyncro>()->isVisible())
            if (auto* b = Usable<QAbstractButton>(&form(), "Syncro")) {
                b->click();
                syncRefreshed_ = true;
            }
    }

    // The model's edit for a field whose text the user changed to `text`.
    void Typed(const std::string& field, const std::string& text) {
        ExpectedSettings& e = expected_;
        if (field == "Тактовая частота") e.Clock(ExpectedSettings::TypedInt(text));
        if (field == "NCO: Частота") e.NcoFrequency(ExpectedSettings::TypedInt(text));
        if (field == "NCO: Фаза") e.Phase(ExpectedSettings::TypedReal(text));
        if (field == "CIC Фильтр: Децимация") e.CicTyped(ExpectedSettings::TypedInt(text));
        if (field == "Выходные параметры: Усиление") e.Gain(ExpectedSettings::TypedReal(text));
        if (field == "Overall Gain") e.OverallGain(ExpectedSettings::TypedReal(text));
        if (field == "N") e.NumTaps(ExpectedSettings::TypedInt(text));
        if (field == "Девиация") e.Deviation(ExpectedSettings::TypedInt(text));
        if (field == "sck_div") e.SckDiv(ExpectedSettings::TypedInt(text));
        if (field == "масштаб Fir") e.ScaleFir(ExpectedSettings::TypedReal(text));
        // The manual shift and the chirp sums are no settings.
    }

    std::optional<std::string> Do(const Action& a) {
        ExpectedSettings& e = expected_;
        const auto cur = static_cast<size_t>(e.channel());
        switch (a.kind) {
        case Kind::Type:
            if (auto* edit = Usable<QLineEdit>(&form(), a.name)) {
                const std::string shown = edit->text().toStdString();
                const std::string text = a.text.empty() ? shown : a.text;
                edit->setFocus(Qt::OtherFocusReason);
                edit->setText(QString::fromStdString(text));
                if (text != shown) Typed(a.name, text);
                if (a.arg == 0) {
                    QTest::keyClick(edit, Qt::Key_Return);
                } else {
                    // The focus moves on to another field of the window.
                    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                    QCoreApplication::sendEvent(edit, &out);
                }
            }
            break;
        case Kind::Choose:
            if (auto* list = Usable<QComboBox>(&form(), a.name)) {
                if (a.arg >= list->count() || a.arg == list->currentIndex()) break;
                if (a.name == "Режим") e.ModeChosen(a.arg);
                if (a.name == "PFIR Фильтр: Децимация") e.FirDecChosen(a.arg);
                if (a.name == "sync_mode") e.SyncModeChosen(a.arg);
                if (a.name == "Тип фильтра") e.FilterKindChosen(a.arg);
                list->setCurrentIndex(a.arg);
            }
            break;
        case Kind::Click:
            if (auto* b = Usable<QAbstractButton>(&form(), a.name)) {
                const std::string& n = a.name;
                const int last = n.back();
                if (n.rfind("Канал: ", 0) == 0 && static_cast<size_t>(last - 'A') != cur)
                    e.ChannelChosen(last - 'A');
                if (n.rfind("Включенные каналы: ", 0) == 0) e.EnableClicked(last - 'A');
                if (n.rfind("АЦП: ", 0) == 0 && e.settings().InpADC[cur] != last - '0')
                    e.AdcChosen(last - '0');
                if (n.rfind("CIC Фильтр: ", 0) == 0 && n.find("АЧХ") == std::string::npos)
                    e.CicStep(std::stoi(n.substr(n.rfind(' ') + 1)));
                if (n == "Применить ко всем") e.ApplyToAll();
                if (n == "Режим TDM") e.TdmClicked();
                if (n == "O") e.ObkatkaClicked();
                // The chirp option hands the PFIR shift and scale to the debug column.
                if (n == "ЛЧМ") programIsTheCores_ = false;
                b->click();
            }
            break;
        case Kind::CloseWin:
            if (QWidget* win = TopWindowOf(a.name); win && win->isVisible()) win->close();
            break;
        case Kind::SyncChoose:
            OpenSyncro();
            if (QComboBox* list =
                    FindList(w().Debug<ui::TSyncro>(), QString::fromStdString(a.name))) {
                if (a.arg == list->currentIndex()) break;
                if (a.name == "soB_sync") {
                    e.SoBChosen(a.arg);
                } else {
                    const std::string row = a.name.substr(0, a.name.find(' '));
                    for (size_t r = 0; r < kSyncSettings.size(); ++r)
                        if (row == kSyncRows[r])
                            e.SyncChosen(kSyncSettings[r], a.name.back() - 'A', a.arg);
                }
                list->setCurrentIndex(a.arg);
                syncRefreshed_ = true;
            }
            break;
        case Kind::SyncPreset:
            OpenSyncro();
            if (auto* b = Usable<QAbstractButton>(w().Debug<ui::TSyncro>(), a.name)) {
                e.SyncPreset(a.name == "one_shot" ? 4 : 2);
                b->click();
                syncRefreshed_ = true;
            }
            break;
        case Kind::File:
            if (auto* b = Usable<QAbstractButton>(&form(), "PFIR Фильтр: Файл")) {
                dialogs_.answers.push_back(
                    QString::fromStdString((dir_ / "FILTERS" / a.text).string()));
                e.FileChosen(a.text);
                b->click();
                dialogs_.answers.clear();
            }
            break;
        case Kind::Register:
            for (const RegisterField& f : kRegisterFields) {
                if (a.name != f.name) continue;
                ui::ModelWindow* win = WindowOf(f.window);
                if (!win->isVisible())
                    if (auto* b = Usable<QAbstractButton>(&form(), f.window)) b->click();
                auto* edit = Usable<QLineEdit>(win, f.name);
                if (edit == nullptr) break;
                edit->setFocus(Qt::OtherFocusReason);
                edit->setText(QString::fromStdString(a.text));
                QTest::keyClick(edit, Qt::Key_Return);
                // A register edit goes into its field (until the next recomputation), not into
                // the settings; the program file may now hold it.
                programIsTheCores_ = false;
                if (f.value(ws_.store) != std::stoi(a.text))
                    return std::string("register field ") + f.name + " holds " +
                           std::to_string(f.value(ws_.store)) + ", not the typed " + a.text;
            }
            break;
        case Kind::Undo:
            if (QAbstractButton* b = UndoButton(a.name); b != nullptr && b->isVisible()) {
                const bool undo = a.name == "Отменить";
                const size_t steps = undo ? e.undoSteps() : e.redoSteps();
                if (!b->isEnabled()) {
                    if (steps > 0)
                        return "\"" + a.name + "\" is disabled with " + std::to_string(steps) +
                               " step(s) to take";
                    break;
                }
                if (undo)
                    e.Undo();
                else
                    e.Redo();
                if (a.arg == 0 || !PressUndoKey(b, undo, a.arg)) b->click();
            }
            break;
        case Kind::Read:
            if (const auto file = written_.find(a.arg); file != written_.end()) {
                dialogs_.answers.push_back(QString::fromStdString(Written(a.arg).string()));
                if (auto* b = Usable<QAbstractButton>(&form(), "Считать")) {
                    e.Read(file->second);
                    b->click();
                }
                dialogs_.answers.clear();
            }
            break;
        case Kind::Write: {
            fs::remove(Written(a.arg));
            fs::remove(ProgramOf(Written(a.arg)));
            w().errDecim->hide();
            w().errMinDecim->hide();
            refusal_ = e.PrepareWrite();
            dialogs_.answers.push_back(QString::fromStdString(Written(a.arg).string()));
            if (auto* b = Usable<QAbstractButton>(&form(), "Записать")) b->click();
            dialogs_.answers.clear(); // a refused save asks for no name
            break;
        }
        }
        return std::nullopt;
    }

    // Every stored setting and the current channel against the model.
    std::optional<std::string> CheckSettings() {
        const auto diff = ExpectedSettings::Differences(expected_.settings(), ws_.settings, false);
        if (diff.empty()) return std::nullopt;
        std::string out = "settings differ from the expected ones:";
        for (size_t i = 0; i < diff.size() && i < 6; ++i)
            out += "\n    " + diff[i];
        if (diff.size() > 6) out += "\n    ... " + std::to_string(diff.size() - 6) + " more";
        return out;
    }

    // What the main window (and the sync window, when `syncShown`) shows against the model.
    std::optional<std::string> CheckShown(bool syncShown) {
        const DdcSettings& s = expected_.settings();
        const auto c = static_cast<size_t>(s.CurrentChannel & 3);
        const std::string letter(1, char('A' + c));
        std::string out;
        const auto intField = [&](const char* name, int32_t v, const std::string& setting) {
            const QLineEdit* e = fields_[name];
            if (e != nullptr && e->text() != QString::number(v))
                out += std::string("\n    \"") + name + "\" shows '" + e->text().toStdString() +
                       "' for " + setting + " = " + std::to_string(v);
        };
        const auto realField = [&](const char* name, float v, int p, int d,
                                   const std::string& setting) {
            const QLineEdit* e = fields_[name];
            if (e != nullptr && std::fabs(v) < std::pow(10.0, p) &&
                !ShowsReal(e->text(), static_cast<double>(v), p, d))
                out += std::string("\n    \"") + name + "\" shows '" + e->text().toStdString() +
                       "' for " + setting + " = " + std::to_string(v) + " (precision " +
                       std::to_string(p) + ", " + std::to_string(d) + " decimals)";
        };
        const auto list = [&](const char* name, int v, const std::string& setting) {
            const auto* l = Named<QComboBox>(&form(), QString::fromUtf8(name));
            const int shown = v >= 0 && l != nullptr && v < l->count() ? v : -1;
            if (l != nullptr && l->currentIndex() != shown)
                out += std::string("\n    list \"") + name + "\" shows item " +
                       std::to_string(l->currentIndex()) + " for " + setting + " = " +
                       std::to_string(v);
        };
        const auto checked = [&](const std::string& name, bool on) {
            const auto* b = Named<QAbstractButton>(&form(), QString::fromStdString(name));
            if (b != nullptr && b->isChecked() != on)
                out += "\n    \"" + name + "\" is " + (b->isChecked() ? "" : "not ") + "checked";
        };
        intField("Тактовая частота", s.SystemClock, "SystemClock");
        intField("NCO: Частота", s.FreqNCO[c], "FreqNCO[" + letter + "]");
        intField("CIC Фильтр: Децимация", s.CicDec[c], "CicDec[" + letter + "]");
        intField("N", s.NumTapsFilter, "NumTapsFilter");
        intField("Девиация", s.Deviation, "Deviation");
        intField("sck_div", s.sck_div, "sck_div");
        realField("NCO: Фаза", s.PhaseNCO[c], 4, 3, "PhaseNCO[" + letter + "]");
        realField("Выходные параметры: Усиление", s.Gain[c], 5, 2, "Gain[" + letter + "]");
        realField("Overall Gain", s.OverallGain[c], 5, 2, "OverallGain[" + letter + "]");
        realField("масштаб Fir", s.scaleFir, 3, 2, "scaleFir");
        list("Режим", s.ModeOfInput, "ModeOfInput");
        list("PFIR Фильтр: Децимация", s.FirDec[c] - 1, "FirDec[" + letter + "] - 1");
        list("sync_mode", s.sync_mode, "sync_mode");
        list("Тип фильтра", s.IndexFilter, "IndexFilter");
        for (size_t n = 0; n < 4; ++n) {
            const bool on = s.ModeOfInput == 0 ? (s.MaskChan4x >> n & 1) != 0
                                               : (s.MaskChan2x >> (n / 2) & 1) != 0;
            checked(std::string("Включенные каналы: ") + char('A' + n), on);
        }
        checked(std::string("Канал: ") + letter, true);
        if (s.InpADC[c] >= 0 && s.InpADC[c] < 4)
            checked("АЦП: " + std::to_string(s.InpADC[c]), true);
        checked("Режим TDM", s.EnableTDM != 0);
        checked("O", s.Obkatka != 0);
        if (const auto* name = Named<QLineEdit>(&form(), QStringLiteral("PFIR Фильтр: имя файла")))
            if (name->text().toStdString() != s.PfirFileName(static_cast<int>(c)))
                out += "\n    the file name panel shows '" + name->text().toStdString() +
                       "' for NameOfPFIR" + std::to_string(c) + " '" +
                       s.PfirFileName(static_cast<int>(c)) + "'";
        if (syncShown && w().Debug<ui::TSyncro>()->isVisible()) {
            const auto sync = [&](const QString& name, int v, int items) {
                const QComboBox* l = ui::test::ListNamed(w().Debug<ui::TSyncro>(), name);
                const int shown = v >= 0 && v < items ? v : -1;
                if (l != nullptr && l->currentIndex() != shown)
                    out += "\n    sync list \"" + name.toStdString() + "\" shows item " +
                           std::to_string(l->currentIndex()) + " for " + std::to_string(v);
            };
            sync(QStringLiteral("soB_sync"), s.soB_sync, 7);
            for (size_t r = 0; r < kSyncSettings.size(); ++r)
                for (size_t n = 0; n < 4; ++n)
                    sync(QStringLiteral("%1 %2")
                             .arg(QString::fromLatin1(kSyncRows[r]))
                             .arg(QChar('A' + static_cast<int>(n))),
                         (s.*kSyncSettings[r])[n], 8);
        }
        if (out.empty()) return std::nullopt;
        return "the window shows what the settings do not hold:" + out;
    }

    // A settings file against the expected settings: byte for byte with what the writer makes of
    // them, and where they differ, field by field as the reader reads both.
    std::optional<std::string> CheckFile(const fs::path& file, const DdcSettings& expected) {
        const std::string bytes = ReadWholeFile(file);
        if (bytes.empty()) return "no settings file written";
        const std::string want = FormatSettingsFile(expected, q_.moduleType);
        if (bytes == want) return std::nullopt;
        const fs::path wantPath = dir_ / "expected.lab";
        WriteWholeFile(wantPath, want);
        DdcSettings wantRead, gotRead;
        ReadSettingsFile(wantRead, wantPath);
        ReadSettingsFile(gotRead, file);
        const auto diff = ExpectedSettings::Differences(wantRead, gotRead, true, "file");
        std::string out = "the settings file differs from the expected settings:";
        for (size_t i = 0; i < diff.size() && i < 6; ++i)
            out += "\n    " + diff[i];
        if (diff.empty()) {
            std::istringstream a(bytes), b(want);
            std::string la, lb;
            while (std::getline(a, la) && std::getline(b, lb) && la == lb) {
            }
            out += "\n    line '" + la + "', expected '" + lb + "'";
        }
        return out;
    }

    // "Записать": refused or written as the decimation rules say; the settings file as the model
    // has it; the program file as a fresh workspace writes it for that settings file.
    std::optional<std::string> CheckWrite(int n) {
        const fs::path lab = Written(n);
        const fs::path prg = ProgramOf(lab);
        const bool decim = w().errDecim->isVisible();
        const bool minimum = w().errMinDecim->isVisible();
        if (refusal_ != 0) {
            static const char* const kWhy[] = {"", "the decimations differ",
                                               "channel A is below the mode minimum"};
            const std::string why = kWhy[refusal_];
            if (fs::exists(lab) || fs::exists(prg))
                return "written, though " + why + " (the save must be refused)";
            if (!(refusal_ == 1 ? decim && !minimum : minimum && !decim))
                return std::string("refused (") + why + ") without its error window";
            return std::nullopt;
        }
        if (decim || minimum)
            return std::string("refused with ") + (decim ? "TErrDecim" : "TErrMinDecim") +
                   ", though the decimations allow the save";
        if (!fs::exists(lab) || !fs::exists(prg)) return "the settings or program file is missing";
        written_[n] = expected_.Written();
        if (auto failure = CheckFile(lab, written_[n])) return *failure;
        if (!programIsTheCores_) return std::nullopt;
        // A PFIR decimation outside 1..8 (a damaged file) leaves the PFIR pages as the last
        // setup made them, so the program file then depends on what came before.
        for (const int32_t fir : written_[n].FirDec)
            if (fir < 1 || fir > 8) return std::nullopt;

        Workspace fresh;
        fresh.moduleType = q_.moduleType;
        fresh.workDir = dir_;
        const TempFolder out{"gc_random_use_core"};
        if (!RunStartUp(fresh, lab).settingsRead) return "the written settings file cannot be read";
        // The start-up forces the module type's time-division output; the engineer may have
        // turned it over with "Режим TDM".
        if (fresh.settings.EnableTDM != written_[n].EnableTDM) {
            fresh.settings.EnableTDM = written_[n].EnableTDM;
            Recompute(fresh);
        }
        // "Считать" leaves the sck_div register fields as the last commit set them: the value
        // read reaches them at the next commit. Until then they are the window's, not the file's.
        for (size_t c = 0; c < fresh.store.ch.size(); ++c)
            fresh.store.ch[c].sck_div = ws_.store.ch[c].sck_div;
        const SaveResult r = SaveConfiguration(fresh, out.path() / lab.filename());
        if (r.refusal) return "the core refuses to save the written settings file";
        const std::string window = ReadWholeFile(prg);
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
    ExpectedSettings expected_;
    std::map<std::string, QLineEdit*> fields_;
    std::map<int, DdcSettings> written_; // what each written settings file holds
    int refusal_ = 0;                    // of the last "Записать", as predicted
    bool programIsTheCores_ = true;      // no register edit or chirp option so far
    bool closed_ = false;
    bool syncRefreshed_ = false; // the sync window showed the settings again in this action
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
        if (PlayFresh(q, fewer).has_value()) actions = std::move(fewer);
    }
    return actions;
}

unsigned EnvOr(const char* name, unsigned fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? static_cast<unsigned>(std::strtoul(v, nullptr, 10))
                                      : fallback;
}

} // namespace

TEST(RandomUse, TheSettingsAndFilesAreWhatTheEngineerDid) {
    const char* replay = std::getenv("GC_RANDOM_USE_SEED");
    const unsigned first = EnvOr("GC_RANDOM_USE_SEED", 1);
    const unsigned count = EnvOr("GC_RANDOM_USE_COUNT", replay != nullptr ? 1 : 48);
    std::array<int, 4> compared{}; // program files compared, by module type
    int failures = 0;
    for (unsigned seed = first; seed < first + count; ++seed) {
        const Sequence q = Generate(seed);
        const auto failure = PlayFresh(q, q.actions, &compared[static_cast<size_t>(q.moduleType)]);
        if (!failure) continue;
        std::ostringstream log;
        log << "seed " << seed << " (replay with GC_RANDOM_USE_SEED=" << seed << "), module type "
            << q.moduleType << ", start mode " << q.start.ModeOfInput << ": " << *failure;
        // Shortening replays the sequence once per action: only for the first few failures.
        if (++failures <= 2) {
            const std::vector<Action> shortest = Shorten(q, q.actions);
            log << "\nshortest failing actions:";
            for (const Action& a : shortest)
                log << "\n  " << Describe(a);
            if (const auto again = PlayFresh(q, shortest)) log << "\nwhich fail with: " << *again;
        }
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
