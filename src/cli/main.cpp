// gc5016cli: the configurator's headless command-line tool. Every command starts up the way the
// desktop program does, with the given settings file in place of CONFIGS/std.lab.
#include "chipfiles/CommandFile.h"
#include "filters/CoefficientFiles.h"
#include "filters/PfirDesigner.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/DiffSides.h"
#include "workspace/Edits.h"
#include "workspace/PlanActions.h"
#include "workspace/ToolRun.h"
#include "workspace/Workspace.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#ifndef GC_MODULE_TYPE
#define GC_MODULE_TYPE 0
#endif
#ifndef GC_VERSION
#define GC_VERSION "0.0.0"
#endif

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 1;
constexpr int kExitRefused = 2;
constexpr int kExitUnreadable = 3;
constexpr int kExitWriteFailed = 4;

const char* const kUsage =
    "usage: gc5016cli [--workdir DIR] [--module N] COMMAND ARGS\n"
    "\n"
    "Every command first starts up as the configurator does, with IN.lab in place of\n"
    "CONFIGS/std.lab, loading the coefficient files from DIR/FILTERS.\n"
    "\n"
    "options:\n"
    "  --workdir DIR   working folder (default: the current folder)\n"
    "  --module N      module type 0..3: 0 Lorvane, 1 Quessil, 2 Tamprex, 3 Dorvik\n"
    "                  (default: the build's)\n"
    "  --help          show this text\n"
    "  --version       print the program's name and version\n"
    "\n"
    "commands:\n"
    "  save IN.lab OUT.lab      write OUT.lab and the program file beside it, as \"Записать\"\n"
    "  set IN.lab OUT.lab [--channel A|B|C|D] KEY=VALUE...\n"
    "                           make the edits of the main window and the sync window, in the\n"
    "                           order given and with the same rules, then save as \"save\" does;\n"
    "                           a channel's key edits the channel of the last --channel before\n"
    "                           it (several may stand between the edits), else the selected\n"
    "                           channel, which only the key channel= changes; a bad key or\n"
    "                           value, or an edit the window would refuse, writes nothing.\n"
    "                           Keys (\"_\" may stand for \"-\"):\n"
    "                             clock=HZ  mode=FullRate|SplitIQ|DoubleRate  tdm=0|1\n"
    "                             enable=LETTERS (\"ACD\", \"-\" for none) or MASK 0..15\n"
    "                             channel=A..D  adc=0..3  nco=HZ  phase=RAD  gain=G (capped\n"
    "                             at 127.9)  overall-gain=G  cic=N (to the mode's step and\n"
    "                             range)  cic-step=+N|-N  fir=1..8  file=NAME (FILTERS/NAME,\n"
    "                             or a path; at most 127 bytes kept)  apply-to-all\n"
    "                             sob-sync, freq-sync, phase-sync, dith-sync, nco-sync,\n"
    "                             flush-sync, cic-sync, fir-sync, coef-sync, gain-sync,\n"
    "                             pwr-mtr-sync, sck-sync =CODE 0..7 or Off|SIA|SIB|one_shot|\n"
    "                             TC|On  sync-preset=one_shot|SIA  sync-mode=0..9\n"
    "                             filter-kind=0..4  n=TAPS  deviation=HZ  obkatka=0|1\n"
    "                             sck-div=N  scale-fir=X\n"
    "  table IN.lab OUT.tbl     write the register table\n"
    "  response IN.lab [--channel A|B|C|D] [--zoom Z]\n"
    "                           CSV of the channel's CIC, PFIR and channel response\n"
    "  fit IN.lab               one line per channel on how its PFIR filter fits\n"
    "  cmdfile IN.lab OUT       write the vendor tool's command file\n"
    "  gc101 FILE.gc101 IN.lab OUT.prg\n"
    "                           convert a gc101 image into a program file\n"
    "  roundtrip IN.lab         run the vendor tool in DIR/FILTERS and compare its results\n"
    "  design IN.lab [--channel A|B|C|D] --pass HZ --stop HZ [--ripple DB] [--atten DB]\n"
    "         [--taps N] [--no-cic-comp] OUT.taps\n"
    "                           design the channel's PFIR (equiripple, CIC droop compensated\n"
    "                           unless --no-cic-comp) and write it as a coefficient file: the\n"
    "                           shortest length the channel runs unchanged whose 16-bit taps\n"
    "                           keep the whole channel's passband ripple within DB (default\n"
    "                           0.1) and its stopband at least DB down (default 80), or exactly\n"
    "                           N taps; prints taps=, symmetric=, passband_ripple_db=,\n"
    "                           stopband_atten_db= and fit=; exit 2 and nothing written when\n"
    "                           the requirement cannot be met\n"
    "  plan IN.lab --channel A|B|C|D (--decimation N | --rate HZ) --pass HZ --stop HZ\n"
    "       [--ripple DB] [--atten DB] [--mode NAME] [--no-cic-comp] [--apply K OUT.lab]\n"
    "                           list every mode the module offers (or NAME: FullRate, SplitIQ,\n"
    "                           DoubleRate) and every split CIC x PFIR = N it allows, each with\n"
    "                           the PFIR the designer finds and the whole channel's figures up\n"
    "                           to half the clock, CIC images included: one line per plan,\n"
    "                           mode= cic= fir= taps= symmetric= ripple_db= atten_db= alias_db=\n"
    "                           meets=yes|no (a miss adds miss=), those that meet first (fewest\n"
    "                           PFIR blocks, then most attenuation, then least ripple); --rate\n"
    "                           must divide the clock; --apply K sets the K-th plan (1 = first\n"
    "                           line) for the channel, writes its taps into FILTERS/ and saves\n"
    "                           OUT.lab and the program file as \"Записать\"; exit 2 when no\n"
    "                           plan meets (the plans are listed all the same)\n"
    "  diff A B [--all] [--channel A|B|C|D] [--format text|csv]\n"
    "                           field-by-field difference of two configurations, each a\n"
    "                           program file (.prg), register table (.tbl), settings file\n"
    "                           (.lab, computed as \"Записать\" would with DIR/FILTERS) or gc101\n"
    "                           image (.gc101); one line per differing field, each page of\n"
    "                           PFIR coefficients summarised unless --all; --channel keeps one\n"
    "                           channel's fields and pages; CSV rows are\n"
    "                           block,channel,field,page,register,bits,a,b. Only what both\n"
    "                           sides hold is compared (stderr says what was left out)\n"
    "\n"
    "exit status: 0 success, 1 bad arguments (set: a bad or refused edit), 2 refused by a\n"
    "decimation rule (design: the requirement cannot be met; plan: no plan meets), 3 settings\n"
    "file unreadable, 4 a file could not be written.\n"
    "diff exits as diff and cmp do: 0 the two sides are the same, 1 they differ, 2 trouble\n"
    "(bad arguments, a side that cannot be read or is damaged).\n";

