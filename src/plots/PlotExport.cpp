/*
 * Writes plot data as CSV text with CR LF line ends. PlotCsv reads what a PlotView keeps of its
 * drawn curve, while FoldedPlotCsv recomputes the folded CIC bands itself, since a folded view
 * holds no levels. Both take each point's frequency from PointFrequency.
 */
#include "plots/PlotExport.h"

#include "base/TextFile.h"

#include <algorithm>
#include <cmath>

namespace gc {

namespace {

double PointFrequency(int i, double rateHz, int z, int points = kPlotPoints) {
    // Point i of `points` covers a fraction i / points of half the rate, narrowed by stretch z: at
    // rate 100 MHz, 512 points and z 1, point 256 sits at 25 MHz.
    return i * rateHz / (2.0 * points * std::max(z, 1));
}

} // namespace

std::string PlotCsv(const PlotView& view) {
    std::string out;
    switch (view.shape) {
    case PlotShape::Response:
        out = "point,freq_hz,level_db\r\n";
        for (size_t i = 0; i < view.pointValues.size(); ++i)
            AppendF(out, "%zu,%.3f,%.6f\r\n", i,
                    PointFrequency(static_cast<int>(i), view.rateHz, view.z, view.points),
                    view.pointValues[i]);
        break;
    case PlotShape::Taps: {
        out = "tap,value\r\n";
        // Rows stop at the number of taps drawn, the first curve's length, even though pointValues
        // holds every tap.
        const size_t drawn = view.curves.empty() ? 0 : view.curves.front().y.size();
        for (size_t j = 0; j < drawn && j < view.pointValues.size(); ++j)
            AppendF(out, "%zu,%d\r\n", j, static_cast<int32_t>(view.pointValues[j]));
        break;
    }
    case PlotShape::Folded:
        break;
    }
    return out;
}

std::string FoldedPlotCsv(int32_t systemClock, int32_t cicDec) {
    const FoldedCicResponse folded = CicFoldedResponse(cicDec);
    const double rate = static_cast<double>(systemClock) / std::max(cicDec, 1);
    // A reference that is not positive writes 0 dB for every band instead of taking the logarithm
    // of a ratio to it.
    const bool levels = folded.reference > 0.0;
    std::string out = "point,freq_hz";
    for (size_t m = 0; m < folded.bands.size(); ++m)
        AppendF(out, ",band_%zu", m);
    out += "\r\n";
    for (int i = 0; i < kPlotPoints; ++i) {
        AppendF(out, "%d,%.3f", i, PointFrequency(i, rate, 1));
        for (const ResponseArray& band : folded.bands)
            AppendF(out, ",%.6f",
                    levels ? 20.0 * std::log10(band[static_cast<size_t>(i)] / folded.reference)
                           : 0.0);
        out += "\r\n";
    }
    return out;
}

} // namespace gc
