/*
 * Keeps the channel settings consistent after edits, loads and mode changes: each input mode has
 * its own saved CIC decimations (CicM0Dec, CicM1Dec, CicM2Dec), and the working CicDec is swapped
 * in and out of them by SetInputMode and PostLoadFixup. TotalDecimation is derived from CicDec and
 * FirDec and is rebuilt by RecomputeTotals after bulk changes. Channel indices are masked with &
 * 3, so any int picks one of the four channels.
 */
#include "settings/DdcSettings.h"

#include <cstring>

namespace gc {

// The buffer starts all zero and at most size - 1 bytes are copied, so the last byte always stays
// a terminator; a 200-character name keeps its first 127.
FileNameBuffer DdcSettings::MakeFileName(const char* text) {
    FileNameBuffer b{};
    std::strncpy(b.data(), text, b.size() - 1);
    return b;
}

std::string DdcSettings::PfirFileName(int channel) const {
    // channel & 3 wraps any index onto a channel, e.g. 5 reads channel 1's name.
    const FileNameBuffer& b = NameOfPFIR[static_cast<size_t>(channel & 3)];
    return std::string(b.data(), strnlen(b.data(), b.size()));
}

void DdcSettings::SetPfirFileName(int channel, const std::string& name) {
    NameOfPFIR[static_cast<size_t>(channel & 3)] = MakeFileName(name.c_str());
}

const ModuleInfo& ModuleOf(int moduleType) {
    // Type 7 or -1 is served from the entry of type 0.
    if (moduleType < 0 || moduleType > 3) moduleType = 0;
    return kModules[static_cast<size_t>(moduleType)];
}

IntPerChannel* ModeStore(DdcSettings& s, int32_t mode) {
    switch (mode) {
    case ModeFullRate:
        return &s.CicM0Dec;
    case ModeSplitIQ:
        return &s.CicM1Dec;
    case ModeDoubleRate:
        return &s.CicM2Dec;
    default:
        return nullptr;
    }
}

const IntPerChannel* ModeStore(const DdcSettings& s, int32_t mode) {
    // The const_cast only lets both overloads share one switch; the pointer handed back is const,
    // so nothing is written through it.
    return ModeStore(const_cast<DdcSettings&>(s), mode);
}

namespace {
// Takes the store of a mode into the working decimations with the mode's step rule.
void TakeModeStore(DdcSettings& s, int32_t mode) {
    const IntPerChannel* store = ModeStore(s, mode);
    // A mode outside 0..2 leaves CicDec, CicDecMin and CicDecStep untouched; past this check mode
    // can index the per-mode tables.
    if (store == nullptr) return;
    s.CicDec = *store;
    s.CicDecMin = kCicDecMinOfMode[static_cast<size_t>(mode)];
    s.CicDecStep = kCicDecStepOfMode[static_cast<size_t>(mode)];
}

} // namespace

void RecomputeTotal(DdcSettings& s, int channel) {
    const auto c = static_cast<size_t>(channel & 3);
    // Example: CicDec 4 and FirDec 8 give 32.
    s.TotalDecimation[c] = static_cast<int32_t>(static_cast<int64_t>(s.CicDec[c]) * s.FirDec[c]);
}

void RecomputeTotals(DdcSettings& s) {
    for (int n = 0; n < kChannels; ++n)
        RecomputeTotal(s, n);
}

void SetInputMode(DdcSettings& s, int32_t oldMode, int32_t newMode) {
    // The old mode's store must be written before the new one is taken; in the other order edits
    // made in the old mode would be lost.
    if (IntPerChannel* store = ModeStore(s, oldMode)) *store = s.CicDec;
    TakeModeStore(s, newMode);
}

void PostLoadFixup(DdcSettings& s) {
    // The loaded mode's store replaces whatever CicDec line the file had, and totals are then
    // recomputed from it.
    TakeModeStore(s, s.ModeOfInput);
    RecomputeTotals(s);
}

void ModuleTypeFixup(DdcSettings& s, int moduleType) {
    const ModuleInfo& m = ModuleOf(moduleType);
    // TypeOfModule keeps the number as given, while the limits come from the clamped entry of
    // ModuleOf.
    s.TypeOfModule = moduleType;
    s.MinTotalDecimation = m.minTotalDec;
    s.EnableTDM = m.enableTdm;
}

void ApplyToAllChannels(DdcSettings& s) {
    const int c = s.CurrentChannel & 3;
    for (int n = 0; n < kChannels; ++n) {
        // The mode stores CicM0Dec to CicM2Dec are not copied; they take the working values at the
        // next SetInputMode.
        s.CicDec[n] = s.CicDec[c];
        s.FirDec[n] = s.FirDec[c];
        s.InpADC[n] = s.InpADC[c];
        s.Gain[n] = s.Gain[c];
        s.OverallGain[n] = s.OverallGain[c];
        s.FreqNCO[n] = s.FreqNCO[c];
        s.PhaseNCO[n] = s.PhaseNCO[c];
        s.freq_sync[n] = s.freq_sync[c];
        s.phase_sync[n] = s.phase_sync[c];
        s.dith_sync[n] = s.dith_sync[c];
        s.nco_sync[n] = s.nco_sync[c];
        s.flush_sync[n] = s.flush_sync[c];
        s.cic_sync[n] = s.cic_sync[c];
        s.fir_sync[n] = s.fir_sync[c];
        s.coef_sync[n] = s.coef_sync[c];
        s.gain_sync[n] = s.gain_sync[c];
        s.pwr_mtr_sync[n] = s.pwr_mtr_sync[c];
        s.sck_sync[n] = s.sck_sync[c];
        s.NameOfPFIR[n] = s.NameOfPFIR[c];
    }
    RecomputeTotals(s);
}

float CapGain(float gain) {
    // Only the upper end is capped: negative gains, and NaN (the comparison is false), pass
    // through unchanged.
    return gain > kGainCap ? kGainCap : gain;
}

int SourceChannel(const DdcSettings& s, int channel) {
    channel &= 3;
    // Example: in SplitIQ channels 2 and 3 both give 2; a ModeOfInput outside 0..2 is treated like
    // Full rate.
    return s.ModeOfInput == ModeSplitIQ || s.ModeOfInput == ModeDoubleRate ? 2 * (channel / 2)
                                                                           : channel;
}

} // namespace gc
