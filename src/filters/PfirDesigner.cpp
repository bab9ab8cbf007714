#include "filters/PfirDesigner.h"

#include "base/TextFile.h"
#include "filters/CoefficientFiles.h"
#include "filters/ParabolaPeak.h"
#include "filters/PfirSetup.h"
#include "filters/RemezExchange.h"
#include "filters/ReweightedMinimax.h"
#include "filters/TapChoice.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>

namespace gc {

namespace {

constexpr double kFullScale = 32767.0;

bool ValidChannel(int channel) {
    return channel >= 0 && channel < kChannels;
}

// Half the PFIR's input rate, SystemClock / CicDec / 2, in Hz.
double BandHz(const DdcSettings& settings, int channel) {
    const auto c = static_cast<size_t>(channel);
    return static_cast<double>(settings.SystemClock) / settings.CicDec[c] / 2.0;
}

// The linear tolerances behind the two figures: a passband gain within 1 +- dp spreads over
// 20 log10((1 + dp) / (1 - dp)) dB; a stopband gain of at most ds lies As dB down.
double PassTolerance(double rippleDb) {
    const double g = std::pow(10.0, rippleDb / 20.0);
    return (g - 1.0) / (g + 1.0);
}
double StopTolerance(double attenuationDb) {
    return std::pow(10.0, -attenuationDb / 20.0);
}

// What the equiripple design is asked for at one length. Frequencies are in cycles per sample
// of the PFIR's input (0 .. 0.5).
struct DesignBands {
    double pass = 0.0;
    double stop = 0.0;
    double passTolerance = 0.0;
    double stopTolerance = 0.0;
    int32_t cicDec = 1;
    bool cicCompensation = true;
    double cicDc = 1.0; // the CIC's DC gain R^5, to normalise it to 1
};

int DesiredAndWeight(double f, void* user, double* desired, double* weight) {
    const auto& b = *static_cast<const DesignBands*>(user);
    // The CIC at f, relative to DC; the PFIR's Nyquist frequency is fraction 1 of the band.
    const double cic = b.cicCompensation ? CicResponseAt(b.cicDec, 2.0 * f) / b.cicDc : 1.0;
    // Only points of the two bands are asked for; the midpoint of the transition tells them
    // apart without trusting a band edge's last bit.
    if (f <= 0.5 * (b.pass + b.stop)) {
        *desired = 1.0 / cic;
        *weight = cic / b.passTolerance;
    } else {
        *desired = 0.0;
        *weight = cic / b.stopTolerance;
    }
    return 0;
}

// The exchange's grid: points per cosine of the amplitude. The grid only has to find each
// extreme of the error between two of its points; the exchange then follows the extremes off
// the grid to their peaks. A coarser grid loses its footing on the narrowest transitions at
// the longest lengths.
constexpr int kExchangeDensity = 16;

// One run of the Parks-McClellan exchange, started from `start` (a neighbouring length's
// reference) when given, which then holds this run's. Empty when it gave nothing usable.
std::vector<double> RunEquiripple(int length, const DesignBands& bands,
                                  std::vector<double>* start = nullptr) {
    if (!(bands.pass > 0.0 && bands.pass < bands.stop && bands.stop < 0.5)) return {};
    RemezProblem p;
    p.length = length;
    p.density = kExchangeDensity;
    p.bands = {{0.0, 2.0 * bands.pass}, {2.0 * bands.stop, 1.0}};
    DesignBands user = bands;
    p.response = [&user](double v, double& desired, double& weight) {
        DesiredAndWeight(0.5 * v, &user, &desired, &weight);
    };
    RemezResult r = RemezExchange(p, start != nullptr ? std::span<const double>(*start)
                                                      : std::span<const double>());
    if (start != nullptr && r.converged) *start = std::move(r.reference);
    return std::move(r.taps);
}

// The grid of the reweighted design: a number of points per cosine of the amplitude over the
// whole band, those in the two bands kept, with both edges; desired response and weight as the
// exchange is given them. The search tries many lengths on the coarse grid; the design handed
// out is made on the fine one, which follows the error between its peaks more closely.
constexpr int kCoarsePointsPerCoefficient = 8;
constexpr int kFinePointsPerCoefficient = 16;

// The requirement on `points` steps over 0 .. 1 with the two band edges added, the transition
// left out.
MinimaxGrid BandGrid(int points, const DesignBands& bands) {
    MinimaxGrid grid;
    const double pass = 2.0 * bands.pass, stop = 2.0 * bands.stop;
    DesignBands user = bands;
    const auto add = [&](double v) {
        double desired = 0.0, weight = 0.0;
        DesiredAndWeight(0.5 * v, &user, &desired, &weight);
        grid.fraction.push_back(v);
        grid.desired.push_back(desired);
        grid.weight.push_back(weight);
    };
    for (int i = 0; i <= points; ++i) {
        const double v = static_cast<double>(i) / points;
        if (v < pass) add(v);
    }
    add(pass);
    add(stop);
    for (int i = 0; i <= points; ++i) {
        const double v = static_cast<double>(i) / points;
        if (v > stop) add(v);
    }
    return grid;
}

MinimaxGrid GridFor(int length, const DesignBands& bands, int perCoefficient) {
    return BandGrid(perCoefficient * (length / 2 + 1), bands);
}

// The reweighted least-squares design at one length; no taps when it gave nothing usable. It
// gives up once no filter of the length can bring the weighted error below `giveUpAbove`.
MinimaxDesign RunReweighted(int length, const DesignBands& bands, int perCoefficient,
                            double giveUpAbove) {
    if (!(bands.pass > 0.0 && bands.pass < bands.stop && bands.stop < 0.5)) return {};
    MinimaxDesign d =
        ReweightedMinimax(length, GridFor(length, bands, perCoefficient), giveUpAbove);
    for (const double t : d.taps)
        if (!std::isfinite(t)) d.taps.clear();
    return d;
}

// Whether the exchange reached its own target: at the optimum the weighted error peaks equally
// in both bands. When it stops short (too few or too many taps for the bands, or rounding in
// its own arithmetic), one band is left far better than needed and the other worse.
constexpr double kEquirippleSpread = 0.02;

bool ReachedOptimum(const std::vector<double>& h, int length, const DesignBands& bands) {
    if (h.empty()) return false;
    const BandErrors e = WeightedErrors(h, GridFor(length, bands, kCoarsePointsPerCoefficient));
    const double larger = std::max(e.low, e.high);
    return std::isfinite(larger) && std::abs(e.low - e.high) <= kEquirippleSpread * larger;
}

// The size of the transform that puts the PFIR's response on an even grid of at least
// kDesignPointsPerTap points per tap over the band: a power of two, size / 2 steps per band.
size_t PowerGridSize(size_t taps) {
    size_t m = 64;
    while (m < 2 * static_cast<size_t>(kDesignPointsPerTap) * std::max<size_t>(taps, 1))
        m *= 2;
    return m;
}

// |H| of the taps at fraction v = 2k / size of the band, k = 0 .. size / 2 (size a power of
// two, at least the taps' count): the zero-padded taps through a radix-2 transform, the
// twiddles each from its own sine and cosine. Far cheaper than summing the taps at every
// point, and as exact to a few units of the last place of the largest gain.
std::vector<double> PfirGainsOnPowerGrid(std::span<const double> taps, size_t size) {
    // The real taps as a complex sequence of half the length (even taps real, odd taps
    // imaginary), transformed, then the two halves' spectra taken apart: half the work of a
    // complex transform of the full length.
    const size_t half = size / 2;
    std::vector<std::complex<double>> z(half);
    for (size_t i = 0; i < taps.size() && i < size; ++i)
        z[i / 2] +=
            i % 2 == 0 ? std::complex<double>(taps[i], 0.0) : std::complex<double>(0.0, taps[i]);
    for (size_t i = 1, j = 0; i < half; ++i) {
        size_t bit = half >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(z[i], z[j]);
    }
    // e^(-2 pi i k / size): the designer measures many taps of a few lengths, so each thread
    // keeps the tables of the sizes it has used (powers of two, a handful).
    thread_local std::map<size_t, std::vector<std::complex<double>>> tables;
    std::vector<std::complex<double>>& w = tables[size];
    if (w.size() != half) {
        w.resize(half);
        for (size_t k = 0; k < half; ++k) {
            const double a =
                -2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size);
            w[k] = {std::cos(a), std::sin(a)};
        }
    }
    const auto times = [](std::complex<double> a, std::complex<double> b) {
        return std::complex<double>(a.real() * b.real() - a.imag() * b.imag(),
                                    a.real() * b.imag() + a.imag() * b.real());
    };
    for (size_t len = 2; len <= half; len *= 2) {
        const size_t h = len / 2, stride = size / len;
        for (size_t i = 0; i < half; i += len)
            for (size_t k = 0; k < h; ++k) {
                const std::complex<double> t = times(w[k * stride], z[i + k + h]);
                z[i + k + h] = z[i + k] - t;
                z[i + k] += t;
            }
    }
    std::vector<double> g(half + 1);
    for (size_t k = 0; k <= half; ++k) {
        const std::complex<double> a = z[k % half], b = std::conj(z[(half - k) % half]);
        const std::complex<double> even = 0.5 * (a + b);
        const std::complex<double> odd = std::complex<double>(0.0, -0.5) * (a - b);
        const std::complex<double> twiddle = k < half ? w[k] : std::complex<double>(-1.0, 0.0);
        const std::complex<double> x = even + times(twiddle, odd);
        const double m = std::sqrt(x.real() * x.real() + x.imag() * x.imag());
        g[k] = m > 0.0 ? m : 1e-300;
    }
    return g;
}

// The exchange loses its footing when a length is far more than the bands need (the error it
// chases sinks towards the rounding of its own arithmetic) and then returns noise without a
// word. A low-pass filter for a channel gain of 1 keeps the channel within 1 +- 0.5 over its
// passband and below 1 over its stopband, however far it misses its tolerances; noise does not.
bool LooksLikeLowPass(const std::vector<double>& h, const DesignBands& b) {
    if (h.empty()) return false;
    // At least 8 points per tap from one transform, and the two edges themselves.
    const size_t size = PowerGridSize(h.size()) / 4;
    const std::vector<double> grid = PfirGainsOnPowerGrid(h, size);
    std::vector<double> fractions{2.0 * b.pass, 2.0 * b.stop};
    const BandResponse edges = ChannelResponseAt(h, b.cicDec, fractions);
    std::vector<double> pfir = edges.pfir;
    for (size_t k = 0; k < grid.size(); ++k) {
        fractions.push_back(2.0 * static_cast<double>(k) / static_cast<double>(size));
        pfir.push_back(grid[k]);
    }
    for (size_t i = 0; i < fractions.size(); ++i) {
        const double cic =
            b.cicCompensation ? CicResponseAt(b.cicDec, fractions[i]) / b.cicDc : 1.0;
        const double gain = cic * pfir[i];
        if (!std::isfinite(gain)) return false;
        if (fractions[i] <= 2.0 * b.pass && !(std::abs(gain - 1.0) < 0.5)) return false;
        if (fractions[i] >= 2.0 * b.stop && !(gain < 1.0)) return false;
    }
    return true;
}

// Mirror-symmetric taps scaled so that the largest magnitude is exactly 32767: the ideal taps,
// and the quantised ones rounded from them pair by pair. False when there is nothing to scale.
bool ScaleAndQuantise(const std::vector<double>& h, std::vector<double>& ideal,
                      std::vector<int16_t>& taps) {
    const size_t n = h.size();
    ideal.assign(n, 0.0);
    for (size_t i = 0; i < n; ++i)
        ideal[i] = 0.5 * (h[i] + h[n - 1 - i]);
    double largest = 0.0;
    for (const double t : ideal)
        largest = std::max(largest, std::abs(t));
    if (!(largest > 0.0) || !std::isfinite(largest)) return false;
    const double scale = kFullScale / largest;
    taps.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        ideal[i] *= scale;
        const double r = std::clamp(std::round(ideal[i]), -kFullScale, kFullScale);
        taps[i] = static_cast<int16_t>(r);
    }
    return true;
}

} // namespace

