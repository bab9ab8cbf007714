// The engineer's configuration of the four DDC channels of one GC5016, with its working values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gc {

inline constexpr int kChannels = 4;
inline constexpr int kFileNameSize = 128; // each PFIR file name lives in a 128-byte buffer
inline constexpr int kDebugCode = 579;    // FullDebug value that turns debug mode on
inline constexpr float kGainCap = 127.9f;

using IntPerChannel = std::array<int32_t, kChannels>;
using RealPerChannel = std::array<float, kChannels>;
using FileNameBuffer = std::array<char, kFileNameSize>;

enum InputMode : int32_t { ModeFullRate = 0, ModeSplitIQ = 1, ModeDoubleRate = 2 };

struct DdcSettings {
    // Stored settings, in the order of the settings file.
    int32_t FullDebug = 0;
    int32_t TypeOfModule = 0;
    int32_t SystemClock = 100000000;
    int32_t ModeOfInput = ModeFullRate;
    int32_t EnableTDM = 0;
    int32_t MaskChan4x = 15;
    int32_t MaskChan2x = 3;
    IntPerChannel CicDec{2, 2, 2, 2};
    IntPerChannel CicM0Dec{2, 2, 2, 2};
    IntPerChannel CicM1Dec{2, 2, 2, 2};
    IntPerChannel CicM2Dec{2, 2, 2, 2};
    IntPerChannel FirDec{1, 1, 1, 1};
    IntPerChannel InpADC{0, 0, 0, 0};
    IntPerChannel FreqNCO{10000000, 20000000, 30000000, 40000000};
    RealPerChannel Gain{1.0f, 1.0f, 1.0f, 1.0f};
    RealPerChannel OverallGain{3.0f, 3.0f, 3.0f, 3.0f};
    RealPerChannel PhaseNCO{0.0f, 0.0f, 0.0f, 0.0f};
    int32_t sync_mode = 0;
    int32_t soB_sync = 4;
    IntPerChannel freq_sync{7, 7, 7, 7};
    IntPerChannel phase_sync{7, 7, 7, 7};
    IntPerChannel dith_sync{0, 0, 0, 0};
    IntPerChannel nco_sync{2, 2, 2, 2};
    IntPerChannel flush_sync{0, 0, 0, 0};
    IntPerChannel cic_sync{2, 2, 2, 2};
    IntPerChannel fir_sync{2, 2, 2, 2};
    IntPerChannel coef_sync{7, 7, 7, 7};
    IntPerChannel gain_sync{7, 7, 7, 7};
    IntPerChannel pwr_mtr_sync{7, 7, 7, 7};
    IntPerChannel sck_sync{2, 2, 2, 2};
    int32_t IndexFilter = 0;
    int32_t NumTapsFilter = 32;
    int32_t Deviation = 1000000;
    int32_t Obkatka = 0;
    int32_t sck_div = 0;
    int32_t shiftFir = 2;
    float scaleFir = 0.5f;
    std::array<FileNameBuffer, kChannels> NameOfPFIR{
        MakeFileName("cdma.taps"), MakeFileName("cdma.taps"), MakeFileName("cdma.taps"),
        MakeFileName("cdma.taps")};

    // Working values, never written to the settings file.
    int32_t CurrentChannel = 0;
    int32_t CicDecMin = 1;
    int32_t CicDecStep = 1;
    static constexpr int32_t CicDecMax = 1024;
    IntPerChannel TotalDecimation{2, 4, 8, 16};
    RealPerChannel OutputRate{0, 0, 0, 0};
    std::array<int32_t, 3> MinTotalDecimation{8, 4, 8};
    int32_t SavedFullDebug = 0;
    bool DebugMode = false;
    std::string SettingsFileName = "std.lab";

    static FileNameBuffer MakeFileName(const char* text);
    // The channel's PFIR file name as text (up to the terminator inside the buffer).
    std::string PfirFileName(int channel) const;
    void SetPfirFileName(int channel, const std::string& name);
};

// Module types a build may serve.
struct ModuleInfo {
    const char* name;
    int modeCount;                      // entries of "Full rate", "SplitIQ", "Double rate" offered
    std::array<int32_t, 3> minTotalDec; // per input mode
    int32_t enableTdm;
    bool adcInputs23;
};
inline constexpr std::array<ModuleInfo, 4> kModules{{
    {"Lorvane", 3, {8, 4, 8}, 1, false},
    {"Quessil", 2, {1, 1, 1}, 0, true},
    {"Tamprex", 3, {1, 1, 1}, 0, false},
    {"Dorvik", 1, {8, 4, 8}, 1, true},
}};
// A module type outside 0..3 is served as type 0.
const ModuleInfo& ModuleOf(int moduleType);
inline constexpr std::array<const char*, 3> kModeNames{"Full rate", "SplitIQ", "Double rate"};
// The smallest CIC decimation and the step of its values in each input mode.
inline constexpr std::array<int32_t, 3> kCicDecMinOfMode{2, 1, 2};
inline constexpr std::array<int32_t, 3> kCicDecStepOfMode{1, 1, 2};

// The CIC store kept for an input mode, or nullptr for a value outside 0..2.
IntPerChannel* ModeStore(DdcSettings& s, int32_t mode);
const IntPerChannel* ModeStore(const DdcSettings& s, int32_t mode);

// Saves the working CIC decimations into the old mode's store, then takes the new mode's.
void SetInputMode(DdcSettings& s, int32_t oldMode, int32_t newMode);
// Run by the settings reader after a file has been read.
void PostLoadFixup(DdcSettings& s);
// Run after each load at start-up and by "Считать". Which ADC inputs the main window offers
// follows from the module type: ModuleOf(TypeOfModule).adcInputs23.
void ModuleTypeFixup(DdcSettings& s, int moduleType);
// "Применить ко всем ": copies the current channel's values onto every channel.
void ApplyToAllChannels(DdcSettings& s);
// The only value rule of a commit: a gain above 127.9 is stored as 127.9.
float CapGain(float gain);
// Source channel of channel c: itself in Full rate, A or C in the paired modes.
int SourceChannel(const DdcSettings& s, int channel);

// TotalDecimation of the channel = CicDec x FirDec (as a 32-bit product).
void RecomputeTotal(DdcSettings& s, int channel);
// The same for every channel.
void RecomputeTotals(DdcSettings& s);

} // namespace gc
