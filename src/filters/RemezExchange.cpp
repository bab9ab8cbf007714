#include "filters/RemezExchange.h"

#include "filters/ParabolaPeak.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gc {

namespace {

using Eigen::ArrayXd;
using Eigen::Index;

constexpr int kMaxSteps = 80;
// Steps in a row without a smaller largest error that end a run that has lost its footing.
constexpr int kStallSteps = 8;
// The exchange has converged when the grid's largest error exceeds the level by no more than
// this share of it: the figures are then right to far below a thousandth of a dB.
constexpr double kConverged = 1e-9;

// The dense grid over the bands, in x = cos(pi v), with the desired amplitude and the weight
// at each point (divided and multiplied by cos(pi v / 2) for an even length, whose amplitude
// carries that factor).
struct Grid {
    std::vector<double> v;
    ArrayXd x, desired, weight;
    std::vector<int> bandEnd; // one past each band's last point
};

Grid MakeGrid(const RemezProblem& p, int r, bool even) {
    Grid g;
    const double step = 1.0 / (std::max(p.density, 2) * r);
    std::vector<double> d, w;
    for (const RemezBand& b : p.bands) {
        double high = b.high;
        // The amplitude of an even length vanishes at half the rate: that point cannot be fitted.
        if (even && high > 1.0 - step) high = 1.0 - step;
        if (!(high >= b.low)) continue;
        const int count = std::max(1, static_cast<int>(std::ceil((high - b.low) / step)));
        for (int i = 0; i <= count; ++i) {
            const double v = i == count ? high : b.low + i * step;
            if (i > 0 && !(v > g.v.back())) continue;
            double desired = 0.0, weight = 1.0;
            p.response(v, desired, weight);
            if (even) {
                const double c = std::cos(0.5 * std::numbers::pi * v);
                desired /= c;
                weight *= c;
            }
            g.v.push_back(v);
            d.push_back(desired);
            w.push_back(weight);
        }
        g.bandEnd.push_back(static_cast<int>(g.v.size()));
    }
    const auto n = static_cast<Index>(g.v.size());
    g.x.resize(n);
    g.desired.resize(n);
    g.weight.resize(n);
    for (Index i = 0; i < n; ++i) {
        g.x(i) = std::cos(std::numbers::pi * g.v[static_cast<size_t>(i)]);
        g.desired(i) = d[static_cast<size_t>(i)];
        g.weight(i) = w[static_cast<size_t>(i)];
    }
    return g;
}

// The reference's interpolant: the polynomial of degree r - 1 through the levelled values at
// the first r reference points, in barycentric form.
struct Interpolant {
    std::vector<double> x, value, beta;

