// A plan of the channel planner made the configuration: the plan's mode and decimations set as
// the main window would set them, its designed filter written into FILTERS/ and loaded into the
// channel, then "Записать".
#pragma once

#include "filters/ChannelPlanner.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Workspace.h"

#include <filesystem>
#include <string>

namespace gc {

struct PlanApplyResult {
    // The plan cannot be applied and why; nothing was written. When the coefficient file named
    // tapsName could not be written (tapsWritten false), why it could not.
    Message error;
    std::string tapsName; // the coefficient file's bare name in FILTERS/
    bool tapsWritten = false;
    bool shiftRefused = false; // the PFIR setup refused the manual shift (as the mode list shows)
    SaveResult save;           // "Записать" of the settings with the plan
};

// The channel whose settings a plan for `channel` sets: itself in Full rate, the pair's A or C
// in the paired modes (B and D run on them).
int PlanSourceChannel(int32_t mode, int channel);

// Sets plan `plan` for `channel` in the workspace, as the main window's edits set it: the mode
// through ChangeInputMode and the PFIR setup of all channels, the decimations, the designed taps
// written into FILTERS/ and loaded into the channel, then the computation. Nothing is saved. On
// an error or a refusal of "Записать"'s decimation rules (save.refusal) no file is written; the
// mode and decimations are set all the same, as the main window's edits leave them.
PlanApplyResult SetPlan(Workspace& ws, int channel, const ChannelPlan& plan);

// Sets plan `plan` for `channel` and saves under `settingsPath` as "Записать" does, with the
// program file beside it. The mode changes as the mode list changes it (each mode keeps its
// own CIC decimations); the plan's CicDec and FirDec then go to every channel whose total the
// save compares: all four in Full rate, A and C in the paired modes, so that the totals agree
// whatever the other channels had. The other channels keep their coefficient files, fitted
// again to the new decimations. The designed taps are written into FILTERS/ under
// PlanFileName and become the source channel's file. Only a plan that meets is applied.
PlanApplyResult ApplyPlan(Workspace& ws, int channel, const ChannelPlan& plan,
                          const std::filesystem::path& settingsPath);

} // namespace gc
