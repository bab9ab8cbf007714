#include "filters/ChannelResponse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gc {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFloorPfir = 1e-300;

// The ratio of sines that a CIC stage contributes, with its nulls floored: values just below
// 0.001 and every negative lobe are turned positive, and anything under 0.0001 (a null, or the
// tiny values the negation made) becomes 0.0001. Five stages: the fifth power, by three
// multiplications (within a few units of the last place of pow, at a fraction of its cost).
double CicStages(double q) {
    if (q < 0.001) q = -q;
    if (q == 0.0 || q < 0.0001) q = 0.0001;
    const double q2 = q * q;
    return q2 * q2 * q;
}

// Band m of the folded view covers the input angles (i + P m) pi / (2 P R), i = 0 .. P - 1, on a
// grid of P points (256 by default). The numerator sin((i + P m) pi / (2P)) =
// sin(pi i / (2P) + pi m / 2) is, by m mod 4, one of +-sin(pi i / (2P)) and +-cos(pi i / (2P)):
// the same P values in every band. The denominator is the sine of a + b_i with a = m pi / (2R)
// per band and b_i = i pi / (2 P R) per point, by the angle-sum formula; below a quarter turn
// all four terms are positive, so it costs no accuracy. The floor is that of CicStages, the
// fifth power three multiplications (pow alone would cost more than all the rest).
} // namespace

struct FoldedTables {
    std::vector<double> sinX, cosX; // of pi i / (2P)
    std::vector<double> sinB, cosB; // of pi i / (2 P R)
    int32_t r = 1;
};

namespace {

FoldedTables MakeFoldedTables(int32_t r, int points) {
    FoldedTables t;
    t.r = r;
    const auto n = static_cast<size_t>(points);
    t.sinX.resize(n);
    t.cosX.resize(n);
    t.sinB.resize(n);
    t.cosB.resize(n);
    for (int i = 0; i < points; ++i) {
        const auto k = static_cast<size_t>(i);
        const double x = kPi * i / (2.0 * points);
        t.sinX[k] = std::sin(x);
        t.cosX[k] = std::cos(x);
        const double b = kPi * i / (2.0 * r * points);
        t.sinB[k] = std::sin(b);
        t.cosB[k] = std::cos(b);
    }
    return t;
}

// Band m's CIC gains at its points i = 0 .. P - 1, point 0 included (0 / 0 at DC: not a
// number).
void FoldedBandPoints(const FoldedTables& t, int m, double* out) {
    const double a = kPi * m / (2.0 * t.r);
    const double sinA = std::sin(a);
    const double cosA = std::cos(a);
    const int quarter = ((m % 4) + 4) % 4;
    const double* num = quarter % 2 == 0 ? t.sinX.data() : t.cosX.data();
    const double* sinB = t.sinB.data();
    const double* cosB = t.cosB.data();
    const double sign = quarter < 2 ? 1.0 : -1.0;
    // Over all points without a branch, so that the loop vectorises.
    const size_t points = t.sinX.size();
    for (size_t i = 0; i < points; ++i) {
        double q = sign * num[i] / (sinA * cosB[i] + cosA * sinB[i]);
        q = q < 0.001 ? -q : q;
        q = q < 0.0001 ? 0.0001 : q; // a null (0) included
        const double q2 = q * q;
        out[i] = q2 * q2 * q;
    }
}

// The plots' band: point 0 is drawn as point 1.
void FoldedBand(const FoldedTables& t, int m, double* out) {
    FoldedBandPoints(t, m, out);
    out[0] = out[1];
}

int ValidPoints(int points) {
    return std::max(points, 2);
}

template <class Curve> void CicInto(int z, int32_t r, Curve& out) {
    const int points = static_cast<int>(out.size());
    const double w = kPi / (2.0 * points);
    const double rz = static_cast<double>(r) / z;
    for (int i = 1; i < points; ++i)
        out[static_cast<size_t>(i)] = CicStages(std::sin(rz * i * w) / std::sin(i * w / z));
    out[0] = out[1];
}

int ValidStretch(int z) {
    return std::max(z, 1);
}

// |sum taps[j] * w_i^j| for every point i, with w_i = wr[i] + i wi[i] on the unit circle: the
// taps are a polynomial in w_i, evaluated by Horner's rule for all points side by side, one
// complex multiply-add per tap and point instead of a cosine and a sine, and the loop over the
// points vectorises. The rounding error grows with the tap count only (about 512 ulp of the
// taps' magnitude sum), far below what the plots or the designer's figures resolve. An entry
// that is not above 0 becomes 1e-300; no taps at all give 1e-300 everywhere.
template <class Tap>
void HornerMagnitudes(std::span<const Tap> taps, const double* wr, const double* wi, double* out,
                      size_t points) {
    if (taps.empty()) {
        std::fill(out, out + points, kFloorPfir);
        return;
    }
    std::vector<double> ar(points, static_cast<double>(taps.back()));
    std::vector<double> ai(points, 0.0);
    double* const pr = ar.data();
    double* const pm = ai.data();
    for (size_t j = taps.size() - 1; j-- > 0;) {
        const double t = static_cast<double>(taps[j]);
        for (size_t i = 0; i < points; ++i) {
            const double re = pr[i] * wr[i] - pm[i] * wi[i] + t;
            const double im = pr[i] * wi[i] + pm[i] * wr[i];
            pr[i] = re;
            pm[i] = im;
        }
    }
    for (size_t i = 0; i < points; ++i) {
        const double e = std::sqrt(pr[i] * pr[i] + pm[i] * pm[i]);
        out[i] = e > 0.0 ? e : kFloorPfir;
    }
}

} // namespace