    double At(double t) const {
        double num = 0.0, den = 0.0;
        for (size_t k = 0; k < x.size(); ++k) {
            const double diff = t - x[k];
            if (diff == 0.0) return value[k];
            const double q = beta[k] / diff;
            num += q * value[k];
            den += q;
        }
        return num / den;
    }
};

// Barycentric weights 1 / prod_j (2 (x_k - x_j)) of the points, all scaled by one power of two
// so the largest is about 1 (only their ratios matter). Mantissa and exponent are kept apart
// while multiplying, since a product over hundreds of points leaves double's range.
std::vector<double> BarycentricWeights(const std::vector<double>& x) {
    const size_t n = x.size();
    std::vector<double> mant(n);
    std::vector<int> expo(n);
    int top = -1 << 30;
    for (size_t k = 0; k < n; ++k) {
        double m = 1.0;
        int e = 0, ex = 0;
        for (size_t j = 0; j < n; ++j) {
            if (j == k) continue;
            m *= 2.0 * (x[k] - x[j]);
            if ((j & 15) == 15) {
                m = std::frexp(m, &ex);
                e += ex;
            }
        }
        m = std::frexp(m, &ex);
        e += ex;
        mant[k] = 1.0 / m;
        expo[k] = -e;
        top = std::max(top, expo[k]);
    }
    std::vector<double> b(n);
    for (size_t k = 0; k < n; ++k)
        b[k] = std::ldexp(mant[k], expo[k] - top);
    return b;
}

// Reference indices into the grid from a reference of another size: the old points stretched
// over r + 1 places, each moved to the nearest grid point, then made strictly increasing.
bool StartFrom(std::span<const double> start, const Grid& g, int r, std::vector<int>& idx) {
    const int count = static_cast<int>(g.v.size());
    const int m = static_cast<int>(start.size());
    if (m < 2 || count < r + 1) return false;
    idx.assign(static_cast<size_t>(r + 1), 0);
    for (int j = 0; j <= r; ++j) {
        const double t = static_cast<double>(j) * (m - 1) / r;
        const int i0 = std::min(static_cast<int>(t), m - 2);
        const double f =
            start[static_cast<size_t>(i0)] +
            (t - i0) * (start[static_cast<size_t>(i0) + 1] - start[static_cast<size_t>(i0)]);
        const auto it = std::lower_bound(g.v.begin(), g.v.end(), f);
        int i = static_cast<int>(it - g.v.begin());
        if (i == count ||
            (i > 0 && f - g.v[static_cast<size_t>(i) - 1] < g.v[static_cast<size_t>(i)] - f))
            i = std::max(i - 1, 0);
        idx[static_cast<size_t>(j)] = i;
    }
    for (int j = 1; j <= r; ++j)
        idx[static_cast<size_t>(j)] =
            std::max(idx[static_cast<size_t>(j)], idx[static_cast<size_t>(j) - 1] + 1);
    if (idx.back() > count - 1) idx.back() = count - 1;
    for (int j = r; j-- > 0;)
        idx[static_cast<size_t>(j)] =
            std::min(idx[static_cast<size_t>(j)], idx[static_cast<size_t>(j) + 1] - 1);
    return idx.front() >= 0;
}

// The error's alternating extremes on the grid, r + 1 of them when it has that many: every
// band's local extremes (its edges included), the largest of each run of one sign, then the
// smallest removed, at an end alone or inside with its smaller neighbour so that the signs
// keep alternating.
std::vector<int> Extremes(const ArrayXd& e, const Grid& g, int r) {
    std::vector<int> found;
    int begin = 0;
    for (const int end : g.bandEnd) {
        for (int i = begin; i < end; ++i) {
            const double v = e(i);
            if (v == 0.0) continue;
            const double s = v > 0.0 ? 1.0 : -1.0;
            const bool left = i == begin || s * v >= s * e(i - 1);
            const bool right = i + 1 == end || s * v >= s * e(i + 1);
            if (left && right) found.push_back(i);
        }
        begin = end;
    }
    std::vector<int> kept;
    for (const int i : found) {
        if (!kept.empty() && (e(kept.back()) > 0.0) == (e(i) > 0.0)) {
            if (std::abs(e(i)) > std::abs(e(kept.back()))) kept.back() = i;
        } else {
            kept.push_back(i);
        }
    }
    const auto want = static_cast<size_t>(r + 1);
    while (kept.size() > want) {
        const size_t n = kept.size();
        if (n == want + 1) {
            if (std::abs(e(kept.front())) < std::abs(e(kept.back())))
                kept.erase(kept.begin());
            else
                kept.pop_back();
            continue;
        }
        size_t k = 0;
        for (size_t j = 1; j < n; ++j)
            if (std::abs(e(kept[j])) < std::abs(e(kept[k]))) k = j;
        if (k == 0 || k + 1 == n) {
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            const size_t other =
                std::abs(e(kept[k - 1])) < std::abs(e(kept[k + 1])) ? k - 1 : k + 1;
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(std::max(k, other)));
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(std::min(k, other)));
        }
    }
    return kept;
}

