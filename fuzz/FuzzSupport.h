// Shared by the fuzz targets. The readers take paths, so every input goes through a file in a
// scratch folder that belongs to this process: created on first use, reused by every iteration
// and removed when the process exits. The folder is laid out as a working folder (CONFIGS/,
// FILTERS/ with the coefficient files the demo and the defaults name, Appl/), so the actions
// find what a real installation has.
#pragma once

#include "chipfiles/ProgramFile.h"
#include "filters/LengthAnalysis.h"
#include "registers/CoefficientMemory.h"
#include "registers/RegisterFieldTable.h"
#include "registers/RegisterImage.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Workspace.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace gcfuzz {

namespace fs = std::filesystem;

// A failed property: say what broke and abort, which libFuzzer reports as a crash with the input.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz property violated: %s\n", what);
    std::abort();
}

// A text that should have come back unchanged did not: show the first line where they part.
[[noreturn]] inline void FailDiff(const char* what, const std::string& want,
                                  const std::string& got) {
    size_t at = 0;
    while (at < want.size() && at < got.size() && want[at] == got[at])
        ++at;
    const size_t from = want.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t start = from == std::string::npos ? 0 : from + 1;
    std::fprintf(stderr, "written: %.120s\nread back: %.120s\n", want.substr(start).c_str(),
                 got.substr(start).c_str());
    Fail(what);
}

// True when every line of `text` (CR LF ends) fits one 79-character piece of the readers, its
// line end counted as one character. The readers cut a longer line, as the original ones did,
// and what lies past the cut is not read back: a round trip is only owed for lines that fit.
inline bool LinesFitPieces(const std::string& text) {
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        if (end - start + 1 > 79) return false;
    return true;
}

// "%f" writes an infinity as "inf", which the readers take as no number, as every reader of the
// original formats did; such a value is the one thing a table does not keep.
inline bool AllRealsFinite(gc::FieldTable table, const gc::RegisterFieldStore& store) {
    for (const gc::FieldRow& row : table)
        for (int c = 0; row.type == gc::FieldReal32 && c < gc::FieldChannelCount(row); ++c)
            if (!std::isfinite(gc::ReadFieldReal(store, row, c))) return false;
    return true;
}

inline void WriteBytes(const fs::path& path, const void* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) Fail("cannot write the scratch file");
    if (size > 0 && std::fwrite(data, 1, size, f) != size) Fail("short write of the scratch file");
    std::fclose(f);
}

inline void WriteText(const fs::path& path, const std::string& text) {
    WriteBytes(path, text.data(), text.size());
}

class Scratch {
  public:
    static const Scratch& Get() {
        static const Scratch scratch;
        return scratch;
    }
    const fs::path& Dir() const { return dir_; }
    // Writes the input to `relative` inside the scratch folder and returns its full path.
    fs::path Put(const char* relative, const uint8_t* data, size_t size) const {
        const fs::path p = dir_ / relative;
        WriteBytes(p, data, size);
        return p;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

  private:
    Scratch() {
        char tmpl[] = "/tmp/gcfuzz_XXXXXX";
        if (mkdtemp(tmpl) == nullptr) Fail("cannot create the scratch folder");
        dir_ = tmpl;
        fs::create_directory(dir_ / "CONFIGS");
        fs::create_directory(dir_ / "FILTERS");
        fs::create_directory(dir_ / "Appl");
        // A symmetric 64-tap low-pass, an unsymmetric odd one and a full 512-tap file, under the
        // names the demo and the built-in defaults use.
        std::string sym, odd, full;
        for (int i = 0; i < 64; ++i)
            sym += " " + std::to_string(200 + 40 * (i < 32 ? i : 63 - i)) + "\r\n";
        for (int i = 0; i < 37; ++i)
            odd += " " + std::to_string((i * 977) % 4001 - 2000) + "\r\n";
        for (int i = 0; i < 512; ++i)
            full += " " + std::to_string(i % 2 == 0 ? 32767 - i : -32768 + i) + "\r\n";
        WriteText(dir_ / "FILTERS" / "lp_long.taps", sym);
        WriteText(dir_ / "FILTERS" / "lp_short.taps", odd);
        WriteText(dir_ / "FILTERS" / "cdma.taps", full);
    }
    fs::path dir_;
};

// A Workspace is large; every iteration takes a fresh one from the heap so no state leaks from
// one input into the next.
inline std::unique_ptr<gc::Workspace> NewWorkspace(int moduleType) {
    auto ws = std::make_unique<gc::Workspace>();
    ws->workDir = Scratch::Get().Dir();
    ws->moduleType = moduleType;
    return ws;
}

// What follows every change of the model: the computation, the PFIR pages, the image, the
// program file's text, the fit line and the length verdict of every channel, and the response of
// one channel (picked by `selector`, a response is the costly part) at zoom 1 and a zoom of
// up to 4096.
inline void RunChain(gc::Workspace& ws, size_t selector) {
    gc::Recompute(ws);
    gc::FillOrderPages(ws.pages, ws.settings);
    gc::FillSequencingPages(ws.pages, ws.settings, ws.filters);
    gc::BuildRegisterImage(ws.image, ws.store, ws.pages, ws.Emission());
    if (ws.image.count() != gc::kBuiltImageEntries) Fail("image has the wrong number of writes");
    const std::string prg =
        gc::FormatProgramFile(ws.image, ws.settings, ws.moduleType, ws.channelMask);
    if (prg.empty()) Fail("empty program file");
    for (int c = 0; c < gc::kChannels; ++c) {
        const auto i = static_cast<size_t>(c);
        gc::DescribeFit(ws, c);
        gc::ComputeLengthVerdict(ws.settings.ModeOfInput, ws.settings.CicDec[i],
                                 ws.settings.FirDec[i], ws.filters[i].FileTapCount,
                                 ws.filters[i].summary.symmetric != 0);
    }
    const int channel = static_cast<int>(selector % 4);
    gc::ComputeResponseTable(ws, channel, 1);
    gc::ComputeResponseTable(ws, channel, 1 << (selector / 4 % 13));
}

} // namespace gcfuzz
