#include "filters/ReweightedMinimax.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace gc {

namespace {

using Eigen::ArrayXd;
using Eigen::Index;
using Eigen::MatrixXd;
using Eigen::VectorXd;

// Steps of the reweighting: the envelope form settles within a few tens; a step that improves
// the largest error by less than kProgress counts as no progress, and kPatience of them in a
// row end the design.
constexpr int kMaxSteps = 25;
constexpr double kProgress = 1e-3;
constexpr int kPatience = 3;
constexpr double kRidge = 1e-13;

// The amplitude of a mirror-symmetric filter of N taps is a sum of cosines: odd N, the
// coefficients of cos(k w) for k = 0 .. (N - 1) / 2; even N, of cos((k + 1/2) w) for
// k = 0 .. N / 2 - 1. Both families (and cos(j w) for the normal equations) follow
// c[k + 1] = 2 cos(w) c[k] - c[k - 1] on every grid point at once.
class CosineBasis {
  public:
    CosineBasis(int length, const std::vector<double>& fraction)
        : odd_(length % 2 != 0), count_(odd_ ? (length + 1) / 2 : length / 2) {
        const auto w = std::numbers::pi * Eigen::Map<const ArrayXd>(
                                              fraction.data(), static_cast<Index>(fraction.size()));
        twoCos_ = 2.0 * w.cos();
        first_ = odd_ ? ArrayXd::Ones(w.size()).eval() : (0.5 * w).cos().eval();
        second_ = odd_ ? w.cos().eval() : (1.5 * w).cos().eval();
        cosW_ = w.cos();
    }

    bool odd() const { return odd_; }
    int count() const { return count_; }

    // f(k, c_k) for the amplitude's basis functions k = 0 .. count - 1.
    template <class F> void ForEachBasis(F f) const { Walk(first_, second_, count_, f); }
    // f(j, cos(j w)) for j = 0 .. n - 1.
    template <class F> void ForEachCosine(int n, F f) const {
        Walk(ArrayXd::Ones(cosW_.size()), cosW_, n, f);
    }

    // The amplitude of the coefficients on every grid point.
    ArrayXd Amplitude(const VectorXd& a) const {
        ArrayXd sum = ArrayXd::Zero(twoCos_.size());
        ForEachBasis([&](int k, const ArrayXd& c) { sum += a(k) * c; });
        return sum;
    }

    // The coefficients of mirror-symmetric taps, and the taps of coefficients.
    VectorXd Coefficients(const std::vector<double>& taps) const {
        VectorXd a(count_);
        const auto n = static_cast<int>(taps.size());
        for (int k = 0; k < count_; ++k) {
            const int j = odd_ ? (n - 1) / 2 + k : n / 2 + k;
            a(k) = (odd_ && k == 0 ? 1.0 : 2.0) * taps[static_cast<size_t>(j)];
        }
        return a;
    }
    std::vector<double> Taps(const VectorXd& a) const {
        const int n = odd_ ? 2 * count_ - 1 : 2 * count_;
        std::vector<double> taps(static_cast<size_t>(n));
        for (int k = 0; k < count_; ++k) {
            const int right = odd_ ? count_ - 1 + k : count_ + k;
            const double t = odd_ && k == 0 ? a(k) : 0.5 * a(k);
            taps[static_cast<size_t>(right)] = t;
            taps[static_cast<size_t>(n - 1 - right)] = t;
        }
        return taps;
    }

  private:
    template <class F> void Walk(ArrayXd previous, ArrayXd current, int n, F f) const {
        for (int k = 0; k < n; ++k) {
            f(k, previous);
            ArrayXd next = twoCos_ * current - previous;
            previous = std::move(current);
            current = std::move(next);
        }
    }

    bool odd_;
    int count_;
    ArrayXd twoCos_, cosW_, first_, second_;
};

// The first point above the transition: the one after the grid's widest gap.
Index TransitionStart(const std::vector<double>& fraction) {
    const auto n = static_cast<Index>(fraction.size());
    Index split = n;
    double widest = 0.0;
    for (Index i = 1; i < n; ++i) {
        const double gap = fraction[static_cast<size_t>(i)] - fraction[static_cast<size_t>(i - 1)];
        if (gap > widest) widest = gap, split = i;
    }
    return split;
}

// The upper envelope of |error|: straight lines between the local peaks within each band (the
// widest gap in the grid is the transition), flat beyond a band's outer peaks. Reweighting by
// it rather than by the error itself moves weight onto whole lobes and settles far sooner.
ArrayXd Envelope(const ArrayXd& e, const std::vector<double>& fraction) {
    const Index n = e.size();
    const Index split = TransitionStart(fraction);
    ArrayXd env = e;
    for (const auto& [begin, end] : {std::pair{Index{0}, split}, std::pair{split, n}}) {
        Index last = -1;
        for (Index i = begin; i < end; ++i) {
            const bool peak =
                (i == begin || e(i) >= e(i - 1)) && (i + 1 == end || e(i) >= e(i + 1));
            if (!peak) continue;
            if (last < 0) {
                env.segment(begin, i - begin).setConstant(e(i));
            } else {
                for (Index j = last + 1; j < i; ++j)
                    env(j) = e(last) + (e(i) - e(last)) * static_cast<double>(j - last) /
                                           static_cast<double>(i - last);
            }
            last = i;
        }
        if (last >= 0) env.segment(last, end - last).setConstant(e(last));
    }
    return env;
}

} // namespace