int Usage(const char* problem) {
    if (problem != nullptr) std::fprintf(stderr, "gc5016cli: %s\n", problem);
    std::fputs(kUsage, stderr);
    return kExitUsage;
}

void PrintLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        std::fprintf(stderr, "%s\n", line.c_str());
}

// A finite real number and nothing after it.
bool ParseReal(const char* text, double& value) {
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ParseInt(const char* text, long lo, long hi, long& value) {
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi) return false;
    value = v;
    return true;
}

struct Invocation {
    std::filesystem::path workdir = ".";
    int moduleType = GC_MODULE_TYPE;
    std::string command;
    std::vector<std::string> args;
    int channel = 0;           // response: A..D as 0..3
    int zoom = 1;              // response: horizontal stretch
    gc::PfirDesignGoal design; // design: the band requirement
    gc::PlanRequirement plan;  // plan: the total decimation or rate and the mode
    int applyPlan = 0;         // plan: the plan to apply (1 = the first listed), 0 for none
    std::filesystem::path applyPath;
    std::vector<int> argChannels; // per argument: the last --channel before it, -1 for none
    std::vector<gc::Edit> edits;  // set: the assignments, parsed, in their order
};

// Starts up on IN.lab; false (after saying why) when IN.lab cannot be read.
bool StartUp(gc::Workspace& ws, const Invocation& inv, const std::string& settingsPath) {
    ws.moduleType = inv.moduleType;
    ws.workDir = inv.workdir;
    const gc::StartUpResult r = gc::RunStartUp(ws, settingsPath);
    if (!r.settingsRead) {
        // One line says it all; the filters of a configuration that was never read don't matter.
        std::fprintf(stderr, "gc5016cli: cannot read settings file %s\n", settingsPath.c_str());
        return false;
    }
    for (const auto& error : r.coefficientErrors)
        PrintLines(error);
    if (r.shiftRefused) std::fprintf(stderr, "gc5016cli: the manual PFIR shift is no integer\n");
    return true;
}

