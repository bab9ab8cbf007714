// Following a smooth peak between grid points by parabolas: the bracket a < m < b holds the
// best point m, the vertex of the parabola through the three points is tried next and takes
// the place of whichever point it beats. From three grid samples of a smooth peak the first
// vertex already lies within a few parts in 1e5 of the peak's level, and each further vertex
// squares that, so a few steps stand for the twenty of a golden-section search.
#pragma once

#include <cmath>

namespace gc {

// Values f are sign * gain, so that the peak followed is always a maximum.
struct PeakBracket {
    double a = 0.0, m = 0.0, b = 0.0;
    double fa = 0.0, fm = 0.0, fb = 0.0;
};

// The next point to try: the vertex u of the parabola through the bracket's three points.
// False (the peak is found) when the parabola promises no more than `share` of the level, or
// leaves the bracket, or is not a peak (the points are level to their rounding).
inline bool ParabolaVertex(const PeakBracket& p, double share, double& u) {
    const double d1 = (p.fm - p.fa) / (p.m - p.a);
    const double d2 = (p.fb - p.fm) / (p.b - p.m);
    const double s2 = (d2 - d1) / (p.b - p.a);
    if (!(s2 < 0.0)) return false;
    u = 0.5 * (p.a + p.m) - 0.5 * d1 / s2;
    if (!(u > p.a && u < p.b) || u == p.m) return false;
    const double gain = p.fa + d1 * (u - p.a) + s2 * (u - p.a) * (u - p.m) - p.fm;
    return gain > share * std::abs(p.fm);
}

// Takes the value f at the vertex u into the bracket.
inline void TakeVertex(PeakBracket& p, double u, double f) {
    if (f >= p.fm) {
        if (u < p.m) {
            p.b = p.m;
            p.fb = p.fm;
        } else {
            p.a = p.m;
            p.fa = p.fm;
        }
        p.m = u;
        p.fm = f;
    } else if (u < p.m) {
        p.a = u;
        p.fa = f;
    } else {
        p.b = u;
        p.fb = f;
    }
}

} // namespace gc