// The levelled interpolant of a reference given as points (fractions) rather than grid
// indices; false when the level is not a number.
bool Level(const RemezProblem& problem, const std::vector<double>& v, bool even, Interpolant& p,
           double& level) {
    const size_t n = v.size();
    std::vector<double> x(n), d(n), w(n);
    for (size_t k = 0; k < n; ++k) {
        x[k] = std::cos(std::numbers::pi * v[k]);
        problem.response(v[k], d[k], w[k]);
        if (even) {
            const double c = std::cos(0.5 * std::numbers::pi * v[k]);
            d[k] /= c;
            w[k] *= c;
        }
    }
    const std::vector<double> b = BarycentricWeights(x);
    double sumD = 0.0, sumS = 0.0;
    for (size_t k = 0; k < n; ++k) {
        sumD += b[k] * d[k];
        sumS += b[k] * (k % 2 == 0 ? 1.0 : -1.0) / w[k];
    }
    const double delta = sumD / sumS;
    if (!std::isfinite(delta)) return false;
    p.x.assign(x.begin(), x.end() - 1);
    p.value.resize(n - 1);
    p.beta.resize(n - 1);
    for (size_t k = 0; k + 1 < n; ++k) {
        p.value[k] = d[k] - (k % 2 == 0 ? 1.0 : -1.0) * delta / w[k];
        p.beta[k] = b[k] * 2.0 * (x[k] - x.back());
    }
    level = std::abs(delta);
    return true;
}

// The grid finds each extreme of the error only to within a grid step, where the true peak
// may lie a percent or two above the level (the narrower the transition, the more). So the
// converged reference is moved off the grid, each point to its extreme between its grid
// neighbours, and levelled again, twice: the design then is the minimax one of the bands
// themselves, not of their grid. A point that peaks between its neighbours is followed by
// parabolas (ParabolaPeak.h); one whose neighbour is as large (at a band's edge, or beside an
// extreme the grid split) by golden-section steps inside its band.
void Polish(const RemezProblem& problem, const Grid& g, const std::vector<int>& idx, bool even,
            Interpolant& p, double& level) {
    constexpr int kPasses = 2;
    constexpr int kSteps = 10;
    constexpr int kParabolaSteps = 6;
    constexpr double kParabolaGain = 1e-13;
    constexpr double kGolden = 0.6180339887498949;
    const size_t n = idx.size();
    std::vector<double> v(n), low(n), high(n);
    for (size_t k = 0; k < n; ++k) {
        const int i = idx[k];
        v[k] = g.v[static_cast<size_t>(i)];
        size_t band = 0;
        while (g.bandEnd[band] <= i)
            ++band;
        const int first = band == 0 ? 0 : g.bandEnd[band - 1];
        const int last = g.bandEnd[band] - 1;
        low[k] = g.v[static_cast<size_t>(std::max(i - 1, first))];
        high[k] = g.v[static_cast<size_t>(std::min(i + 1, last))];
    }
    const auto error = [&](const Interpolant& q, double t) {
        double d = 0.0, w = 0.0;
        problem.response(t, d, w);
        const double c = even ? std::cos(0.5 * std::numbers::pi * t) : 1.0;
        return w * (d - c * q.At(std::cos(std::numbers::pi * t)));
    };
    // The extreme of s * error in [a, b] by golden-section steps, or an end where that is larger.
    const auto golden = [&](double s, double a, double b) {
        double c = b - kGolden * (b - a), d = a + kGolden * (b - a);
        double fc = s * error(p, c), fd = s * error(p, d);
        for (int step = 0; step < kSteps; ++step) {
            if (fc > fd) {
                b = d;
                d = c;
                fd = fc;
                c = b - kGolden * (b - a);
                fc = s * error(p, c);
            } else {
                a = c;
                c = d;
                fc = fd;
                d = a + kGolden * (b - a);
                fd = s * error(p, d);
            }
        }
        return std::pair{fc > fd ? c : d, std::max(fc, fd)};
    };
    for (int pass = 0; pass < kPasses; ++pass) {
        std::vector<double> next = v;
        for (size_t k = 0; k < n; ++k) {
            if (!(high[k] > low[k])) continue;
            const double at = error(p, v[k]);
            const double s = at >= 0.0 ? 1.0 : -1.0;
            PeakBracket b{
                low[k], v[k], high[k], s * error(p, low[k]), s * at, s * error(p, high[k])};
            if (b.a < b.m && b.m < b.b && b.fm > b.fa && b.fm > b.fb) {
                double u = 0.0;
                for (int step = 0; step < kParabolaSteps && ParabolaVertex(b, kParabolaGain, u);
                     ++step)
                    TakeVertex(b, u, s * error(p, u));
                next[k] = b.m;
                continue;
            }
            // The band edges are extremes of their own; keep whichever end point is larger.
            auto [peak, best] = golden(s, low[k], high[k]);
            for (const auto& [t, f] :
                 {std::pair{b.a, b.fa}, std::pair{b.b, b.fb}, std::pair{b.m, b.fm}}) {
                if (f > best) {
                    best = f;
                    peak = t;
                }
            }
            next[k] = peak;
        }
        bool increasing = true;
        for (size_t k = 1; k < n && increasing; ++k)
            increasing = next[k] > next[k - 1];
        Interpolant q;
        double l = 0.0;
        if (!increasing || !Level(problem, next, even, q, l) || l < level) return;
        p = std::move(q);
        level = l;
        v = std::move(next);
    }
}

} // namespace