ResponseArray CicResponse(int z, int32_t r) {
    ResponseArray out{};
    CicInto(ValidStretch(z), r, out);
    return out;
}

ResponseCurve CicResponse(int z, int32_t r, int points) {
    ResponseCurve out(static_cast<size_t>(ValidPoints(points)));
    CicInto(ValidStretch(z), r, out);
    return out;
}

ResponseArray CicBandResponse(int m, int32_t r) {
    ResponseArray out{};
    FoldedBand(MakeFoldedTables(std::max(r, 1), kPlotPoints), m, out.data());
    return out;
}

ResponseArray CicBandResponseDirect(int m, int32_t r) {
    r = std::max(r, 1);
    ResponseArray out{};
    const double a = static_cast<double>(m) * kPlotPoints;
    const double w = kPi / (2.0 * r * kPlotPoints);
    for (int i = 1; i < kPlotPoints; ++i) {
        const double f = i + a;
        out[static_cast<size_t>(i)] = CicStages(std::sin(f * r * w) / std::sin(f * w));
    }
    out[0] = out[1];
    return out;
}

ResponseArray PfirResponse(std::span<const int32_t> taps, int count, double x, int offset, int z) {
    const ResponseCurve curve = PfirResponse(taps, count, x, offset, z, kPlotPoints);
    ResponseArray out;
    std::copy(curve.begin(), curve.end(), out.begin());
    return out;
}

ResponseCurve PfirResponse(std::span<const int32_t> taps, int count, double x, int offset, int z,
                           int points) {
    z = ValidStretch(z);
    const auto size = static_cast<size_t>(ValidPoints(points));
    const int n = std::clamp(count, 0, static_cast<int>(taps.size()));
    ResponseCurve out(size, kFloorPfir);
    if (n == 0) return out;
    // For point i the taps are a polynomial in w_i = e^(i phi_i), evaluated by Horner's rule for
    // all points side by side (see HornerMagnitudes).
    std::vector<double> wr(size), wi(size);
    for (size_t i = 0; i < size; ++i) {
        const double phi = static_cast<double>(static_cast<int64_t>(i) + offset) / z * x;
        wr[i] = std::cos(phi);
        wi[i] = std::sin(phi);
    }
    HornerMagnitudes(taps.first(static_cast<size_t>(n)), wr.data(), wi.data(), out.data(), size);
    return out;
}

