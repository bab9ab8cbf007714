/*
 * Implements the per-control rules that edits go through and the figures one channel's refresh
 * shows. The CIC decimation helpers hold typed or stepped values inside the mode's range. The
 * enable helpers map four check boxes onto MaskChan4x in Full rate, or onto the two bits of
 * MaskChan2x otherwise. RefreshChannelFigures reads the CIC gain before it recomputes the totals,
 * the rate, the gain and the registers, so that gain comes from the previous computation's
 * `cic_dec`.
 */
#include "workspace/ControlActions.h"

#include "filters/PfirSetup.h"
#include "registers/RegisterCompute.h"
#include "registers/RegisterTableFile.h"

namespace gc {

namespace fs = std::filesystem;

int32_t NormaliseCicDecimation(const DdcSettings& s, int32_t typed) {
    const int32_t step = s.CicDecStep > 0 ? s.CicDecStep : 1;
    // Integer division truncates toward zero. With a step of 4, a typed 27 gives 24 and -27 gives
    // -24, which the minimum check then lifts.
    int32_t v = (typed / step) * step;
    if (v > DdcSettings::CicDecMax) v = DdcSettings::CicDecMax;
    // The minimum is applied last, so it wins whenever the step-rounded value is below it.
    if (v < s.CicDecMin) v = s.CicDecMin;
    return v;
}

int32_t StepCicDecimation(const DdcSettings& s, int32_t value, int32_t step) {
    // Widened so a typed value near the integer limits cannot overflow.
    const int64_t v = static_cast<int64_t>(value) + step;
    // Only the limit in the direction of travel is applied. A step of 0 falls to the minimum
    // check, so a value below CicDecMin is raised to it.
    if (step > 0)
        return static_cast<int32_t>(v > DdcSettings::CicDecMax ? DdcSettings::CicDecMax : v);
    return static_cast<int32_t>(v < s.CicDecMin ? s.CicDecMin : v);
}

bool SetupChannelPfir(Workspace& ws, int channel) {
    channel &= 3;
    return SetupPfir(ws.filters[static_cast<size_t>(channel)], ws.settings, channel,
                     ws.shiftControls)
        .ok;
}

bool SetupAllChannelPfirs(Workspace& ws) {
    bool ok = true;
    for (int c = 0; c < kChannels; ++c)
        ok = SetupChannelPfir(ws, c) && ok;
    return ok;
}

void ChangeInputMode(Workspace& ws, int32_t mode) {
    DdcSettings& s = ws.settings;
    // Called while ModeOfInput still holds the old mode, so the old mode's store receives the
    // working decimations before the new mode's are loaded.
    SetInputMode(s, s.ModeOfInput, mode);
    s.ModeOfInput = mode;
    if (mode == ModeSplitIQ && (s.CurrentChannel == 1 || s.CurrentChannel == 3))
        s.CurrentChannel = 0;
}

void SetChannelEnables(DdcSettings& s, const std::array<bool, kChannels>& checked) {
    if (s.ModeOfInput == ModeFullRate) {
        s.MaskChan4x = (checked[0] ? 1 : 0) + (checked[1] ? 2 : 0) + (checked[2] ? 4 : 0) +
                       (checked[3] ? 8 : 0);
    } else {
        // In the paired modes, the B and D boxes are not read at all.
        s.MaskChan2x = (checked[0] ? 1 : 0) + (checked[2] ? 2 : 0);
    }
}

std::array<bool, kChannels> ChannelEnables(const DdcSettings& s) {
    if (s.ModeOfInput == ModeFullRate)
        return {(s.MaskChan4x & 1) != 0, (s.MaskChan4x & 2) != 0, (s.MaskChan4x & 4) != 0,
                (s.MaskChan4x & 8) != 0};
    const bool a = (s.MaskChan2x & 1) != 0;
    const bool c = (s.MaskChan2x & 2) != 0;
    // For example, MaskChan2x = 2 shows {false, false, true, true}: C's bit lights both C and D.
    return {a, a, c, c};
}

bool ReadRegisterTableIntoSettings(Workspace& ws, const fs::path& path) {
    if (!ReadRegisterTable(path, ws.store)) return false;
    ApplyTableToSettings(ws.store, ws.settings);
    return true;
}

float CicGainOf(const Workspace& ws, int channel) {
    return CicShift(ws.store.cic_dec[static_cast<size_t>(channel & 3)]).residualGain;
}

float UpdateOutputRate(Workspace& ws, int channel) {
    DdcSettings& s = ws.settings;
    const auto c = static_cast<size_t>(channel & 3);
    // For example, a 100 MHz clock over a total of 50 gives 2 MHz.
    s.OutputRate[c] = s.TotalDecimation[c] != 0 ? static_cast<float>(s.SystemClock) /
                                                      static_cast<float>(s.TotalDecimation[c])
                                                : 0.0f;
    return s.OutputRate[c];
}

double OverallGainOf(const Workspace& ws, int channel, float cicGain) {
    const auto c = static_cast<size_t>(channel & 3);
    // For example, a CIC gain of 1.0, a DC gain of 0.954 and an output gain of 2 give 0.954.
    return static_cast<double>(cicGain) * 0.5 * static_cast<double>(ws.filters[c].summary.dcGain) *
           static_cast<double>(ws.settings.Gain[c]);
}

RefreshFigures RefreshChannelFigures(Workspace& ws, int channel) {
    const auto c = static_cast<size_t>(channel & 3);
    RefreshFigures f;
    f.cicGain = CicGainOf(ws, channel);                    // CIC gain
    RecomputeTotal(ws.settings, channel);                  // total decimation
    f.outputRate = UpdateOutputRate(ws, channel);          // output rate
    f.overallGain = OverallGainOf(ws, channel, f.cicGain); // overall gain
    f.shiftRefused = !Recompute(ws);                       // register computation
    // The port and FIR shift are read after the computation, so they show its result.
    f.port = ws.store.cic[c].mix_rcv_sel;
    f.firShift = ws.store.ch[c].fir_shift;
    return f;
}

} // namespace gc
