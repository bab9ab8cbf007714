#include "filters/FilterGenerator.h"

#include "base/FixedText.h"
#include "base/TextFile.h"
#include "filters/ChannelFilter.h"
#include "filters/CoefficientFiles.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace gc {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kFourPi = 4.0 * std::numbers::pi;

bool IsChirp(int32_t type) {
    return type == ChirpRising || type == ChirpFalling;
}

// Writes several files so that either all of them are replaced or none: each goes to a
// temporary file in its own folder first, and only when every one of them was written are
// they renamed into place.
bool WriteFilesTogether(const std::vector<std::pair<std::filesystem::path, std::string>>& files) {
    // An empty staged path marks a file that could not be staged; an entry is cleared once
    // renamed, so the cleanup below removes only temporaries still left over.
    std::vector<std::string> staged;
    bool ok = true;
    for (const auto& [path, content] : files) {
        staged.push_back(StageFileBeside(path, content));
        if (staged.back().empty()) {
            ok = false;
            break;
        }
    }
    // Renaming starts only after every file was staged, and it stops at the first rename that
    // fails.
    for (size_t k = 0; ok && k < staged.size(); ++k) {
        ok = ReplaceWithStaged(staged[k], files[k].first);
        if (ok) staged[k].clear();
    }
    // The error_code overload keeps a failed cleanup from throwing; the result depends on ok
    // alone.
    std::error_code ec;
    for (const std::string& left : staged)
        if (!left.empty()) std::filesystem::remove(left, ec);
    return ok;
}

// The copy for the application folder carries the same taps as reals.
std::string RealLines(const std::vector<int32_t>& values) {
    std::string text;
    for (const int32_t v : values)
        AppendF(text, " %f\r\n", static_cast<double>(v));
    return text;
}

// Truncation towards zero of a value known to lie within the chirp's amplitude.
int32_t TruncateTap(double v) {
    // The negated test also sends a NaN to 0. Since the window is at most 1, cos or sin times w *
    // 15000 stays within the amplitude otherwise.
    if (!(std::fabs(v) <= kChirpAmplitude)) return 0;
    return static_cast<int32_t>(v);
}

} // namespace

FilterGeneratorInputs GeneratorInputsFrom(const DdcSettings& settings) {
    FilterGeneratorInputs in;
    in.type = settings.IndexFilter;
    in.n = settings.NumTapsFilter;
    in.deviation = settings.Deviation;
    in.obkatka = settings.Obkatka;
    const int c = settings.CurrentChannel;
    // A current channel outside 0..kChannels-1 gives rate 0, which GeneratorRefusal refuses for a
    // chirp.
    in.outputRate = c >= 0 && c < kChannels ? settings.OutputRate[static_cast<size_t>(c)] : 0.0f;
    return in;
}

std::vector<int32_t> TestRamp(int32_t type, int n) {
    std::vector<int32_t> ramp;
    if (n < 1 || n > kMaxTaps) return ramp;
    if (type == RampAsymmetric) {
        for (int k = 1; k <= n; ++k)
            ramp.push_back(k);
    } else if (type == RampSymmetricOdd) {
        // N = 5 gives M = 3 and 1 2 3 2 1; N = 4 gives M = 2 and only 1 2 1.
        const int m = (n + 1) / 2;
        for (int k = 1; k <= m; ++k)
            ramp.push_back(k);
        for (int k = m - 1; k >= 1; --k)
            ramp.push_back(k);
    } else if (type == RampSymmetricEven) {
        // N = 4 gives 1 2 2 1; N = 5 gives half = 2 and the same four taps. A type outside the
        // three ramps returns an empty ramp.
        const int half = n / 2;
        for (int k = 1; k <= half; ++k)
            ramp.push_back(k);
        for (int k = half; k >= 1; --k)
            ramp.push_back(k);
    }
    return ramp;
}

double ChirpWindow(int n, int count, int32_t obkatka) {
    if (obkatka != 1 || count < 1) return 1.0;
    // For N = 4, tap 2 gives c = 0 and weight 1, while tap 0 gives c = -pi, so its weight is
    // nearly 0.
    const double c = kTwoPi / count * (n - count * 0.5);
    if (c == 0.0) return 1.0;
    const double sinc = std::sin(c) / c;
    return sinc * sinc;
}

std::array<std::string, 4> ChirpTaps::SumTexts() const {
    return {FormatFixed(sumII, 10, 3), FormatFixed(sumQQ, 10, 3), FormatFixed(sumI, 10, 3),
            FormatFixed(sumQ, 10, 3)};
}