double CicResponseAt(int32_t cicDec, double fraction) {
    const int32_t r = std::max(cicDec, 1);
    const double a = kPi * fraction / (2.0 * r);
    // At DC the ratio of sines is R itself (the plots copy their point 1 there instead).
    if (std::sin(a) == 0.0) return CicStages(r);
    return CicStages(std::sin(r * a) / std::sin(a));
}

BandResponse ChannelResponseAt(std::span<const double> taps, int32_t cicDec,
                               std::span<const double> fractions) {
    const int32_t r = std::max(cicDec, 1);
    const size_t points = fractions.size();
    BandResponse b;
    b.fraction.assign(fractions.begin(), fractions.end());
    b.cic.resize(points);
    b.pfir.resize(points);
    b.channel.resize(points);
    // Fraction v stands for f = v * Fs / (2R): the CIC sees the angle pi f / Fs = pi v / (2R)
    // (the plots' i * w / z), the PFIR, running at Fs/R, a phase step of 2 pi f R / Fs = pi v
    // per tap (the plots' j * i / z * x).
    std::vector<double> wr(points), wi(points);
    for (size_t i = 0; i < points; ++i) {
        const double v = fractions[i];
        b.cic[i] = CicResponseAt(r, v);
        wr[i] = std::cos(kPi * v);
        wi[i] = std::sin(kPi * v);
    }
    HornerMagnitudes(taps, wr.data(), wi.data(), b.pfir.data(), points);
    for (size_t i = 0; i < points; ++i)
        b.channel[i] = b.cic[i] * b.pfir[i];
    return b;
}

BandResponse ChannelResponseOnGrid(std::span<const double> taps, int32_t cicDec, int points) {
    points = std::max(points, 2);
    std::vector<double> fractions(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i)
        fractions[static_cast<size_t>(i)] = static_cast<double>(i) / (points - 1);
    return ChannelResponseAt(taps, cicDec, fractions);
}

ResponseArray PfirResponseDirect(std::span<const int32_t> taps, int count, double x, int offset,
                                 int z) {
    z = ValidStretch(z);
    const int n = std::clamp(count, 0, static_cast<int>(taps.size()));
    ResponseArray out;
    for (int i = 0; i < kPlotPoints; ++i) {
        double c = 0.0;
        double s = 0.0;
        for (int j = 0; j < n; ++j) {
            const double theta = static_cast<double>(j * (int64_t{i} + offset)) / z * x;
            c += taps[static_cast<size_t>(j)] * std::cos(theta);
            s += taps[static_cast<size_t>(j)] * std::sin(theta);
        }
        const double e = std::sqrt(c * c + s * s);
        out[static_cast<size_t>(i)] = e > 0.0 ? e : kFloorPfir;
    }
    return out;
}

double MainPfirPhaseStep(int32_t r, int points) {
    return r * kPi / ValidPoints(points);
}

double PfirWindowPhaseStep(int points) {
    return kPi / ValidPoints(points);
}

ChannelResponseArrays ChannelResponse(const ChannelFilter& filter, int32_t cicDec, int z) {
    ChannelResponseArrays a;
    a.cic = CicResponse(z, cicDec);
    a.channel = a.cic;
    a.pfir =
        PfirResponse(filter.PfirTaps, filter.summary.usedLength, MainPfirPhaseStep(cicDec), 0, z);
    for (size_t i = 0; i < kPlotPoints; ++i)
        a.channel[i] *= a.pfir[i];
    return a;
}

ChannelResponseArrays ChannelResponse(const DdcSettings& settings, const ChannelFilter& filter,
                                      int channel, int z) {
    const size_t c = channel >= 0 && channel < kChannels ? static_cast<size_t>(channel) : 0;
    return ChannelResponse(filter, settings.CicDec[c], z);
}