// The channel's gain at each fraction of the band, as ChannelResponseAt gives it. Symmetric
// taps (every design) are a real cosine sum around their centre c = (N - 1) / 2:
// |H| = |Re(e^(i theta c) sum_j<N/2 2 t_j e^(-i theta j)) + t_c|, which takes half the
// multiply-adds of the full sum, evaluated by Horner's rule for all points side by side.
std::vector<double> ChannelGains(std::span<const double> taps, int32_t cicDec,
                                 std::span<const double> fractions) {
    const size_t n = taps.size();
    bool symmetric = n > 0;
    for (size_t i = 0; i < n / 2 && symmetric; ++i)
        symmetric = taps[i] == taps[n - 1 - i];
    if (!symmetric) return ChannelResponseAt(taps, cicDec, fractions).channel;
    const size_t points = fractions.size();
    const size_t half = n / 2;
    const double centre = 0.5 * static_cast<double>(n - 1);
    const double middle = n % 2 != 0 ? taps[half] : 0.0;
    std::vector<double> wr(points), wi(points), ar(points), ai(points), gains(points);
    for (size_t i = 0; i < points; ++i) {
        const double theta = std::numbers::pi * fractions[i];
        wr[i] = std::cos(theta);
        wi[i] = -std::sin(theta);
        ar[i] = half > 0 ? 2.0 * taps[half - 1] : 0.0;
        ai[i] = 0.0;
    }
    // Blocks of points small enough to stay in the cache through all the taps; each step is
    // written on whole arrays so that it runs on vector registers (the arithmetic of every
    // point is the same as one at a time).
    constexpr size_t kBlock = 512;
    Eigen::ArrayXd re(static_cast<Eigen::Index>(kBlock));
    for (size_t b0 = 0; b0 < points && half > 0; b0 += kBlock) {
        const auto m = static_cast<Eigen::Index>(std::min(kBlock, points - b0));
        Eigen::Map<Eigen::ArrayXd> br(ar.data() + b0, m), bi(ai.data() + b0, m);
        const Eigen::Map<const Eigen::ArrayXd> cr(wr.data() + b0, m), ci(wi.data() + b0, m);
        auto next = re.head(m);
        for (size_t j = half - 1; j-- > 0;) {
            const double t = 2.0 * taps[j];
            next = br * cr - bi * ci + t;
            bi = br * ci + bi * cr;
            br = next;
        }
    }
    for (size_t i = 0; i < points; ++i) {
        const double phase = std::numbers::pi * fractions[i] * centre;
        const double a = ar[i] * std::cos(phase) - ai[i] * std::sin(phase) + middle;
        const double pfir = std::abs(a) > 0.0 ? std::abs(a) : 1e-300;
        gains[i] = CicResponseAt(cicDec, fractions[i]) * pfir;
    }
    return gains;
}