ChirpTaps GenerateChirp(const FilterGeneratorInputs& in) {
    ChirpTaps taps;
    if (!IsChirp(in.type) || GeneratorRefusal(in)) return taps;
    const int n = in.n;
    const double dev = in.deviation;
    const float fs = in.outputRate;
    // (N - 1) * Fs_out is a product of an integer and a float: a float.
    const float sweepTime = static_cast<float>(n - 1) * fs;
    double k1;
    double k2;
    // The phase step is k * k2 + k1: k1 at the first tap, -Dev/2 * 2pi / Fs. At tap N - 1 it is
    // Dev * 2pi / Fs + k1, that is +Dev/2 * 2pi / Fs, so the sweep spans Dev over N - 1 steps.
    if (in.type == ChirpRising) {
        k1 = -dev * 0.5 / fs * kTwoPi;
        k2 = dev * 0.5 / sweepTime * kFourPi;
    } else {
        k1 = dev * 0.5 * kTwoPi / fs;
        k2 = -dev * 0.5 / sweepTime * kFourPi;
    }
    taps.i.resize(static_cast<size_t>(n));
    taps.q.resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double w = ChirpWindow(k, n, in.obkatka);
        const double phi = k * k * 0.5 * k2 + k * k1;
        const int32_t vi = TruncateTap(std::cos(phi) * (w * kChirpAmplitude));
        const int32_t vq = TruncateTap(std::sin(phi) * (w * kChirpAmplitude));
        taps.i[static_cast<size_t>(k)] = vi;
        taps.q[static_cast<size_t>(k)] = vq;
        // Since every tap is within 15000, its square (at most 225000000) fits in 32 bits before
        // the conversion to float.
        taps.sumII += static_cast<float>(vi * vi);
        taps.sumQQ += static_cast<float>(vq * vq);
        taps.sumI += static_cast<float>(vi);
        taps.sumQ += static_cast<float>(vq);
    }
    return taps;
}

std::filesystem::path ApplCopyPath(const std::filesystem::path& chosen) {
    return chosen.parent_path() / ".." / "Appl" / chosen.filename();
}

std::array<std::filesystem::path, 2> ChirpFilePaths(const std::filesystem::path& chosen) {
    const std::string name = chosen.filename().string();
    // A name of two characters or fewer leaves only "_I" and "_Q".
    const std::string rest = name.size() > 2 ? name.substr(2) : std::string();
    return {chosen.parent_path() / ("_I" + rest), chosen.parent_path() / ("_Q" + rest)};
}

Message GeneratorRefusal(const FilterGeneratorInputs& in) {
    // The range test depends on the enum values running 0..4 from RampSymmetricEven to
    // ChirpFalling.
    if (in.type < RampSymmetricEven || in.type > ChirpFalling)
        return {MessageCode::UnknownFilterType, {std::to_string(in.type)}};
    const std::string n = std::to_string(in.n);
    if (in.n > kMaxTaps) return {MessageCode::TooManyTaps, {n}};
    if (!IsChirp(in.type)) {
        if (in.n < 1) return {MessageCode::TooFewTaps, {n}};
        return {};
    }
    // The chirp's sweep rate divides by N - 1.
    if (in.n < 2) return {MessageCode::ChirpTooFewTaps, {n}};
    // The negated comparison refuses NaN as well as zero and negatives; isfinite refuses infinity.
    if (!(in.outputRate > 0.0f) || !std::isfinite(in.outputRate)) return MessageCode::NoOutputRate;
    return {};
}

FilterGenerationResult GenerateFilterFiles(const std::filesystem::path& chosen,
                                           const FilterGeneratorInputs& inputs) {
    FilterGenerationResult result;
    result.refusal = GeneratorRefusal(inputs);
    if (result.refusal) return result;

    std::vector<std::pair<std::filesystem::path, std::string>> files;
    ChirpTaps chirp;
    if (IsChirp(inputs.type)) {
        chirp = GenerateChirp(inputs);
        const auto paths = ChirpFilePaths(chosen);
        // A chirp writes only its two files, with no Appl copy.
        files = {{paths[0], FormatTapsFile(chirp.i)}, {paths[1], FormatTapsFile(chirp.q)}};
    } else {
        const std::vector<int32_t> ramp = TestRamp(inputs.type, inputs.n);
        files = {{chosen, FormatTapsFile(ramp)}, {ApplCopyPath(chosen), RealLines(ramp)}};
    }
    for (const auto& file : files)
        result.files.push_back(file.first);
    result.written = WriteFilesTogether(files);
    // The chirp's taps and sums are returned only when its files were written.
    if (result.written && IsChirp(inputs.type)) result.chirp = std::move(chirp);
    return result;
}

} // namespace gc
