#include "filters/TapChoice.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gc {

namespace {

using Eigen::ArrayXd;
using Eigen::Index;
using Eigen::MatrixXd;
using Eigen::VectorXd;

constexpr double kLargest = 32767.0;
// Scales tried besides full scale: a few that move only the rounding of the largest taps (the
// largest still rounds to 32767), then steps down to kLowestScale.
constexpr double kNudges[] = {0.4, -0.4, 0.2, -0.2};
constexpr int kScaleSteps = 16;
constexpr double kLowestScale = 0.85;
// The best few roundings each get a descent.
constexpr int kDescents = 2;

// The amplitude basis of mirror pair j (taps j and N - 1 - j) at each grid point: the pair's
// zero-phase cosine 2 cos(pi v (c - j)) around the centre c = (N - 1) / 2, and 1 for the
// middle tap of an odd length. Columns follow cos((k + 1) t) = 2 cos(t) cos(k t) - cos((k - 1) t)
// from the centre outwards.
MatrixXd Basis(int n, const std::vector<double>& fraction) {
    const int pairs = (n + 1) / 2;
    const auto points = static_cast<Index>(fraction.size());
    MatrixXd phi(points, pairs);
    const bool odd = n % 2 != 0;
    for (Index i = 0; i < points; ++i) {
        const double t = std::numbers::pi * fraction[static_cast<size_t>(i)];
        const double twoCos = 2.0 * std::cos(t);
        // k-th cosine from the centre: odd cos(k t) from k = 0; even cos((k + 1/2) t).
        double prev = odd ? std::cos(t) : std::cos(0.5 * t); // the one "before" k = 0
        double cur = odd ? 1.0 : std::cos(0.5 * t);
        for (int k = 0; k < pairs; ++k) {
            const int j = pairs - 1 - k; // the pair k steps out from the centre
            phi(i, j) = (odd && k == 0) ? 1.0 : 2.0 * cur;
            const double next = twoCos * cur - prev;
            prev = cur;
            cur = next;
        }
    }
    return phi;
}

std::vector<double> Rounded(const VectorXd& half, double scale) {
    std::vector<double> q(static_cast<size_t>(half.size()));
    for (Index j = 0; j < half.size(); ++j)
        q[static_cast<size_t>(j)] = std::clamp(std::round(scale * half(j)), -kLargest, kLargest);
    return q;
}

} // namespace

TapChoice ChooseTaps(std::span<const double> ideal, const TapChoiceGrid& grid, int sweeps) {
    TapChoice choice;
    const int n = static_cast<int>(ideal.size());
    const auto points = static_cast<Index>(grid.fraction.size());
    if (n == 0 || points == 0 || grid.desired.size() != grid.fraction.size() ||
        grid.weight.size() != grid.fraction.size())
        return choice;
    const int pairs = (n + 1) / 2;
    VectorXd half(pairs);
    for (int j = 0; j < pairs; ++j)
        half(j) = 0.5 * (ideal[static_cast<size_t>(j)] + ideal[static_cast<size_t>(n - 1 - j)]);

    const MatrixXd phi = Basis(n, grid.fraction);
    const Eigen::Map<const ArrayXd> desired(grid.desired.data(), points);
    const Eigen::Map<const ArrayXd> weight(grid.weight.data(), points);
    const ArrayXd ideal_amp = (phi * half).array();
    const double num = (weight.square() * ideal_amp * desired).sum();
    const double den = (weight.square() * desired.square()).sum();
    const double gain = den > 0.0 ? num / den : 0.0;
    if (!(gain > 0.0) || !std::isfinite(gain)) return choice;
    // The error's change for one step of pair j, per unit of 1 / (scale x gain).
    const MatrixXd step = weight.matrix().asDiagonal() * phi;

    struct Start {
        double scale;
        std::vector<double> q;
        ArrayXd e;
        double error;
    };
    const auto errorOf = [&](const std::vector<double>& q, double scale) {
        const Eigen::Map<const VectorXd> qv(q.data(), pairs);
        return ArrayXd(weight * ((phi * qv).array() / (scale * gain) - desired));
    };
    std::vector<Start> starts;
    const auto tryScale = [&](double scale) {
        Start s{scale, Rounded(half, scale), {}, 0.0};
        s.e = errorOf(s.q, scale);
        s.error = s.e.abs().maxCoeff();
        if (std::isfinite(s.error)) starts.push_back(std::move(s));
    };
    tryScale(1.0);
    if (starts.empty()) return choice;
    choice.roundedError = starts.front().error;
    const double largest = half.cwiseAbs().maxCoeff();
    for (const double nudge : kNudges)
        tryScale((kLargest + nudge) / largest);
    for (int m = 1; m <= kScaleSteps; ++m)
        tryScale(1.0 - (1.0 - kLowestScale) * m / kScaleSteps);
    std::stable_sort(starts.begin(), starts.end(),
                     [](const Start& a, const Start& b) { return a.error < b.error; });

    Start best = starts.front();
    int moves = 0;
    for (int d = 0; d < std::min<int>(kDescents, static_cast<int>(starts.size())); ++d) {
        Start s = starts[static_cast<size_t>(d)];
        const double unit = 1.0 / (s.scale * gain);
        int made = 0;
        for (int sweep = 0; sweep < sweeps; ++sweep) {
            bool improved = false;
            for (int j = 0; j < pairs; ++j) {
                const auto col = step.col(j).array();
                for (const double dir : {1.0, -1.0}) {
                    const double next = s.q[static_cast<size_t>(j)] + dir;
                    if (std::abs(next) > kLargest) continue;
                    const double err = (s.e + (dir * unit) * col).abs().maxCoeff();
                    if (err < s.error) {
                        s.e += (dir * unit) * col;
                        s.error = err;
                        s.q[static_cast<size_t>(j)] = next;
                        improved = true;
                        ++made;
                        break;
                    }
                }
            }
            if (!improved) break;
        }
        if (s.error < best.error) {
            best = std::move(s);
            moves = made;
        }
    }
    // The running update drifts by rounding: the error of the taps chosen, afresh.
    best.error = errorOf(best.q, best.scale).abs().maxCoeff();
    choice.taps.resize(static_cast<size_t>(n));
    for (int j = 0; j < pairs; ++j) {
        const auto t = static_cast<int16_t>(best.q[static_cast<size_t>(j)]);
        choice.taps[static_cast<size_t>(j)] = t;
        choice.taps[static_cast<size_t>(n - 1 - j)] = t;
    }
    choice.error = best.error;
    choice.scale = best.scale;
    choice.moves = moves;
    return choice;
}

} // namespace gc
