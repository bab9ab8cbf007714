/*
 * Turns the engineer's edits into changes of the Workspace, and "key=value" text from the command
 * line into those edits. ApplyEdit first checks every edit, so one refusal leaves the model as it
 * was. It then writes each edit with its control's rule while gathering follow-ups in FollowUps.
 * Finally it runs those follow-ups once, in a fixed order: sck_div copy, coefficient reload, PFIR
 * setups, register computation. Pending field edits are applied only when the triggering edit is
 * one that commits. WriteEdits writes without any follow-up, and snapshots restore the settings
 * and filters and then rebuild the store from them. SettingsDiffer compares settings row by row.
 */
#include "workspace/Edits.h"

#include "base/NumberScan.h"
#include "filters/ChannelPlanner.h"
#include "filters/FilterGenerator.h"
#include "registers/SyncSources.h"
#include "settings/SettingsFile.h"
#include "workspace/ControlActions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace gc {

namespace fs = std::filesystem;

namespace {

// Items of the lists whose index is the value.
constexpr int kSyncModeItems = 10;
constexpr int kSyncSourceItems = 8; // per channel; the chip-wide list has 7
// The length of the chip-wide list, used when a sync edit's step is -1.
constexpr int kSyncChipWideItems = 7;

// What the chains run after their edits, gathered over all edits applied together.
struct FollowUps {
    // Set when any applied key commits; it triggers the sck_div copy into the channel records.
    bool commit = false;
    // Set by "apply to all"; all four coefficient files are reloaded afterwards.
    bool loadAll = false;
    // Set by a real mode change; it replaces the per-channel flags, so each channel is set up
    // once.
    bool pfirAll = false;
    std::array<bool, kChannels> pfir{};
    // Set by every write except Obkatka's, which returns early.
    bool recompute = false;
    bool responses = false;
    // Set by a coefficient file edit and handed to the caller in the outcome.
    bool plotReload = false;
};

int ChannelOf(const Workspace& ws, const Edit& e) {
    // Check has already refused any channel below -1, so the result is always 0..3.
    return e.channel < 0 ? ws.Channel() : e.channel;
}

int32_t Int(double v) {
    // Values come from a conversion that held them to 32 bits; a cast states the truncation.
    if (!(v >= static_cast<double>(INT32_MIN))) return INT32_MIN;
    if (v > static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(v);
}

bool IndexIn(const std::optional<double>& v, int count) {
    // For example, 2.0 with a count of 3 passes, while 2.5, 3.0, -1.0 or no value fail.
    return v && *v >= 0 && *v < count && *v == std::floor(*v);
}

// The refusal of an edit before anything is written.
EditRefusal Check(const Workspace& ws, const Edit& e) {
    // A channel of -1 stands for the selected one, so only values below -1 or from 4 up are
    // refused.
    if (e.channel < -1 || e.channel >= kChannels) return EditRefusal::OutOfRange;
    const std::optional<double>& v = e.value;
    switch (e.key) {
    case EditKey::FirDec:
        // Shifting by one makes the accepted range 1..8, and with no value the check fails.
        return v && IndexIn(*v - 1, 8) ? EditRefusal::None : EditRefusal::OutOfRange;
    case EditKey::Mode:
        if (!IndexIn(v, 3)) return EditRefusal::OutOfRange;
        // A mode in 0..2 that the module does not offer gets its own refusal, distinct from out of
        // range.
        return *v < ModuleOf(ws.moduleType).modeCount ? EditRefusal::None
                                                      : EditRefusal::ModeNotOffered;
    case EditKey::Tdm:
    case EditKey::Obkatka:
    case EditKey::Chirp:
        return IndexIn(v, 2) ? EditRefusal::None : EditRefusal::OutOfRange;
    case EditKey::SyncMode:
        return IndexIn(v, kSyncModeItems) ? EditRefusal::None : EditRefusal::OutOfRange;
    case EditKey::IndexFilter:
        return IndexIn(v, static_cast<int>(kGeneratedFilterTypeNames.size()))
                   ? EditRefusal::None
                   : EditRefusal::OutOfRange;
    case EditKey::Enables:
        return IndexIn(v, 16) ? EditRefusal::None : EditRefusal::OutOfRange;
    case EditKey::Channel:
        return IndexIn(v, kChannels) ? EditRefusal::None : EditRefusal::OutOfRange;
    case EditKey::Adc:
        // Four ADC inputs are allowed when the module has inputs 2 and 3, otherwise two.
        return IndexIn(v, ModuleOf(ws.moduleType).adcInputs23 ? 4 : 2) ? EditRefusal::None
                                                                       : EditRefusal::OutOfRange;
    case EditKey::SyncSource:
        if (e.step < -1 || e.step >= static_cast<int>(kSyncChannelSettings.size()))
            return EditRefusal::OutOfRange;
        // Step -1 addresses the chip-wide list of 7 items, and any other step a channel list of 8.
        return IndexIn(v, e.step < 0 ? kSyncChipWideItems : kSyncSourceItems)
                   ? EditRefusal::None
                   : EditRefusal::OutOfRange;
    case EditKey::SyncPreset:
        return v && (*v == static_cast<double>(SyncOneShot) || *v == static_cast<double>(SyncSIA))
                   ? EditRefusal::None
                   : EditRefusal::OutOfRange;
    case EditKey::File:
        // The limit counts bytes of the bare name only, so a long folder part does not matter.
        if (fs::path(e.text).filename().string().size() > kMaxPfirFileName)
            return EditRefusal::FileNameTooLong;
        // A path that ends in a separator, such as "dir/", has no file name and is refused.
        return fs::path(e.text).filename().empty() ? EditRefusal::OutOfRange : EditRefusal::None;
    default:
        // Keys with free values, from Clock to ManualShift and CicStep, are never refused here.
        return EditRefusal::None;
    }
}

// Writes one edit with its control's rule and notes what follows from it.
void Write(Workspace& ws, const Edit& e, FollowUps& f, std::vector<Message>& errors) {
    DdcSettings& s = ws.settings;
    const int c = ChannelOf(ws, e);
    const auto n = static_cast<size_t>(c);
    const std::optional<double>& v = e.value;
    // Accumulates across every edit applied together, so a single committing key is enough.
    f.commit = f.commit || EditCommits(e.key);
    switch (e.key) {
    case EditKey::Clock:
        if (v) s.SystemClock = Int(*v);
        f.responses = true;
        break;
    case EditKey::Nco:
        if (v) s.FreqNCO[n] = Int(*v);
        break;
    case EditKey::Cic:
        // For example, with a step of 4, a typed 27 stores 24 and the PFIR is then set up again.
        if (v) s.CicDec[n] = NormaliseCicDecimation(s, Int(*v));
        f.pfir[n] = true;
        f.responses = true;
        break;
    case EditKey::CicStep:
        // Without a value, the step starts from the stored decimation: 24 with a step of -4 gives
        // 20, with no rounding to the mode's step.
        s.CicDec[n] = StepCicDecimation(s, v ? Int(*v) : s.CicDec[n], e.step);
        f.pfir[n] = true;
        f.responses = true;
        break;
    case EditKey::Phase:
        if (v) s.PhaseNCO[n] = static_cast<float>(*v);
        break;
    case EditKey::Gain:
        if (v) s.Gain[n] = CapGain(static_cast<float>(*v));
        break;
    case EditKey::OverallGain:
        if (v) s.OverallGain[n] = static_cast<float>(*v);
        break;
    case EditKey::NumTaps:
        if (v) s.NumTapsFilter = Int(*v);
        break;
    case EditKey::Deviation:
        if (v) s.Deviation = Int(*v);
        break;
    case EditKey::SckDiv:
        if (v) s.sck_div = Int(*v);
        break;
    case EditKey::ScaleFir:
        if (v) s.scaleFir = static_cast<float>(*v);
        f.pfir[n] = true;
        break;
    case EditKey::ChirpSum:
        break;
    case EditKey::ManualShift:
        // No value: the field holds no integer, which the PFIR setup then refuses.
        ws.shiftControls.manualShift =
            v ? std::optional<int32_t>(Int(*v)) : std::optional<int32_t>();
        f.pfir[n] = true;
        break;
    case EditKey::FirDec:
        // Check has required a value for this key and the ones below it, so dereferencing here
        // does not need its own test.
        s.FirDec[n] = Int(*v);
        f.pfir[n] = true;
        f.responses = true;
        break;
    case EditKey::Mode:
        // Re-selecting the mode already set skips ChangeInputMode, so the mode stores are not
        // shuffled.
        if (Int(*v) != s.ModeOfInput) {
            ChangeInputMode(ws, Int(*v));
            f.pfirAll = true;
        }
        f.responses = true;
        break;
    case EditKey::Tdm:
        s.EnableTDM = Int(*v);
        break;
    case EditKey::SyncMode:
        s.sync_mode = Int(*v);
        break;
    case EditKey::IndexFilter:
        s.IndexFilter = Int(*v);
        break;
    case EditKey::Enables: {
        const int32_t mask = Int(*v);
        // Mask bit order is A = 1 up to D = 8; in paired modes SetChannelEnables keeps only the A
        // and C bits, so a mask of 5 enables A and C.
        SetChannelEnables(s, {(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0});
        break;
    }
    case EditKey::Obkatka:
        s.Obkatka = Int(*v);
        // Returning here also skips `f.recompute`, so an Obkatka edit alone triggers no register
        // computation.
        return; // nothing else follows
    case EditKey::Chirp:
        ws.shiftControls.chirp = *v != 0;
        break;
    case EditKey::Channel:
        s.CurrentChannel = Int(*v);
        f.responses = true;
        break;
    case EditKey::Adc:
        s.InpADC[n] = Int(*v);
        break;
    case EditKey::ApplyToAll: {
        // The addressed channel is the source; the channel shown stays as it is.
        const int32_t shown = s.CurrentChannel;
        // ApplyToAllChannels copies from CurrentChannel, so it is pointed at the addressed channel
        // for this one call.
        s.CurrentChannel = c;
        ApplyToAllChannels(s);
        s.CurrentChannel = shown;
        // The follow-up reload brings every channel's filter in line with the coefficient file
        // names in the settings.
        f.loadAll = true;
        break;
    }
    case EditKey::File: {
        const fs::path path(e.text);
        const std::string bare = path.filename().string();
        // The settings keep only the bare name, while the full path typed is what is opened and
        // the bare name is what an error shows.
        s.SetPfirFileName(c, bare);
        Message error = LoadChannel(ws, c, path, bare);
        if (error) errors.push_back(std::move(error));
        f.plotReload = true;
        f.responses = true;
        break;
    }
    case EditKey::SyncSource:
        if (e.step < 0)
            s.soB_sync = Int(*v);
        else
            (s.*kSyncChannelSettings[static_cast<size_t>(e.step)].setting)[n] = Int(*v);
        break;
    case EditKey::SyncPreset:
        ApplySyncPreset(s, Int(*v));
        break;
    }
    // Reached by every key except Obkatka.
    f.recompute = true;
}

} // namespace

// The keys listed act at once, as lists, boxes and buttons do. Every other key, including CicStep,
// FirDec, Tdm and IndexFilter, commits, which writes the pending field edits as well.
bool EditCommits(EditKey key) {
    switch (key) {
    case EditKey::Mode:
    case EditKey::SyncMode:
    case EditKey::Enables:
    case EditKey::Obkatka:
    case EditKey::Chirp:
    case EditKey::Channel:
    case EditKey::Adc:
    case EditKey::ApplyToAll:
    case EditKey::File:
    case EditKey::SyncSource:
    case EditKey::SyncPreset:
        return false;
    default:
        return true;
    }
}

EditOutcome ApplyEdit(Workspace& ws, const Edit& edit, std::span<const Edit> pending) {
    EditOutcome outcome;
    const bool commit = EditCommits(edit.key);
    // Every edit is checked before any is written, so a refusal leaves the model as it was.
    if (commit)
        for (const Edit& p : pending)
            if ((outcome.refusal = Check(ws, p)) != EditRefusal::None) return outcome;
    if ((outcome.refusal = Check(ws, edit)) != EditRefusal::None) return outcome;

    FollowUps f;
    if (commit)
        for (const Edit& p : pending)
            Write(ws, p, f, outcome.coefficientErrors);
    Write(ws, edit, f, outcome.coefficientErrors);

    // In the chains' order: the commit's sck_div copy, the coefficient files, the PFIR setups,
    // then the register computation on the result.
    if (f.commit) CopySckDivIntoChannels(ws);
    // A full reload replaces any errors the File writes gathered with those of the four channels.
    if (f.loadAll) outcome.coefficientErrors = LoadAllChannels(ws);
    bool setupOk = true;
    if (f.pfirAll) setupOk = SetupAllChannelPfirs(ws);
    for (int c = 0; c < kChannels; ++c)
        if (f.pfir[static_cast<size_t>(c)] && !f.pfirAll)
            setupOk = SetupChannelPfir(ws, c) && setupOk;
    if (f.recompute) outcome.shiftRefused = !Recompute(ws);
    // A refused PFIR setup counts as a refused shift even when the computation itself succeeded.
    outcome.shiftRefused = outcome.shiftRefused || !setupOk;
    outcome.responses = f.responses;
    outcome.plotReload = f.plotReload;
    return outcome;
}

void WriteEdits(Workspace& ws, std::span<const Edit> edits) {
    FollowUps ignored;
    std::vector<Message> errors;
    for (const Edit& e : edits)
        if (Check(ws, e) == EditRefusal::None) Write(ws, e, ignored, errors);
}

Snapshot TakeSnapshot(const Workspace& ws) {
    return {ws.settings, ws.filters};
}

bool RestoreSnapshot(Workspace& ws, const Snapshot& snapshot) {
    ws.settings = snapshot.settings;
    ws.filters = snapshot.filters;
    // The pseudo register and the channel records follow the files and settings restored.
    for (size_t c = 0; c < kChannels; ++c)
        ws.store.ncoefs[c] = ws.filters[c].FileTapCount;
    CopySckDivIntoChannels(ws);
    return Recompute(ws);
}

bool SettingsDiffer(const DdcSettings& a, const DdcSettings& b) {
    // The selected channel is compared first, on its own.
    if (a.CurrentChannel != b.CurrentChannel) return true;
    for (const SettingsKeyRow& row : SettingsKeyTable) {
        if (row.type == SettingType::Text) {
            // A text row compares the coefficient file name of the channel the row names.
            if (a.PfirFileName(row.textChannel) != b.PfirFileName(row.textChannel)) return true;
        } else if (row.shape == SettingShape::Scalar) {
            if (row.type == SettingType::Int
                    ? a.*row.intScalar != b.*row.intScalar
                    : std::memcmp(&(a.*row.realScalar), &(b.*row.realScalar), sizeof(float)) != 0)
                return true;
        } else if (row.type == SettingType::Int) {
            if (a.*row.intPerChannel != b.*row.intPerChannel) return true;
        } else if (std::memcmp((a.*row.realPerChannel).data(), (b.*row.realPerChannel).data(),
                               sizeof(float) * kChannels) != 0) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- gc5016cli set

namespace {

// How a key's value text is read; Text and None values are handled before ValueOf, which returns
// nothing for them.
enum class ValueKind { Int, Hertz, Real, Index, Letters, Mode, Flag, Sync, Text, None };

struct KeyRow {
    const char* name;
    EditKey key;
    ValueKind kind;
    // Left at 0 in the table, and filled in only on the local sync row built during parsing.
    int step = 0; // SyncSource: the list; CicStep: unused (the value is the step)
};

// The sync lists take their settings' names; both spellings with "_" and "-" are accepted.
constexpr std::array<KeyRow, 23> kKeyRows{{
    {"clock", EditKey::Clock, ValueKind::Hertz},
    {"mode", EditKey::Mode, ValueKind::Mode},
    {"enable", EditKey::Enables, ValueKind::Letters},
    {"channel", EditKey::Channel, ValueKind::Letters},
    {"adc", EditKey::Adc, ValueKind::Index},
    {"cic", EditKey::Cic, ValueKind::Int},
    {"cic-step", EditKey::CicStep, ValueKind::Int},
    {"fir", EditKey::FirDec, ValueKind::Index},
    {"nco", EditKey::Nco, ValueKind::Hertz},
    {"phase", EditKey::Phase, ValueKind::Real},
    {"gain", EditKey::Gain, ValueKind::Real},
    {"overall-gain", EditKey::OverallGain, ValueKind::Real},
    {"tdm", EditKey::Tdm, ValueKind::Flag},
    {"sync-mode", EditKey::SyncMode, ValueKind::Index},
    {"sync-preset", EditKey::SyncPreset, ValueKind::Text},
    {"file", EditKey::File, ValueKind::Text},
    {"apply-to-all", EditKey::ApplyToAll, ValueKind::None},
    {"filter-kind", EditKey::IndexFilter, ValueKind::Index},
    {"n", EditKey::NumTaps, ValueKind::Int},
    {"deviation", EditKey::Deviation, ValueKind::Int},
    {"obkatka", EditKey::Obkatka, ValueKind::Flag},
    {"sck-div", EditKey::SckDiv, ValueKind::Int},
    {"scale-fir", EditKey::ScaleFir, ValueKind::Real},
}};

std::string Dashed(std::string_view s) {
    std::string out(s);
    // For example, "SOB_SYNC" becomes "sob-sync", which lets either spelling match the table.
    std::replace(out.begin(), out.end(), '_', '-');
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return out;
}

// The text without the blanks around it, as a field's conversion reads it.
std::string Trimmed(const std::string& text) {
    const size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    // Only spaces and tabs are trimmed, so "  12\t" gives "12" and all-blank text gives empty.
    return text.substr(b, text.find_last_not_of(" \t") - b + 1);
}

// An integer as an integer field takes it: optional sign, decimal digits, 32 bits.
std::optional<int64_t> WholeInt(const std::string& typed) {
    const std::string text = Trimmed(typed);
    if (text.empty()) return std::nullopt;
    // A leading sign is skipped, and a sign with nothing after it is refused.
    size_t p = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (p == text.size()) return std::nullopt;
    int64_t v = 0;
    for (; p < text.size(); ++p) {
        if (text[p] < '0' || text[p] > '9') return std::nullopt;
        v = v * 10 + (text[p] - '0');
        // Accumulation stops once past 2147483648, which keeps a long run of digits from
        // overflowing int64 while still letting "-2147483648" through.
        if (v > static_cast<int64_t>(INT32_MAX) + 1) return std::nullopt;
    }
    v = text[0] == '-' ? -v : v;
    // After the sign is applied, "2147483648" is refused while "-2147483648" fits.
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return v;
}

// A real as a real field takes it: decimal digits with a point and an exponent, nothing else
// (no hexadecimal, "inf" or "nan", which strtod alone would let through).
std::optional<double> WholeReal(const std::string& typed) {
    const std::string text = Trimmed(typed);
    const DecimalPrefix scanned = ScanDecimalPrefix(text);
    // The decimal prefix must cover the whole trimmed text, so "1.5x" or "" is refused.
    if (scanned.length == 0 || scanned.length != text.size()) return std::nullopt;
    // The process keeps the "C" locale, so strtod reads the point.
    const double v = std::strtod(text.c_str(), nullptr);
    // Overflow such as "1e999" reads as infinity and is refused here.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// A sync list's item: its code, or its caption ("Off", "SIA", "SIB", "one_shot", "TC",
// "On (always)" or "on").
std::optional<double> SyncItem(const std::string& text) {
    if (const auto v = WholeInt(text)) return static_cast<double>(*v);
    std::string folded;
    for (const char ch : text)
        if (ch != ' ' && ch != '-' && ch != '_' && ch != '(' && ch != ')')
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const struct {
        const char* name;
        SyncSourceCode code;
    } items[] = {{"off", SyncOff},         {"sia", SyncSIA}, {"sib", SyncSIB},
                 {"oneshot", SyncOneShot}, {"tc", SyncTC},   {"onalways", SyncAlwaysOn},
                 {"on", SyncAlwaysOn}};
    for (const auto& item : items)
        if (folded == item.name) return static_cast<double>(item.code);
    return std::nullopt;
}

std::optional<double> ValueOf(const KeyRow& row, const std::string& text) {
    switch (row.kind) {
    case ValueKind::Int:
    case ValueKind::Index:
        if (const auto v = WholeInt(text)) return static_cast<double>(*v);
        return std::nullopt;
    case ValueKind::Hertz:
        if (const auto v = ParseHertz(text)) return static_cast<double>(*v);
        return std::nullopt;
    case ValueKind::Real:
        return WholeReal(text);
    case ValueKind::Flag: {
        const std::string d = Dashed(text);
        if (d == "1" || d == "on" || d == "yes") return 1.0;
        if (d == "0" || d == "off" || d == "no") return 0.0;
        return std::nullopt;
    }
    case ValueKind::Mode: {
        // The names the planner takes: "Full rate", "FullRate", "full", "SplitIQ", 0..2, ...
        const int32_t m = ParsePlanMode(text);
        if (m < 0) return std::nullopt;
        return static_cast<double>(m);
    }
    case ValueKind::Sync:
        return SyncItem(text);
    case ValueKind::Letters: {
        // "channel": one letter A..D (or 0..3); "enable": letters of the enabled channels, "-"
        // for none, or the mask 0..15.
        if (const auto v = WholeInt(text)) return static_cast<double>(*v);
        // Only the enable key takes "-" to mean no channel; for "channel", "-" fails at the letter
        // check.
        if (text == "-" && row.key == EditKey::Enables) return 0.0;
        int mask = 0;
        for (char ch : text) {
            const int u = std::toupper(static_cast<unsigned char>(ch));
            if (u < 'A' || u > 'D') return std::nullopt;
            // Repeated letters do not count twice: "AC" gives 5 and "AA" gives 1.
            mask |= 1 << (u - 'A');
        }
        // Empty text passes the loop with a mask of 0, so it is refused here.
        if (text.empty()) return std::nullopt;
        if (row.key == EditKey::Channel) {
            if (text.size() != 1) return std::nullopt;
            // For example, "b" gives 1. Numbers took the earlier WholeInt path, and Check later
            // limits them to 0..3.
            return static_cast<double>(std::toupper(static_cast<unsigned char>(text[0])) - 'A');
        }
        return static_cast<double>(mask);
    }
    case ValueKind::Text:
    case ValueKind::None:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

EditParse ParseEditAssignment(std::string_view assignment, int channel) {
    EditParse r;
    const size_t eq = assignment.find('=');
    // Without an '=', the whole assignment is the key name, and the value text stays empty.
    const std::string name = Dashed(assignment.substr(0, eq));
    const std::string text =
        eq == std::string_view::npos ? std::string() : std::string(assignment.substr(eq + 1));
    Edit e;
    e.channel = channel;
    const KeyRow* row = nullptr;
    for (const KeyRow& k : kKeyRows)
        if (name == k.name) row = &k;
    // The returned edit copies its fields out of this row, so `row` pointing at a local is used
    // only inside this call.
    KeyRow sync{"", EditKey::SyncSource, ValueKind::Sync};
    if (!row) {
        if (name == "sob-sync") {
            sync.step = -1;
            row = &sync;
        }
        // The `!row` condition ends the search at the first match, after "sob-sync" has had its
        // turn.
        for (size_t k = 0; k < kSyncChannelSettings.size() && !row; ++k)
            if (name == Dashed(kSyncChannelSettings[k].name)) {
                sync.step = static_cast<int>(k);
                row = &sync;
            }
    }
    if (!row) {
        // The error repeats the key as typed, not in its dashed form.
        r.error = "unknown key '" + std::string(assignment.substr(0, eq)) + "'";
        return r;
    }
    e.key = row->key;
    e.step = row->step;
    if (row->kind == ValueKind::None) {
        // "apply-to-all" and "apply-to-all=" are both accepted; only a non-empty value is an
        // error.
        if (eq != std::string_view::npos && !text.empty()) {
            r.error = "key '" + name + "' takes no value";
            return r;
        }
        r.edit = e;
        return r;
    }
    if (eq == std::string_view::npos) {
        r.error = "key '" + name + "' needs a value (" + name + "=VALUE)";
        return r;
    }
    if (row->key == EditKey::File) {
        if (text.empty()) {
            r.error = "file= needs a coefficient file name";
            return r;
        }
        // The file text is kept as typed, without trimming, and becomes the path that is opened.
        e.text = text;
        r.edit = e;
        return r;
    }
    if (row->key == EditKey::SyncPreset) {
        // Dashing lets "one_shot", "One-Shot" and "oneshot" all match.
        const std::string d = Dashed(text);
        if (d == "one-shot" || d == "oneshot")
            e.value = static_cast<double>(SyncOneShot);
        else if (d == "sia")
            e.value = static_cast<double>(SyncSIA);
        else {
            r.error = "invalid value '" + text + "' for sync-preset (one_shot or SIA)";
            return r;
        }
        r.edit = e;
        return r;
    }
    // ValueOf gives no value when the text does not parse under the key's kind.
    e.value = ValueOf(*row, text);
    if (!e.value) {
        r.error = "invalid value '" + text + "' for " + name;
        return r;
    }
    if (row->key == EditKey::CicStep) {
        // The parsed number becomes the step and the value is cleared, so Write steps from the
        // stored decimation: "cic-step=-4" lowers it by 4.
        e.step = Int(*e.value);
        e.value.reset();
    }
    r.edit = e;
    return r;
}

std::vector<std::string> EditKeyNames() {
    std::vector<std::string> names;
    for (const KeyRow& k : kKeyRows)
        names.emplace_back(k.name);
    // Table keys come first, then "sob-sync", then the per-channel sync lists in their dashed
    // form.
    names.emplace_back("sob-sync");
    for (const SyncChannelSetting& s : kSyncChannelSettings)
        names.push_back(Dashed(s.name));
    return names;
}

} // namespace gc
