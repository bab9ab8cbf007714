// Speed of the channel planner: a whole plan list for one requirement (every mode of the
// module and every split of N, each with its shortest design and the whole channel measured up
// to half the clock). Goal: under 2 s for N up to 1024.
#include "filters/ChannelPlanner.h"

#include <benchmark/benchmark.h>

namespace {

struct Case {
    int32_t total;
    double pass, stop, ripple, atten;
};

// Clock 100 MHz, Lorvane (all three modes). The output band's edge is 50 MHz / N.
constexpr Case kCases[] = {
    {8, 4.5e6, 6.25e6, 0.1, 80},  // the example: 12.5 MS/s out
    {720, 50e3, 69e3, 0.1, 80},   // eight splits per mode
    {840, 40e3, 59e3, 0.1, 90},   // long filters, some splits meet
    {960, 40e3, 52e3, 0.01, 100}, // nothing meets: every split at its longest
    {1024, 35e3, 48e3, 0.1, 80},  // the largest N of the goal
};

void BM_PlanList(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    gc::DdcSettings s;
    s.SystemClock = 100000000;
    gc::PlanRequirement req;
    req.totalDecimation = c.total;
    req.PassbandHz = c.pass;
    req.StopbandHz = c.stop;
    req.PassbandRippleDb = c.ripple;
    req.StopbandAttenuationDb = c.atten;
    size_t plans = 0, meeting = 0;
    for (auto _ : state) {
        const gc::PlanList list = gc::PlanChannel(s, 0, 0, req);
        plans = list.plans.size();
        meeting = 0;
        for (const gc::ChannelPlan& p : list.plans)
            meeting += p.meets ? 1 : 0;
        benchmark::DoNotOptimize(list.plans.data());
    }
    state.counters["N"] = c.total;
    state.counters["plans"] = static_cast<double>(plans);
    state.counters["meet"] = static_cast<double>(meeting);
}
BENCHMARK(BM_PlanList)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
