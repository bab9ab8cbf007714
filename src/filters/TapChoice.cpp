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
// Scales tried besides full scale: the largest tap at 32767 + nudge, which still rounds to
// 32767 while every other tap rounds differently.
constexpr double kNudges[] = {0.3, -0.3};
// The ridge of the least-squares metric, relative to its largest diagonal entry.
constexpr double kRidge = 1e-9;
// The descent tries its steps on the points whose error is at least this share of the
// largest.
constexpr double kNear = 0.5;
// The best few roundings each get a descent.
constexpr int kDescents = 1;

// The weighted amplitude basis of mirror pair j (taps j and N - 1 - j) at each grid point:
// the pair's zero-phase cosine 2 cos(pi v (c - j)) around the centre c = (N - 1) / 2 (1 for
// the middle tap of an odd length), times the weight there. Columns follow
// cos((k + 1) t) = 2 cos(t) cos(k t) - cos((k - 1) t) from the centre outwards, all points
// at once.
MatrixXd Basis(int n, const std::vector<double>& fraction, const ArrayXd& weight) {
    const int pairs = (n + 1) / 2;
    const auto points = static_cast<Index>(fraction.size());
    const bool odd = n % 2 != 0;
    const ArrayXd t = std::numbers::pi * Eigen::Map<const ArrayXd>(fraction.data(), points);
    const ArrayXd twoCos = 2.0 * t.cos();
    // The cosine "before" the first, and the first: odd cos(k t) from k = 0, even
    // cos((k + 1/2) t).
    ArrayXd prev = odd ? t.cos().eval() : (0.5 * t).cos().eval();
    ArrayXd cur = odd ? ArrayXd::Ones(points).eval() : (0.5 * t).cos().eval();
    ArrayXd next(points);
    MatrixXd phi(points, pairs);
    for (int k = 0; k < pairs; ++k) {
        phi.col(pairs - 1 - k) = (((odd && k == 0) ? 1.0 : 2.0) * weight * cur).matrix();
        next = twoCos * cur - prev;
        prev.swap(cur);
        cur.swap(next);
    }
    return phi;
}

// The weighted least-squares metric of the taps' error on the grid, sum_i W_i^2 A(v_i)^2 =
// q' M q over the pairs: M_jk = f_j f_k sum_i W_i^2 cos(a_j t_i) cos(a_k t_i) with a_j the
// pair's distance from the centre, t_i = pi v_i and f 2 (1 for an odd length's middle tap).
// The product of cosines is half the sum of the cosines of a_j - a_k and a_j + a_k, both whole
// numbers, so the grid is summed once per whole number instead of once per pair of pairs.
MatrixXd Metric(int n, const std::vector<double>& fraction, const ArrayXd& weight) {
    const int pairs = (n + 1) / 2;
    // The sums for m = 0 .. N - 1, every point's cos(m t) following the recurrence at once.
    const auto points = static_cast<Index>(fraction.size());
    const ArrayXd t = std::numbers::pi * Eigen::Map<const ArrayXd>(fraction.data(), points);
    const ArrayXd w2 = weight.square();
    const ArrayXd twoCos = 2.0 * t.cos();
    ArrayXd prev = t.cos(), cur = ArrayXd::Ones(points), next(points);
    std::vector<double> c(static_cast<size_t>(n) + 1, 0.0);
    for (int m = 0; m <= n; ++m) {
        c[static_cast<size_t>(m)] = (w2 * cur).sum();
        next = twoCos * cur - prev;
        prev.swap(cur);
        cur.swap(next);
    }
    const double centre = 0.5 * (n - 1);
    MatrixXd metric(pairs, pairs);
    for (int j = 0; j < pairs; ++j)
        for (int k = 0; k < pairs; ++k) {
            const double aj = centre - j, ak = centre - k;
            const auto diff = static_cast<size_t>(std::lround(std::abs(aj - ak)));
            const auto sum = static_cast<size_t>(std::lround(aj + ak));
            const double fj = 2.0 * j == n - 1 ? 1.0 : 2.0, fk = 2.0 * k == n - 1 ? 1.0 : 2.0;
            metric(j, k) = fj * fk * 0.5 * (c[diff] + c[sum]);
        }
    return metric;
}

// The nearest-plane rounding of y in the metric U'U (U upper triangular): from the last pair
// to the first, each rounded after the errors of those already fixed are fed into it, so that
// the rounding errors partly cancel where the metric counts them (the weighted bands) and go
// where it does not (the transition).
std::vector<double> NearestPlane(const MatrixXd& u, const VectorXd& y) {
    const Index p = y.size();
    std::vector<double> q(static_cast<size_t>(p));
    VectorXd d = VectorXd::Zero(p); // q - y of the pairs fixed so far
    for (Index j = p; j-- > 0;) {
        const double feed = u.row(j).tail(p - j - 1).dot(d.tail(p - j - 1)) / u(j, j);
        const double z = y(j) - feed;
        q[static_cast<size_t>(j)] = std::clamp(std::round(z), -kLargest, kLargest);
        d(j) = q[static_cast<size_t>(j)] - y(j);
    }
    return q;
}

