#include "plots/PlotModel.h"

#include "base/FixedText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace gc {

namespace {

// Far below the paint area; keeps the conversion to int defined for any level.
constexpr double kRowLimit = 1e7;

// log10 of a normal positive number, to about 1e-12 absolute, from the exponent, a table over
// the top 7 bits of the mantissa and a short series: x = 2^e c (1 + d) with c the mantissa cut
// to 7 bits and 0 <= d < 2^-7, log10(1 + d) = (d - d^2/2 + d^3/3 - d^4/4 + d^5/5) / ln 10 up to
// d^6/6 < 2e-14. Anything else gives NaN, which sends the caller to the library's log10.
class FastLog10 {
  public:
    FastLog10() {
        for (size_t k = 0; k < kCuts; ++k) {
            const double c = 1.0 + static_cast<double>(k) / kCuts;
            log10Cut_[k] = std::log10(c);
            inverseCut_[k] = 1.0 / c;
        }
    }
    double operator()(double x) const {
        if (!(x >= std::numeric_limits<double>::min() && x <= std::numeric_limits<double>::max()))
            return std::numeric_limits<double>::quiet_NaN();
        const auto bits = std::bit_cast<uint64_t>(x);
        const int e = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
        const double m =
            std::bit_cast<double>((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
        const auto k = static_cast<size_t>((bits >> (52 - kCutBits)) & (kCuts - 1));
        const double d = m * inverseCut_[k] - 1.0;
        const double series = d * (1.0 + d * (-0.5 + d * (1.0 / 3 + d * (-0.25 + d * 0.2))));
        return e * kLog10Of2 + log10Cut_[k] + series * (1.0 / std::numbers::ln10);
    }

  private:
    static constexpr double kLog10Of2 = std::numbers::ln2 * std::numbers::log10e;
    static constexpr int kCutBits = 7;
    static constexpr size_t kCuts = size_t{1} << kCutBits;
    std::array<double, kCuts> log10Cut_{};
    std::array<double, kCuts> inverseCut_{};
};

// How close to a whole row the fast logarithm may land before log10 itself decides: far above
// its error (and that of taking log10(largest) apart) even at the steepest vertical stretch,
// 40 * 512 rows per decade.
constexpr double kRowHair = 1e-6;

int32_t Truncate(double v) {
    if (!(v > -kRowLimit)) return static_cast<int32_t>(-kRowLimit);
    if (v > kRowLimit) return static_cast<int32_t>(kRowLimit);
    return static_cast<int32_t>(v);
}

// The smallest area a view is drawn in: one grid cell of each kind.
constexpr int kMinPoints = 4;
constexpr int kMinHeight = 6;

void ClampState(PlotState& s, PlotKind kind) {
    s.z = std::clamp(s.z, 1, MaxStretch(kind));
    s.y = std::clamp(s.y, 1, MaxVerticalStretch(kind));
    s.points = std::max(s.points, kMinPoints);
    s.height = std::max(s.height, kMinHeight);
    if (s.cursor != -1) s.cursor = std::clamp(s.cursor, 0, s.points - 1);
}

// The taps view puts tap j at x = j * points / 256: the 256 taps a chip runs at most across the
// default area fill the same share of a larger one.
int TapX(int j, int points) {
    return static_cast<int>(int64_t{j} * points / kPlotPoints);
}
int TapAt(int x, int points) {
    return static_cast<int>(int64_t{x} * kPlotPoints / points);
}

// Steps 6 to 8 and the readouts, from what the view keeps of its curve.
void ApplyCursor(PlotView& view, PlotState& state) {
    view.cursorX = state.cursor;
    view.cursorFrequencyText.clear();
    view.cursorLevelText.clear();
    const int c = state.cursor;
    switch (view.shape) {
    case PlotShape::Response:
        if (c != -1 && static_cast<size_t>(c) < view.pointValues.size()) {
            const double level = view.pointValues[static_cast<size_t>(c)];
            // 2 rows a dB at the default height (40 for 20 dB).
            const double rowsPerDb = view.height / 120.0;
            state.cursorHeight = Truncate(-rowsPerDb * level * view.verticalStretch);
            view.cursorFrequencyText = FormatFixed(view.readoutScale * c / view.points,
                                                   view.readoutPrecision, view.readoutDecimals);
            view.cursorLevelText = FormatFixed(level, 5, 2);
        }
        view.cursorY = state.cursorHeight;
        break;
    case PlotShape::Folded:
        // The cursor stays where the mouse put it: no curve decides its height here.
        view.cursorY = state.cursorHeight;
        if (c != -1) {
            view.cursorFrequencyText = FormatFixed(view.readoutScale * c / view.points,
                                                   view.readoutPrecision, view.readoutDecimals);
            view.cursorLevelText = FormatFixed(-state.cursorHeight * (120.0 / view.height), 5, 2);
        }
        break;
    case PlotShape::Taps:
        view.cursorY = -1; // no horizontal line over the taps
        if (c != -1) {
            const int tap = TapAt(c, view.points);
            if (static_cast<size_t>(tap) < view.pointValues.size()) {
                view.cursorFrequencyText = std::to_string(tap);
                view.cursorLevelText = std::to_string(
                    static_cast<int32_t>(view.pointValues[static_cast<size_t>(tap)]));
            }
        }
        break;
    }
}

// Steps 4 to 8 shared by the three normal views: curve, band edge, cursor lines and readouts.
// `rate` is the rate of the grid (Fs, or Fs / R for the PFIR), `readoutScale` the readout
// frequency of the point past the last one.
void DrawResponse(PlotView& view, std::span<const double> response, int y, int bandEdge,
                  PlotState& state, double rate, double readoutScale, int frequencyPrecision,
                  int frequencyDecimals) {
    const double largest = LargestEntry(response);
    view.curves.push_back({false, CurveRows(response, largest, y, state.height), {}});
    view.bandEdgeX = bandEdge;
    view.shape = PlotShape::Response;
    view.pointValues = NormalisedDb(response);
    view.rateHz = rate;
    view.z = state.z;
    view.verticalStretch = y;
    view.readoutScale = readoutScale;
    view.readoutPrecision = frequencyPrecision;
    view.readoutDecimals = frequencyDecimals;
    ApplyCursor(view, state);
}

double SafeRate(int32_t systemClock, int32_t divisor) {
    return static_cast<double>(systemClock) / std::max(divisor, 1);
}

} // namespace

std::array<int, 3> PlotGridX(int points) {
    return {points / 4, points / 2, points * 3 / 4};
}

std::array<int, 5> PlotGridY(int height) {
    return {height / 6, height * 2 / 6, height * 3 / 6, height * 4 / 6, height * 5 / 6};
}

void ResizePlot(PlotState& state, int points, int height) {
    points = std::max(points, kMinPoints);
    height = std::max(height, kMinHeight);
    if (points == state.points && height == state.height) return;
    if (state.cursor != -1)
        state.cursor = static_cast<int>(int64_t{state.cursor} * points / state.points);
    if (state.cursorHeight != -1)
        state.cursorHeight = static_cast<int>(int64_t{state.cursorHeight} * height / state.height);
    state.points = points;
    state.height = height;
}

int MaxStretch(PlotKind kind) {
    switch (kind) {
    case PlotKind::Main:
        return 4096;
    case PlotKind::Cic:
        return 512;
    case PlotKind::Pfir:
        return 2;
    }
    return 1;
}

int MaxVerticalStretch(PlotKind kind) {
    return kind == PlotKind::Main ? 512 : 1;
}

void StretchDouble(PlotState& state, PlotKind kind) {
    if (state.z < MaxStretch(kind)) state.z *= 2;
}
void StretchHalve(PlotState& state) {
    if (state.z > 1) state.z /= 2;
}
void StretchMax(PlotState& state, PlotKind kind) {
    state.z = MaxStretch(kind);
}
void StretchOne(PlotState& state) {
    state.z = 1;
}
void VerticalDouble(PlotState& state, PlotKind kind) {
    if (state.y < MaxVerticalStretch(kind)) state.y *= 2;
}
void VerticalHalve(PlotState& state) {
    if (state.y > 1) state.y /= 2;
}
void VerticalMax(PlotState& state, PlotKind kind) {
    state.y = MaxVerticalStretch(kind);
}
void VerticalOne(PlotState& state) {
    state.y = 1;
}

void CursorLeft(PlotState& state) {
    if (state.cursor != -1 && state.cursor != 0) --state.cursor;
}
void CursorRight(PlotState& state) {
    if (state.cursor != -1 && state.cursor < state.points - 1) ++state.cursor;
}
void CursorPress(PlotState& state, int x, int y) {
    state.cursor = std::clamp(x, 0, std::max(state.points, 1) - 1);
    state.cursorHeight = std::clamp(y, 0, std::max(state.height, 1) - 1);
    state.following = true;
}
void CursorMove(PlotState& state, int x, int y) {
    if (state.following) CursorPress(state, x, y);
}
void CursorRelease(PlotState& state) {
    state.following = false;
}
void HideCursor(PlotState& state) {
    state.cursor = -1;
    state.cursorHeight = -1;
    state.following = false;
}

std::vector<int32_t> CurveRows(std::span<const double> response, double largest, int y,
                               int height) {
    std::vector<int32_t> rows(response.size(), 0);
    if (!(largest > 0.0)) return rows;
    // A row is the truncation of 40 y log10(e / largest). The folded view asks for a quarter of
    // a million of them, so the logarithm is first taken from a table and a short series (see
    // FastLog10); only where that lands within a hair of a whole row, or an entry is not an
    // ordinary positive number, does the documented expression decide, so the rows are exactly
    // the documented ones.
    static const FastLog10 fastLog10;          // a constant table, made once
    const double rowsPerDecade = height / 6.0; // 40 at the default height
    const double scale = rowsPerDecade * y;
    const double top = std::log10(largest);
    for (size_t i = 0; i < response.size(); ++i) {
        const double v = (fastLog10(response[i]) - top) * scale;
        // Not for NaN, nor for a ratio so far from 1 that e / largest itself would leave the
        // ordinary numbers (where the documented quotient underflows).
        if (std::abs(v) < 300.0 * scale) {
            const auto whole = static_cast<int32_t>(v);
            const double fraction = std::abs(v - whole);
            if (fraction > kRowHair && fraction < 1.0 - kRowHair) {
                rows[i] = -whole;
                continue;
            }
        }
        rows[i] = -Truncate(std::log10(response[i] / largest) * rowsPerDecade * y);
    }
    return rows;
}

double CursorLevel(std::span<const double> response, int c) {
    const double largest = LargestEntry(response);
    if (!(largest > 0.0) || response.empty()) return 0.0;
    const int last = static_cast<int>(response.size()) - 1;
    return 20 * std::log10(response[static_cast<size_t>(std::clamp(c, 0, last))] / largest);
}

std::array<std::string, 4> StretchDenominators(int z) {
    return {std::to_string(8 * z), std::to_string(4 * z), std::to_string(8 * z),
            std::to_string(2 * z)};
}

std::array<std::string, 4> FrequencyLabelsMhz(double fs, int z) {
    const double mhz = fs * 1e-6;
    return {FormatFixed(mhz / (8 * z), 5, 3), FormatFixed(mhz / (4 * z), 5, 3),
            FormatFixed(mhz * 3 / (8 * z), 5, 3), FormatFixed(mhz / (2 * z), 5, 3)};
}

std::array<std::string, 7> MainLevelLabels(int y) {
    std::array<std::string, 7> labels{"0"};
    for (int k = 1; k <= 6; ++k)
        labels[static_cast<size_t>(k)] = FormatFixed(-20.0 * k / y, 4, 1);
    return labels;
}

std::array<std::string, 7> FixedLevelLabels() {
    return {"0", "-20", "-40", "-60", "-80", "-100", "-120"};
}

PlotView MainPlotView(std::span<const double> channelResponse, int32_t systemClock, int32_t cicDec,
                      int32_t firDec, PlotState& state) {
    ClampState(state, PlotKind::Main);
    const int z = state.z;
    PlotView view;
    view.points = state.points;
    view.height = state.height;
    view.title = "F/Fsinp";
    view.denominators = StretchDenominators(z);
    view.frequencyLabels = FrequencyLabelsMhz(systemClock, z);
    view.levelLabels = MainLevelLabels(state.y);
    view.stretchText = std::to_string(z);
    view.verticalStretchText = std::to_string(state.y);
    DrawResponse(view, channelResponse, state.y, MainBandEdge(z, cicDec, firDec, state.points),
                 state, systemClock, static_cast<double>(systemClock) * 0.001 / (2 * z), 7, 3);
    return view;
}

PlotView CicPlotView(int32_t systemClock, int32_t cicDec, PlotState& state) {
    FoldedCurvesCache cache;
    return CicPlotView(systemClock, cicDec, state, cache);
}

PlotView CicPlotView(int32_t systemClock, int32_t cicDec, PlotState& state,
                     FoldedCurvesCache& cache) {
    ClampState(state, PlotKind::Cic);
    PlotView view;
    view.points = state.points;
    view.height = state.height;
    view.levelLabels = FixedLevelLabels();
    const double outputRate = SafeRate(systemClock, cicDec);
    if (state.alias) {
        view.title = "F/Fsout";
        view.denominators = {"8", "4", "8", "2"};
        const double mhz = outputRate * 1e-6;
        view.frequencyLabels = {FormatFixed(mhz * 0.125, 5, 3), FormatFixed(mhz * 0.25, 5, 3),
                                FormatFixed(mhz * 0.375, 5, 3), FormatFixed(mhz * 0.5, 5, 3)};
        view.stretchText = "1";
        const int32_t r = std::clamp(cicDec, 1, DdcSettings::CicDecMax);
        if (cache.r != r || cache.points != state.points || cache.height != state.height ||
            cache.curves.empty()) {
            const FoldedCicCurves folded = CicFoldedResponse(r, state.points);
            cache.curves.clear();
            cache.curves.reserve(folded.bands.size());
            for (const ResponseCurve& band : folded.bands)
                cache.curves.push_back(
                    {true, CurveRows(band, folded.reference, 1, state.height), {}});
            cache.r = r;
            cache.points = state.points;
            cache.height = state.height;
        }
        view.curves = cache.curves;
        view.shape = PlotShape::Folded;
        view.rateHz = outputRate;
        view.readoutScale = mhz * 0.5;
        view.readoutPrecision = 6;
        view.readoutDecimals = 4;
        ApplyCursor(view, state);
        return view;
    }
    const int z = state.z;
    view.title = "F/Fsinp";
    view.denominators = StretchDenominators(z);
    view.frequencyLabels = FrequencyLabelsMhz(systemClock, z);
    view.stretchText = std::to_string(z);
    DrawResponse(view, CicResponse(z, cicDec, state.points), 1,
                 CicBandEdge(z, cicDec, state.points), state, systemClock,
                 static_cast<double>(systemClock) * 1e-6 / (2 * z), 6, 4);
    return view;
}

PlotView PfirPlotView(const ChannelFilter& filter, int length, int32_t systemClock, int32_t cicDec,
                      int32_t firDec, PlotState& state) {
    ClampState(state, PlotKind::Pfir);
    length = std::clamp(length, 0, kMaxTaps);
    PlotView view;
    view.points = state.points;
    view.height = state.height;
    if (state.taps) {
        view.normalControlsVisible = false;
        view.frequencyLabels = {"64", "128", "192", "256"};
        int32_t largest = 0;
        int32_t smallest = 0;
        for (int j = 0; j < length; ++j) {
            largest = std::max(largest, filter.PfirTaps[static_cast<size_t>(j)]);
            smallest = std::min(smallest, filter.PfirTaps[static_cast<size_t>(j)]);
        }
        view.levelLabels = {std::to_string(largest), "", "", "", "", "", std::to_string(smallest)};
        const float scale = static_cast<float>(static_cast<int64_t>(largest) - smallest) /
                            static_cast<float>(state.height);
        PlotCurve curve;
        curve.y.reserve(static_cast<size_t>(length));
        for (int j = 0; j < length; ++j) {
            const auto below = static_cast<float>(static_cast<int64_t>(largest) -
                                                  filter.PfirTaps[static_cast<size_t>(j)]);
            // All taps 0 leave no scale: they are drawn along the top, where the largest is.
            curve.y.push_back(scale > 0.0f ? Truncate(below / scale) : 0);
            if (state.points != kPlotPoints) curve.x.push_back(TapX(j, state.points));
        }
        view.curves.push_back(std::move(curve));
        // Every tap, so that the cursor reads those past the filter too (they are 0); the
        // curve's length tells how many are drawn.
        view.shape = PlotShape::Taps;
        view.pointValues.assign(filter.PfirTaps.begin(), filter.PfirTaps.end());
        ApplyCursor(view, state);
        return view;
    }
    const int z = state.z;
    const double inputRate = SafeRate(systemClock, cicDec);
    view.title = "F/Fsinp";
    view.denominators = StretchDenominators(z);
    view.frequencyLabels = FrequencyLabelsMhz(inputRate, z);
    view.levelLabels = FixedLevelLabels();
    view.stretchText = std::to_string(z);
    const ResponseCurve response = PfirResponse(
        filter.PfirTaps, length, PfirWindowPhaseStep(state.points), 0, z, state.points);
    DrawResponse(view, response, 1, PfirBandEdge(z, firDec, state.points), state, inputRate,
                 inputRate * 1e-6 / (2 * z), 5, 3);
    return view;
}

void MovePlotCursor(PlotView& view, PlotState& state) {
    if (state.cursor != -1) state.cursor = std::clamp(state.cursor, 0, view.points - 1);
    ApplyCursor(view, state);
}

} // namespace gc
