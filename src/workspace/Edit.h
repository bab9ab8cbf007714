// An edit of the engineer's as a plain value: which control, which channel, what was entered.
#pragma once

#include "settings/DdcSettings.h"

#include <cstddef>
#include <optional>
#include <string>

namespace gc {

enum class EditKey {
    // Edit fields of the main window, in the order a commit reads them.
    Clock,       // SystemClock, Hz
    Nco,         // FreqNCO of the channel, Hz
    Cic,         // CicDec of the channel as typed: rounded to the mode's step, held in range
    Phase,       // PhaseNCO of the channel, rad
    Gain,        // Gain of the channel, capped at 127.9
    OverallGain, // OverallGain of the channel
    NumTaps,     // NumTapsFilter
    Deviation,   // Deviation, Hz
    SckDiv,      // sck_div (its low 16 bits reach every channel record)
    ScaleFir,    // scaleFir
    ChirpSum,    // "I", "Q", "II", "QQ": shown results, no setting
    ManualShift, // the manual PFIR shift field (no setting: it feeds the PFIR setup)
    // Lists, boxes and buttons.
    CicStep,     // CicDec of the channel + `step` (value: the field's value, else CicDec)
    FirDec,      // FirDec of the channel, 1..8
    Mode,        // ModeOfInput, with the mode stores of the CIC decimations
    Tdm,         // EnableTDM, 0 or 1
    SyncMode,    // sync_mode
    IndexFilter, // IndexFilter
    Enables,     // the checked enable boxes as a mask: A = 1, B = 2, C = 4, D = 8
    Obkatka,     // Obkatka, 0 or 1
    Chirp,       // the "ЛЧМ" check box (no setting)
    Channel,     // CurrentChannel
    Adc,         // InpADC of the channel
    ApplyToAll,  // "Применить ко всем": the channel's values onto every channel
    File,        // the channel's coefficient file: `text` is the path opened, its bare name kept
    // The sync window.
    SyncSource, // one sync list: `step` is the index in kSyncChannelSettings, -1 for soB_sync
    SyncPreset, // "one_shot" or "SIA": `value` is the code
};

struct Edit {
    Edit() = default;
    explicit Edit(EditKey k, int c = -1, std::optional<double> v = {}, int s = 0)
        : key(k), channel(c), value(v), step(s) {}

    EditKey key = EditKey::Clock;
    int channel = -1;            // the channel edited; -1: the selected channel
    std::optional<double> value; // the value entered; none: the field was left as shown
    int step = 0;                // CicStep: the step; SyncSource: which list
    std::string text;            // File: the path; ManualShift: the field's text
};

// The longest coefficient file name (in bytes) the settings keep whole.
inline constexpr size_t kMaxPfirFileName = kFileNameSize - 1;

} // namespace gc
