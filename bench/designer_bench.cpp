// Speed of the PFIR designer: the automatic length search on a channel that runs up to 512
// taps (goal: under 1 s), with a requirement whose shortest length is the longest, 512, and
// one design of 256 taps at a given length (goal: under 100 ms). Each includes the
// quantisation and the measuring of the figures.
#include "filters/PfirDesigner.h"

#include <benchmark/benchmark.h>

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

void BM_Design256(benchmark::State& state) {
    const gc::DdcSettings s = LongestChannel();
    gc::PfirDesignGoal goal;
    goal.PassbandHz = 1.0e6;
    goal.StopbandHz = 1.15e6;
    goal.taps = 256;
    bool met = false;
    for (auto _ : state) {
        const gc::PfirDesignResult r = gc::DesignPfir(s, 0, goal);
        met = r.ok();
        benchmark::DoNotOptimize(r.taps.data());
    }
    state.counters["met"] = met;
}
BENCHMARK(BM_Design256)->Unit(benchmark::kMillisecond);

} // namespace
