// Cost of one register computation, which runs on every edit in the main window: the default
// settings with a 128-tap symmetric filter fitted to each channel (CIC 16).
#include "filters/PfirSetup.h"
#include "registers/CoefficientMemory.h"
#include "registers/RegisterCompute.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

struct Model {
    gc::DdcSettings settings;
    std::array<gc::ChannelFilter, gc::kChannels> filters{};
    gc::PfirShiftControls shift;
    gc::RegisterFieldStore store;
    gc::PfirPages pages;

    explicit Model(int32_t mode) {
        settings.ModeOfInput = mode;
        settings.CicDec = {16, 16, 16, 16};
        for (int c = 0; c < gc::kChannels; ++c) {
            gc::ChannelFilter& f = filters[static_cast<size_t>(c)];
            const int n = 128;
            for (int i = 0; i < n; ++i) {
                // A symmetric windowed-sinc low-pass, scaled to 16 bits.
                const double x = (i - (n - 1) / 2.0) / 4.0;
                const double sinc = x == 0 ? 1.0 : std::sin(M_PI * x) / (M_PI * x);
                const double window = 0.54 - 0.46 * std::cos(2 * M_PI * i / (n - 1));
                f.FileTaps[static_cast<size_t>(i)] = static_cast<int16_t>(8000 * sinc * window);
            }
            f.FileTapCount = n;
            gc::SetupPfir(f, settings, c, shift);
        }
    }
};

void BM_ComputeRegisters(benchmark::State& state) {
    Model m(static_cast<int32_t>(state.range(0)));
    const gc::RegisterInputs in{m.settings, m.filters, m.shift, 0};
    for (auto _ : state) {
        const gc::RegisterResult r = gc::ComputeRegisters(m.store, m.pages, in);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(m.store);
    }
}
BENCHMARK(BM_ComputeRegisters)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode");

// The page fills that "Записать" runs before building the image.
void BM_FillPages(benchmark::State& state) {
    Model m(0);
    for (auto _ : state) {
        gc::FillOrderPages(m.pages, m.settings);
        gc::FillSequencingPages(m.pages, m.settings, m.filters);
        benchmark::DoNotOptimize(m.pages);
    }
}
BENCHMARK(BM_FillPages);

} // namespace