int CmdSave(gc::Workspace& ws, const Invocation& inv) {
    const gc::SaveResult r = gc::SaveConfiguration(ws, inv.args[1]);
    if (!r.refusal.empty()) {
        PrintLines(r.refusal);
        return kExitRefused;
    }
    int status = kExitOk;
    if (!r.settingsWritten) {
        std::fprintf(stderr, "gc5016cli: cannot write %s\n", inv.args[1].c_str());
        status = kExitWriteFailed;
    }
    if (!r.programWritten) {
        std::fprintf(stderr, "gc5016cli: cannot write %s\n", r.programPath.c_str());
        status = kExitWriteFailed;
    }
    return status;
}

// The refusal of an edit as one line, naming the assignment.
std::string RefusalLine(gc::EditRefusal refusal, const gc::Edit& edit, const std::string& typed,
                        int moduleType) {
    const size_t eq = typed.find('=');
    const std::string key = typed.substr(0, eq);
    const std::string value = eq == std::string::npos ? std::string() : typed.substr(eq + 1);
    switch (refusal) {
    case gc::EditRefusal::FileNameTooLong:
        return "file=" + value + ": the coefficient file name is " +
               std::to_string(std::filesystem::path(edit.text).filename().string().size()) +
               " bytes long; the settings file keeps at most " +
               std::to_string(gc::kMaxPfirFileName);
    case gc::EditRefusal::ModeNotOffered:
        return "mode=" + value + ": module type " + std::to_string(moduleType) + " (" +
               gc::ModuleOf(moduleType).name + ") does not offer this mode";
    case gc::EditRefusal::OutOfRange:
    case gc::EditRefusal::None:
        break;
    }
    return "invalid value '" + value + "' for " + key;
}

// A coefficient file that failed to load, from the lines of its error window.
std::string CoefficientErrorLine(const gc::MessageLines& lines) {
    const std::string path = lines.size() > 1 ? lines[1] : std::string();
    const bool missing = lines.size() > 2 && lines[2] == gc::FileCoeffError::kMissing;
    return "PFIR coefficient file " + path +
           (missing ? " is missing" : " is damaged (it holds no coefficient)");
}

// The edits of the main window, in order, then a save as "save" does. An edit the window would
// refuse, or a coefficient file that cannot be loaded, stops it with nothing written.
int CmdSet(gc::Workspace& ws, const Invocation& inv) {
    for (size_t k = 0; k < inv.edits.size(); ++k) {
        const std::string& typed = inv.args[k + 2];
        gc::Edit edit = inv.edits[k];
        // A bare name is a file of the working folder's FILTERS, where start-up looks for it.
        std::string shown = edit.text;
        if (edit.key == gc::EditKey::File && !std::filesystem::path(edit.text).has_parent_path()) {
            shown = "FILTERS/" + edit.text;
            edit.text = (ws.FiltersDir() / edit.text).string();
        }
        const gc::EditOutcome r = gc::ApplyEdit(ws, edit);
        if (r.refusal != gc::EditRefusal::None) {
            std::fprintf(stderr, "gc5016cli: set: %s; nothing written\n",
                         RefusalLine(r.refusal, edit, typed, ws.moduleType).c_str());
            return kExitUsage;
        }
        if (edit.key == gc::EditKey::File && !r.coefficientErrors.empty()) {
            gc::MessageLines lines = r.coefficientErrors.front();
            if (lines.size() > 1) lines[1] = shown;
            std::fprintf(stderr, "gc5016cli: set: %s: %s; nothing written\n", typed.c_str(),
                         CoefficientErrorLine(lines).c_str());
            return kExitUsage;
        }
        // "apply-to-all" reloads every channel's file, as start-up does, and goes on.
        for (const gc::MessageLines& lines : r.coefficientErrors)
            std::fprintf(stderr, "gc5016cli: set: %s: %s\n", typed.c_str(),
                         CoefficientErrorLine(lines).c_str());
    }
    return CmdSave(ws, inv);
}

