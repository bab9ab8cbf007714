// Amplitude responses of a channel on the plots' grid of 256 points: the five-stage CIC, the
// PFIR with the taps the chip runs, their product, and the CIC folded onto the output band.
//
// Point i of a plot with horizontal stretch z stands for f_i = i * Fs / (2 * 256 * z): the 256
// points cover 0 up to (not including) Fs / (2z). The arrays are not normalised; the plots
// show each entry relative to the array's largest one.
#pragma once

#include "filters/ChannelFilter.h"
#include "settings/DdcSettings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace gc {

inline constexpr int kPlotPoints = 256;
using ResponseArray = std::array<double, kPlotPoints>;

// The response of the five-stage CIC of decimation R on the grid of stretch z (z below 1 is
// taken as 1). At low frequencies it approaches R^5; nulls are floored at 1e-20.
ResponseArray CicResponse(int z, int32_t r);

// The CIC response over the m-th band of width Fs / (2R) of its input, for the folded view.
ResponseArray CicBandResponse(int m, int32_t r);

// The documented ratio of two sines and fifth power per point. Kept as the reference the fast
// CicBandResponse is measured against.
ResponseArray CicBandResponseDirect(int m, int32_t r);

// The PFIR response |sum taps[j] * e^(i j theta)| with theta = j * (i + offset) / z * x for the
// first `count` taps (clamped to the span); an entry that is not above 0 becomes 1e-300. x is
// the phase step per point: R * pi / 256 puts the PFIR on the main plot's grid (it runs at
// Fs/R), pi / 256 on its own input rate's grid.
ResponseArray PfirResponse(std::span<const int32_t> taps, int count, double x, int offset, int z);

// The documented sum of cosines and sines, one pair of libm calls per tap and point. Kept as the
// reference the fast PfirResponse is measured against.
ResponseArray PfirResponseDirect(std::span<const int32_t> taps, int count, double x, int offset,
                                 int z);

// The same model at any frequencies of the PFIR's input band, for measuring a filter rather than
// drawing it: each frequency is given as a fraction v of half the PFIR's input rate, so v = 0
// is DC and v = 1 is Fs / (2R). The CIC is the plots' CIC (same floors; exactly R^5 at DC),
// the PFIR the plots' PFIR response of the taps as they are (no scaling). Taps may be
// fractional (an unquantised design).
double CicResponseAt(int32_t cicDec, double fraction);
struct BandResponse {
    std::vector<double> fraction; // v of each point
    std::vector<double> cic;
    std::vector<double> pfir;
    std::vector<double> channel; // cic * pfir
};
BandResponse ChannelResponseAt(std::span<const double> taps, int32_t cicDec,
                               std::span<const double> fractions);
// On `points` points (at least 2) spread evenly over 0 .. Fs / (2R), both ends included.
BandResponse ChannelResponseOnGrid(std::span<const double> taps, int32_t cicDec, int points);

// Phase steps of the two PFIR views on a grid of `points` points.
double MainPfirPhaseStep(int32_t r, int points = kPlotPoints);
double PfirWindowPhaseStep(int points = kPlotPoints);

// The main window's arrays: CIC, PFIR on the CIC's grid, and their product.
struct ChannelResponseArrays {
    ResponseArray cic{};
    ResponseArray pfir{};
    ResponseArray channel{};
};
ChannelResponseArrays ChannelResponse(const ChannelFilter& filter, int32_t cicDec, int z);
// The same for channel `channel` with its CicDec from the settings (a channel outside 0..3
// gives channel A's decimation).
ChannelResponseArrays ChannelResponse(const DdcSettings& settings, const ChannelFilter& filter,
                                      int channel, int z);

// The PFIR window's curve: the PFIR alone on the grid of its input rate Fs/R.
ResponseArray PfirWindowResponse(const ChannelFilter& filter, int z);

// The largest entry, starting from 0.
double LargestEntry(std::span<const double> response);

// 20 * log10(entry / largest) for every entry; all 0 when there is no positive entry.
ResponseArray NormalisedDb(const ResponseArray& response);
std::vector<double> NormalisedDb(std::span<const double> response);

// Points where the output band ends (half the output rate), integer divisions truncating;
// -1 when a decimation below 1 leaves no band edge. `points` is the grid's (256 by default).
int MainBandEdge(int z, int32_t cicDec, int32_t firDec, int points = kPlotPoints); // 256 z / R / D
int CicBandEdge(int z, int32_t cicDec, int points = kPlotPoints);                  // 256 z / R
int PfirBandEdge(int z, int32_t firDec, int points = kPlotPoints); // 256 z / D, the PFIR's grid

// The folded view: the CIC response over each of its R input bands, odd bands reversed so that
// every band lies on 0 .. Fs / (2R) as it folds there, and the largest entry of band 0 as the
// reference for all. R is taken within 1 .. 1024.
struct FoldedCicResponse {
    std::vector<ResponseArray> bands;
    double reference = 0.0;
};
FoldedCicResponse CicFoldedResponse(int32_t r);

// The same responses on a grid of `points` points in place of 256, for a plot drawn larger than
// its default: point i stands for f_i = i * Fs / (2 * points * z). On 256 points each is the
// array above, value for value. `points` below 2 is taken as 2.
using ResponseCurve = std::vector<double>;
ResponseCurve CicResponse(int z, int32_t r, int points);
ResponseCurve PfirResponse(std::span<const int32_t> taps, int count, double x, int offset, int z,
                           int points);
struct ChannelResponseCurves {
    ResponseCurve cic;
    ResponseCurve pfir;
    ResponseCurve channel;
};
ChannelResponseCurves ChannelResponse(const DdcSettings& settings, const ChannelFilter& filter,
                                      int channel, int z, int points);
struct FoldedCicCurves {
    std::vector<ResponseCurve> bands;
    double reference = 0.0;
};
FoldedCicCurves CicFoldedResponse(int32_t r, int points);

// The CIC's gain as CicResponseAt gives it (to a few units of the last place) on an even grid
// of `points` steps per PFIR band: band m holds the fractions m + i / points, i = 0 .. points -
// 1. The sines are tabled once, so that a band costs no sine per point.
struct FoldedTables;
class CicBandGrid {
  public:
    CicBandGrid(int32_t r, int points);
    int32_t r() const { return r_; }
    int points() const { return points_; }
    void Band(int m, std::vector<double>& out) const;

  private:
    int32_t r_;
    int points_;
    std::shared_ptr<const FoldedTables> tables_;
};

} // namespace gc
