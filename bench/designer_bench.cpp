// Speed of the PFIR designer: the automatic length search on a channel that runs up to 512
// taps, with a requirement whose shortest length is near the longest, and one design of 256
// and of 512 taps at a given length, each with the choice of the 16-bit taps and the
// measuring of the figures; and the bare exchange at 256 and 512 taps on the search's bands,
// the floor of every design. bench/remez_vs_scipy.sh runs these beside scipy.signal.remez on
// the same bands and lengths (goals: one design within 2x scipy's, the search within 8x one
// scipy design of 511 taps).
#include "filters/PfirDesigner.h"
#include "filters/RemezExchange.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// SplitIQ, CicDec 16, FirDec 1: lengths 31, 32, ... 511, 512; half the PFIR's input rate is
// 3.125 MHz.
gc::DdcSettings LongestChannel() {
    gc::DdcSettings s;
    s.SystemClock = 100000000;
    s.ModeOfInput = gc::ModeSplitIQ;
    s.CicDec = {16, 16, 16, 16};
    s.FirDec = {1, 1, 1, 1};
    return s;
}

void BM_AutomaticSearch512(benchmark::State& state) {
    const gc::DdcSettings s = LongestChannel();
    gc::PfirDesignGoal goal;
    goal.PassbandHz = 1.0e6;
    goal.StopbandHz = 1.04e6;
    goal.StopbandAttenuationDb = 70;
    int length = 0;
    for (auto _ : state) {
        const gc::PfirDesignResult r = gc::DesignPfir(s, 0, goal);
        length = r.ok() ? r.length : -r.length;
        benchmark::DoNotOptimize(r.taps.data());
    }
    state.counters["taps"] = length;
}
BENCHMARK(BM_AutomaticSearch512)->Unit(benchmark::kMillisecond);

// One design of `taps` taps on the longest channel, passband to 1 MHz.
void DesignOnce(benchmark::State& state, double stopHz, double attenuationDb, int taps) {
    const gc::DdcSettings s = LongestChannel();
    gc::PfirDesignGoal goal;
    goal.PassbandHz = 1.0e6;
    goal.StopbandHz = stopHz;
    goal.StopbandAttenuationDb = attenuationDb;
    goal.taps = taps;
    bool met = false;
    for (auto _ : state) {
        const gc::PfirDesignResult r = gc::DesignPfir(s, 0, goal);
        met = r.ok();
        benchmark::DoNotOptimize(r.taps.data());
    }
    state.counters["met"] = met;
}

void BM_Design256(benchmark::State& state) {
    DesignOnce(state, 1.15e6, gc::PfirDesignGoal{}.StopbandAttenuationDb, 256);
}
BENCHMARK(BM_Design256)->Unit(benchmark::kMillisecond);

// One design of 512 taps on the search's bands (the longest length the channel runs).
void BM_Design512(benchmark::State& state) {
    DesignOnce(state, 1.04e6, 70, 512);
}
BENCHMARK(BM_Design512)->Unit(benchmark::kMillisecond);

// The exchange alone on the search's bands (1.0 and 1.04 MHz of 3.125 MHz), weighted by the
// tolerances of 0.1 dB and 70 dB, without the CIC: what scipy.signal.remez is given.
void BM_Exchange(benchmark::State& state) {
    gc::RemezProblem p;
    p.length = static_cast<int>(state.range(0));
    p.bands = {{0.0, 1.0 / 3.125}, {1.04 / 3.125, 1.0}};
    const double g = std::pow(10.0, 0.1 / 20.0);
    const double passWeight = (g + 1.0) / (g - 1.0), stopWeight = std::pow(10.0, 70.0 / 20.0);
    p.response = [&](double v, double& desired, double& weight) {
        const bool pass = v < 1.02 / 3.125;
        desired = pass ? 1.0 : 0.0;
        weight = pass ? passWeight : stopWeight;
    };
    int steps = 0;
    for (auto _ : state) {
        const gc::RemezResult r = gc::RemezExchange(p);
        steps = r.steps;
        benchmark::DoNotOptimize(r.taps.data());
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_Exchange)->Arg(256)->Arg(511)->Arg(512)->Unit(benchmark::kMillisecond);

} // namespace
