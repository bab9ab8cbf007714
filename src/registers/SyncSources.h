// The sync sources: one chip-wide setting (soB_sync) and eleven per channel, each holding a sync
// source code, and how they reach the register fields of the CIC/NCO and FIR blocks. The register
// computation and the synchronisation window make the same copy, so it lives here once.
#pragma once

#include "registers/RegisterFieldStore.h"
#include "settings/DdcSettings.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace gc {

// Sync source codes as the window lists them; the item index is the code.
enum SyncSourceCode : int32_t {
    SyncOff = 0, // 1 is "Off" as well
    SyncSIA = 2,
    SyncSIB = 3,
    SyncOneShot = 4,
    SyncTC = 5,
    SyncAlwaysOn = 6, // 7 is "On (always)" as well, per channel only
};

struct SyncChannelSetting {
    std::string_view name; // the setting's name, as in the settings file
    IntPerChannel DdcSettings::*setting;
};

// The per-channel sync settings in window order; each feeds the register field of the same name,
// except pwr_mtr_sync, which feeds pwr_sync.
inline constexpr std::array<SyncChannelSetting, 11> kSyncChannelSettings{{
    {"freq_sync", &DdcSettings::freq_sync},
    {"phase_sync", &DdcSettings::phase_sync},
    {"dith_sync", &DdcSettings::dith_sync},
    {"nco_sync", &DdcSettings::nco_sync},
    {"flush_sync", &DdcSettings::flush_sync},
    {"cic_sync", &DdcSettings::cic_sync},
    {"fir_sync", &DdcSettings::fir_sync},
    {"coef_sync", &DdcSettings::coef_sync},
    {"gain_sync", &DdcSettings::gain_sync},
    {"pwr_mtr_sync", &DdcSettings::pwr_mtr_sync},
    {"sck_sync", &DdcSettings::sck_sync},
}};

// The sync sources into the register fields as the register computation makes them: soB_sync
// into its chip-wide field, and each channel's eleven fields from the settings of its source
// channel (the low 16 bits). In "SplitIQ" and "Double rate" channels B and D run on A's and C's
// settings, so their own sync settings are kept in the settings file but reach no register.
// The synchronisation window makes this same copy after a choice, so which windows are open
// never changes what the program file holds.
void CopySyncSources(RegisterFieldStore& store, const DdcSettings& settings);

// The window's presets: soB_sync and, for every channel, nco_sync, cic_sync, fir_sync and
// sck_sync become `code`; the other sync settings keep their values.
void ApplySyncPreset(DdcSettings& settings, int32_t code);

} // namespace gc
