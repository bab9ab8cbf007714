// The rules of the main window's controls that ApplyEdit (workspace/Edits.h) applies: the CIC
// decimation entry and steps, the mode change, the channel enables, the PFIR setups; and the
// figures a refresh shows: the CIC gain after each computation, the output rate, the overall gain.
#pragma once

#include "workspace/ConfigurationActions.h"
#include "workspace/RefreshFigures.h"
#include "workspace/Workspace.h"

#include <array>
#include <filesystem>
#include <string>

namespace gc {

// The CIC decimation typed into the field: rounded down to the mode's step (truncating toward
// zero), then held at most at CicDecMax and at least at CicDecMin.
int32_t NormaliseCicDecimation(const DdcSettings& s, int32_t typed);
// "+N" / "-N" (step negative): no rounding to the mode's step; "+" stops at CicDecMax, "-" at
// CicDecMin.
int32_t StepCicDecimation(const DdcSettings& s, int32_t value, int32_t step);

// The PFIR setup of one channel with its FileTapCount; false when "ЛЧМ" is on and the manual
// shift field holds no integer.
bool SetupChannelPfir(Workspace& ws, int channel);
// The same for all four channels; false when any was refused.
bool SetupAllChannelPfirs(Workspace& ws);

// Mode list changed to `mode`: the working CIC decimations go into the old mode's store and the
// new mode's come out; "SplitIQ" moves a selection of B or D to A.
void ChangeInputMode(Workspace& ws, int32_t mode);

// Channel enable check boxes: in Full rate every box is a bit of MaskChan4x; in the paired modes
// A and C are the bits of MaskChan2x (B and D mirror them).
void SetChannelEnables(DdcSettings& s, const std::array<bool, kChannels>& checked);
// What the four boxes show.
std::array<bool, kChannels> ChannelEnables(const DdcSettings& s);

// "Read *tbl" once the dialog has given `path`: the table into the register fields, then the
// clock, NCO frequencies, decimations and gains from them into the settings. False (and nothing
// changed) when the file cannot be opened.
bool ReadRegisterTableIntoSettings(Workspace& ws, const std::filesystem::path& path);

// The residual gain of the CIC shift of the channel's cic_dec field as the last register
// computation left it: what the CIC gain panel shows. The computation itself sets cic_shift.
float CicGainOf(const Workspace& ws, int channel);

// The channel's OutputRate from its TotalDecimation (RecomputeTotal): the clock over it, as a
// 32-bit real; 0 for a total of 0 from a damaged file rather than a division by zero.
float UpdateOutputRate(Workspace& ws, int channel);

// The overall gain shown: CIC gain x 0.5 (mixer) x PFIR DC gain x output gain.
double OverallGainOf(const Workspace& ws, int channel, float cicGain);

// The computing part of the main window's refresh, in its order: the CIC gain from the last
// computation's cic_dec, the channel's total decimation and output rate, the overall gain, then
// the register computation and what the window shows of its result.
RefreshFigures RefreshChannelFigures(Workspace& ws, int channel);

} // namespace gc
