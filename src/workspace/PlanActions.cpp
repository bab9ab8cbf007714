/*
 * Turns a channel planner's plan into workspace settings. SetPlan checks the plan and its mode,
 * sets the mode and decimations on the workspace, and tests the save rules on a copy. It then
 * writes the designed taps into FILTERS/, loads them back into the source channel, and reruns the
 * PFIR setup and the register computation. ApplyPlan saves only once SetPlan has gone through
 * without an error or a refusal.
 */
#include "workspace/PlanActions.h"

#include "base/TextFile.h"
#include "filters/CoefficientFiles.h"
#include "registers/RegisterCompute.h"
#include "workspace/ControlActions.h"
#include "workspace/Edit.h"

namespace gc {

int PlanSourceChannel(int32_t mode, int channel) {
    // Keeps only the low two bits, so 0..3. In a paired mode channel 3 gives 2*(3/2) = 2 and
    // channel 1 gives 0.
    channel &= 3;
    return mode == ModeSplitIQ || mode == ModeDoubleRate ? 2 * (channel / 2) : channel;
}

PlanApplyResult SetPlan(Workspace& ws, int channel, const ChannelPlan& plan) {
    PlanApplyResult result;
    if (!plan.meets || plan.design.taps.empty()) {
        result.error = MessageCode::PlanDoesNotMeet;
        return result;
    }
    const int32_t mode = plan.split.mode;
    if (mode < 0 || mode >= ModuleOf(ws.moduleType).modeCount) {
        result.error = MessageCode::PlanModeNotOffered;
        return result;
    }
    DdcSettings& s = ws.settings;
    if (s.ModeOfInput != mode) ChangeInputMode(ws, mode);
    const bool paired = mode != ModeFullRate;
    // In paired modes the step is 2, so only channels 0 and 2 get the plan's decimations.
    for (int c = 0; c < kChannels; c += paired ? 2 : 1) {
        s.CicDec[static_cast<size_t>(c)] = plan.split.cicDec;
        s.FirDec[static_cast<size_t>(c)] = plan.split.firDec;
    }
    // The rules of "Записать" on a copy first, so that a refusal writes nothing, not even the
    // coefficient file.
    DdcSettings check = s;
    SetInputMode(check, check.ModeOfInput, check.ModeOfInput);
    DecimationTotals totals{};
    if (!CheckTotalDecimation(check, totals)) {
        result.save.refusal = DecimationsDifferRefusal();
        return result;
    }
    // The minimum is looked up per mode and compared against channel 0's total.
    if (totals[0] < check.MinTotalDecimation[static_cast<size_t>(mode)]) {
        result.save.refusal = MinimumDecimationRefusal(mode);
        return result;
    }

    const int source = PlanSourceChannel(mode, channel);
    result.tapsName = PlanFileName(plan);
    // The name is checked before writing, so an overlong name leaves FILTERS/ untouched.
    if (result.tapsName.size() > kMaxPfirFileName) {
        result.error = {MessageCode::CoefficientNameTooLong,
                        {result.tapsName, std::to_string(kMaxPfirFileName)}};
        return result;
    }
    const std::filesystem::path tapsPath = ws.FiltersDir() / result.tapsName;
    result.tapsWritten = WriteTapsFile(std::span<const int16_t>(plan.design.taps), tapsPath) == 1;
    if (!result.tapsWritten) {
        result.error = WriteFailureReason(tapsPath);
        return result;
    }
    s.SetPfirFileName(source, result.tapsName);
    // Loaded back from the file, exactly as a later start-up on the saved settings loads it.
    Message load = LoadChannel(ws, source, tapsPath, ChannelTapsPath(ws, source));
    if (load) {
        result.error = std::move(load);
        return result;
    }
    // A refused shift does not stop the computation that follows.
    result.shiftRefused = !SetupAllChannelPfirs(ws);
    Recompute(ws);
    return result;
}

PlanApplyResult ApplyPlan(Workspace& ws, int channel, const ChannelPlan& plan,
                          const std::filesystem::path& settingsPath) {
    PlanApplyResult result = SetPlan(ws, channel, plan);
    if (result.error || result.save.refusal) return result;
    result.save = SaveConfiguration(ws, settingsPath);
    return result;
}

} // namespace gc
