// The one model of a running configurator: settings, register fields, the four channels' filters,
// PFIR pages, the register image and the outside tool's read-backs. The application owns exactly
// one; every test makes its own.
#pragma once

#include "chipfiles/Gc101.h"
#include "filters/ChannelFilter.h"
#include "registers/PfirPages.h"
#include "registers/RegisterFieldStore.h"
#include "registers/RegisterImage.h"
#include "settings/DdcSettings.h"

#include <array>
#include <filesystem>

namespace gc {

struct Workspace {
    DdcSettings settings;
    RegisterFieldStore store;
    ComparisonFieldStore comparison = ZeroFieldStore();
    std::array<ChannelFilter, kChannels> filters{};
    PfirShiftControls shiftControls; // the "ЛЧМ" check box and the manual shift field
    PfirPages pages;
    RegisterImage image;
    int32_t channelMask = 0; // left by the last register computation for the program file
    Gc101Store gc101;
    BeRamStore beRam{};
    int moduleType = 0;
    std::filesystem::path workDir = ".";

    std::filesystem::path ConfigsDir() const { return workDir / "CONFIGS"; }
    // The channel the main window shows, 0..3 whatever a settings file held.
    int Channel() const { return settings.CurrentChannel & 3; }
    // Its filter state.
    const ChannelFilter& Filter() const { return filters[static_cast<size_t>(Channel())]; }
    std::filesystem::path FiltersDir() const { return workDir / "FILTERS"; }
    CoefficientEmission Emission() const { return {shiftControls.chirp, settings.scaleFir}; }
};

} // namespace gc
