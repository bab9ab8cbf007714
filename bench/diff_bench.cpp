// "gc5016cli diff" on two program files: reading both sides from disk, comparing them field by
// field and printing the text, as the command does; and the comparison alone.
#include "chipfiles/FieldDiff.h"
#include "chipfiles/ProgramFile.h"
#include "registers/RegisterImage.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Two program files of the full 1328 writes that differ in an NCO word and in every coefficient
// of channel C, so the comparison has fields and page summaries to report.
struct ProgramPair {
    ProgramPair() {
        char tmpl[] = "/tmp/gc_diff_bench_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        dir = made;
        for (int side = 0; side < 2; ++side) {
            gc::PfirPages pages;
            for (size_t c = 0; c < 4; ++c)
                for (size_t i = 0; i < 16; ++i)
                    for (size_t j = 0; j < 16; ++j)
                        pages.memory[c][i][j] =
                            static_cast<uint16_t>(c * 4096 + i * 256 + j * 7 + (c == 2 ? side : 0));
            gc::RegisterFieldStore store;
            store.cic[1].freq_lsb = static_cast<uint16_t>(side * 1234);
            auto image = std::make_unique<gc::RegisterImage>();
            gc::BuildRegisterImage(*image, store, pages, gc::CoefficientEmission{});
            path[side] = dir / (side == 0 ? "a.prg" : "b.prg");
            if (!gc::WriteProgramFile(path[side], *image, gc::DdcSettings{}, 0, 0xF)) std::abort();
        }
    }
    ~ProgramPair() { fs::remove_all(dir); }
    fs::path dir;
    fs::path path[2];
};

void BM_DiffTwoProgramFiles(benchmark::State& state) {
    const ProgramPair files;
    for (auto _ : state) {
        gc::SideRead a = gc::ReadFieldSideFile(files.path[0], gc::SideKind::Program);
        gc::SideRead b = gc::ReadFieldSideFile(files.path[1], gc::SideKind::Program);
        if (!a.set || !b.set) std::abort();
        const gc::FieldDiffResult r = gc::CompareFieldSets(*a.set, *b.set);
        std::string text = gc::FormatDiffText(r.differences, false);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_DiffTwoProgramFiles)->Unit(benchmark::kMillisecond);

void BM_CompareFieldSets(benchmark::State& state) {
    const ProgramPair files;
    const gc::SideRead a = gc::ReadFieldSideFile(files.path[0], gc::SideKind::Program);
    const gc::SideRead b = gc::ReadFieldSideFile(files.path[1], gc::SideKind::Program);
    for (auto _ : state) {
        gc::FieldDiffResult r = gc::CompareFieldSets(*a.set, *b.set);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CompareFieldSets)->Unit(benchmark::kMillisecond);

} // namespace
