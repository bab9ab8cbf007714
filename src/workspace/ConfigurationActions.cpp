/*
 * Carries out the configurator's whole-configuration actions on one Workspace: start-up, reading
 * and saving a settings file, the shutdown save, the register table and the per-channel response
 * and fit reports. Most actions run the same chain in order: settings into `ws.settings`, the
 * coefficient files into `ws.filters` and `ws.store.ncoefs`, then `Recompute`, which refreshes the
 * register store, its pages and `ws.channelMask`. A save splits into `PrepareSave`, which builds
 * the pages and the register image, and `WritePreparedConfiguration`, which writes files from that
 * image. The writing half therefore expects the preparing half to have run on the same state.
 */
#include "workspace/ConfigurationActions.h"

#include "base/TextFile.h"
#include "chipfiles/ProgramFile.h"
#include "filters/PfirSetup.h"
#include "registers/CoefficientMemory.h"
#include "registers/RegisterCompute.h"
#include "registers/RegisterImage.h"
#include "registers/RegisterTableFile.h"
#include "settings/SettingsFile.h"

#include <cstdio>

namespace gc {

namespace fs = std::filesystem;

// Built with a forward slash whatever the platform, because this text is only shown to the
// engineer and is never opened.
std::string ChannelTapsPath(const Workspace& ws, int channel) {
    return "FILTERS/" + ws.settings.PfirFileName(channel);
}

Message LoadChannel(Workspace& ws, int channel, const fs::path& path,
                    const std::string& shownPath) {
    // Masking with 3 keeps any channel number in 0..3, so 5 addresses channel 1.
    const auto c = static_cast<size_t>(channel & 3);
    ChannelFilter& filter = ws.filters[c];
    const TapsLoadResult load = LoadChannelTaps(filter, path);
    // The early return comes before FileTapCount and `ncoefs` are touched, so a failed load leaves
    // both as the last good file set them.
    if (!load.ok()) {
        FileCoeffError error = load.error;
        // The path in the message is replaced by the one the caller wants shown, not the one that
        // was opened.
        error.path = shownPath;
        return error.ToMessage();
    }
    filter.FileTapCount = static_cast<uint16_t>(load.count);
    // The pseudo register follows the file that was loaded.
    ws.store.ncoefs[c] = static_cast<uint16_t>(load.count);
    // The setup only fails on the manual shift field, which the next recomputation reports.
    SetupPfir(filter, ws.settings, channel & 3, ws.shiftControls);
    return {};
}

std::vector<Message> LoadAllChannels(Workspace& ws) {
    std::vector<Message> errors;
    for (int c = 0; c < kChannels; ++c) {
        const std::string shown = ChannelTapsPath(ws, c);
        // The file opened is the one under the workspace's filters folder, while the message names
        // it as "FILTERS/<name>".
        Message e = LoadChannel(ws, c, ws.FiltersDir() / ws.settings.PfirFileName(c), shown);
        // Only channels that failed add an entry, so an empty vector means all four files loaded,
        // and entries keep channel order.
        if (e) errors.push_back(std::move(e));
    }
    return errors;
}

bool Recompute(Workspace& ws) {
    // The program file's summary holds every channel's total decimation, so none may be left
    // from before an edit of another channel or a mode change.
    RecomputeTotals(ws.settings);
    const RegisterInputs in{ws.settings, ws.filters, ws.shiftControls, ws.moduleType};
    // The register store and pages are rewritten in place; `r.ok` is false when the PFIR shift was
    // refused.
    const RegisterResult r = ComputeRegisters(ws.store, ws.pages, in);
    // The mask of enabled channels is taken from the result whether or not the computation
    // succeeded.
    ws.channelMask = r.channelMask;
    return r.ok;
}

void CopySckDivIntoChannels(Workspace& ws) {
    for (ChannelRecord& record : ws.store.ch)
        record.sck_div = static_cast<uint16_t>(ws.settings.sck_div & 0xFFFF);
}

StartUpResult RunStartUp(Workspace& ws, const fs::path& settingsPath) {
    StartUpResult result;
    DdcSettings& s = ws.settings;
    // Set before the read, so the name stays "std.lab" whatever `settingsPath` is, unless the file
    // itself names another.
    s.SettingsFileName = "std.lab";
    result.settingsRead = ReadSettingsFile(s, settingsPath);
    // The module type comes from the workspace and replaces whatever the file held.
    s.TypeOfModule = ws.moduleType;
    // Debug mode is on only when the file's FullDebug equals the debug code. The code is then
    // parked in SavedFullDebug and cleared, so it is written back only by ShutdownSave.
    s.DebugMode = s.FullDebug == kDebugCode;
    s.SavedFullDebug = s.FullDebug;
    s.FullDebug = 0;
    ModuleTypeFixup(s, ws.moduleType);
    // Coefficients are loaded before the sck_div copy and the computation, because both of those
    // work on the loaded filters.
    result.coefficientErrors = LoadAllChannels(ws);
    CopySckDivIntoChannels(ws);
    result.shiftRefused = !Recompute(ws);
    // The manual shift field takes the file's shiftFir only after the first computation.
    ws.shiftControls.manualShift = s.shiftFir;
    return result;
}

StartUpResult RunStartUp(Workspace& ws) {
    return RunStartUp(ws, ws.ConfigsDir() / "std.lab");
}

Message DecimationsDifferRefusal() {
    return MessageCode::DecimationsDiffer;
}

Message MinimumDecimationRefusal(int32_t mode) {
    // Any mode outside 0..2 is reported as mode 0, so -1 or 7 produce "0".
    return {MessageCode::MinimumDecimation, {std::to_string(mode >= 0 && mode <= 2 ? mode : 0)}};
}

Message PrepareSave(Workspace& ws) {
    DdcSettings& s = ws.settings;
    // The mode list shows the current mode: this stores the working CIC decimations.
    SetInputMode(s, s.ModeOfInput, s.ModeOfInput);
    // CheckTotalDecimation fills `totals`, and `totals[0]` is then compared with the mode's
    // minimum.
    DecimationTotals totals{};
    if (!CheckTotalDecimation(s, totals)) return DecimationsDifferRefusal();
    // CheckTotalDecimation only passes for modes 0..2.
    if (totals[0] < s.MinTotalDecimation[static_cast<size_t>(s.ModeOfInput)])
        return MinimumDecimationRefusal(s.ModeOfInput);
    // The order pages come first, then the sequencing pages, and the image is built last from
    // those pages.
    FillOrderPages(ws.pages, s);
    FillSequencingPages(ws.pages, s, ws.filters);
    BuildRegisterImage(ws.image, ws.store, ws.pages, ws.Emission());
    return {};
}

SaveResult WritePreparedConfiguration(Workspace& ws, const fs::path& settingsPath) {
    SaveResult result;
    DdcSettings& s = ws.settings;
    const std::string bare = settingsPath.filename().string();
    // The bare name is stored before writing, so the settings file records its own name without
    // the folder.
    s.SettingsFileName = bare;
    result.settingsWritten = WriteSettingsFile(s, ws.moduleType, settingsPath);
    if (!result.settingsWritten) result.settingsError = WriteFailureReason(settingsPath);
    result.programPath = settingsPath.parent_path() / ProgramFileName(bare);
    // The program file is written even when the settings file failed, and each failure gets its
    // own reason.
    result.programWritten =
        WriteProgramFile(result.programPath, ws.image, s, ws.moduleType, ws.channelMask);
    if (!result.programWritten) result.programError = WriteFailureReason(result.programPath);
    return result;
}

SaveResult SaveConfiguration(Workspace& ws, const fs::path& settingsPath) {
    SaveResult result;
    result.refusal = PrepareSave(ws);
    // A refused save returns before anything touches the disk.
    if (result.refusal) return result;
    return WritePreparedConfiguration(ws, settingsPath);
}

// Unlike start-up, this leaves the module type field, the debug fields, the channel records'
// sck_div and the manual shift field as they are.
ReadResult ReadConfiguration(Workspace& ws, const fs::path& settingsPath) {
    ReadResult result;
    DdcSettings& s = ws.settings;
    s.SettingsFileName = settingsPath.filename().string();
    result.settingsRead = ReadSettingsFile(s, settingsPath);
    ModuleTypeFixup(s, ws.moduleType);
    result.coefficientErrors = LoadAllChannels(ws);
    result.shiftRefused = !Recompute(ws);
    return result;
}

bool ShutdownSave(Workspace& ws) {
    DdcSettings& s = ws.settings;
    // The working CIC decimations go into the current mode's store before writing, so the file
    // holds what is shown.
    SetInputMode(s, s.ModeOfInput, s.ModeOfInput);
    // This restores the debug code that start-up cleared.
    s.FullDebug = s.SavedFullDebug;
    std::error_code ec;
    // The error_code overload reports a missing or unreadable folder as false instead of throwing.
    if (!fs::is_directory(ws.ConfigsDir(), ec)) return false;
    return WriteSettingsFile(s, ws.moduleType, ws.ConfigsDir() / "std.lab");
}

bool WriteRegisterTableOf(Workspace& ws, const fs::path& path) {
    // The table holds whatever the store contains after this computation, whatever `Recompute`
    // returns.
    Recompute(ws);
    return WriteRegisterTable(path, ws.store);
}

ResponseTable ComputeResponseTable(const Workspace& ws, int channel, int zoom) {
    ResponseTable t;
    channel &= 3;
    // A zoom below 1 becomes 1, which also keeps the frequency division below away from zero.
    if (zoom < 1) zoom = 1;
    const ChannelResponseArrays a =
        ChannelResponse(ws.settings, ws.filters[static_cast<size_t>(channel)], channel, zoom);
    t.cic = a.cic;
    t.pfir = a.pfir;
    t.channel = a.channel;
    const double fs = ws.settings.SystemClock;
    for (int i = 0; i < kPlotPoints; ++i)
        t.freqHz[static_cast<size_t>(i)] = i * fs / (2.0 * 256.0 * zoom);
    return t;
}

std::string DescribeFit(const Workspace& ws, int channel) {
    channel &= 3;
    const ChannelFilter& f = ws.filters[static_cast<size_t>(channel)];
    // The longest length for this filter under the current decimations, whether or not a file
    // has been fitted to them yet.
    const auto c = static_cast<size_t>(channel);
    const int32_t maxLen =
        ComputePfirLengthLimits(ComputePfirCapacity(ws.settings.ModeOfInput, ws.settings.CicDec[c],
                                                    ws.settings.FirDec[c]),
                                f.summary.symmetric != 0, f.FileTapCount)
            .maxLen;
    // snprintf cuts the text short at 199 characters rather than overrunning the buffer.
    char line[200];
    std::snprintf(line, sizeof line,
                  "%c N=%u symmetric=%u maxLen=%d used=%u passes=%u colour=%s shift=%u dcGain=%f",
                  'A' + channel, static_cast<unsigned>(f.FileTapCount),
                  static_cast<unsigned>(f.summary.symmetric), maxLen,
                  static_cast<unsigned>(f.summary.usedLength),
                  static_cast<unsigned>(f.summary.passCount), FitColourName(f.colour),
                  static_cast<unsigned>(ws.store.ch[static_cast<size_t>(channel)].fir_shift),
                  static_cast<double>(f.summary.dcGain));
    return line;
}

} // namespace gc
