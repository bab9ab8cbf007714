// The settings reader and everything start-up does with what it read: the module type fix-ups,
// the coefficient files the settings name, the computation, the pages, the image and the
// program file, "Записать" with both files, the shutdown save and "Считать". A saved settings
// file must read back to the very same text.
#include "FuzzSupport.h"

#include "settings/SettingsFile.h"

#include <cmath>

namespace {

using namespace gcfuzz;

// "%f" writes an infinity as "inf", which the reader takes as no number, as every reader of the
// original format did; such a value is the one thing a save does not keep.
bool AllFinite(const gc::DdcSettings& s) {
    for (int c = 0; c < gc::kChannels; ++c) {
        const auto i = static_cast<size_t>(c);
        if (!std::isfinite(s.Gain[i]) || !std::isfinite(s.OverallGain[i]) ||
            !std::isfinite(s.PhaseNCO[i]))
            return false;
    }
    return std::isfinite(s.scaleFir);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Scratch& scratch = Scratch::Get();
    const fs::path configs = scratch.Dir() / "CONFIGS";
    const fs::path lab = scratch.Put("CONFIGS/std.lab", data, size);

    auto ws = NewWorkspace(static_cast<int>(size % 4));
    gc::RunStartUp(*ws, lab);
    RunChain(*ws, size / 4);
    gc::SaveConfiguration(*ws, configs / "out.lab");

    const std::string text = gc::FormatSettingsFile(ws->settings, ws->moduleType);
    if (AllFinite(ws->settings) && LinesFitPieces(text)) {
        WriteText(configs / "again.lab", text);
        auto back = std::make_unique<gc::DdcSettings>();
        if (!gc::ReadSettingsFile(*back, configs / "again.lab")) Fail("saved file cannot be read");
        const std::string again = gc::FormatSettingsFile(*back, ws->moduleType);
        if (again != text) FailDiff("a saved settings file does not read back", text, again);
    }

    gc::ShutdownSave(*ws);
    // "Считать" of the input on top of the model the start-up left.
    scratch.Put("CONFIGS/std.lab", data, size);
    gc::ReadConfiguration(*ws, lab);
    return 0;
}
