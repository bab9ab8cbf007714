#include "filters/PfirDesigner.h"

#include "base/TextFile.h"
#include "filters/CoefficientFiles.h"
#include "filters/PfirSetup.h"

#include <liquid/liquid.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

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
// of the PFIR's input (0 .. 0.5), as liquid-dsp takes them.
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
    // liquid-dsp asks only for points of the two bands; the midpoint of the transition tells
    // them apart without trusting a float band edge.
    if (f <= 0.5 * (b.pass + b.stop)) {
        *desired = 1.0 / cic;
        *weight = cic / b.passTolerance;
    } else {
        *desired = 0.0;
        *weight = cic / b.stopTolerance;
    }
    return 0;
}

// One run of liquid-dsp's Parks-McClellan exchange. Empty when it gave nothing usable: no
// object, an error code, or a tap that is not a finite number.
std::vector<double> RunEquiripple(int length, const DesignBands& bands) {
    float edges[4] = {0.0f, static_cast<float>(bands.pass), static_cast<float>(bands.stop), 0.5f};
    // The edges are floats there: keep them strictly inside and apart after the rounding.
    if (!(edges[1] > 0.0f && edges[1] < edges[2] && edges[2] < 0.5f)) return {};
    DesignBands user = bands;
    firdespm q = firdespm_create_callback(static_cast<unsigned>(length), 2, edges,
                                          LIQUID_FIRDESPM_BANDPASS, DesiredAndWeight, &user);
    if (q == nullptr) return {};
    std::vector<float> h(static_cast<size_t>(length), 0.0f);
    const int rc = firdespm_execute(q, h.data());
    firdespm_destroy(q);
    if (rc != LIQUID_OK) return {};
    std::vector<double> taps(h.begin(), h.end());
    for (const double t : taps)
        if (!std::isfinite(t)) return {};
    return taps;
}

// The measuring points of a design of N taps: an even grid of `perTap` points per tap over the
// band, as fractions of it, with the two edges themselves, sorted.
std::vector<double> MeasuringFractions(int n, int perTap, double passFraction,
                                       double stopFraction) {
    const int points = std::max(n, 1) * perTap + 1;
    std::vector<double> v(static_cast<size_t>(points) + 2);
    for (int i = 0; i < points; ++i)
        v[static_cast<size_t>(i)] = static_cast<double>(i) / (points - 1);
    v[static_cast<size_t>(points)] = passFraction;
    v[static_cast<size_t>(points) + 1] = stopFraction;
    std::sort(v.begin(), v.end());
    return v;
}

