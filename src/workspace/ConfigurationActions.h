// What the configurator does as a whole: start-up, "Записать", "Считать", the shutdown save and
// the recomputation that every edit ends in. The desktop program and the command-line tool both
// run these; a window only shows what they return.
#pragma once

#include "base/Message.h"
#include "filters/ChannelResponse.h"
#include "workspace/Workspace.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gc {

// The "FILTERS/" path of a channel's coefficient file, as it is shown in the error window.
std::string ChannelTapsPath(const Workspace& ws, int channel);

// Loads a channel's coefficient file; on success sets up its PFIR and the `ncoefs` field. On
// failure the channel keeps its previous filter and the error window's message comes back
// (CoefficientFileMissing or CoefficientFileDamaged with `shownPath`, the path as the caller built
// it); `path` is the file actually opened.
Message LoadChannel(Workspace& ws, int channel, const std::filesystem::path& path,
                    const std::string& shownPath);
// Loads the four channels from FILTERS/ in channel order.
std::vector<Message> LoadAllChannels(Workspace& ws);

// The low 16 bits of the sck_div setting into the sck_div field of every channel record (at
// start-up and at every commit of the main window).
void CopySckDivIntoChannels(Workspace& ws);

// The register computation on the current model. False when "ЛЧМ" is on and the manual shift
// field holds no integer: nothing was computed, and the window says why.
bool Recompute(Workspace& ws);

struct StartUpResult {
    bool settingsRead = false;
    std::vector<Message> coefficientErrors; // one error window per failing channel
    bool shiftRefused = false;              // the manual shift field holds no integer
};
// Start-up: reads the settings file (CONFIGS/std.lab normally), the module type and debug-code
// cycle, loads the coefficient files, copies sck_div into the channel fields and computes.
StartUpResult RunStartUp(Workspace& ws, const std::filesystem::path& settingsPath);
StartUpResult RunStartUp(Workspace& ws);

struct SaveResult {
    Message refusal; // set: TErrDecim's or TErrMinDecim's message; nothing was written
    bool settingsWritten = false;
    bool programWritten = false;
    std::filesystem::path programPath;
    Message settingsError; // why the settings file was not written
    Message programError;  // why the program file was not written
};
// The two refusals of "Записать": the channels' total decimations differ; the total is below the
// least of mode `mode` (a mode outside 0..2 counts as Full rate).
Message DecimationsDifferRefusal();
Message MinimumDecimationRefusal(int32_t mode);
// "Записать" once the save dialog has given `settingsPath`: the decimation rules, the PFIR pages,
// the image, the settings file and beside it the program file.
SaveResult SaveConfiguration(Workspace& ws, const std::filesystem::path& settingsPath);
// The same in the two halves the window runs around its save dialog: the working CIC
// decimations stored, the decimation rules (the refusal comes back, and nothing else is done),
// the PFIR pages and the register image; then the two files.
Message PrepareSave(Workspace& ws);
SaveResult WritePreparedConfiguration(Workspace& ws, const std::filesystem::path& settingsPath);

struct ReadResult {
    bool settingsRead = false;
    std::vector<Message> coefficientErrors;
    bool shiftRefused = false;
};
// "Считать" once the open dialog has given `settingsPath`.
ReadResult ReadConfiguration(Workspace& ws, const std::filesystem::path& settingsPath);

// Shutdown: stores the working CIC decimations, restores the debug code and writes
// CONFIGS/std.lab. Writes nothing (and says nothing) when CONFIGS/ is missing.
bool ShutdownSave(Workspace& ws);

// Register table of the current state ("Write *.tbl" computes first).
bool WriteRegisterTableOf(Workspace& ws, const std::filesystem::path& path);

struct ResponseTable {
    std::array<double, kPlotPoints> freqHz{};
    ResponseArray cic{}, pfir{}, channel{};
};
ResponseTable ComputeResponseTable(const Workspace& ws, int channel, int zoom);

// One line on how a channel's filter fits, e.g.
// "A N=64 symmetric=1 maxLen=256 used=64 passes=2 colour=yellow shift=1 dcGain=0.954000".
std::string DescribeFit(const Workspace& ws, int channel);

} // namespace gc