namespace {

// The grid finds every extreme of the response but may sample it up to a hundredth of a dB
// short of its peak (32 points per tap). Every local extreme within this much of the band's
// worst is therefore followed to its true value on the exact response.
constexpr double kRefineWindowDb = 0.1;
// An extreme inside its band is followed by parabolas (ParabolaPeak.h) until one promises
// less than this share of the level, or for kParabolaSteps (the last bits of the level are
// rounding).
constexpr double kParabolaGain = 1e-13;
constexpr int kParabolaSteps = 8;
// An extreme at a band's edge may lie on the edge itself, where no parabola peaks: golden-
// section steps shrink its bracket of one grid step by 0.618^20, which leaves the peak's level
// right to far below 1e-9 dB (the error goes with the square of the distance from the peak).
constexpr int kGoldenSteps = 20;

// One extreme being refined, in sign * gain (+1 follows a maximum, -1 a minimum). Inside a
// band: the parabolas' bracket. At a band's edge: the golden-section bracket [a, b] with its
// inner points c < d.
struct Extreme {
    PeakBracket p;
    double c = 0.0, d = 0.0, fc = 0.0, fd = 0.0; // golden-section points (at an edge)
    double sign = 1.0;
    int kind = 0; // 0: passband high, 1: passband low, 2: stopband high
    bool edge = false;
    bool done = false;
    double best = -HUGE_VAL; // the largest sign * gain seen
};

// The extreme at grid point i of one band's points [first, end) (fractions v, gains g): its
// grid neighbours bracket it.
Extreme GridExtreme(const std::vector<double>& v, const std::vector<double>& g, size_t i,
                    size_t first, size_t end, double sign, int kind) {
    Extreme e;
    e.sign = sign;
    e.kind = kind;
    e.best = sign * g[i];
    e.edge = i == first || i + 1 == end;
    const size_t lo = i == first ? i : i - 1, hi = i + 1 == end ? i : i + 1;
    e.p = {v[lo], v[i], v[hi], sign * g[lo], sign * g[i], sign * g[hi]};
    return e;
}

// Follows every extreme in `extremes` to its peak, all side by side, one batch of responses per
// step (only the extremes still moving are in it).
void RefineExtremes(std::vector<Extreme>& extremes, std::span<const double> taps, int32_t cicDec) {
    constexpr double kGolden = 0.6180339887498949;
    std::vector<double> at;
    std::vector<size_t> who;
    std::vector<char> slot; // the golden-section point a batch entry stands for: 0 c, 1 d
    const auto evaluate = [&] {
        const std::vector<double> g = ChannelGains(taps, cicDec, at);
        for (size_t k = 0; k < who.size(); ++k) {
            Extreme& e = extremes[who[k]];
            const double f = e.sign * g[k];
            if (!e.edge)
                TakeVertex(e.p, at[k], f);
            else
                (slot[k] == 0 ? e.fc : e.fd) = f;
            e.best = std::max(e.best, f);
        }
    };
    // The edges' first two inner points.
    for (size_t k = 0; k < extremes.size(); ++k) {
        Extreme& e = extremes[k];
        if (!e.edge) continue;
        e.c = e.p.b - kGolden * (e.p.b - e.p.a);
        e.d = e.p.a + kGolden * (e.p.b - e.p.a);
        for (const auto& [point, s] : {std::pair{e.c, 0}, std::pair{e.d, 1}}) {
            at.push_back(point);
            who.push_back(k);
            slot.push_back(static_cast<char>(s));
        }
    }
    for (int step = 0; step <= std::max(kGoldenSteps, kParabolaSteps); ++step) {
        if (step > 0) {
            at.clear();
            who.clear();
            slot.clear();
        }
        for (size_t k = 0; k < extremes.size(); ++k) {
            Extreme& e = extremes[k];
            if (e.done) continue;
            if (!e.edge) {
                double u = 0.0;
                if (step >= kParabolaSteps || !ParabolaVertex(e.p, kParabolaGain, u)) {
                    e.done = true;
                    continue;
                }
                at.push_back(u);
                who.push_back(k);
                slot.push_back(0);
            } else if (step > 0) {
                if (step > kGoldenSteps) {
                    e.done = true;
                    continue;
                }
                if (e.fc > e.fd) { // the peak lies in [a, d]
                    e.p.b = e.d;
                    e.d = e.c;
                    e.fd = e.fc;
                    e.c = e.p.b - kGolden * (e.p.b - e.p.a);
                    at.push_back(e.c);
                    slot.push_back(0);
                } else { // in [c, b]
                    e.p.a = e.c;
                    e.c = e.d;
                    e.fc = e.fd;
                    e.d = e.p.a + kGolden * (e.p.b - e.p.a);
                    at.push_back(e.d);
                    slot.push_back(1);
                }
                who.push_back(k);
            }
        }
        if (at.empty()) break;
        evaluate();
    }
}

// The CIC on the transform's grid of `size` points, as Measure multiplies it in.
std::vector<double> CicOnPowerGrid(int32_t cicDec, size_t size) {
    std::vector<double> cic(size / 2 + 1);
    for (size_t k = 0; k < cic.size(); ++k)
        cic[k] = CicResponseAt(cicDec, 2.0 * static_cast<double>(k) / static_cast<double>(size));
    return cic;
}

// `cicGrid`, when given, is CicOnPowerGrid(cicDec, PowerGridSize(taps)): the designer measures
// many taps of one length and keeps it.
PfirDesignFigures Measure(std::span<const double> taps, int32_t cicDec, double passFraction,
                          double stopFraction, const std::vector<double>* cicGrid = nullptr) {
    // The even grid from the transform, the CIC at each of its points, and the two edges
    // themselves summed directly.
    const size_t size = PowerGridSize(taps.size());
    std::vector<double> own;
    if (cicGrid == nullptr || cicGrid->size() != size / 2 + 1) {
        own = CicOnPowerGrid(cicDec, size);
        cicGrid = &own;
    }
    const std::vector<double> pfir = PfirGainsOnPowerGrid(taps, size);
    const std::vector<double> edges =
        ChannelGains(taps, cicDec, std::vector<double>{passFraction, stopFraction});
    std::vector<double> fractions, g;
    fractions.reserve(pfir.size() + 2);
    g.reserve(pfir.size() + 2);
    for (size_t k = 0; k < pfir.size(); ++k) {
        const double v = 2.0 * static_cast<double>(k) / static_cast<double>(size);
        for (int e = 0; e < 2; ++e) {
            const double edge = e == 0 ? passFraction : stopFraction;
            if (edge <= v && (fractions.empty() || edge > fractions.back())) {
                fractions.push_back(edge);
                g.push_back(edges[static_cast<size_t>(e)]);
            }
        }
        fractions.push_back(v);
        g.push_back((*cicGrid)[k] * pfir[k]);
    }
    PfirDesignFigures f;
    const double dc = g.front();
    if (!(dc > 0.0) || !std::isfinite(dc)) {
        // No gain at DC: nothing can be measured against it.
        f.passbandRippleDb = HUGE_VAL;
        f.stopbandAttenuationDb = -HUGE_VAL;
        return f;
    }
    // The two bands as index ranges of the grid (it holds both edges, sorted).
    const size_t count = fractions.size();
    size_t passEnd = 0; // one past the passband's last point
    while (passEnd < count && fractions[passEnd] <= passFraction)
        ++passEnd;
    size_t stopBegin = passEnd;
    while (stopBegin < count && fractions[stopBegin] < stopFraction)
        ++stopBegin;
    double passHigh = -HUGE_VAL, passLow = HUGE_VAL, stopHigh = -HUGE_VAL;
    for (size_t i = 0; i < passEnd; ++i) {
        passHigh = std::max(passHigh, g[i]);
        passLow = std::min(passLow, g[i]);
    }
    for (size_t i = stopBegin; i < count; ++i)
        stopHigh = std::max(stopHigh, g[i]);
    if (!std::isfinite(passHigh) || !std::isfinite(passLow) || !std::isfinite(stopHigh)) {
        f.passbandRippleDb = HUGE_VAL;
        f.stopbandAttenuationDb = -HUGE_VAL;
        return f;
    }

    // Local extremes near the band's worst, each bracketed by its grid neighbours inside the
    // band (an extreme at a band edge is bracketed on its inner side only).
    const double window = std::pow(10.0, kRefineWindowDb / 20.0);
    std::vector<Extreme> extremes;
    const auto collect = [&](size_t first, size_t end, double sign, int kind, double worst) {
        for (size_t i = first; i < end; ++i) {
            const double v = sign * g[i];
            const bool left = i == first || v >= sign * g[i - 1];
            const bool right = i + 1 == end || v >= sign * g[i + 1];
            const bool near = sign > 0 ? g[i] * window >= worst : g[i] <= worst * window;
            if (!left || !right || !near || end - first < 2) continue;
            extremes.push_back(GridExtreme(fractions, g, i, first, end, sign, kind));
        }
    };
    collect(0, passEnd, 1.0, 0, passHigh);
    collect(0, passEnd, -1.0, 1, passLow);
    collect(stopBegin, count, 1.0, 2, stopHigh);
    RefineExtremes(extremes, taps, cicDec);
    for (const Extreme& e : extremes) {
        if (e.kind == 0) passHigh = std::max(passHigh, e.best);
        if (e.kind == 1) passLow = std::min(passLow, -e.best);
        if (e.kind == 2) stopHigh = std::max(stopHigh, e.best);
    }
    f.passbandRippleDb = 20.0 * std::log10(passHigh / passLow);
    f.stopbandAttenuationDb = -20.0 * std::log10(stopHigh / dc);
    return f;
}

// The refined figures are right to far below this; the little extra keeps a file that meets
// here on the right side of an independent measurement with its own rounding.
constexpr double kMeetMarginDb = 1e-7;

bool Meets(const PfirDesignFigures& f, const PfirDesignGoal& goal) {
    return f.passbandRippleDb <= goal.PassbandRippleDb - kMeetMarginDb &&
           f.stopbandAttenuationDb >= goal.StopbandAttenuationDb + kMeetMarginDb;
}

// Thrown from a design step once the goal's `stopped` answers true; DesignPfir catches it.
struct DesignStopped {};

// The design at one length, quantised and measured.
struct Candidate {
    bool designed = false; // the exchange gave taps
    bool trusted = false;  // and they make a low-pass filter
    DesignBands bands;     // what the exchange was asked for
    std::vector<double> ideal;
    std::vector<int16_t> taps;
    PfirDesignFigures figures;
    PfirDesignFigures idealFigures;
    bool meets = false;      // the quantised taps meet the requirement
    bool idealMeets = false; // the unquantised ones do
    bool optimal = false;    // the design is the minimax one of its bands (before rounding)
    bool tapsChosen = false; // its 16-bit taps were chosen (TapChoice), not only rounded
    // How far the reweighted design was tried on the same bands (and the better one kept):
    // not yet, on the coarse grid until it gave up on the length or to the end, on the fine
    // grid.
    enum class Reweighted { No, GaveUp, Coarse, Fine } reweighted = Reweighted::No;
};

// Rounding the ideal taps (largest magnitude 32767) with the largest mapped to 32767 + shift:
// for |shift| below one half the largest still rounds to 32767, while the other large taps
// round differently. Exactly symmetric, since the ideal taps are.
std::vector<int16_t> Rounded(const std::vector<double>& ideal, double shift) {
    const double factor = (kFullScale + shift) / kFullScale;
    std::vector<int16_t> taps(ideal.size());
    for (size_t i = 0; i < ideal.size(); ++i)
        taps[i] = static_cast<int16_t>(
            std::clamp(std::round(ideal[i] * factor), -kFullScale, kFullScale));
    return taps;
}

class Designer {
  public:
    Designer(const DdcSettings& settings, int channel, const PfirDesignGoal& goal) : goal_(goal) {
        const auto c = static_cast<size_t>(channel);
        const double inputRate = static_cast<double>(settings.SystemClock) / settings.CicDec[c];
        bands_.pass = goal.PassbandHz / inputRate;
        bands_.stop = goal.StopbandHz / inputRate;
        bands_.passTolerance = PassTolerance(goal.PassbandRippleDb);
        bands_.stopTolerance = StopTolerance(goal.StopbandAttenuationDb);
        bands_.cicDec = settings.CicDec[c];
        bands_.cicCompensation = goal.cicCompensation;
        bands_.cicDc = CicResponseAt(bands_.cicDec, 0.0);
    }