// The exchange loses its footing when a length is far more than the bands need (the error it
// chases sinks towards the rounding of its own arithmetic) and then returns noise without a
// word. A low-pass filter for a channel gain of 1 keeps the channel within 1 +- 0.5 over its
// passband and below 1 over its stopband, however far it misses its tolerances; noise does not.
bool LooksLikeLowPass(const std::vector<double>& h, const DesignBands& b) {
    if (h.empty()) return false;
    constexpr int kCheckPointsPerTap = 8;
    const std::vector<double> fractions = MeasuringFractions(
        static_cast<int>(h.size()), kCheckPointsPerTap, 2.0 * b.pass, 2.0 * b.stop);
    const BandResponse r = ChannelResponseAt(h, b.cicDec, fractions);
    for (size_t i = 0; i < fractions.size(); ++i) {
        const double gain = (b.cicCompensation ? r.cic[i] / b.cicDc : 1.0) * r.pfir[i];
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

PfirDesignFigures Measure(std::span<const double> taps, int32_t cicDec, double passFraction,
                          double stopFraction) {
    const std::vector<double> fractions = MeasuringFractions(
        static_cast<int>(taps.size()), kDesignPointsPerTap, passFraction, stopFraction);
    const BandResponse b = ChannelResponseAt(taps, cicDec, fractions);
    PfirDesignFigures f;
    const double dc = b.channel.front();
    if (!(dc > 0.0) || !std::isfinite(dc)) {
        // No gain at DC: nothing can be measured against it.
        f.passbandRippleDb = HUGE_VAL;
        f.stopbandAttenuationDb = -HUGE_VAL;
        return f;
    }
    double passHigh = -HUGE_VAL, passLow = HUGE_VAL, stopHigh = -HUGE_VAL;
    for (size_t i = 0; i < fractions.size(); ++i) {
        const double db = 20.0 * std::log10(b.channel[i] / dc);
        if (fractions[i] <= passFraction) {
            passHigh = std::max(passHigh, db);
            passLow = std::min(passLow, db);
        }
        if (fractions[i] >= stopFraction) stopHigh = std::max(stopHigh, db);
    }
    f.passbandRippleDb = passHigh - passLow;
    f.stopbandAttenuationDb = -stopHigh;
    return f;
}

bool Meets(const PfirDesignFigures& f, const PfirDesignSpec& spec) {
    return f.passbandRippleDb <= spec.PassbandRippleDb &&
           f.stopbandAttenuationDb >= spec.StopbandAttenuationDb;
}

// The design at one length, quantised and measured.
struct Candidate {
    bool designed = false; // the exchange gave taps
    bool trusted = false;  // and they make a low-pass filter
    std::vector<double> ideal;
    std::vector<int16_t> taps;
    PfirDesignFigures figures;
    PfirDesignFigures idealFigures;
    bool meets = false;
};

class Designer {
  public:
    Designer(const DdcSettings& settings, int channel, const PfirDesignSpec& spec) : spec_(spec) {
        const auto c = static_cast<size_t>(channel);
        const double inputRate = static_cast<double>(settings.SystemClock) / settings.CicDec[c];
        bands_.pass = spec.PassbandHz / inputRate;
        bands_.stop = spec.StopbandHz / inputRate;
        bands_.passTolerance = PassTolerance(spec.PassbandRippleDb);
        bands_.stopTolerance = StopTolerance(spec.StopbandAttenuationDb);
        bands_.cicDec = settings.CicDec[c];
        bands_.cicCompensation = spec.cicCompensation;
        bands_.cicDc = CicResponseAt(bands_.cicDec, 0.0);
    }

    // The design at `length`. A length far beyond what the bands need is designed on a
    // narrower transition from the start (the stopband edge moved halfway towards the passband
    // edge, or further), where the exchange keeps its footing; when it fails all the same, the
    // transition is narrowed further. A filter that meets the narrower bands meets the
    // specified ones too. `persist` also retries a design that was made but misses, for a
    // length the engineer insists on.
    const Candidate& At(int length, bool persist) {
        auto found = cache_.find(length);
        if (found != cache_.end() && !persist) return found->second;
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

    void MeasureIdeal(Candidate& c) const {
        c.idealFigures = Measure(c.ideal, bands_.cicDec, 2.0 * bands_.pass, 2.0 * bands_.stop);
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

    DesignBands Narrowed(int k) const {
        DesignBands b = bands_;
        b.stop = bands_.pass + (bands_.stop - bands_.pass) / std::ldexp(1.0, k);
        return b;
    }

    Candidate Try(int length, const DesignBands& bands) const {
        Candidate c;
        const std::vector<double> h = RunEquiripple(length, bands);
        if (h.empty() || !ScaleAndQuantise(h, c.ideal, c.taps)) return c;
        c.designed = true;
        c.trusted = LooksLikeLowPass(h, bands);
        std::vector<double> quantised(c.taps.begin(), c.taps.end());
        c.figures = Measure(quantised, bands_.cicDec, 2.0 * bands_.pass, 2.0 * bands_.stop);
        c.meets = Meets(c.figures, spec_);
        return c;
    }

    PfirDesignSpec spec_;
    DesignBands bands_;
    std::map<int, Candidate> cache_;
};

std::string FormatDb(double db) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4g dB", db);
    return text;
}

// Which figures miss, and by how much, at the length designed.
std::string MissMessage(const Candidate& c, int length, const char* where,
                        const PfirDesignSpec& spec) {
    std::string m =
        "the specification cannot be met: at " + std::to_string(length) + " taps" + where + " the";
    bool first = true;
    if (!(c.figures.passbandRippleDb <= spec.PassbandRippleDb)) {
        m += " passband ripple is " + FormatDb(c.figures.passbandRippleDb) + ", " +
             FormatDb(c.figures.passbandRippleDb - spec.PassbandRippleDb) + " over " +
             FormatDb(spec.PassbandRippleDb);
        first = false;
    }
    if (!(c.figures.stopbandAttenuationDb >= spec.StopbandAttenuationDb)) {
        m += std::string(first ? "" : " and the") + " stopband attenuation is " +
             FormatDb(c.figures.stopbandAttenuationDb) + ", " +
             FormatDb(spec.StopbandAttenuationDb - c.figures.stopbandAttenuationDb) + " short of " +
             FormatDb(spec.StopbandAttenuationDb);
    }
    return m;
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

std::string CheckDesignSpec(const DdcSettings& settings, int channel, const PfirDesignSpec& spec) {
    if (!ValidChannel(channel)) return "no channel " + std::to_string(channel);
    const auto c = static_cast<size_t>(channel);
    if (settings.SystemClock <= 0) return "the chip clock is not above 0";
    if (settings.CicDec[c] < 1) return "the CIC decimation is below 1";
    const std::vector<int> lengths =
        DesignableLengths(settings.ModeOfInput, settings.CicDec[c], settings.FirDec[c]);
    if (lengths.empty()) return "the channel's decimations leave the PFIR no taps";
    const double band = BandHz(settings, channel);
    char text[200];
    if (!std::isfinite(spec.PassbandHz) || !(spec.PassbandHz > 0.0))
        return "the passband edge must be above 0 Hz";
    if (!std::isfinite(spec.StopbandHz) || !(spec.StopbandHz > spec.PassbandHz))
        return "the stopband edge must lie above the passband edge";
    if (!(spec.StopbandHz < band)) {
        std::snprintf(text, sizeof text,
                      "the stopband edge must lie below half the PFIR's input rate, %.10g Hz",
                      band);
        return text;
    }
    if (!std::isfinite(spec.PassbandRippleDb) || !(spec.PassbandRippleDb > 0.0))
        return "the passband ripple must be above 0 dB";
    if (!std::isfinite(spec.StopbandAttenuationDb) || !(spec.StopbandAttenuationDb > 0.0))
        return "the stopband attenuation must be above 0 dB";
    // Edges so close that the design's single-precision band edges merge leave no transition.
    const double rate = 2.0 * band;
    const auto pass = static_cast<float>(spec.PassbandHz / rate);
    const auto stop = static_cast<float>(spec.StopbandHz / rate);
    if (!(pass > 0.0f && pass < stop && stop < 0.5f))
        return "the band edges are too close together (or to 0 or to half the PFIR's input rate)";
    if (spec.taps != 0 && std::find(lengths.begin(), lengths.end(), spec.taps) == lengths.end()) {
        std::string list;
        for (const int n : lengths)
            list += (list.empty() ? "" : " ") + std::to_string(n);
        return "the channel runs a designed filter unchanged only at " + list + " taps, not " +
               std::to_string(spec.taps);
    }
    return "";
}

PfirDesignResult DesignPfir(const DdcSettings& settings, int channel, const PfirDesignSpec& spec) {
    PfirDesignResult result;
    result.message = CheckDesignSpec(settings, channel, spec);
    if (!result.message.empty()) return result;
    const auto ch = static_cast<size_t>(channel);
    const std::vector<int> lengths =
        DesignableLengths(settings.ModeOfInput, settings.CicDec[ch], settings.FirDec[ch]);
    Designer designer(settings, channel, spec);

    int chosen = spec.taps;
    const char* where = "";
    if (chosen == 0) {
        // The shortest length whose quantised taps meet: a longer filter meets whatever a
        // shorter one does, so search by halving, starting at the estimate so that no design
        // is asked of a length far beyond what the bands need.
        const int count = static_cast<int>(lengths.size());
        const auto meets = [&](int i) {
            return designer.At(lengths[static_cast<size_t>(i)], false).meets;
        };
        const double estimate = designer.EstimatedLength(0);
        int start = 0;
        while (start + 1 < count && lengths[static_cast<size_t>(start)] < estimate)
            ++start;
        int lo = 0, hi = count; // the first meeting index lies in [lo, hi]; hi = count: none
        if (meets(start)) {
            hi = start;
        } else {
            lo = start + 1;
            for (int step = 1; lo < count; step *= 2) { // widen upwards until one meets
                const int probe = std::min(start + step, count - 1);
                if (meets(probe)) {
                    hi = probe;
                    break;
                }
                lo = probe + 1;
            }
        }
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (meets(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        // More taps do not always do better: the exchange can lose its footing at lengths
        // beyond the estimate, so when none of them meets, a shorter one still may. Only those
        // not far below the estimate (which lies above what an equiripple design needs), so that
        // a specification far out of reach does not cost a design at every length.
        for (int i = 0; hi >= count && i < start; ++i)
            if (lengths[static_cast<size_t>(i)] >= 0.5 * estimate && meets(i)) hi = i;
        chosen = hi < count ? lengths[static_cast<size_t>(hi)] : lengths.back();
        if (hi >= count) where = ", the longest the channel runs,";
    }

    Candidate c = designer.At(chosen, spec.taps != 0);
    result.length = chosen;
    if (!c.designed) {
        result.status = PfirDesignStatus::Failed;
        result.message =
            "the equiripple design gave no usable filter of " + std::to_string(chosen) + " taps";
        return result;
    }
    designer.MeasureIdeal(c);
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
        result.message = MissMessage(c, chosen, where, spec);
        return result;
    }
    result.status = PfirDesignStatus::Met;
    result.message.clear();
    return result;
}

int WriteDesignedTaps(const PfirDesignResult& result, const std::filesystem::path& path) {
    if (!result.ok() || result.taps.empty()) return -1;
    return WriteTapsFile(std::span<const int16_t>(result.taps), path);
}

PfirDesignFigures MeasureDesign(std::span<const double> taps, const DdcSettings& settings,
                                int channel, const PfirDesignSpec& spec) {
    if (!ValidChannel(channel)) return {HUGE_VAL, -HUGE_VAL};
    const double band = BandHz(settings, channel);
    return Measure(taps, settings.CicDec[static_cast<size_t>(channel)], spec.PassbandHz / band,
                   spec.StopbandHz / band);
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
