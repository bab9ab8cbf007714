// What the main window's panels show of the selected channel once a refresh has computed: plain
// values and read-only references into the model, nothing that changes it.
#pragma once

#include "filters/ChannelFilter.h"
#include "settings/DdcSettings.h"
#include "workspace/RefreshFigures.h"

#include <array>

namespace gc::ui {

struct ChannelView {
    const DdcSettings& settings;
    int channel;
    const ChannelFilter& filter;
    const RefreshFigures& figures;
    std::array<bool, kChannels> enables; // what the four channel enable boxes show
};

} // namespace gc::ui
