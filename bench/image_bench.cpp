// Cost of the "Записать" tail: building the register image, and writing the program file
// through the atomic writer compared with handing the same bytes to one plain write call.
#include "chipfiles/ProgramFile.h"
#include "registers/RegisterImage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Fills each of the four channels' 16 by 16 pages with its own value per entry, c*4096 + i*256 +
// j*7: channel 1, page 2, entry 3 holds 4096 + 512 + 21 = 4629, and the largest, 12288 + 3840 +
// 105 = 16233, fits in 16 bits.
gc::PfirPages SamplePages() {
    gc::PfirPages pages;
    for (size_t c = 0; c < 4; ++c)
        for (size_t i = 0; i < 16; ++i)
            for (size_t j = 0; j < 16; ++j)
                pages.memory[c][i][j] = static_cast<uint16_t>(c * 4096 + i * 256 + j * 7);
    return pages;
}

void BM_BuildRegisterImage(benchmark::State& state) {
    const gc::RegisterFieldStore store;
    const gc::PfirPages pages = SamplePages();
    // The argument, 0 or 1 and reported as "chirp", sets the emission's first field; the store,
    // pages and image are made once, so each iteration times only the build into the same image.
    const gc::CoefficientEmission emission{state.range(0) != 0, 0.5f};
    gc::RegisterImage image;
    for (auto _ : state) {
        gc::BuildRegisterImage(image, store, pages, emission);
        benchmark::DoNotOptimize(image);
    }
    // Items per second count the image's entries, gc::kBuiltImageEntries for every build.
    state.SetItemsProcessed(state.iterations() * gc::kBuiltImageEntries);
}
BENCHMARK(BM_BuildRegisterImage)->Arg(0)->Arg(1)->ArgName("chirp");

struct BenchFolder {
    BenchFolder() {
        char tmpl[] = "/tmp/gc_image_bench_XXXXXX";
        const char* made = mkdtemp(tmpl);
        path = made != nullptr ? made : std::filesystem::temp_directory_path();
    }
    ~BenchFolder() {
        // The error_code overload keeps a failing removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Built once before timing with a default store and emission, so the format and write benchmarks
// time only their own work.
gc::RegisterImage BuiltImage() {
    gc::RegisterImage image;
    gc::BuildRegisterImage(image, gc::RegisterFieldStore{}, SamplePages(), {});
    return image;
}

void BM_FormatProgramFile(benchmark::State& state) {
    const gc::RegisterImage image = BuiltImage();
    const gc::DdcSettings s;
    for (auto _ : state)
        benchmark::DoNotOptimize(gc::FormatProgramFile(image, s, 0, 0xF));
}
BENCHMARK(BM_FormatProgramFile);

void BM_WriteProgramFile(benchmark::State& state) {
    BenchFolder folder;
    const gc::RegisterImage image = BuiltImage();
    const gc::DdcSettings s;
    const std::filesystem::path p = folder.path / "std.prg";
    for (auto _ : state)
        if (!gc::WriteProgramFile(p, image, s, 0, 0xF)) state.SkipWithError("write failed");
}
BENCHMARK(BM_WriteProgramFile)->Unit(benchmark::kMicrosecond);

// The same bytes, already formatted, with one fwrite into a truncated file: no formatting, no
// temporary file, no fsync, no rename.
void BM_WriteSameBytesOnce(benchmark::State& state) {
    BenchFolder folder;
    const std::string bytes = gc::FormatProgramFile(BuiltImage(), gc::DdcSettings{}, 0, 0xF);
    const std::string p = (folder.path / "std.prg").string();
    for (auto _ : state) {
        // "wb" truncates the file left by the previous iteration; a failed open marks the run and
        // leaves the loop at once.
        std::FILE* f = std::fopen(p.c_str(), "wb");
        if (f == nullptr) {
            state.SkipWithError("open failed");
            break;
        }
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Bytes per second come from the formatted file's size times the iterations.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_WriteSameBytesOnce)->Unit(benchmark::kMicrosecond);

} // namespace