    // The design at `length`. A length far beyond what the bands need is designed on a
    // narrower transition from the start (the stopband edge moved halfway towards the passband
    // edge, or further), where the exchange keeps its footing; when it fails all the same, the
    // transition is narrowed further. A filter that meets the narrower bands meets the
    // specified ones too. `persist` also retries a design that was made but misses, for a
    // length the engineer insists on or one the search wants to save.
    const Candidate& At(int length, bool persist) {
        auto found = cache_.find(length);
        if (found != cache_.end() && (!persist || found->second.meets)) return found->second;
        Candidate& best = cache_[length];
        int k = 0;
        const double estimate = EstimatedLength(0);
        while (k < kNarrowings && length > kOverkill * estimate * std::ldexp(1.0, k))
            ++k;
        if (found == cache_.end()) best = Try(length, Narrowed(k));
        const auto consider = [&](int j) {
            Candidate c = Try(length, Narrowed(j));
            if (c.meets || (c.trusted && !best.trusted) || (c.designed && !best.designed))
                best = std::move(c);
        };
        // Noise: narrow further until the exchange keeps its footing.
        for (int j = k + 1; j <= kNarrowings && !best.trusted && !best.meets; ++j)
            consider(j);
        // A length the engineer insists on: the wider transitions the estimate skipped.
        for (int j = k - 1; persist && j >= 0 && !best.meets; --j)
            consider(j);
        return best;
    }

