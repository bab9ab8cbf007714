/*
 * Turns channel settings, a PFIR's taps and a design goal into pixel positions for the designer's
 * preview plot, without drawing anything. BandHz fixes the frequency of the last column and
 * DbRange the level of the bottom row. Rows maps each response from DesignedChannelResponse or
 * ChannelGains to rows. MarkEdgesAndGrid runs last because it reads bandHz and dbRange, and places
 * the edges, the limit and the labelled grid lines. A builder whose settings give no band returns
 * a preview with empty curves and no marks.
 */
#include "plots/DesignPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gc {

namespace {

bool ValidChannel(int channel) {
    return channel >= 0 && channel < kChannels;
}

// Half the PFIR's input rate in Hz, or 0 when the settings give none.
double BandHz(const DdcSettings& s, int channel) {
    const auto c = static_cast<size_t>(channel);
    // A clock that is not positive or a CicDec below 1 gives 0, so callers test for a positive
    // band before dividing by it.
    if (s.SystemClock <= 0 || s.CicDec[c] < 1) return 0.0;
    return static_cast<double>(s.SystemClock) / s.CicDec[c] / 2.0;
}

// Pixel rows of a response relative to its largest entry; empty when no entry is above 0.
std::vector<int32_t> Rows(const std::vector<double>& response, double dbRange, int height) {
    // Only finite entries count toward the 0 dB reference. At height 240 and dbRange 120, an entry
    // 60 dB below the largest lands at row 120, and anything past the range is clamped to row
    // height.
    double largest = 0.0;
    for (const double e : response)
        if (std::isfinite(e)) largest = std::max(largest, e);
    if (!(largest > 0.0)) return {};
    std::vector<int32_t> rows;
    rows.reserve(response.size());
    for (const double e : response) {
        // A null (or a value that is no number) lies below the area, not at its top.
        const double db = e > 0.0 && std::isfinite(e) ? 20.0 * std::log10(e / largest) : -1e9;
        const double row = std::clamp(-db * height / dbRange, 0.0, static_cast<double>(height));
        rows.push_back(static_cast<int32_t>(row));
    }
    return rows;
}

int EdgeX(double hz, double bandHz, int width) {
    if (!(bandHz > 0.0) || !std::isfinite(hz)) return -1;
    // 0 Hz maps to column 0 and bandHz to the last column; an edge that rounds outside the area,
    // such as one above bandHz, gives -1.
    const double x = std::round(hz / bandHz * (width - 1));
    return x >= 0.0 && x <= width - 1 ? static_cast<int>(x) : -1;
}

// The level range that shows the attenuation asked for with room below it.
double DbRange(double atten) {
    // The range is the attenuation plus 20 dB, rounded up to a multiple of 20: 100 dB gives 120
    // and 130 dB gives 160. The clamp keeps it within 120..300, and gives 120 when no attenuation
    // is asked for.
    const double wanted =
        std::isfinite(atten) && atten > 0.0 ? 20.0 * std::ceil((atten + 20.0) / 20.0) : 0.0;
    return std::clamp(wanted, 120.0, 300.0);
}

// The edges, the limit and the grid of a preview whose bandHz and dbRange are set.
void MarkEdgesAndGrid(DesignPreview& p, double passHz, double stopHz, double atten) {
    p.passbandX = EdgeX(passHz, p.bandHz, p.width);
    p.stopbandX = EdgeX(stopHz, p.bandHz, p.width);
    // The limit line stays at -1 unless the attenuation is positive and lies above the bottom
    // edge.
    if (std::isfinite(atten) && atten > 0.0 && atten < p.dbRange)
        p.limitY = static_cast<int>(std::round(atten * p.height / p.dbRange));

    char text[40];
    // Five frequency lines at quarters of the band are labelled in MHz, with one level line per 20
    // dB down to dbRange; 160 dB at height 240 gives eight level lines, the first at row 30.
    for (int k = 0; k <= 4; ++k) {
        std::snprintf(text, sizeof text, "%.3f", p.bandHz * k / 4.0 * 1e-6);
        p.frequencyLines.push_back({static_cast<int>(std::lround((p.width - 1) * k / 4.0)), text});
    }
    for (int db = 20; db <= static_cast<int>(p.dbRange); db += 20) {
        std::snprintf(text, sizeof text, "-%d", db);
        p.levelLines.push_back(
            {static_cast<int>(std::lround(db * static_cast<double>(p.height) / p.dbRange)), text});
    }
}

} // namespace

