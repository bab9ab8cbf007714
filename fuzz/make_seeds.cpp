// Writes the generated seed inputs and the dictionaries of the fuzz targets:
//   make_seeds OUT
// gives OUT/seeds/<target>/* and OUT/dict/<target>.dict. The seeds are files as our own writers
// make them (settings files of every module and mode, register tables in both layouts, a gc101
// image of a computed configuration, coefficient and DFDP files), plus the same with LF or lone
// CR line ends; the dictionaries hold every keyword and field name the readers look for.
#include "FuzzSupport.h"

#include "registers/RegisterTableFile.h"
#include "settings/SettingsFile.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace gcfuzz;

namespace {

// Each search resumes just past the previous hit, so occurrences are replaced left to right
// without overlap; e.g. Replace("a\r\nb\r\n", "\r\n", "\n") gives "a\nb\n", and the tail after the
// last hit is appended unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size())
        out += text.substr(pos, hit - pos) + to;
    return out + text.substr(pos);
}

// The text, and the same with LF and with lone CR line ends.
void PutVariants(const fs::path& folder, const std::string& name, const std::string& text) {
    // The folder must exist first, because WriteText aborts the run when it cannot open the file.
    fs::create_directories(folder);
    WriteText(folder / (name + ".crlf"), text);
    // Only the CR LF pairs change, so a lone CR or LF already in the text stays as it is in all
    // three variants.
    WriteText(folder / (name + ".lf"), Replace(text, "\r\n", "\n"));
    WriteText(folder / (name + ".cr"), Replace(text, "\r\n", "\r"));
}

// Writes one double-quoted word per line. Control bytes and bytes from 0x7f up become \xHH
// escapes, and quote and backslash get a backslash before them. E.g. "\r\n" is written as
// "\x0D\x0A", and each byte of a non-ASCII keyword becomes its own escape.
void PutDictionary(const fs::path& file, const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        out += '"';
        for (const char ch : w) {
            // The cast to unsigned char makes bytes above 0x7f compare as large values even where
            // char is signed.
            const auto u = static_cast<unsigned char>(ch);
            if (u < 0x20 || u >= 0x7f) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", u);
                out += hex;
                continue;
            }
            if (ch == '"' || ch == '\\') out += '\\';
            out += ch;
        }
        out += "\"\n";
    }
    WriteText(file, out);
}

// A started workspace on the scratch folder's coefficient files under the given settings.
std::unique_ptr<gc::Workspace> Started(const gc::DdcSettings& s, int moduleType) {
    // Every call overwrites the same seed.lab and runs it through the start-up, so the workspace
    // loads the scratch coefficient files that the settings name.
    const fs::path lab = Scratch::Get().Dir() / "CONFIGS" / "seed.lab";
    gc::WriteSettingsFile(s, moduleType, lab);
    auto ws = NewWorkspace(moduleType);
    gc::RunStartUp(*ws, lab);
    return ws;
}

// Four variants: the base with the 64-tap file on channels 0 and 1, the 37-tap file on 2 and 3,
// CIC 4 and FIR 2; split I/Q with CIC 2; double rate with CIC 8, FIR 1 and full debug; and the
// 512-tap file everywhere with CIC 16, FIR 8 and four different gains. Each one sets CicDec
// together with the store of its own mode.
std::vector<gc::DdcSettings> SettingsVariants() {
    std::vector<gc::DdcSettings> out;
    gc::DdcSettings s;
    for (int c = 0; c < gc::kChannels; ++c)
        s.SetPfirFileName(c, c < 2 ? "lp_long.taps" : "lp_short.taps");
    s.CicDec = s.CicM0Dec = {4, 4, 4, 4};
    s.FirDec = {2, 2, 2, 2};
    out.push_back(s);
    gc::DdcSettings split = s;
    split.ModeOfInput = gc::ModeSplitIQ;
    split.CicDec = split.CicM1Dec = {2, 2, 2, 2};
    split.FirDec = {2, 2, 2, 2};
    out.push_back(split);
    gc::DdcSettings dbl = s;
    dbl.ModeOfInput = gc::ModeDoubleRate;
    dbl.CicDec = dbl.CicM2Dec = {8, 8, 8, 8};
    dbl.FirDec = {1, 1, 1, 1};
    dbl.FullDebug = gc::kDebugCode;
    out.push_back(dbl);
    gc::DdcSettings full = s;
    for (int c = 0; c < gc::kChannels; ++c)
        full.SetPfirFileName(c, "cdma.taps");
    full.FirDec = {8, 8, 8, 8};
    full.CicDec = full.CicM0Dec = {16, 16, 16, 16};
    full.Gain = {0.5f, 2.0f, 7.25f, 1.0f};
    out.push_back(full);
    return out;
}

