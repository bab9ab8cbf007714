// A second equiripple method beside Parks-McClellan: Lawson's iteratively reweighted least
// squares on a dense grid. Each step solves a weighted least-squares fit of a linear-phase
// filter's amplitude (Eigen solves the normal equations), then raises the weights where the
// error is large, following the envelope of the error's peaks, which converges in a few tens of
// steps. It is slower than the exchange but never loses its footing: wide transition bands at
// short lengths and long filters, where the exchange returns a filter far from the optimum or
// none, come out at the minimax error.
#pragma once

#include <cmath>
#include <vector>

namespace gc {

// The points the weighted error is minimised on: frequencies as fractions of half the filter's
// input rate (0 .. 1, the transition left out), with the desired amplitude and the weight at
// each. Sorted by frequency.
struct MinimaxGrid {
    std::vector<double> fraction;
    std::vector<double> desired;
    std::vector<double> weight;
};

struct MinimaxDesign {
    std::vector<double> taps; // mirror-symmetric, `length` of them; empty when no step solved
    double error = 0.0;       // largest weighted error on the grid
    double lowerBound = 0.0;  // no filter of this length does better than this on the grid
    bool gaveUp = false;      // stopped at the bound rather than at the optimum
};

// The minimax design of a mirror-symmetric filter of `length` taps (odd: a cosine sum around
// the centre tap; even: half-integer cosines, which vanish at half the input rate). Stops
// early once the lower bound passes `giveUpAbove`: the length cannot reach that error.
MinimaxDesign ReweightedMinimax(int length, const MinimaxGrid& grid, double giveUpAbove);

// The largest weighted error of any mirror-symmetric taps on the grid below and above the
// transition (the grid's widest gap), as the design above counts it, to check another
// method's result against the same target: at the optimum the two are equal.
struct BandErrors {
    double low = HUGE_VAL;
    double high = HUGE_VAL;
};
BandErrors WeightedErrors(const std::vector<double>& taps, const MinimaxGrid& grid);

} // namespace gc