ChannelResponseCurves ChannelResponse(const DdcSettings& settings, const ChannelFilter& filter,
                                      int channel, int z, int points) {
    const size_t c = channel >= 0 && channel < kChannels ? static_cast<size_t>(channel) : 0;
    const int32_t cicDec = settings.CicDec[c];
    ChannelResponseCurves a;
    a.cic = CicResponse(z, cicDec, points);
    a.pfir = PfirResponse(filter.PfirTaps, filter.summary.usedLength,
                          MainPfirPhaseStep(cicDec, points), 0, z, points);
    a.channel = a.cic;
    for (size_t i = 0; i < a.channel.size(); ++i)
        a.channel[i] *= a.pfir[i];
    return a;
}

ResponseArray PfirWindowResponse(const ChannelFilter& filter, int z) {
    return PfirResponse(filter.PfirTaps, filter.summary.usedLength, PfirWindowPhaseStep(), 0, z);
}

double LargestEntry(std::span<const double> response) {
    double largest = 0.0;
    for (const double e : response)
        if (e > largest) largest = e;
    return largest;
}

ResponseArray NormalisedDb(const ResponseArray& response) {
    const std::vector<double> db = NormalisedDb(std::span<const double>(response));
    ResponseArray out;
    std::copy(db.begin(), db.end(), out.begin());
    return out;
}

std::vector<double> NormalisedDb(std::span<const double> response) {
    std::vector<double> db(response.size(), 0.0);
    const double largest = LargestEntry(response);
    if (!(largest > 0.0)) return db;
    for (size_t i = 0; i < response.size(); ++i)
        db[i] = 20.0 * std::log10(response[i] / largest);
    return db;
}

int MainBandEdge(int z, int32_t cicDec, int32_t firDec, int points) {
    if (cicDec < 1 || firDec < 1) return -1;
    return static_cast<int>(int64_t{points} * ValidStretch(z) / cicDec / firDec);
}

int CicBandEdge(int z, int32_t cicDec, int points) {
    if (cicDec < 1) return -1;
    return static_cast<int>(int64_t{points} * ValidStretch(z) / cicDec);
}

int PfirBandEdge(int z, int32_t firDec, int points) {
    if (firDec < 1) return -1;
    return static_cast<int>(int64_t{points} * ValidStretch(z) / firDec);
}

namespace {

template <class Folded> Folded FoldedInto(int32_t r, int points) {
    r = std::clamp(r, 1, DdcSettings::CicDecMax);
    Folded folded;
    folded.bands.resize(static_cast<size_t>(r));
    const FoldedTables tables = MakeFoldedTables(r, points);
    for (int m = 0; m < r; ++m) {
        auto& band = folded.bands[static_cast<size_t>(m)];
        if constexpr (requires { band.resize(size_t{}); }) band.resize(static_cast<size_t>(points));
        FoldedBand(tables, m, band.data());
        if (m % 2 != 0) std::reverse(band.begin(), band.end());
    }
    folded.reference = LargestEntry(folded.bands.front());
    return folded;
}

} // namespace

FoldedCicResponse CicFoldedResponse(int32_t r) {
    return FoldedInto<FoldedCicResponse>(r, kPlotPoints);
}

FoldedCicCurves CicFoldedResponse(int32_t r, int points) {
    return FoldedInto<FoldedCicCurves>(r, ValidPoints(points));
}

CicBandGrid::CicBandGrid(int32_t r, int points)
    : r_(std::max(r, 1)), points_(std::max(points, 1)),
      tables_(std::make_shared<const FoldedTables>(MakeFoldedTables(r_, points_))) {}

void CicBandGrid::Band(int m, std::vector<double>& out) const {
    out.resize(static_cast<size_t>(points_));
    FoldedBandPoints(*tables_, m, out.data());
    out[0] = CicResponseAt(r_, m);
}

} // namespace gc