MinimaxDesign ReweightedMinimax(int length, const MinimaxGrid& grid, double giveUpAbove) {
    MinimaxDesign best;
    const auto points = static_cast<Index>(grid.fraction.size());
    if (length < 1 || points < 2 || grid.desired.size() != grid.fraction.size() ||
        grid.weight.size() != grid.fraction.size())
        return best;
    const CosineBasis basis(length, grid.fraction);
    const int m = basis.count();
    const Eigen::Map<const ArrayXd> desired(grid.desired.data(), points);
    const Eigen::Map<const ArrayXd> weight(grid.weight.data(), points);
    const ArrayXd weight2 = weight.square();

    ArrayXd u = ArrayXd::Constant(points, 1.0 / static_cast<double>(points));
    VectorXd bestCoefficients;
    best.error = HUGE_VAL;
    int stalled = 0;
    for (int step = 0; step < kMaxSteps && stalled < kPatience; ++step) {
        // Normal equations of the weighted fit: the Gram matrix of the cosines is half the sum
        // of the weighted cosine sums at the difference and the sum of their indices.
        const ArrayXd q = u * weight2;
        VectorXd s(2 * m + 1);
        basis.ForEachCosine(2 * m + 1, [&](int j, const ArrayXd& c) { s(j) = (q * c).sum(); });
        MatrixXd gram(m, m);
        const int shift = basis.odd() ? 0 : 1;
        for (int k = 0; k < m; ++k)
            for (int l = 0; l < m; ++l)
                gram(k, l) = 0.5 * (s(std::abs(k - l)) + s(k + l + shift));
        VectorXd rhs(m);
        const ArrayXd qd = q * desired;
        basis.ForEachBasis([&](int k, const ArrayXd& c) { rhs(k) = (qd * c).sum(); });
        // A wide transition leaves the cosines nearly dependent on the two bands; a ridge far
        // below the fit's own scale keeps the equations solvable without moving the design.
        gram.diagonal().array() += kRidge * gram.diagonal().maxCoeff();
        // Cholesky is the fastest; the weights' wide range can leave the matrix short of
        // positive definite in floating point, where the pivoting LDLT still solves it.
        VectorXd a;
        const Eigen::LLT<MatrixXd> llt(gram);
        if (llt.info() == Eigen::Success) a = llt.solve(rhs);
        if (a.size() != m || !a.allFinite()) {
            const Eigen::LDLT<MatrixXd> ldlt(gram);
            if (ldlt.info() != Eigen::Success) break;
            a = ldlt.solve(rhs);
        }
        if (!a.allFinite()) break;

        const ArrayXd e = (weight * (basis.Amplitude(a) - desired)).abs();
        const double largest = e.maxCoeff();
        // The weights sum to 1, so the fit's weighted mean square error bounds the minimax
        // error from below.
        best.lowerBound = std::max(best.lowerBound, std::sqrt((u * e.square()).sum()));
        if (!std::isfinite(largest)) break;
        stalled = largest < best.error * (1.0 - kProgress) ? 0 : stalled + 1;
        if (largest < best.error) {
            best.error = largest;
            bestCoefficients = a;
        }
        if (best.lowerBound > giveUpAbove) {
            best.gaveUp = true;
            break;
        }
        u *= Envelope(e, grid.fraction);
        const double total = u.sum();
        if (!(total > 0.0) || !std::isfinite(total)) break;
        u /= total;
    }
    if (bestCoefficients.size() == m) best.taps = basis.Taps(bestCoefficients);
    return best;
}

BandErrors WeightedErrors(const std::vector<double>& taps, const MinimaxGrid& grid) {
    const auto points = static_cast<Index>(grid.fraction.size());
    if (taps.empty() || points < 2) return {};
    const CosineBasis basis(static_cast<int>(taps.size()), grid.fraction);
    const Eigen::Map<const ArrayXd> desired(grid.desired.data(), points);
    const Eigen::Map<const ArrayXd> weight(grid.weight.data(), points);
    const ArrayXd e = (weight * (basis.Amplitude(basis.Coefficients(taps)) - desired)).abs();
    const Index split = TransitionStart(grid.fraction);
    BandErrors b;
    b.low = e.head(split).maxCoeff();
    b.high = split < points ? e.tail(points - split).maxCoeff() : 0.0;
    if (!std::isfinite(b.low)) b.low = HUGE_VAL;
    if (!std::isfinite(b.high)) b.high = HUGE_VAL;
    return b;
}

} // namespace gc
