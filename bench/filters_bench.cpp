// Speed of the PFIR setup and of the channel response. The response is timed beside the direct
// sum of cosines and sines (two libm calls per tap and point: 2 x 131,072 for 512 taps), so the
// speed-up reads as a ratio of the two; the "dev" counter is the largest difference from the
// direct sum relative to its largest entry (the goal: at most 1e-9).
#include "filters/ChannelResponse.h"
#include "filters/PfirSetup.h"
#include "plots/PlotModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr int32_t kCicDec = 8;

gc::ChannelFilter LongFilter() {
    gc::ChannelFilter f;
    std::mt19937 rng(16);
    std::uniform_int_distribution<int> noise(-200, 200);
    for (size_t j = 0; j < gc::kMaxTaps; ++j) {
        const double k = static_cast<double>(j) - 255.5;
        const double sinc = std::sin(0.04 * k) / (0.04 * k);
        const double window = 0.54 + 0.46 * std::cos(k * 3.141592653589793 / 256.0);
        f.PfirTaps[j] = static_cast<int32_t>(30000.0 * sinc * window) + noise(rng);
    }
    f.summary.usedLength = gc::kMaxTaps;
    return f;
}

gc::ChannelResponseArrays DirectChannelResponse(const gc::ChannelFilter& f, int32_t r, int z) {
    gc::ChannelResponseArrays a;
    a.cic = gc::CicResponse(z, r);
    a.channel = a.cic;
    a.pfir =
        gc::PfirResponseDirect(f.PfirTaps, f.summary.usedLength, gc::MainPfirPhaseStep(r), 0, z);
    for (size_t i = 0; i < gc::kPlotPoints; ++i)
        a.channel[i] *= a.pfir[i];
    return a;
}

double RelativeDeviation(const gc::ResponseArray& a, const gc::ResponseArray& ref) {
    double worst = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(a[i] - ref[i]));
    return worst / gc::LargestEntry(ref);
}

void BM_SetupPfirFourChannels(benchmark::State& state) {
    gc::DdcSettings s;
    s.CicDec = {4, 4, 4, 4};
    s.FirDec = {2, 2, 2, 2};
    std::array<gc::ChannelFilter, 4> channels;
    for (gc::ChannelFilter& c : channels) {
        for (int j = 0; j < 128; ++j)
            c.FileTaps[static_cast<size_t>(j)] = static_cast<int16_t>(100 + std::min(j, 127 - j));
        c.FileTapCount = 128;
    }
    const gc::PfirShiftControls controls;
    for (auto _ : state) {
        for (int c = 0; c < 4; ++c)
            gc::SetupPfir(channels[static_cast<size_t>(c)], s, c, controls);
        benchmark::DoNotOptimize(channels);
    }
}
BENCHMARK(BM_SetupPfirFourChannels);

void BM_ChannelResponse(benchmark::State& state) {
    const gc::ChannelFilter f = LongFilter();
    const int z = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(gc::ChannelResponse(f, kCicDec, z));
    const gc::ChannelResponseArrays fast = gc::ChannelResponse(f, kCicDec, z);
    const gc::ChannelResponseArrays direct = DirectChannelResponse(f, kCicDec, z);
    state.counters["dev"] = std::max(RelativeDeviation(fast.pfir, direct.pfir),
                                     RelativeDeviation(fast.channel, direct.channel));
}
BENCHMARK(BM_ChannelResponse)->Arg(1)->Arg(4096)->Unit(benchmark::kMicrosecond);

void BM_ChannelResponseDirect(benchmark::State& state) {
    const gc::ChannelFilter f = LongFilter();
    const int z = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DirectChannelResponse(f, kCicDec, z));
}
BENCHMARK(BM_ChannelResponseDirect)->Arg(1)->Arg(4096)->Unit(benchmark::kMicrosecond);

// What one redraw of all four channels costs at the longest filters: well inside a 16 ms frame.
void BM_FourChannelResponses(benchmark::State& state) {
    const gc::ChannelFilter f = LongFilter();
    for (auto _ : state)
        for (int c = 0; c < 4; ++c)
            benchmark::DoNotOptimize(gc::ChannelResponse(f, kCicDec, 1));
}
BENCHMARK(BM_FourChannelResponses)->Unit(benchmark::kMicrosecond);

// The CIC window's folded view at the largest CIC decimation: 1024 bands of 256 points each,
// then the curve rows the window draws from them (goal for both together: under 8 ms). The
// "dev" counter is the largest difference from the documented ratio of sines per point,
// relative to the entry.
void BM_CicFolded1024(benchmark::State& state) {
    constexpr int32_t r = 1024;
    for (auto _ : state)
        benchmark::DoNotOptimize(gc::CicFoldedResponse(r).bands.data());
    const gc::FoldedCicResponse folded = gc::CicFoldedResponse(r);
    double worst = 0.0;
    for (int m = 0; m < r; m += 37) {
        gc::ResponseArray direct = gc::CicBandResponseDirect(m, r);
        if (m % 2 != 0) std::reverse(direct.begin(), direct.end());
        const gc::ResponseArray& fast = folded.bands[static_cast<size_t>(m)];
        for (size_t i = 0; i < direct.size(); ++i)
            worst = std::max(worst, std::abs(fast[i] - direct[i]) / direct[i]);
    }
    state.counters["dev"] = worst;
}
BENCHMARK(BM_CicFolded1024)->Unit(benchmark::kMillisecond);

void BM_CicFoldedCurveRows1024(benchmark::State& state) {
    const gc::FoldedCicResponse folded = gc::CicFoldedResponse(1024);
    for (auto _ : state)
        for (const gc::ResponseArray& band : folded.bands)
            benchmark::DoNotOptimize(gc::CurveRows(band, folded.reference, 1).data());
}
BENCHMARK(BM_CicFoldedCurveRows1024)->Unit(benchmark::kMillisecond);

} // namespace
