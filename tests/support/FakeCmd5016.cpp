/*
 * Imitates the command-line tool with this project's own library. ParseFakeCommandFile maps the
 * command language onto DdcSettings plus per-channel extras, and ParseFakePerturbations reads the
 * change list. RunFakeCmd5016 then chains the steps in this order: load coefficient files,
 * recompute, fill the order and sequencing pages, apply page changes, build the register image,
 * apply field changes to the store, and write three files. Field changes come after the image is
 * built, so they reach the .tbl output but not the .gc101 output.
 */
#include "support/FakeCmd5016.h"

#include "base/TextFile.h"
#include "filters/PfirSetup.h"
#include "registers/CoefficientMemory.h"
#include "registers/RegisterFieldTable.h"
#include "registers/RegisterImage.h"
#include "registers/RegisterTableFile.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Workspace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

namespace gc::testing {

namespace fs = std::filesystem;

namespace {

// Rounds to nearest and clamps to int32, with NaN giving 0; for example "fck 61.44" gives 61.44e6,
// which rounds to 61440000.
int32_t SaturatedInt(long double v) {
    if (std::isnan(v)) return 0;
    const long double r = std::round(v);
    if (r >= 2147483647.0L) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0L) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// A decimal integer as the tool takes it; whatever the file holds, no overflow.
int Int(const char* text) {
    const long long v = std::strtoll(text, nullptr, 10);
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

bool ParseFakeCommandFile(const fs::path& path, FakeToolCommands& cmd) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    DdcSettings& s = cmd.settings;
    // -1 until a "channel" line is seen; before that, per-channel keys go to ignoredLines, because
    // the channel < 0 branch is tested after the global keys.
    int channel = -1;
    int splitiq = 0;
    int rinRate = 1;
    std::string line;
    while (std::getline(in, line)) {
        // Dropping a trailing CR makes CR LF files parse like LF ones.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // '#' starts a comment that runs to the end of the line.
        const std::string text = line.substr(0, line.find('#'));
        std::istringstream words(text);
        std::string key;
        // Blank and comment-only lines are skipped. Only the first word after the key is used, and
        // a missing value leaves value empty, which parses as 0.
        if (!(words >> key)) continue;
        std::string value;
        words >> value;
        const char* v = value.c_str();
        const auto c = static_cast<size_t>(channel < 0 ? 0 : channel);
        if (key == "mode" || key == "print" || key == "bits" || key == "pins") {
            // The stand-in always receives on 16 pins and always prints everything.
        } else if (key == "fck") {
            // The file gives MHz, so it is scaled to Hz.
            s.SystemClock = SaturatedInt(std::strtold(v, nullptr) * 1e6L);
        } else if (key == "soB_sync") {
            s.soB_sync = Int(v);
        } else if (key == "splitiq") {
            splitiq = Int(v);
        } else if (key == "routf_tdm") {
            s.EnableTDM = Int(v);
        } else if (key == "channel") {
            // The & 3 wraps into 0..3: channel 5 gives 1, and -1 gives 3.
            channel = Int(v) & 3;
        } else if (channel < 0) {
            cmd.ignoredLines.push_back(line);
        } else if (key == "mix_rcv_sel") {
            cmd.mixRcvSel[c] = Int(v);
        } else if (key == "freq") {
            // The sign is flipped, so "freq 10" stores -10000000.
            s.FreqNCO[c] = SaturatedInt(-std::strtold(v, nullptr) * 1e6L);
        } else if (key == "cic_dec") {
            s.CicDec[c] = Int(v);
        } else if (key == "fir_dec") {
            s.FirDec[c] = Int(v);
        } else if (key == "fir_cmplx") {
            cmd.firCmplx[c] = Int(v);
        } else if (key == "rin_rate") {
            rinRate = Int(v);
        } else if (key == "gain") {
            s.Gain[c] = std::strtof(v, nullptr);
        } else if (key == "overall_gain") {
            s.OverallGain[c] = std::strtof(v, nullptr);
        } else if (key == "fir_sync") {
            s.fir_sync[c] = Int(v);
        } else if (key == "sck_sync") {
            s.sck_sync[c] = Int(v);
        } else if (key == "nco_sync") {
            s.nco_sync[c] = Int(v);
        } else if (key == "cic_sync") {
            s.cic_sync[c] = Int(v);
        } else if (key == "fir_coef") {
            cmd.taps[c] = value;
        } else {
            cmd.ignoredLines.push_back(line);
        }
    }
    // Decided after the loop, so line order does not matter: splitiq 0 gives full rate, otherwise
    // rin_rate 2 gives double rate and any other value gives split I/Q.
    s.ModeOfInput = splitiq == 0 ? ModeFullRate : rinRate == 2 ? ModeDoubleRate : ModeSplitIQ;
    // Keep the mode's own store in step, as a loaded settings file would have it.
    if (IntPerChannel* store = ModeStore(s, s.ModeOfInput)) *store = s.CicDec;
    // Every channel gets a PFIR name, an empty one when the file had no fir_coef for it.
    for (int n = 0; n < kChannels; ++n)
        s.SetPfirFileName(n, cmd.taps[static_cast<size_t>(n)]);
    return true;
}

bool ParseFakePerturbations(const std::string& text, std::vector<FakePerturbation>& out,
                            std::string& error) {
    // On an error, out keeps the entries parsed before the bad one.
    out.clear();
    std::istringstream entries(text);
    std::string entry;
    // Empty entries are skipped, so an empty text or a stray comma is accepted.
    while (std::getline(entries, entry, ',')) {
        if (entry.empty()) continue;
        std::vector<std::string> parts;
        std::istringstream fields(entry);
        std::string part;
        while (std::getline(fields, part, ':'))
            parts.push_back(part);
        FakePerturbation p;
        const bool page = !parts.empty() && (parts[0] == "order" || parts[0] == "seq");
        // Page entries take channel, word and value (4 parts); field entries take channel and
        // value (3 parts).
        if (parts.size() != (page ? 4u : 3u)) {
            error = "malformed perturbation '" + entry + "'";
            return false;
        }
        p.field = parts[0];
        p.channel = Int(parts[1].c_str()) & 3;
        if (page) p.word = Int(parts[2].c_str()) & 15;
        p.value = parts.back();
        // Only field entries are checked against the table; page names need no lookup.
        if (!page && FindField(ComparisonFieldTable(), p.field) < 0) {
            error = "no field named '" + p.field + "'";
            return false;
        }
        out.push_back(p);
    }
    return true;
}

namespace {

// A "2 <page>" line is written whenever the page differs from the previous entry's; starting from
// -1 makes sure the first entry gets one. Numbers are hex without 0x.
std::string FormatGc101(const RegisterImage& image) {
    std::string text;
    int page = -1;
    for (const RegisterImageEntry e : image.entries()) {
        if (EntryPage(e) != page) {
            page = EntryPage(e);
            AppendF(text, "%s2 %x\r\n", kFakeGc101Prefix, static_cast<unsigned>(page));
        }
        AppendF(text, "%s%x %x\r\n", kFakeGc101Prefix, unsigned{EntryRegister(e)},
                unsigned{EntryValue(e)});
    }
    return text;
}

std::string FormatAnalysis(const Workspace& ws) {
    std::string text = "fake cmd5016 analysis\r\n";
    AppendF(text, "fck %.6f MHz, input mode %d\r\n", static_cast<double>(ws.store.fck),
            static_cast<int>(ws.settings.ModeOfInput));
    for (int c = 0; c < kChannels; ++c) {
        const auto i = static_cast<size_t>(c);
        const PfirFilterSummary& f = ws.filters[i].summary;
        AppendF(text,
                "channel %d: cic_dec %d fir_dec %d taps %d used %d passes %d symmetry %d "
                "fir_shift %d gain %.6f\r\n",
                c, int{ws.store.cic_dec[i]}, int{ws.store.fir_dec[i]}, int{ws.store.ncoefs[i]},
                int{f.usedLength}, int{f.passCount}, int{f.symmetryCode},
                int{ws.store.ch[i].fir_shift}, static_cast<double>(ws.store.gain[i]));
    }
    return text;
}

} // namespace

// Returns 2 for a bad perturbation list, 1 when the command file cannot be opened or an output
// cannot be written, and 0 otherwise.
int RunFakeCmd5016(const fs::path& commandFile, const std::string& perturb, std::FILE* out,
                   std::FILE* err) {
    std::vector<FakePerturbation> changes;
    std::string error;
    if (!ParseFakePerturbations(perturb, changes, error)) {
        std::fprintf(err, "fake cmd5016: %s\n", error.c_str());
        return 2;
    }
    auto ws = std::make_unique<Workspace>();
    FakeToolCommands cmd;
    if (!ParseFakeCommandFile(commandFile, cmd)) {
        std::fprintf(err, "fake cmd5016: cannot open %s\n", commandFile.c_str());
        return 1;
    }
    // Lines that were not understood are reported, but the run goes on.
    for (const std::string& line : cmd.ignoredLines)
        std::fprintf(err, "fake cmd5016: ignored: %s\n", line.c_str());
    ws->settings = cmd.settings;
    const fs::path folder = commandFile.parent_path();
    for (int c = 0; c < kChannels; ++c) {
        const std::string& name = cmd.taps[static_cast<size_t>(c)];
        // A true result is reported as a load failure; the other channels are still loaded.
        if (LoadChannel(*ws, c, folder / name, name))
            std::fprintf(err, "fake cmd5016: cannot load coefficient file '%s'\n", name.c_str());
    }
    // A false result is reported, and the outputs are still produced.
    if (!Recompute(*ws)) std::fprintf(err, "fake cmd5016: the manual PFIR shift is no integer\n");
    // The mixer input and the complex PFIR output are taken as stated.
    for (size_t c = 0; c < kChannels; ++c) {
        ws->store.cic[c].mix_rcv_sel = static_cast<uint16_t>(cmd.mixRcvSel[c]);
        ws->store.ch[c].fir_cmplx = static_cast<uint16_t>(cmd.firCmplx[c]);
    }
    FillOrderPages(ws->pages, ws->settings);
    FillSequencingPages(ws->pages, ws->settings, ws->filters);

    for (const FakePerturbation& p : changes) {
        const auto c = static_cast<size_t>(p.channel);
        const auto w = static_cast<size_t>(p.word);
        // Base 0 takes decimal, 0x hex or leading-0 octal, and the result is cut to 16 bits.
        const auto v = static_cast<uint16_t>(std::strtoll(p.value.c_str(), nullptr, 0));
        if (p.field == "order") {
            ws->pages.orderPage[c][w] = v;
        } else if (p.field == "seq") {
            ws->pages.seqPage[c][w] = v;
        }
    }
    // Built after the page changes, so they reach the .gc101 output.
    BuildRegisterImage(ws->image, ws->store, ws->pages, ws->Emission());

    for (const FakePerturbation& p : changes) {
        if (p.field == "order" || p.field == "seq") continue;
        const FieldRow& row =
            ComparisonFieldTable()[static_cast<size_t>(FindField(ComparisonFieldTable(), p.field))];
        if (row.type == FieldReal32)
            WriteFieldReal(ws->store, row, p.channel, std::strtod(p.value.c_str(), nullptr));
        else
            WriteFieldInt(ws->store, row, p.channel, std::strtoll(p.value.c_str(), nullptr, 0));
    }

    // The suffixes are appended to the full file name, so "run.cmd" gives "run.cmd.tbl".
    const fs::path base = commandFile;
    const fs::path tbl = fs::path(base.string() + ".tbl");
    const fs::path gc101 = fs::path(base.string() + ".gc101");
    const fs::path analysis = fs::path(base.string() + ".analysis");
    // Each later write runs before its && ok, so all three files are tried even after a failure.
    bool ok = WriteFileAtomically(tbl, FormatFieldTable(ComparisonFieldTable(), ws->store));
    ok = WriteFileAtomically(gc101, FormatGc101(ws->image)) && ok;
    ok = WriteFileAtomically(analysis, FormatAnalysis(*ws)) && ok;
    if (!ok) {
        std::fprintf(err, "fake cmd5016: cannot write the outputs beside %s\n",
                     commandFile.c_str());
        return 1;
    }
    std::fprintf(out, "fake cmd5016: %s -> %s, %s, %s\n", commandFile.filename().c_str(),
                 tbl.filename().c_str(), gc101.filename().c_str(), analysis.filename().c_str());
    return 0;
}

} // namespace gc::testing