// Whether the largest magnitude is exactly full scale, as a designed file has it.
bool FullScale(const std::vector<double>& q) {
    double largest = 0.0;
    for (const double t : q)
        largest = std::max(largest, std::abs(t));
    return largest == kLargest;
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

    const Eigen::Map<const ArrayXd> desired(grid.desired.data(), points);
    const Eigen::Map<const ArrayXd> weight(grid.weight.data(), points);
    // The error's change for one step of pair j: the pair's cosines times the weights, per
    // unit of 1 / (scale x gain).
    const MatrixXd step = Basis(n, grid.fraction, weight);
    const ArrayXd weighted = (step * half).array(); // W x the ideal amplitude
    const double num = (weight * weighted * desired).sum();
    const double den = (weight.square() * desired.square()).sum();
    const double gain = den > 0.0 ? num / den : 0.0;
    if (!(gain > 0.0) || !std::isfinite(gain)) return choice;

    struct Start {
        double scale;
        std::vector<double> q;
        ArrayXd e;
        double error;
    };
    const auto errorOf = [&](const std::vector<double>& q, double scale) {
        const Eigen::Map<const VectorXd> qv(q.data(), pairs);
        return ArrayXd((step * qv).array() / (scale * gain) - weight * desired);
    };
    std::vector<Start> starts;
    const auto tryScale = [&](double scale) {
        Start s{scale, Rounded(half, scale), {}, 0.0};
        s.e = errorOf(s.q, scale);
        s.error = s.e.abs().maxCoeff();
        if (std::isfinite(s.error) && FullScale(s.q)) starts.push_back(std::move(s));
    };
    tryScale(1.0);
    if (starts.empty()) return choice;
    choice.roundedError = starts.front().error;
    const double largest = half.cwiseAbs().maxCoeff();
    // Scales rounded by nearest planes in the least-squares metric of the weighted
    // error (a small ridge keeps the taps near the ideal ones where the metric is flat).
    {
        const Eigen::Map<const ArrayXd> w(grid.weight.data(), points);
        MatrixXd metric = Metric(n, grid.fraction, w);
        const double ridge = kRidge * metric.diagonal().maxCoeff();
        metric.diagonal().array() += ridge;
        const Eigen::LLT<MatrixXd> llt(metric);
        if (llt.info() == Eigen::Success) {
            const MatrixXd u = llt.matrixU();
            std::vector<double> scales{1.0};
            for (const double nudge : kNudges)
                scales.push_back((kLargest + nudge) / largest);
            for (const double scale : scales) {
                Start st{scale, NearestPlane(u, scale * half), {}, 0.0};
                st.e = errorOf(st.q, scale);
                st.error = st.e.abs().maxCoeff();
                if (std::isfinite(st.error) && FullScale(st.q)) starts.push_back(std::move(st));
            }
        }
    }
    std::stable_sort(starts.begin(), starts.end(),
                     [](const Start& a, const Start& b) { return a.error < b.error; });

    Start best = starts.front();
    int moves = 0;
    for (int d = 0; d < std::min<int>(kDescents, static_cast<int>(starts.size())); ++d) {
        Start s = starts[static_cast<size_t>(d)];
        const double unit = 1.0 / (s.scale * gain);
        int made = 0;
        // A step that leaves the largest error where it is may still lower the errors just
        // below it, which frees the next steps: such steps count by a power sum of the
        // errors relative to the largest (p = 16, a smooth stand-in for the largest).
        const auto powerSum = [&](const ArrayXd& e, double scale) {
            const ArrayXd r = (e / scale).square().square();
            return r.square().square().sum();
        };
        // Each sweep tries the steps on the points whose error is near the largest (only there
        // can one step raise it), gathered into a small matrix; a step that passes there is
        // checked on the whole grid before it is taken.
        ArrayXd trial(points);
        for (int sweep = 0; sweep < sweeps; ++sweep) {
            std::vector<Index> near;
            for (Index i = 0; i < points; ++i)
                if (std::abs(s.e(i)) >= kNear * s.error) near.push_back(i);
            const auto m = static_cast<Index>(near.size());
            MatrixXd sub(m, pairs);
            ArrayXd e(m);
            for (int j = 0; j < pairs; ++j)
                for (Index k = 0; k < m; ++k)
                    sub(k, j) = step(near[static_cast<size_t>(k)], j);
            for (Index k = 0; k < m; ++k)
                e(k) = s.e(near[static_cast<size_t>(k)]);
            double sum = powerSum(e, s.error);
            ArrayXd nearTrial(m);
            bool improved = false;
            for (int j = 0; j < pairs; ++j) {
                const auto col = sub.col(j).array();
                for (const double dir : {1.0, -1.0}) {
                    // The taps at full scale stay there, and none goes beyond.
                    const double next = s.q[static_cast<size_t>(j)] + dir;
                    if (std::abs(next) > kLargest ||
                        std::abs(s.q[static_cast<size_t>(j)]) == kLargest)
                        continue;
                    nearTrial = e + (dir * unit) * col;
                    const double nearErr = nearTrial.abs().maxCoeff();
                    if (nearErr > s.error) continue;
                    const double nearSum = powerSum(nearTrial, s.error);
                    if (!(nearErr < s.error || nearSum < sum * (1.0 - 1e-12))) continue;
                    trial = s.e + (dir * unit) * step.col(j).array();
                    const double err = trial.abs().maxCoeff();
                    if (err > s.error) continue;
                    s.e = trial;
                    e = nearTrial;
                    s.error = err;
                    sum = powerSum(e, s.error);
                    s.q[static_cast<size_t>(j)] = next;
                    improved = true;
                    ++made;
                    break;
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
