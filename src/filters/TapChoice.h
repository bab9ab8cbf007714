// Choosing a filter's 16-bit taps on purpose. Rounding the real-valued optimum to integers adds
// an error of up to half a step per tap, which for long filters with deep stopbands is what
// limits the stopband. The taps are chosen instead to keep the largest weighted error of the
// requirement as small as integers allow: several scales of the optimum (its largest tap at
// 32767 plus a fraction of a step, so that it still rounds to full scale) are rounded plainly
// and by nearest planes in the weighted error's least-squares metric, which feeds each tap's
// rounding error into the next so that the errors partly cancel over the bands and go to the
// transition; from the best of them a coordinate descent moves one
// mirror pair of taps by one step at a time while that lowers the largest weighted error,
// updating the error on the grid by the pair's own cosine instead of recomputing the response.
// Plain rounding at full scale is one of the candidates, so the choice is never worse on the
// grid.
#pragma once

#include "filters/ReweightedMinimax.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gc {

// The requirement on a grid over the bands: at fraction v of half the input rate (0 .. 1) the
// amplitude, over the filter's nominal gain, should be `desired`, its error counting `weight`
// times. The same grid as the reweighted design's.
using TapChoiceGrid = MinimaxGrid;

struct TapChoice {
    std::vector<int16_t> taps; // mirror-symmetric, largest magnitude 32767
    double error = 0.0;        // their largest weighted error on the grid
    double roundedError = 0.0; // that of the plain rounding of `ideal`
    double scale = 1.0;        // the scale of `ideal` they were rounded from
    int moves = 0;             // single-step moves of the descent
};

// Integer taps for the mirror-symmetric `ideal` taps (largest magnitude 32767). The
// nominal gain is the ideal taps' own (their least-squares fit to `desired` over the grid's
// points where it is not 0). `sweeps` caps the passes of the descent over all pairs.
TapChoice ChooseTaps(std::span<const double> ideal, const TapChoiceGrid& grid, int sweeps = 3);

} // namespace gc