    // A length whose design rounding has spoilt: the other roundings of the same design, then
    // a design that leaves the figure the rounding spoils more room, paid for by the other
    // figure's slack, and its roundings. Keeps and returns whichever meets first.
    const Candidate& Rescue(int length) {
        At(length, true);
        Candidate& c = cache_[length];
        if (c.meets || !c.designed) return c;
        if (TryRoundings(c)) return c;
        if (!c.trusted || !c.idealMeets) return c;
        // How much of each tolerance the ideal design uses, and what the rounding added. The
        // exchange trades the two at a nearly constant product of the errors; asking for the
        // stopband tolerance times k moves the error so that both keep the same share of
        // their room after a rounding like this one (with a quarter to spare).
        const double passUse = PassTolerance(c.idealFigures.passbandRippleDb);
        const double stopUse = StopTolerance(c.idealFigures.stopbandAttenuationDb);
        const double passNoise = std::max(PassTolerance(c.figures.passbandRippleDb) - passUse, 0.0);
        const double stopNoise =
            std::max(StopTolerance(c.figures.stopbandAttenuationDb) - stopUse, 0.0);
        const double passRoom = 1.0 - kNoiseSpare * passNoise / bands_.passTolerance;
        const double stopRoom = 1.0 - kNoiseSpare * stopNoise / bands_.stopTolerance;
        if (!(passRoom > 0.0 && stopRoom > 0.0)) return c;
        // No share of the errors fits both rooms: the length itself is too short for it.
        const double product = passUse / bands_.passTolerance * stopUse / bands_.stopTolerance;
        if (product > passRoom * stopRoom) return c;
        const double k = stopRoom / passRoom;
        if (!std::isfinite(k) || std::abs(k - 1.0) < 0.01) return c;
        DesignBands b = c.bands;
        b.stopTolerance *= k;
        Candidate t = Try(length, b);
        if (t.designed && t.trusted && (t.meets || TryRoundings(t))) c = std::move(t);
        return c;
    }

    // The design handed out at `length`: the reweighted one of the same bands run to the end
    // as well, so that both the taps and the figures of a refusal are the better method's.
    const Candidate& Final(int length, bool persist) {
        if (persist)
            Rescue(length);
        else
            At(length, false);
        Candidate& c = cache_[length];
        if (!c.optimal) Reweigh(c, length, true);
        if (c.designed && RoundingMatters(c)) BestRounding(c);
        if (!c.meets && !persist) Rescue(length);
        return cache_[length];
    }

    // Whether the design at `length` misses unrounded by more than a finer design of the same
    // length could make up: it is the minimax design of its bands, or the reweighted design
    // gave up on the length, and it needs more than kHopelessShare of the tolerances.
    bool Hopeless(int length) {
        const Candidate& c = At(length, false);
        using R = Candidate::Reweighted;
        // A design on a narrowed transition (a length far beyond the estimate) proves nothing
        // about the bands asked for.
        return c.designed && c.trusted && !c.idealMeets && c.bands.stop == bands_.stop &&
               IdealShare(c) > kHopelessShare && (c.optimal || c.reweighted == R::GaveUp);
    }

    // Whether rounding, rather than the length, stands between the design and the
    // requirement: the error the rounding added alone exceeds a figure's whole tolerance.
    // Longer filters round no better (their rounding error grows with the length).
    bool RoundingBound(const Candidate& c) const {
        if (!c.designed || !c.idealMeets) return false;
        const double stopNoise = StopTolerance(c.figures.stopbandAttenuationDb) -
                                 StopTolerance(c.idealFigures.stopbandAttenuationDb);
        const double passNoise = PassTolerance(c.figures.passbandRippleDb) -
                                 PassTolerance(c.idealFigures.passbandRippleDb);
        return stopNoise > kNoiseSpare * bands_.stopTolerance ||
               passNoise > kNoiseSpare * bands_.passTolerance;
    }

    // How much of its tolerances the ideal design uses: the larger of the two shares (1 or
    // less when it meets).
    double IdealShare(const Candidate& c) const {
        const PfirDesignFigures& f = c.idealFigures;
        if (!c.designed || !std::isfinite(f.passbandRippleDb) ||
            !std::isfinite(f.stopbandAttenuationDb))
            return HUGE_VAL;
        return std::max(PassTolerance(f.passbandRippleDb) / bands_.passTolerance,
                        StopTolerance(f.stopbandAttenuationDb) / bands_.stopTolerance);
    }

    // Herrmann's estimate of the equiripple design's length for the tolerances, the CIC's
    // droop counted as compensation asks for it: the passband's edge raised by 1 / CIC there,
    // the stopband's edge given the CIC's own attenuation. It lies within a few percent of
    // the length needed, on either side: where the search starts, not where it ends.
    double EquirippleLength() const {
        double dp = bands_.passTolerance, ds = bands_.stopTolerance;
        if (bands_.cicCompensation) {
            const double pass = CicResponseAt(bands_.cicDec, 2.0 * bands_.pass) / bands_.cicDc;
            const double stop = CicResponseAt(bands_.cicDec, 2.0 * bands_.stop) / bands_.cicDc;
            if (pass > 0.0 && stop > 0.0) ds *= pass / stop;
        }
        if (dp < ds) std::swap(dp, ds);
        const double l1 = std::log10(dp), l2 = std::log10(std::min(ds, 0.5));
        const double d = (0.005309 * l1 * l1 + 0.07114 * l1 - 0.4761) * l2 -
                         (0.00266 * l1 * l1 + 0.5941 * l1 + 0.4278);
        const double f = 11.01217 + 0.51244 * (l1 - l2);
        const double width = bands_.stop - bands_.pass;
        return d / width - f * width + 1.0;
    }

    // A first guess of the length, from Kaiser's window formula (somewhat above what an
    // equiripple design needs), to start the search near the answer rather than at lengths
    // far beyond it, and to tell which lengths are far beyond it.
    double EstimatedLength(int narrowing) const {
        const double width = (bands_.stop - bands_.pass) / std::ldexp(1.0, narrowing);
        const double db = -20.0 * std::log10(std::min(bands_.passTolerance, bands_.stopTolerance));
        if (db <= 21.0) return 0.9222 / width + 1.0;
        return (db - 7.95) / (14.36 * width) + 1.0;
    }

  private:
    static constexpr int kNarrowings = 6;
    // How far beyond the estimate a length may go before its transition is narrowed.
    static constexpr double kOverkill = 2.5;
    // The spare allowed on a rounding error seen once, for the next rounding.
    static constexpr double kNoiseSpare = 1.25;
    // Grid density of the tap choice: points per tap over the band.
    static constexpr int kChoicePointsPerTap = 4;
    // A reweighted design whose weighted error cannot come below this share of the
    // tolerances gives up: neither it nor its rounding will meet.
    static constexpr double kHopelessShare = 1.25;
    // Rounding that takes more than this factor of the unrounded share (about 0.3 dB of
    // attenuation) is worth a second design.
    static constexpr double kRoundingShare = 1.035;
    // Shares within this fraction of each other count as the same.
    static constexpr double kSameShare = 0.01;

    void StopIfAsked() const {
        if (goal_.stopped && goal_.stopped()) throw DesignStopped{};
    }

    DesignBands Narrowed(int k) const {
        DesignBands b = bands_;
        b.stop = bands_.pass + (bands_.stop - bands_.pass) / std::ldexp(1.0, k);
        return b;
    }

    PfirDesignFigures MeasureTaps(std::span<const double> taps) const {
        const size_t size = PowerGridSize(taps.size());
        auto found = cicGrids_.find(size);
        if (found == cicGrids_.end())
            found = cicGrids_.emplace(size, CicOnPowerGrid(bands_.cicDec, size)).first;
        return Measure(taps, bands_.cicDec, 2.0 * bands_.pass, 2.0 * bands_.stop, &found->second);
    }

    void Quantise(Candidate& c, double shift) const {
        c.taps = Rounded(c.ideal, shift);
        const std::vector<double> quantised(c.taps.begin(), c.taps.end());
        c.figures = MeasureTaps(quantised);
        c.meets = Meets(c.figures, goal_);
    }

