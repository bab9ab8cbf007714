// The Parks-McClellan exchange for mirror-symmetric filters of both parities, written for speed
// and for long filters. The amplitude is a polynomial in x = cos(w) (times cos(w/2) for an even
// length); each step interpolates the current reference's levelled values in barycentric form
// and evaluates the error on the whole dense grid from those r points alone (O(grid x r), no
// linear system), then exchanges the reference for the error's r + 1 alternating extremes: the
// local extremes of every band and the band edges, the largest of each run of one sign kept,
// and the smallest removed in alternating pairs until r + 1 are left. A start close to the
// answer (the reference of a neighbouring length, stretched to this one) saves most steps.
#pragma once

#include <functional>
#include <span>
#include <vector>

namespace gc {

// A band of the requirement as fractions of half the filter's input rate (0 .. 1).
struct RemezBand {
    double low = 0.0;
    double high = 0.0;
};

struct RemezProblem {
    int length = 0;               // taps, odd or even (3 .. a few thousand)
    std::vector<RemezBand> bands; // sorted, apart
    // The desired amplitude and the weight of the error at fraction v of a band.
    std::function<void(double v, double& desired, double& weight)> response;
    int density = 16; // grid points per amplitude coefficient over the bands
};

struct RemezResult {
    std::vector<double> taps;      // mirror-symmetric; empty when the exchange gave nothing
    double level = 0.0;            // |delta|: the levelled error of the last reference
    double error = 0.0;            // largest weighted error on the grid
    int steps = 0;                 // exchanges made
    bool converged = false;        // the grid's largest error came down to the level
    std::vector<double> reference; // the last reference, as fractions, for a next start
};

// The minimax design of `problem`. `start`, if given, is a reference (fractions, any count)
// to begin from; otherwise the reference starts evenly spread over the grid.
RemezResult RemezExchange(const RemezProblem& problem, std::span<const double> start = {});

} // namespace gc