PfirDesignGoal DefaultDesignGoal(const DdcSettings& settings, int channel) {
    PfirDesignGoal goal;
    if (!ValidChannel(channel)) return goal;
    const double band = BandHz(settings, channel);
    const int32_t firDec = settings.FirDec[static_cast<size_t>(channel)];
    if (!(band > 0.0) || firDec < 1) return goal;
    // The output rate is the PFIR's input rate, 2 x band, over its decimation. Band 1 MHz with
    // FirDec 2 gives stop 500 kHz and pass 350 kHz, while FirDec 1 gives stop 900 kHz and pass 630
    // kHz.
    const double outputRate = 2.0 * band / firDec;
    // Without PFIR decimation the output's Nyquist frequency is the band's end, where no
    // stopband can begin: the edges move inside, keeping their ratio.
    const double stop = std::min(0.5 * outputRate, 0.9 * band);
    goal.StopbandHz = std::round(stop);
    goal.PassbandHz = std::round(std::min(0.35 * outputRate, 0.7 * stop));
    return goal;
}

DesignPreview MakeDesignPreview(const DdcSettings& settings, const ChannelFilter& filter,
                                int channel, const PfirDesignGoal& goal,
                                const PfirDesignResult* design, int width, int height) {
    DesignPreview p;
    // At least 2 columns, so width - 1 is never 0 when frequencies are mapped to columns.
    p.width = std::max(width, 2);
    p.height = std::max(height, 1);
    if (!ValidChannel(channel)) return p;
    p.bandHz = BandHz(settings, channel);

    p.dbRange = DbRange(goal.StopbandAttenuationDb);
    if (!(p.bandHz > 0.0)) return p;

    const int used = std::clamp<int>(filter.summary.usedLength, 0, kMaxTaps);
    if (used > 0) {
        const std::vector<double> taps(filter.PfirTaps.begin(), filter.PfirTaps.begin() + used);
        p.current = Rows(DesignedChannelResponse(taps, settings, channel, p.width).response.channel,
                         p.dbRange, p.height);
    }
    // The quantised taps and the unquantised idealTaps go through the same channel response on the
    // same columns; both curves are skipped when the design holds no taps.
    if (design != nullptr && !design->taps.empty()) {
        p.designed = Rows(DesignedChannelResponse(std::span<const int16_t>(design->taps), settings,
                                                  channel, p.width)
                              .response.channel,
                          p.dbRange, p.height);
        p.ideal = Rows(DesignedChannelResponse(std::span<const double>(design->idealTaps), settings,
                                               channel, p.width)
                           .response.channel,
                       p.dbRange, p.height);
    }

    MarkEdgesAndGrid(p, goal.PassbandHz, goal.StopbandHz, goal.StopbandAttenuationDb);
    return p;
}

DesignPreview MakePlanPreview(int32_t systemClock, int32_t totalDecimation, const ChannelPlan& plan,
                              const PlanRequirement& req, int width, int height) {
    DesignPreview p;
    p.width = std::max(width, 2);
    p.height = std::max(height, 1);
    p.dbRange = DbRange(req.StopbandAttenuationDb);
    const int32_t r = plan.split.cicDec;
    if (systemClock <= 0 || r < 1 || totalDecimation < 1) return p;
    p.bandHz = systemClock / 2.0;

    if (plan.designed && !plan.design.taps.empty()) {
        // Fraction 1 of the channel's gains is half the PFIR's input rate, so half the clock is
        // fraction R.
        std::vector<double> fractions(static_cast<size_t>(p.width));
        for (int x = 0; x < p.width; ++x)
            fractions[static_cast<size_t>(x)] = static_cast<double>(r) * x / (p.width - 1);
        const std::vector<double> taps(plan.design.taps.begin(), plan.design.taps.end());
        p.designed = Rows(ChannelGains(taps, r, fractions), p.dbRange, p.height);
    }

    const double outputRate = static_cast<double>(systemClock) / totalDecimation;
    const double pass = req.PassbandHz;
    if (pass > 0.0 && std::isfinite(pass)) {
        // A 100 MHz clock, total decimation 10 and a 3 MHz passband give an output rate of 10 MHz
        // and bands 7..13, 17..23, ... up to 47..50 MHz, the last cut at half the clock; the loop
        // ends at k = 6, whose band would start at 57 MHz.
        for (int k = 1; k * outputRate - pass <= p.bandHz; ++k) {
            const double low = std::max(k * outputRate - pass, outputRate / 2.0);
            const double high = std::min(k * outputRate + pass, p.bandHz);
            // A band that the clamping leaves empty is skipped, as when the output rate equals the
            // clock and half the output rate already reaches the band's end.
            if (low > high) continue;
            const auto column = [&](double hz) {
                return static_cast<int>(std::lround(hz / p.bandHz * (p.width - 1)));
            };
            p.foldingBands.push_back({column(low), column(high)});
        }
    }
    MarkEdgesAndGrid(p, req.PassbandHz, req.StopbandHz, req.StopbandAttenuationDb);
    return p;
}

} // namespace gc