    // The 16-bit taps of c's design chosen for the least weighted error of the requirement
    // (TapChoice), kept when they measure better than c's own; true when c then meets.
    bool ChooseTaps(Candidate& c) const {
        if (!c.designed || c.tapsChosen) return c.meets;
        StopIfAsked();
        c.tapsChosen = true;
        const int n = static_cast<int>(c.ideal.size());
        const TapChoiceGrid grid = BandGrid(kChoicePointsPerTap * n, bands_);
        const TapChoice choice = gc::ChooseTaps(c.ideal, grid);
        if (choice.taps.empty() || choice.taps == c.taps) return c.meets;
        Candidate r = c;
        r.taps = choice.taps;
        const std::vector<double> quantised(r.taps.begin(), r.taps.end());
        r.figures = MeasureTaps(quantised);
        r.meets = Meets(r.figures, goal_);
        if (Better(r, c)) c = std::move(r);
        return c.meets;
    }

    // The other roundings of c's design; true (and c holds it) when one meets.
    bool TryRoundings(Candidate& c) const { return ChooseTaps(c); }

    // One method's taps at one length, quantised and measured.
    Candidate Made(const std::vector<double>& h, const DesignBands& bands) const {
        Candidate c;
        c.bands = bands;
        std::vector<int16_t> unused;
        if (h.empty() || !ScaleAndQuantise(h, c.ideal, unused)) return c;
        c.designed = true;
        c.trusted = LooksLikeLowPass(h, bands);
        c.idealFigures = MeasureTaps(c.ideal);
        c.idealMeets = Meets(c.idealFigures, goal_);
        Quantise(c, 0.0);
        return c;
    }

    // How much of their tolerances the figures use, passband and stopband.
    std::pair<double, double> Shares(const PfirDesignFigures& f) const {
        if (!std::isfinite(f.passbandRippleDb) || !std::isfinite(f.stopbandAttenuationDb))
            return {HUGE_VAL, HUGE_VAL};
        return {PassTolerance(f.passbandRippleDb) / bands_.passTolerance,
                StopTolerance(f.stopbandAttenuationDb) / bands_.stopTolerance};
    }

    // Whether a is the better of two designs of one length: made, a low-pass filter, meeting,
    // then using less of its tolerances once quantised: the larger share first and, where that
    // is about the same (a figure no design of the length improves, such as the droop of a
    // CIC left uncompensated), the other.
    bool Better(const Candidate& a, const Candidate& b) const {
        if (a.designed != b.designed) return a.designed;
        if (a.trusted != b.trusted) return a.trusted;
        if (a.meets != b.meets) return a.meets;
        const auto [ap, as] = Shares(a.figures);
        const auto [bp, bs] = Shares(b.figures);
        const double aMax = std::max(ap, as), bMax = std::max(bp, bs);
        if (std::abs(aMax - bMax) > kSameShare * std::max(aMax, bMax)) return aMax < bMax;
        return std::min(ap, as) < std::min(bp, bs);
    }

    // The reweighted design on c's bands, kept in c when it is the better. `fine`: on the fine
    // grid and to the end, even where the length cannot meet (for the figures a refusal
    // reports); otherwise on the coarse grid, giving up on a length that cannot meet.
    void Reweigh(Candidate& c, int length, bool fine) const {
        using R = Candidate::Reweighted;
        if (c.reweighted >= (fine ? R::Fine : R::GaveUp)) return;
        StopIfAsked();
        const MinimaxDesign d =
            fine ? RunReweighted(length, c.bands, kFinePointsPerCoefficient, HUGE_VAL)
                 : RunReweighted(length, c.bands, kCoarsePointsPerCoefficient, kHopelessShare);
        const R done = fine ? R::Fine : d.gaveUp ? R::GaveUp : R::Coarse;
        Candidate r = Made(d.taps, c.bands);
        r.optimal = r.designed && !d.gaveUp;
        r.reweighted = done;
        if (Better(r, c)) {
            c = std::move(r);
        } else {
            c.reweighted = done;
            c.optimal = c.optimal || r.optimal;
        }
    }

    // Parks-McClellan is fast and exact when its exchange converges. Where it stopped short of
    // its target (it lost its footing on a transition wide for the length or in a long
    // filter) and its taps miss, the reweighted design of the same bands is tried and the
    // better of the two kept. A design at its optimum whose rounding misses is left to the
    // choice of its taps: another design of the same bands would be the same filter.
    Candidate Try(int length, const DesignBands& bands) const {
        StopIfAsked();
        // The reference of the length designed last starts this one: the search moves between
        // nearby lengths, whose extremes lie close together.
        const std::vector<double> h = RunEquiripple(length, bands, &reference_);
        Candidate c = Made(h, bands);
        c.optimal = c.trusted && ReachedOptimum(h, length, bands);
        if (!c.meets && !c.optimal) Reweigh(c, length, false);
        return c;
    }

    // Whether rounding costs either figure a noticeable part of its tolerance (about 0.3 dB
    // of attenuation); another design of the same figures, or another rounding, then rounds
    // differently, and may round better.
    bool RoundingMatters(const Candidate& c) const {
        const auto [p, s] = Shares(c.figures);
        const auto [ip, is] = Shares(c.idealFigures);
        return p > kRoundingShare * ip || s > kRoundingShare * is;
    }

    // Keeps in c the best of its design's roundings.
    void BestRounding(Candidate& c) const { ChooseTaps(c); }

    PfirDesignGoal goal_;
    DesignBands bands_;
    std::map<int, Candidate> cache_;
    mutable std::vector<double> reference_;
    mutable std::map<size_t, std::vector<double>> cicGrids_; // CicOnPowerGrid by size
};

std::string FormatDb(double db) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4g dB", db);
    return text;
}

// Which figures miss, and by how much, at the length designed.
std::string MissMessage(const Candidate& c, int length, const char* where,
                        const PfirDesignGoal& goal) {
    std::string m =
        "the requirement cannot be met: at " + std::to_string(length) + " taps" + where + " the";
    bool first = true;
    if (!(c.figures.passbandRippleDb <= goal.PassbandRippleDb)) {
        m += " passband ripple is " + FormatDb(c.figures.passbandRippleDb) + ", " +
             FormatDb(c.figures.passbandRippleDb - goal.PassbandRippleDb) + " over " +
             FormatDb(goal.PassbandRippleDb);
        first = false;
    }
    if (!(c.figures.stopbandAttenuationDb >= goal.StopbandAttenuationDb)) {
        m += std::string(first ? "" : " and the") + " stopband attenuation is " +
             FormatDb(c.figures.stopbandAttenuationDb) + ", " +
             FormatDb(goal.StopbandAttenuationDb - c.figures.stopbandAttenuationDb) + " short of " +
             FormatDb(goal.StopbandAttenuationDb);
    }
    return m;
}