std::string Gc101Of(const gc::RegisterImage& image) {
    std::string out;
    // Starting at -1, which no page equals, makes the first entry always print its page line.
    int page = -1;
    char line[64];
    for (const gc::RegisterImageEntry e : image.entries()) {
        if (gc::EntryPage(e) != page) {
            page = gc::EntryPage(e);
            // A page change is written as a write to register 0002 ahead of the entries on that
            // page; e.g. page 3 followed by register 0x10 with value 0x1234 gives "write 0002
            // 0003" and then "write 0010 1234".
            std::snprintf(line, sizeof line, "write 0002 %04x\r\n", page);
            out += line;
        }
        std::snprintf(line, sizeof line, "write %04x %04x\r\n", gc::EntryRegister(e),
                      gc::EntryValue(e));
        out += line;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds OUT\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path seeds = out / "seeds";
    fs::create_directories(out / "dict");

    // n tags each variant's files and picks its module as n % 4, so the four variants use modules
    // 0, 1, 2 and 3 once each.
    int n = 0;
    for (const gc::DdcSettings& s : SettingsVariants()) {
        const int module = n % 4;
        const std::string tag = std::to_string(n++);
        PutVariants(seeds / "fuzz_settings", "lab" + tag, gc::FormatSettingsFile(s, module));
        // The pages and the image are built after the start-up, so the table, gc101 and program
        // file seeds all come from one computed configuration, and both table layouts are printed
        // from the same store.
        auto ws = Started(s, module);
        gc::FillOrderPages(ws->pages, ws->settings);
        gc::FillSequencingPages(ws->pages, ws->settings, ws->filters);
        gc::BuildRegisterImage(ws->image, ws->store, ws->pages, ws->Emission());
        PutVariants(seeds / "fuzz_register_table", "tbl" + tag,
                    gc::FormatFieldTable(gc::RegisterFieldTable(), ws->store));
        PutVariants(seeds / "fuzz_tool_table", "tbl" + tag,
                    gc::FormatFieldTable(gc::ComparisonFieldTable(), ws->store));
        PutVariants(seeds / "fuzz_gc101", "gc101_" + tag, Gc101Of(ws->image));
        PutVariants(seeds / "fuzz_diff", "prg" + tag,
                    gc::FormatProgramFile(ws->image, ws->settings, module, ws->channelMask));
        PutVariants(seeds / "fuzz_diff", "gc101_" + tag, Gc101Of(ws->image));
    }

    // The taps seeds are read back byte by byte from the files the scratch folder wrote, and a
    // file that cannot be opened gives an empty text.
    const fs::path filters = Scratch::Get().Dir() / "FILTERS";
    for (const char* name : {"lp_long.taps", "lp_short.taps", "cdma.taps"}) {
        std::string text;
        std::FILE* f = std::fopen((filters / name).c_str(), "rb");
        for (int ch; f != nullptr && (ch = std::fgetc(f)) != EOF;)
            text += static_cast<char>(ch);
        if (f != nullptr) std::fclose(f);
        PutVariants(seeds / "fuzz_taps", name, text);
        // The same taps as DFDP output: a title line, the count, one tap per line.
        std::string flt = "DFDP filter " + std::string(name) + "\r\n";
        // Each tap line of these files ends in LF, so counting LF gives the tap count, e.g. 64 for
        // lp_long.taps, which becomes the DFDP count line after the title.
        size_t lines = 0;
        for (const char ch : text)
            lines += ch == '\n';
        flt += std::to_string(lines) + "\r\n";
        // Dropping every space leaves one bare tap per line under the title and the count.
        flt += Replace(text, " ", "");
        PutVariants(seeds / "fuzz_dfdp", name, flt);
    }

    // Each dictionary holds the keywords or field names its reader matches, plus number forms near
    // the edges of the formats.
    std::vector<std::string> words;
    for (const gc::SettingsKeyRow& row : gc::SettingsKeyTable)
        words.emplace_back(row.keyword);
    words.insert(words.end(), {"0x", "0X", "\r\n", "*** LabFile DDC GC5016 for ", "e+38", "-"});
    PutDictionary(out / "dict" / "fuzz_settings.dict", words);

    words.clear();
    for (const gc::FieldRow& row : gc::RegisterFieldTable())
        words.emplace_back(row.name);
    words.insert(words.end(), {"0x", "\r\n", "e+38", "-2147483648", "65535"});
    PutDictionary(out / "dict" / "fuzz_register_table.dict", words);

    words.clear();
    for (const gc::FieldRow& row : gc::ComparisonFieldTable())
        words.emplace_back(row.name);
    words.insert(words.end(), {"0x", "\r\n", "e+38", "-2147483648", "65535"});
    PutDictionary(out / "dict" / "fuzz_tool_table.dict", words);

    // The gc101 words are the write keyword, the page register 0002 and a few spaced numbers.
    PutDictionary(out / "dict" / "fuzz_gc101.dict",
                  {"write ", "0002", "0x", "\r\n", " 11 ", " 31 ", " 51 ", " 71 ", " 10 "});
    // The program file words give its header line, its column heading and hex values on either
    // side of the 16-bit range.
    PutDictionary(out / "dict" / "fuzz_diff.dict",
                  {"*** ProgFile DDC GC5016 for Lorvane ***\r\n", "Page    Reg    Value \r\n", "0x",
                   "    ", "= ", "\r\n", "0xffff", "0x10000", "0x100"});
    PutDictionary(out / "dict" / "fuzz_taps.dict", {"\r\n", " -32768", " 32767", " 40000"});
    PutDictionary(out / "dict" / "fuzz_dfdp.dict", {"\r\n", "512", "-1", "2147483647"});
    return 0;
}
