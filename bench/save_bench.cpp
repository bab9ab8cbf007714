// The whole "Записать" path, from a loaded model to the settings and program files on disk,
// beside writing the same bytes with one write call per file.
#include "DemoCopy.h"
#include "chipfiles/ProgramFile.h"
#include "settings/SettingsFile.h"
#include "workspace/ConfigurationActions.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using gc::bench::DemoCopy;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The workspace is pointed at the copy before RunStartUp, so start-up reads and every save writes
// inside the temporary folder; each iteration overwrites the same bench.lab.
void BM_SaveConfiguration(benchmark::State& state) {
    DemoCopy demo;
    auto ws = std::make_unique<gc::Workspace>();
    ws->workDir = demo.dir;
    gc::RunStartUp(*ws);
    const fs::path out = demo.dir / "CONFIGS" / "bench.lab";
    for (auto _ : state) {
        const gc::SaveResult r = gc::SaveConfiguration(*ws, out);
        benchmark::DoNotOptimize(r.programWritten);
    }
}
BENCHMARK(BM_SaveConfiguration)->Unit(benchmark::kMicrosecond);

// One open with O_TRUNC, one write and one close per call; a failed open skips that file without a
// sign.
void WriteOnce(const fs::path& p, const std::string& bytes) {
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::close(fd);
}

void BM_WriteSameBytesOncePerFile(benchmark::State& state) {
    DemoCopy demo;
    auto ws = std::make_unique<gc::Workspace>();
    ws->workDir = demo.dir;
    gc::RunStartUp(*ws);
    // One untimed save produces ref.lab and ref.prg, so the loop writes exactly the bytes a save
    // would, with nothing computed or formatted.
    gc::SaveConfiguration(*ws, demo.dir / "CONFIGS" / "ref.lab");
    const std::string lab = Slurp(demo.dir / "CONFIGS" / "ref.lab");
    const std::string prg = Slurp(demo.dir / "CONFIGS" / "ref.prg");
    for (auto _ : state) {
        WriteOnce(demo.dir / "CONFIGS" / "bench.lab", lab);
        WriteOnce(demo.dir / "CONFIGS" / "bench.prg", prg);
    }
}
BENCHMARK(BM_WriteSameBytesOncePerFile)->Unit(benchmark::kMicrosecond);

} // namespace