namespace {

RemezResult Exchange(const RemezProblem& problem, std::span<const double> start, bool polish) {
    RemezResult result;
    const int n = problem.length;
    if (n < 2 || problem.bands.empty() || !problem.response) return result;
    const bool even = n % 2 == 0;
    const int r = even ? n / 2 : (n + 1) / 2; // the amplitude's cosines
    const Grid g = MakeGrid(problem, r, even);
    const int count = static_cast<int>(g.v.size());
    if (count < r + 1) return result;

    std::vector<int> idx;
    if (start.empty() || !StartFrom(start, g, r, idx)) {
        idx.resize(static_cast<size_t>(r + 1));
        for (int j = 0; j <= r; ++j)
            idx[static_cast<size_t>(j)] =
                static_cast<int>(static_cast<long long>(j) * (count - 1) / r);
    }

    Interpolant best;
    double bestError = HUGE_VAL;
    std::vector<int> bestIdx;
    double bestLevel = 0.0;
    int stalled = 0;
    ArrayXd num(count), den(count), a(count), e(count);
    for (int step = 0; step < kMaxSteps; ++step) {
        result.steps = step + 1;
        std::vector<double> x(static_cast<size_t>(r + 1));
        for (int k = 0; k <= r; ++k)
            x[static_cast<size_t>(k)] = g.x(idx[static_cast<size_t>(k)]);
        const std::vector<double> b = BarycentricWeights(x);
        double sumD = 0.0, sumS = 0.0;
        for (int k = 0; k <= r; ++k) {
            const int i = idx[static_cast<size_t>(k)];
            const double s = k % 2 == 0 ? 1.0 : -1.0;
            sumD += b[static_cast<size_t>(k)] * g.desired(i);
            sumS += b[static_cast<size_t>(k)] * s / g.weight(i);
        }
        const double delta = sumD / sumS;
        if (!std::isfinite(delta)) break;

        Interpolant p;
        p.x.assign(x.begin(), x.end() - 1);
        p.value.resize(static_cast<size_t>(r));
        p.beta.resize(static_cast<size_t>(r));
        for (int k = 0; k < r; ++k) {
            const int i = idx[static_cast<size_t>(k)];
            const double s = k % 2 == 0 ? 1.0 : -1.0;
            p.value[static_cast<size_t>(k)] = g.desired(i) - s * delta / g.weight(i);
            p.beta[static_cast<size_t>(k)] =
                b[static_cast<size_t>(k)] * 2.0 * (x[static_cast<size_t>(k)] - x.back());
        }
        // The interpolant on the whole grid, one reference point at a time over all the grid's
        // points (which vectorises); the reference points themselves take their values.
        num.setZero();
        den.setZero();
        for (int k = 0; k < r; ++k) {
            const ArrayXd q = p.beta[static_cast<size_t>(k)] / (g.x - p.x[static_cast<size_t>(k)]);
            num += p.value[static_cast<size_t>(k)] * q;
            den += q;
        }
        a = num / den;
        for (int k = 0; k < r; ++k)
            a(idx[static_cast<size_t>(k)]) = p.value[static_cast<size_t>(k)];
        {
            const int i = idx.back();
            a(i) = g.desired(i) - (r % 2 == 0 ? 1.0 : -1.0) * delta / g.weight(i);
        }
        e = g.weight * (g.desired - a);
        const double largest = e.abs().maxCoeff();
        if (!std::isfinite(largest)) break;
        if (largest < bestError) {
            bestError = largest;
            best = p;
            bestIdx = idx;
            bestLevel = std::abs(delta);
            stalled = 0;
        } else if (++stalled == kStallSteps) {
            // The error no longer comes down: the level has sunk into the rounding of the
            // arithmetic (a transition far too wide for the length), where more steps only
            // wander.
            break;
        }
        if (largest - std::abs(delta) <= kConverged * largest) {
            result.converged = true;
            break;
        }
        std::vector<int> next = Extremes(e, g, r);
        if (next.size() != idx.size() || next == idx) {
            // Fewer alternations than the reference needs, or nothing left to exchange: the
            // grid cannot take the error further down.
            result.converged = next == idx;
            break;
        }
        idx = std::move(next);
    }
    if (best.x.empty()) return result;
    if (result.converged && polish) Polish(problem, g, bestIdx, even, best, bestLevel);

    // The taps from the amplitude at N equally spaced frequencies (an inverse cosine
    // transform, exact for a cosine sum of this degree), with the cosines from one table.
    const int half = even ? n / 2 - 1 : (n - 1) / 2;
    std::vector<double> amp(static_cast<size_t>(half) + 1);
    for (int l = 0; l <= half; ++l) {
        const double w = 2.0 * std::numbers::pi * l / n;
        amp[static_cast<size_t>(l)] = best.At(std::cos(w)) * (even ? std::cos(0.5 * w) : 1.0);
    }
    std::vector<double> table(static_cast<size_t>(2 * n));
    for (int j = 0; j < 2 * n; ++j)
        table[static_cast<size_t>(j)] = std::cos(std::numbers::pi * j / n);
    result.taps.assign(static_cast<size_t>(n), 0.0);
    for (int t = 0; t < (n + 1) / 2; ++t) {
        // cos(w_l (t - (N - 1) / 2)) = cos(pi l (2t - N + 1) / N)
        const long long m = 2LL * t - n + 1;
        double sum = amp[0];
        for (int l = 1; l <= half; ++l) {
            long long j = (static_cast<long long>(l) * m) % (2LL * n);
            if (j < 0) j += 2LL * n;
            sum += 2.0 * amp[static_cast<size_t>(l)] * table[static_cast<size_t>(j)];
        }
        result.taps[static_cast<size_t>(t)] = sum / n;
        result.taps[static_cast<size_t>(n - 1 - t)] = sum / n;
    }
    result.level = bestLevel;
    result.error = bestError;
    result.reference.reserve(bestIdx.size());
    for (const int i : bestIdx)
        result.reference.push_back(g.v[static_cast<size_t>(i)]);
    for (const double t : result.taps)
        if (!std::isfinite(t)) result.taps.clear();
    return result;
}

} // namespace

RemezResult RemezExchange(const RemezProblem& problem, std::span<const double> start) {
    // Without a start, a long filter's exchange first runs on a grid a quarter as dense, where
    // each step costs a quarter, and starts from where that one ends: a few steps on the full
    // grid then finish it.
    constexpr int kCoarseDensity = 4;
    constexpr int kCoarseFrom = 64; // cosines
    const int r = problem.length / 2 + (problem.length % 2);
    if (start.empty() && problem.density > kCoarseDensity && r >= kCoarseFrom) {
        RemezProblem coarse = problem;
        coarse.density = kCoarseDensity;
        const RemezResult c = Exchange(coarse, {}, false);
        if (c.converged) {
            RemezResult fine = Exchange(problem, c.reference, true);
            fine.steps += c.steps;
            if (fine.converged) return fine;
        }
    }
    return Exchange(problem, start, true);
}

} // namespace gc