// The shortest of `lengths` whose quantised taps meet, or 0. The ideal designs improve with
// the length up to about what the bands need, and Kaiser's estimate lies above that; beyond
// it the exchange may lose its footing (an ideal design of 191 taps can be 20 dB worse than
// one of 127). So a halving search finds the first length whose ideal design meets, taking
// every length from the estimate on as a possible answer without designing it. Rounding does
// not improve steadily with the length either: from there the lengths are tried in turn, each
// as fully as a length asked for (the other roundings, the traded design of Rescue and the
// reweighted design on the fine grid), after the one below in case its rounding happens to
// bring a design that just misses over the line, until one meets or rounding alone keeps two
// lengths in a row from meeting. The lengths are both symmetric columns, odd and even, in
// order, so a row's even length is found before the next row's odd one.
int ShortestLength(Designer& designer, const std::vector<int>& lengths) {
    const int count = static_cast<int>(lengths.size());
    const auto at = [&](int i) -> const Candidate& {
        return designer.At(lengths[static_cast<size_t>(i)], false);
    };
    const double estimate = designer.EstimatedLength(0);
    // Whether the ideal design at index i meets, or i is taken as meeting without a design.
    const auto enough = [&](int i) {
        return lengths[static_cast<size_t>(i)] >= estimate || at(i).idealMeets;
    };
    // The first probe: the first length from Herrmann's estimate of the equiripple length on.
    const double guess = designer.EquirippleLength();
    int first = 0;
    while (first < count - 1 && lengths[static_cast<size_t>(first)] < guess)
        ++first;
    // All lengths short of what the bands need, and the longest misses even unrounded: no
    // shorter one will do (and a hopeless exchange at every probe would cost much time).
    if (lengths.back() < estimate && !at(count - 1).idealMeets)
        return at(count - 1).meets ? lengths.back() : 0;
    // From the probe in steps that double, down while the ideal designs meet or up while
    // they miss, to a bracket [lo, hi) that a halving search then closes: the first length
    // whose ideal design meets is hi.
    int lo = 0, hi = count;
    if (enough(first)) {
        hi = first;
        for (int step = 1; hi - step >= 0; step *= 2) {
            if (!enough(hi - step)) {
                lo = hi - step + 1;
                break;
            }
            hi -= step;
        }
    } else {
        lo = first + 1;
        for (int step = 1; lo - 1 + step < count; step *= 2) {
            if (enough(lo - 1 + step)) {
                hi = lo - 1 + step;
                break;
            }
            lo += step;
        }
    }
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (enough(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    if (hi > 0 && at(hi - 1).meets) return lengths[static_cast<size_t>(hi - 1)];
    // Two lengths in a row that make no progress end the walk: rounding alone spoils them, or
    // their ideal designs miss and improve on the length before by less than a tenth (the
    // requirement asks for what no length gives, such as a flat passband from a drooping
    // CIC that is not compensated).
    int stalled = 0;
    double share = HUGE_VAL;
    for (int i = hi; i < count; ++i) {
        const int length = lengths[static_cast<size_t>(i)];
        const Candidate& c = designer.Final(length, true);
        if (c.meets) return length;
        const double next = designer.IdealShare(c);
        const bool stuck = designer.RoundingBound(c) || (!c.idealMeets && !(next < 0.9 * share));
        stalled = stuck ? stalled + 1 : 0;
        share = std::min(share, next);
        if (stalled == 2) break;
    }
    return 0;
}

// The design of a requirement CheckDesignGoal accepts.
PfirDesignResult DesignChecked(const DdcSettings& settings, int channel,
                               const PfirDesignGoal& goal) {
    PfirDesignResult result;
    const auto ch = static_cast<size_t>(channel);
    const std::vector<int> lengths =
        DesignableLengths(settings.ModeOfInput, settings.CicDec[ch], settings.FirDec[ch]);
    Designer designer(settings, channel, goal);

    int chosen = goal.taps;
    const char* where = "";
    if (chosen == 0) {
        chosen = ShortestLength(designer, lengths);
        if (chosen == 0) {
            chosen = lengths.back();
            where = ", the longest the channel runs,";
        }
    }

    const bool refused = chosen != goal.taps && *where != '\0';
    const Candidate& c = refused && goal.quickRefusal && designer.Hopeless(chosen)
                             ? designer.At(chosen, false)
                             : designer.Final(chosen, chosen == goal.taps);
    result.length = chosen;
    if (!c.designed) {
        result.status = PfirDesignStatus::Failed;
        result.message =
            "the equiripple design gave no usable filter of " + std::to_string(chosen) + " taps";
        return result;
    }
    result.taps = c.taps;
    result.idealTaps = c.ideal;
    result.figures = c.figures;
    result.idealFigures = c.idealFigures;

    // What the channel makes of the file: the same setup as after loading it.
    ChannelFilter probe;
    std::copy(c.taps.begin(), c.taps.end(), probe.FileTaps.begin());
    probe.FileTapCount = static_cast<uint16_t>(chosen);
    SetupPfir(probe, chosen, settings.ModeOfInput, settings.CicDec[ch], settings.FirDec[ch],
              PfirShiftControls{});
    result.symmetric = probe.summary.symmetric != 0;
    result.colour = probe.colour;
    bool unchanged = probe.summary.usedLength == chosen && probe.colour != FitColour::Red;
    for (int i = 0; i < chosen && unchanged; ++i)
        unchanged = probe.PfirTaps[static_cast<size_t>(i)] == c.taps[static_cast<size_t>(i)];
    if (!unchanged) {
        result.status = PfirDesignStatus::Failed;
        result.message =
            "the channel would not run the " + std::to_string(chosen) + " designed taps unchanged";
        return result;
    }

    if (!c.meets) {
        result.status = PfirDesignStatus::Missed;
        result.message = MissMessage(c, chosen, where, goal);
        return result;
    }
    result.status = PfirDesignStatus::Met;
    result.message.clear();
    return result;
}


} // namespace

std::vector<int> DesignableLengths(int32_t mode, int32_t cicDec, int32_t firDec) {
    const PfirCapacity capacity = ComputePfirCapacity(mode, cicDec, firDec);
    // A symmetric filter keeps half its taps in the coefficient memory, so the symmetric
    // columns (2 tapUnit k - 1 and 2 tapUnit k) are what the setup takes unpadded; a filter of
    // an unsymmetric column's length would be padded or, being symmetric, seen as such.
    std::vector<int> lengths;
    for (int32_t k = 1; k <= capacity.blockCount; ++k) {
        lengths.push_back(2 * capacity.tapUnit * k - 1);
        lengths.push_back(2 * capacity.tapUnit * k);
    }
    return lengths;
}

std::string CheckDesignGoal(const DdcSettings& settings, int channel, const PfirDesignGoal& goal) {
    if (!ValidChannel(channel)) return "no channel " + std::to_string(channel);
    const auto c = static_cast<size_t>(channel);
    if (settings.SystemClock <= 0) return "the chip clock is not above 0";
    if (settings.CicDec[c] < 1) return "the CIC decimation is below 1";
    const std::vector<int> lengths =
        DesignableLengths(settings.ModeOfInput, settings.CicDec[c], settings.FirDec[c]);
    if (lengths.empty()) return "the channel's decimations leave the PFIR no taps";
    const double band = BandHz(settings, channel);
    char text[200];
    if (!std::isfinite(goal.PassbandHz) || !(goal.PassbandHz > 0.0))
        return "the passband edge must be above 0 Hz";
    if (!std::isfinite(goal.StopbandHz) || !(goal.StopbandHz > goal.PassbandHz))
        return "the stopband edge must lie above the passband edge";
    if (!(goal.StopbandHz < band)) {
        std::snprintf(text, sizeof text,
                      "the stopband edge must lie below half the PFIR's input rate, %.10g Hz",
                      band);
        return text;
    }
    if (!std::isfinite(goal.PassbandRippleDb) || !(goal.PassbandRippleDb > 0.0))
        return "the passband ripple must be above 0 dB";
    if (!std::isfinite(goal.StopbandAttenuationDb) || !(goal.StopbandAttenuationDb > 0.0))
        return "the stopband attenuation must be above 0 dB";
    // Edges so close that the design's single-precision band edges merge leave no transition.
    const double rate = 2.0 * band;
    const auto pass = static_cast<float>(goal.PassbandHz / rate);
    const auto stop = static_cast<float>(goal.StopbandHz / rate);
    if (!(pass > 0.0f && pass < stop && stop < 0.5f))
        return "the band edges are too close together (or to 0 or to half the PFIR's input rate)";
    if (goal.taps != 0 && std::find(lengths.begin(), lengths.end(), goal.taps) == lengths.end()) {
        std::string list;
        for (const int n : lengths)
            list += (list.empty() ? "" : " ") + std::to_string(n);
        return "the channel runs a designed filter unchanged only at " + list + " taps, not " +
               std::to_string(goal.taps);
    }
    return "";
}

PfirDesignResult DesignPfir(const DdcSettings& settings, int channel, const PfirDesignGoal& goal) {
    PfirDesignResult result;
    result.message = CheckDesignGoal(settings, channel, goal);
    if (!result.message.empty()) return result;
    try {
        return DesignChecked(settings, channel, goal);
    } catch (const DesignStopped&) {
        result.status = PfirDesignStatus::Cancelled;
        result.message = "the design was cancelled";
        return result;
    }
}


int WriteDesignedTaps(const PfirDesignResult& result, const std::filesystem::path& path) {
    if (!result.ok() || result.taps.empty()) return -1;
    return WriteTapsFile(std::span<const int16_t>(result.taps), path);
}

PfirDesignFigures MeasureDesign(std::span<const double> taps, const DdcSettings& settings,
                                int channel, const PfirDesignGoal& goal) {
    if (!ValidChannel(channel)) return {HUGE_VAL, -HUGE_VAL};
    const double band = BandHz(settings, channel);
    return Measure(taps, settings.CicDec[static_cast<size_t>(channel)], goal.PassbandHz / band,
                   goal.StopbandHz / band);
}

double PeakChannelGain(std::span<const double> taps, int32_t cicDec,
                       std::span<const FractionInterval> intervals) {
    const int32_t r = std::max(cicDec, 1);
    double tapSum = 0.0;
    for (const double t : taps)
        tapSum += std::abs(t);
    // Stretches of at most one PFIR band each, with a bound on the gain there: the PFIR never
    // exceeds its taps' sum of magnitudes, and from fraction v >= 1 on the CIC's ratio of sines
    // never exceeds 1 / sin(pi v / 2R) (below it, R itself).
    struct Piece {
        double a, b, bound;
    };
    std::vector<Piece> pieces;
    const double cicDc = CicResponseAt(r, 0.0);
    for (const FractionInterval& iv : intervals) {
        const double low = std::max(iv.low, 0.0), high = std::min(iv.high, static_cast<double>(r));
        for (double a = low; a <= high;) {
            const double b = std::min(high, std::floor(a) + 1.0);
            const double ratio =
                a < 1.0 ? static_cast<double>(r) : 1.0 / std::sin(std::numbers::pi * a / (2.0 * r));
            const double cic = std::min(cicDc, std::max(std::pow(ratio, 5), 1e-20));
            pieces.push_back({a, b, cic * tapSum});
            if (!(b > a)) break;
            a = b;
        }
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& x, const Piece& y) { return x.bound > y.bound; });
    // The designer's grid density: at least kDesignPointsPerTap points per tap over one band, on
    // the multiples of the step (and the pieces' ends), where the PFIR, even and of period 2,
    // repeats its values over [0, 1]: they are computed once, the CIC at every point.
    const size_t size = PowerGridSize(taps.size());
    const auto perBand = static_cast<int64_t>(size / 2);
    const double step = 1.0 / static_cast<double>(perBand);
    std::vector<double> pfir; // at j * step, j = 0 .. perBand, computed on first use
    const auto pfirAt = [&](int64_t j) {
        if (pfir.empty()) pfir = PfirGainsOnPowerGrid(taps, size);
        int64_t m = j % (2 * perBand);
        if (m > perBand) m = 2 * perBand - m;
        return pfir[static_cast<size_t>(m)];
    };
    // The CIC on the grid from tables, one PFIR band at a time; a thread keeps the last
    // channel's (the planner measures each design's stopband and its aliases in turn).
    thread_local std::unique_ptr<CicBandGrid> cicGrid;
    if (!cicGrid || cicGrid->r() != r || cicGrid->points() != perBand)
        cicGrid = std::make_unique<CicBandGrid>(r, static_cast<int>(perBand));
    std::vector<double> cic;
    double best = -HUGE_VAL;
    struct Found {
        Extreme e;
        double gain;
    };
    std::vector<Found> found;
    for (const Piece& p : pieces) {
        if (p.bound < best) break;
        const auto first = static_cast<int64_t>(std::floor(p.a / step)) + 1;
        const auto last = static_cast<int64_t>(std::ceil(p.b / step)) - 1;
        const std::vector<double> ends = ChannelGains(taps, r, std::vector<double>{p.a, p.b});
        std::vector<double> v{p.a}, g{ends[0]};
        // Every grid point of the piece lies inside one band: band m from j = m * perBand on.
        const int64_t m = first <= last ? first / perBand : 0;
        if (first <= last) cicGrid->Band(static_cast<int>(m), cic);
        for (int64_t j = first; j <= last; ++j) {
            v.push_back(static_cast<double>(j) * step);
            const int64_t i = j - m * perBand;
            const double c = i < perBand ? cic[static_cast<size_t>(i)] : CicResponseAt(r, v.back());
            g.push_back(c * pfirAt(j));
        }
        if (p.b > p.a) {
            v.push_back(p.b);
            g.push_back(ends[1]);
        }
        const size_t points = v.size();
        for (size_t i = 0; i < points; ++i) {
            if (!std::isfinite(g[i])) continue;
            best = std::max(best, g[i]);
            const bool left = i == 0 || g[i] >= g[i - 1];
            const bool right = i + 1 == points || g[i] >= g[i + 1];
            if (!left || !right || points < 2) continue;
            found.push_back({GridExtreme(v, g, i, 0, points, 1.0, 2), g[i]});
        }
    }
    // Every grid peak near the largest is followed to its true value.
    const double window = std::pow(10.0, kRefineWindowDb / 20.0);
    std::vector<Extreme> extremes;
    for (const Found& f : found)
        if (f.gain * window >= best) extremes.push_back(f.e);
    RefineExtremes(extremes, taps, r);
    for (const Extreme& e : extremes)
        best = std::max(best, e.best);
    return best;
}

DesignResponse DesignedChannelResponse(std::span<const double> taps, const DdcSettings& settings,
                                       int channel, int points) {
    DesignResponse d;
    const size_t c = ValidChannel(channel) ? static_cast<size_t>(channel) : 0;
    points = std::max(points, 2);
    d.response = ChannelResponseOnGrid(taps, settings.CicDec[c], points);
    const double band =
        static_cast<double>(settings.SystemClock) / std::max(settings.CicDec[c], 1) / 2.0;
    d.freqHz.resize(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i)
        d.freqHz[static_cast<size_t>(i)] = band * i / (points - 1);
    return d;
}

DesignResponse DesignedChannelResponse(std::span<const int16_t> taps, const DdcSettings& settings,
                                       int channel, int points) {
    const std::vector<double> t(taps.begin(), taps.end());
    return DesignedChannelResponse(t, settings, channel, points);
}

} // namespace gc