int CmdTable(gc::Workspace& ws, const Invocation& inv) {
    if (!gc::WriteRegisterTableOf(ws, inv.args[1])) {
        std::fprintf(stderr, "gc5016cli: cannot write %s\n", inv.args[1].c_str());
        return kExitWriteFailed;
    }
    return kExitOk;
}

int CmdResponse(gc::Workspace& ws, const Invocation& inv) {
    const gc::ResponseTable t = gc::ComputeResponseTable(ws, inv.channel, inv.zoom);
    std::string out = "point,freq_hz,cic,pfir,channel\n";
    char line[160];
    for (size_t i = 0; i < t.cic.size(); ++i) {
        std::snprintf(line, sizeof line, "%zu,%.17g,%.17g,%.17g,%.17g\n", i, t.freqHz[i], t.cic[i],
                      t.pfir[i], t.channel[i]);
        out += line;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return kExitOk;
}

int CmdFit(gc::Workspace& ws, const Invocation&) {
    for (int c = 0; c < gc::kChannels; ++c)
        std::printf("%s\n", gc::DescribeFit(ws, c).c_str());
    return kExitOk;
}

int CmdCmdFile(gc::Workspace& ws, const Invocation& inv) {
    if (gc::WriteCommandFile(inv.args[1], ws.store, ws.settings) != 1) {
        std::fprintf(stderr, "gc5016cli: cannot write %s\n", inv.args[1].c_str());
        return kExitWriteFailed;
    }
    return kExitOk;
}

// "gc101->prg": a gc101 file that cannot be read writes nothing (a program file the user had is
// kept); a readable file without records converts into an empty register list.
int CmdGc101(gc::Workspace& ws, const Invocation& inv) {
    const gc::Gc101ConversionResult r = gc::ConvertGc101ToProgramFile(ws, inv.args[0], inv.args[2]);
    if (r.linesRead < 0) {
        std::fprintf(stderr, "gc5016cli: cannot read %s: no program file written\n",
                     inv.args[0].c_str());
        return kExitUnreadable;
    }
    int status = kExitOk;
    if (!r.written) {
        std::fprintf(stderr, "gc5016cli: cannot write %s\n", inv.args[2].c_str());
        status = kExitWriteFailed;
    }
    return status;
}

// The round trip through cmd5016 in DIR/FILTERS. Standard output carries the three counts only;
// the tool's own output goes to standard error. The counts are results, not failures.
int CmdRoundTrip(gc::Workspace& ws, const Invocation&) {
    std::fflush(stdout);
    const gc::RoundTripResult r = gc::RunToolRoundTrip(ws);
    std::printf("order differences: %d\n", r.pages.orderDifferences);
    std::printf("sequencing differences: %d\n", r.pages.sequencingDifferences);
    std::printf("table differences: %d\n", static_cast<int>(r.comparison.report.count));
    int status = kExitOk;
    if (r.pages.run.commandFile != 1) {
        std::fprintf(stderr, "gc5016cli: cannot write the command file %s\n",
                     (gc::ToolFolder(ws.workDir) / gc::kCommandFileName).c_str());
        status = kExitWriteFailed;
    }
    if (r.pages.gc101Lines < 0)
        std::fprintf(stderr, "gc5016cli: cannot read %s: the pages of an earlier read are used\n",
                     (gc::ToolFolder(ws.workDir) / gc::kToolGc101Name).c_str());
    if (!r.comparison.tableRead)
        std::fprintf(stderr, "gc5016cli: cannot read %s: compared with the values read before\n",
                     (ws.FiltersDir() / gc::kToolTableName).c_str());
    if (!r.comparison.report.written) {
        std::fprintf(stderr, "gc5016cli: cannot write %s\n", r.comparison.reportPath.c_str());
        status = kExitWriteFailed;
    }
    if (!r.program.written) {
        std::fprintf(stderr, "gc5016cli: cannot write %s\n", r.program.path.c_str());
        status = kExitWriteFailed;
    }
    return status;
}

// The PFIR designer: the file is written only when the design meets the requirement.
int CmdDesign(gc::Workspace& ws, const Invocation& inv) {
    const std::string problem = gc::CheckDesignGoal(ws.settings, inv.channel, inv.design);
    if (!problem.empty()) return Usage(("design: " + problem).c_str());
    const gc::PfirDesignResult r = gc::DesignPfir(ws.settings, inv.channel, inv.design);
    if (r.status == gc::PfirDesignStatus::BadGoal) return Usage(("design: " + r.message).c_str());
    if (!r.ok()) {
        std::fprintf(stderr, "gc5016cli: %s\n", r.message.c_str());
        return kExitRefused;
    }
    if (gc::WriteDesignedTaps(r, inv.args[1]) != 1) {
        std::fprintf(stderr, "gc5016cli: cannot write %s\n", inv.args[1].c_str());
        return kExitWriteFailed;
    }
    std::printf("taps=%d symmetric=%d passband_ripple_db=%.4f stopband_atten_db=%.4f fit=%s\n",
                r.length, r.symmetric ? 1 : 0, r.figures.passbandRippleDb,
                r.figures.stopbandAttenuationDb, gc::FitColourName(r.colour));
    return kExitOk;
}

// The channel planner: the plans, best first; with --apply the chosen one saved.
int CmdPlan(gc::Workspace& ws, const Invocation& inv) {
    gc::PlanRequirement req = inv.plan;
    req.PassbandHz = inv.design.PassbandHz;
    req.StopbandHz = inv.design.StopbandHz;
    req.PassbandRippleDb = inv.design.PassbandRippleDb;
    req.StopbandAttenuationDb = inv.design.StopbandAttenuationDb;
    req.cicCompensation = inv.design.cicCompensation;
    const gc::PlanList list = gc::PlanChannel(ws.settings, ws.moduleType, inv.channel, req);
    if (!list.error.empty()) return Usage(("plan: " + list.error).c_str());
    for (const gc::ChannelPlan& p : list.plans)
        std::printf("%s\n", gc::FormatPlanLine(p).c_str());
    if (list.plans.empty())
        std::fprintf(stderr, "gc5016cli: plan: no split of the total decimation %d is allowed\n",
                     list.totalDecimation);
    if (inv.applyPlan == 0) return list.anyMeets() ? kExitOk : kExitRefused;

    std::fflush(stdout);
    if (static_cast<size_t>(inv.applyPlan) > list.plans.size()) {
        std::fprintf(stderr, "gc5016cli: plan: --apply %d: only %zu plans are listed\n",
                     inv.applyPlan, list.plans.size());
        return list.plans.empty() ? kExitRefused : kExitUsage;
    }
    const gc::ChannelPlan& chosen = list.plans[static_cast<size_t>(inv.applyPlan - 1)];
    if (!chosen.meets) {
        std::fprintf(stderr,
                     "gc5016cli: plan: plan %d does not meet the requirement; nothing written\n",
                     inv.applyPlan);
        return kExitRefused;
    }
    const gc::PlanApplyResult r = gc::ApplyPlan(ws, inv.channel, chosen, inv.applyPath);
    if (!r.save.refusal.empty()) {
        PrintLines(r.save.refusal);
        return kExitRefused;
    }
    if (!r.error.empty()) {
        std::fprintf(stderr, "gc5016cli: plan: %s\n", r.error.c_str());
        return kExitWriteFailed;
    }
    int status = kExitOk;
    if (!r.save.settingsWritten) {
        std::fprintf(stderr, "gc5016cli: cannot write %s\n", inv.applyPath.c_str());
        status = kExitWriteFailed;
    }
    if (!r.save.programWritten) {
        std::fprintf(stderr, "gc5016cli: cannot write %s\n", r.save.programPath.c_str());
        status = kExitWriteFailed;
    }
    std::fprintf(stderr, "gc5016cli: plan %d applied: FILTERS/%s\n", inv.applyPlan,
                 r.tapsName.c_str());
    return status;
}

// "diff" follows diff and cmp, which scripts expect: 0 same, 1 different, 2 trouble.
constexpr int kDiffSame = 0;
constexpr int kDiffDiffer = 1;
constexpr int kDiffTrouble = 2;

int DiffUsage(const std::string& problem) {
    std::fprintf(stderr, "gc5016cli: diff: %s\n", problem.c_str());
    std::fputs(kUsage, stderr);
    return kDiffTrouble;
}

// Options that take a value, so that the command word can be told from their values.
bool TakesValue(std::string_view a) {
    for (std::string_view o :
         {"--workdir", "--module", "--channel", "--zoom", "--pass", "--stop", "--ripple", "--atten",
          "--taps", "--format", "--decimation", "--rate", "--mode"})
        if (a == o) return true;
    return false;
}

bool IsDiffCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (TakesValue(a))
            ++i;
        else if (a == "--apply")
            i += 2;
        else if (a.size() <= 1 || a[0] != '-')
            return a == "diff";
    }
    return false;
}

