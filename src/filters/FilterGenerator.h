// Generated PFIR coefficient files ("WriteFilter"): test filters whose taps are a simple ramp
// in the chosen symmetry, and the in-phase and quadrature taps of a linear-frequency-modulated
// pulse ("ЛЧМ") sampled at the channel's output rate, for a matched filter.
#pragma once

#include "base/Message.h"
#include "settings/DdcSettings.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gc {

// The save dialog of "WriteFilter". Its default extension is that of coefficient files.
inline constexpr const char* kGeneratorFileFilter = "GC5016Taps(*.taps)|*.taps";
inline constexpr const char* kGeneratorInitialFolder = "FILTERS";
inline constexpr const char* kGeneratorDefaultExtension = "taps";

// The filter type list (IndexFilter).
enum GeneratedFilterType : int32_t {
    RampSymmetricEven = 0,
    RampSymmetricOdd = 1,
    RampAsymmetric = 2,
    ChirpRising = 3,
    ChirpFalling = 4,
};
inline constexpr std::array<MessageCode, 5> kGeneratedFilterTypeNames{
    MessageCode::FilterRampSymmetricEven, MessageCode::FilterRampSymmetricOdd,
    MessageCode::FilterRampAsymmetric, MessageCode::FilterChirpRising,
    MessageCode::FilterChirpFalling};

inline constexpr int kChirpAmplitude = 15000;

// The generator's inputs from the main window.
struct FilterGeneratorInputs {
    int32_t type = RampSymmetricEven; // IndexFilter
    int32_t n = 32;                   // NumTapsFilter: the "N" field
    int32_t deviation = 1000000;      // Deviation, Hz
    int32_t obkatka = 0;              // 1: taper the chirp ("O")
    float outputRate = 0.0f;          // the selected channel's OutputRate, samples per second
};
// The inputs as the settings hold them, with the current channel's output rate.
FilterGeneratorInputs GeneratorInputsFrom(const DdcSettings& settings);

// The ramp of a test filter: type 2: 1..N; type 1: 1..M, M-1..1 with M = (N+1)/2; type 0:
// 1..N/2, N/2..1. An odd N for type 0, or an even N for type 1, gives N-1 taps.
std::vector<int32_t> TestRamp(int32_t type, int n);

// The chirp taper for tap n of N: (sin c / c)^2 with c = 2 pi / N * (n - N/2), 1 at c = 0; 1
// for every tap unless `obkatka` is 1.
double ChirpWindow(int n, int count, int32_t obkatka);

struct ChirpTaps {
    std::vector<int32_t> i, q;
    // Sums accumulated as 32-bit floats, shown in the fields "II", "QQ", "I" and "Q".
    float sumII = 0.0f, sumQQ = 0.0f, sumI = 0.0f, sumQ = 0.0f;
    // The four sums as the fields show them (precision 10, 3 decimals): II, QQ, I, Q.
    std::array<std::string, 4> SumTexts() const;
};
// I[n] = truncate(cos phi * (w * 15000)), Q[n] likewise with sin, phi = n^2 / 2 * k2 + n * k1;
// the frequency runs from -Dev/2 to +Dev/2 (type 3) or from +Dev/2 to -Dev/2 (type 4). The
// inputs must be valid (see GenerateFilterFiles); otherwise the taps are empty.
ChirpTaps GenerateChirp(const FilterGeneratorInputs& inputs);

// Where the files of a chosen file go: the copy of a test ramp with six decimals in
// <chosen folder>/../Appl/<name>, and the chirp's "_I" and "_Q" files beside the chosen file,
// named "_I"/"_Q" followed by the chosen name without its first two characters.
std::filesystem::path ApplCopyPath(const std::filesystem::path& chosen);
std::array<std::filesystem::path, 2> ChirpFilePaths(const std::filesystem::path& chosen);

// Why the inputs cannot give a filter (empty when they can): N above 512, a ramp with N below 1,
// a chirp with N below 2 or no positive output rate, an unknown type.
Message GeneratorRefusal(const FilterGeneratorInputs& inputs);

struct FilterGenerationResult {
    Message refusal;      // set: refused before anything was written, and why
    bool written = false; // all files written; false also when one could not be created
    std::vector<std::filesystem::path> files; // the files written (or that were to be)
    std::optional<ChirpTaps> chirp;           // for a chirp whose files were written
};

// "WriteFilter" after its save dialog picked `chosen`. Either every file is written or none:
// a file that cannot be created leaves all of them as they were.
FilterGenerationResult GenerateFilterFiles(const std::filesystem::path& chosen,
                                           const FilterGeneratorInputs& inputs);

} // namespace gc