int RunDiff(int argc, char** argv) {
    std::filesystem::path workdir = ".";
    int moduleType = GC_MODULE_TYPE;
    bool all = false, csv = false;
    int channel = -1;
    std::vector<std::string> sides;
    bool commandSeen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return kDiffSame;
        } else if (a == "--workdir") {
            if (!hasValue) return DiffUsage("--workdir needs a folder");
            workdir = argv[++i];
        } else if (a == "--module") {
            long m = 0;
            if (!hasValue || !ParseInt(argv[++i], 0, 3, m)) return DiffUsage("--module needs 0..3");
            moduleType = static_cast<int>(m);
        } else if (a == "--channel") {
            const std::string_view v = hasValue ? argv[++i] : "";
            if (v.size() != 1 || v[0] < 'A' || v[0] > 'D')
                return DiffUsage("--channel needs A, B, C or D");
            channel = v[0] - 'A';
        } else if (a == "--format") {
            const std::string_view v = hasValue ? argv[++i] : "";
            if (v != "text" && v != "csv") return DiffUsage("--format needs text or csv");
            csv = v == "csv";
        } else if (a == "--all") {
            all = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return DiffUsage("unknown option " + std::string(a));
        } else if (!commandSeen) {
            commandSeen = true; // the word "diff" itself
        } else {
            sides.emplace_back(a);
        }
    }
    if (sides.size() != 2) return DiffUsage("two files to compare are needed");
    std::error_code ec;
    if (!std::filesystem::is_directory(workdir, ec))
        return DiffUsage("no such working folder: " + workdir.string());

    std::unique_ptr<gc::FieldSet> sets[2];
    for (size_t k = 0; k < 2; ++k) {
        gc::DiffSide side = gc::ReadDiffSide(sides[k], workdir, moduleType);
        for (const std::string& w : side.warnings)
            std::fprintf(stderr, "gc5016cli: %s: %s\n", sides[k].c_str(), w.c_str());
        if (!side.read.set) {
            std::fprintf(stderr, "gc5016cli: cannot read %s: %s\n", sides[k].c_str(),
                         side.read.error.c_str());
            return kDiffTrouble;
        }
        sets[k] = std::move(side.read.set);
    }

    gc::FieldDiffResult r = gc::CompareFieldSets(*sets[0], *sets[1]);
    if (channel >= 0)
        std::erase_if(r.differences,
                      [channel](const gc::FieldDifference& d) { return d.channel != channel; });
    const std::string out =
        csv ? gc::FormatDiffCsv(r.differences) : gc::FormatDiffText(r.differences, all);
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (r.oneSidedFields + r.oneSidedPageWords + r.oneSidedRegisters > 0)
        std::fprintf(stderr,
                     "gc5016cli: diff: not compared, held by one side only: %d field values, %d "
                     "PFIR page words, %d register words\n",
                     r.oneSidedFields, r.oneSidedPageWords, r.oneSidedRegisters);
    return r.differences.empty() ? kDiffSame : kDiffDiffer;
}

struct Command {
    const char* name;
    size_t argCount;
    int (*run)(gc::Workspace&, const Invocation&);
    bool more = false; // argCount is the least: set's assignments follow
};
constexpr Command kCommands[] = {
    {"save", 2, CmdSave},           {"table", 2, CmdTable},
    {"response", 1, CmdResponse},   {"fit", 1, CmdFit},
    {"cmdfile", 2, CmdCmdFile},     {"gc101", 3, CmdGc101},
    {"roundtrip", 1, CmdRoundTrip}, {"design", 2, CmdDesign},
    {"plan", 1, CmdPlan},           {"set", 2, CmdSet, true},
};

} // namespace

int main(int argc, char** argv) {
    if (IsDiffCommand(argc, argv)) return RunDiff(argc, argv);
    Invocation inv;
    int setChannel = -1;  // set: the channel of the last --channel so far
    size_t channelAt = 0; // set: how many arguments stood before the last --channel
    long zoom = 1;
    bool haveChannel = false, haveZoom = false, haveDesign = false, havePass = false,
         haveStop = false, haveTaps = false, havePlan = false, haveDecimation = false,
         haveRate = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return kExitOk;
        } else if (a == "--version") {
            std::puts("gc5016cli " GC_VERSION);
            return kExitOk;
        } else if (a == "--workdir") {
            if (!hasValue) return Usage("--workdir needs a folder");
            inv.workdir = argv[++i];
        } else if (a == "--module") {
            long m = 0;
            if (!hasValue || !ParseInt(argv[++i], 0, 3, m)) return Usage("--module needs 0..3");
            inv.moduleType = static_cast<int>(m);
        } else if (a == "--channel") {
            if (!hasValue) return Usage("--channel needs A, B, C or D");
            const std::string_view v = argv[++i];
            if (v.size() != 1 || v[0] < 'A' || v[0] > 'D')
                return Usage("--channel needs A, B, C or D");
            inv.channel = v[0] - 'A';
            setChannel = inv.channel;
            channelAt = inv.args.size();
            haveChannel = true;
        } else if (a == "--zoom") {
            if (!hasValue || !ParseInt(argv[++i], 1, 4096, zoom))
                return Usage("--zoom needs an integer 1..4096");
            inv.zoom = static_cast<int>(zoom);
            haveZoom = true;
        } else if (a == "--pass" || a == "--stop" || a == "--ripple" || a == "--atten") {
            double v = 0.0;
            if (!hasValue || !ParseReal(argv[++i], v))
                return Usage((std::string(a) + " needs a number").c_str());
            if (a == "--pass") {
                inv.design.PassbandHz = v;
                havePass = true;
            } else if (a == "--stop") {
                inv.design.StopbandHz = v;
                haveStop = true;
            } else if (a == "--ripple") {
                inv.design.PassbandRippleDb = v;
            } else {
                inv.design.StopbandAttenuationDb = v;
            }
            haveDesign = true;
        } else if (a == "--taps") {
            long taps = 0;
            if (!hasValue || !ParseInt(argv[++i], 1, gc::kMaxTaps, taps))
                return Usage("--taps needs an integer 1..512");
            inv.design.taps = static_cast<int>(taps);
            haveDesign = true;
            haveTaps = true;
        } else if (a == "--decimation") {
            long n = 0;
            if (!hasValue || !ParseInt(argv[++i], 1, 1L << 30, n))
                return Usage("--decimation needs an integer of at least 1");
            inv.plan.totalDecimation = static_cast<int32_t>(n);
            havePlan = haveDecimation = true;
        } else if (a == "--rate") {
            if (!hasValue || !ParseReal(argv[++i], inv.plan.outputRateHz) ||
                !(inv.plan.outputRateHz > 0.0))
                return Usage("--rate needs a number of Hz above 0");
            havePlan = haveRate = true;
        } else if (a == "--mode") {
            if (!hasValue) return Usage("--mode needs FullRate, SplitIQ or DoubleRate");
            inv.plan.mode = gc::ParsePlanMode(argv[++i]);
            if (inv.plan.mode < 0) return Usage("--mode needs FullRate, SplitIQ or DoubleRate");
            havePlan = true;
        } else if (a == "--apply") {
            long k = 0;
            if (i + 2 >= argc || !ParseInt(argv[i + 1], 1, 1L << 30, k))
                return Usage("--apply needs a plan number of at least 1 and a settings file");
            inv.applyPlan = static_cast<int>(k);
            inv.applyPath = argv[i + 2];
            i += 2;
            havePlan = true;
        } else if (a == "--no-cic-comp") {
            inv.design.cicCompensation = false;
            haveDesign = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return Usage(("unknown option " + std::string(a)).c_str());
        } else if (inv.command.empty()) {
            inv.command = a;
        } else {
            inv.args.emplace_back(a);
            inv.argChannels.push_back(setChannel);
        }
    }
    if (inv.command.empty()) return Usage("no command given");

    const Command* cmd = nullptr;
    for (const Command& c : kCommands)
        if (inv.command == c.name) cmd = &c;
    if (cmd == nullptr) return Usage(("unknown command " + inv.command).c_str());
    if (cmd->more ? inv.args.size() < cmd->argCount : inv.args.size() != cmd->argCount)
        return Usage((inv.command + ": wrong number of arguments").c_str());
    if (haveZoom && inv.command != "response")
        return Usage("--zoom belongs to the response command");
    const bool planning = inv.command == "plan";
    const bool setting = inv.command == "set";
    if (haveChannel && inv.command != "response" && inv.command != "design" && !planning &&
        !setting)
        return Usage("--channel belongs to the response, design, plan and set commands");
    if (setting && haveChannel && channelAt >= inv.args.size()) {
        std::fprintf(stderr, "gc5016cli: set: --channel after the last edit addresses nothing; "
                             "nothing written\n");
        return kExitUsage;
    }
    if (haveDesign && inv.command != "design" && !planning)
        return Usage("--pass, --stop, --ripple, --atten, --taps and --no-cic-comp belong to "
                     "design (and all but --taps to plan)");
    if (haveTaps && planning) return Usage("plan: --taps belongs to design");
    if (havePlan && !planning)
        return Usage("--decimation, --rate, --mode and --apply belong to plan");
    if ((inv.command == "design" || planning) && !(havePass && haveStop))
        return Usage((inv.command + ": --pass and --stop are needed").c_str());
    if (planning && !haveChannel) return Usage("plan: --channel is needed");
    if (planning && haveDecimation == haveRate)
        return Usage("plan: either --decimation or --rate is needed");
    std::error_code ec;
    if (!std::filesystem::is_directory(inv.workdir, ec))
        return Usage(("no such working folder: " + inv.workdir.string()).c_str());

    // Every assignment is read before any is made, so a bad one writes nothing.
    if (setting) {
        for (size_t k = cmd->argCount; k < inv.args.size(); ++k) {
            const gc::EditParse p = gc::ParseEditAssignment(inv.args[k], inv.argChannels[k]);
            if (!p.edit) {
                std::fprintf(stderr, "gc5016cli: set: %s; nothing written\n", p.error.c_str());
                return kExitUsage;
            }
            inv.edits.push_back(*p.edit);
        }
    }

    // The settings file is the first argument, except for gc101 where it is the second.
    const std::string& settingsPath = inv.command == "gc101" ? inv.args[1] : inv.args[0];
    auto ws = std::make_unique<gc::Workspace>();
    if (!StartUp(*ws, inv, settingsPath)) return kExitUnreadable;

    return cmd->run(*ws, inv);
}
