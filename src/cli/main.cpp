// gc5016cli: the configurator's headless command-line tool. Every command starts up the way the
// desktop program does, with the given settings file in place of CONFIGS/std.lab.
#include "base/Message.h"
#include "base/TextFile.h"
#include "chipfiles/CommandFile.h"
#include "filters/CoefficientFiles.h"
#include "filters/PfirDesigner.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/DiffSides.h"
#include "workspace/Edits.h"
#include "workspace/PlanActions.h"
#include "workspace/ToolRun.h"
#include "workspace/Workspace.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifndef GC_MODULE_TYPE
// The module type used when --module is not given is fixed at build time; it is 0 when the build
// defines none.
#define GC_MODULE_TYPE 0
#endif
#ifndef GC_VERSION
// Printed by --version; the build may define it.
#define GC_VERSION "0.0.0"
#endif

namespace {

// Exit statuses of every command except diff, as the usage text lists them.
constexpr int kExitOk = 0;
constexpr int kExitUsage = 1;
constexpr int kExitRefused = 2;
constexpr int kExitUnreadable = 3;
constexpr int kExitWriteFailed = 4;

// Printed in full only for --help; a bad invocation prints one line and a pointer to this text.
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

// Every message is one line on stderr, in English, after the program's name.
void Say(const std::string& line) {
    // Messages go to stderr one line each, so standard output stays free for the data the commands
    // print (CSV, fit lines, plan lines, counts).
    std::fprintf(stderr, "gc5016cli: %s\n", line.c_str());
}

// A bad invocation: what is wrong and where the usage is, not the whole usage.
int Usage(const std::string& problem, int status = kExitUsage) {
    Say(problem);
    Say("try --help for the usage");
    return status;
}

// Why `path` could not be written, asked right after the failed write.
void SayCannotWrite(const std::filesystem::path& path) {
    Say("cannot write " + path.string() + ": " + gc::EnglishText(gc::WriteFailureReason(path)));
}
// For writers that report their own reason, as a save does.
void SayCannotWrite(const std::filesystem::path& path, const gc::Message& why) {
    Say("cannot write " + path.string() + ": " + gc::EnglishText(why));
}

// A finite real number and nothing after it.
bool ParseReal(const char* text, double& value) {
    // errno is cleared because strtod sets it only on failure, such as an overflow (ERANGE); a
    // stale value would refuse a good number.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    // end == text means no number was found. *end != '\0' refuses trailing text such as "1e3Hz",
    // and isfinite refuses "inf" and "nan", which strtod accepts.
    if (errno != 0 || end == text || *end != '\0' || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ParseInt(const char* text, long lo, long hi, long& value) {
    errno = 0;
    char* end = nullptr;
    // Base 10 only: "010" is ten, and "0x10" is refused at the 'x'.
    const long v = std::strtol(text, &end, 10);
    // The range is checked after the parse, so an out-of-range number fails the same way text
    // does.
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi) return false;
    value = v;
    return true;
}

// Everything the command line says, filled by ParseCommandLine and ParseAssignments before any
// workspace exists; each command reads only the fields it uses.
struct Invocation {
    std::filesystem::path workdir = ".";
    int moduleType = GC_MODULE_TYPE;
    std::string command;
    // The arguments after the command word, in order, without the options or their values.
    std::vector<std::string> args;
    int channel = 0;           // response: A..D as 0..3
    int zoom = 1;              // response: horizontal stretch
    gc::PfirDesignGoal design; // design: the band requirement
    gc::PlanRequirement plan;  // plan: the total decimation or rate and the mode
    int applyPlan = 0;         // plan: the plan to apply (1 = the first listed), 0 for none
    // For plan --apply: the settings file the applied plan is saved to.
    std::filesystem::path applyPath;
    std::vector<int> argChannels; // per argument: the last --channel before it, -1 for none
    std::vector<gc::Edit> edits;  // set: the assignments, parsed, in their order
};

// Starts up on IN.lab; false (after saying why) when IN.lab cannot be read.
bool StartUp(gc::Workspace& ws, const Invocation& inv, const std::string& settingsPath) {
    // The module type and folder are set before start-up, which reads the coefficient files with
    // them.
    ws.moduleType = inv.moduleType;
    ws.workDir = inv.workdir;
    // Start-up reads `settingsPath` in place of the standard settings file; its result says what
    // could not be read.
    const gc::StartUpResult r = gc::RunStartUp(ws, settingsPath);
    if (!r.settingsRead) {
        // One line says it all; the filters of a configuration that was never read don't matter.
        Say("cannot read settings file " + settingsPath);
        return false;
    }
    // Coefficient file and shift problems are only reported; the command still runs on what was
    // loaded.
    for (const gc::Message& error : r.coefficientErrors)
        Say(gc::EnglishText(error));
    if (r.shiftRefused) Say("the manual PFIR shift is no integer");
    return true;
}

// The files a save did not write, said; the exit status that follows.
int SaveStatus(const gc::SaveResult& r, const std::filesystem::path& settingsPath) {
    // Both files are checked so that each failure is reported, and either one gives exit 4.
    int status = kExitOk;
    if (!r.settingsWritten) {
        SayCannotWrite(settingsPath, r.settingsError);
        status = kExitWriteFailed;
    }
    if (!r.programWritten) {
        SayCannotWrite(r.programPath, r.programError);
        status = kExitWriteFailed;
    }
    return status;
}

int CmdSave(gc::Workspace& ws, const Invocation& inv) {
    // args[1] is OUT.lab; the program file's path comes back in the result.
    const gc::SaveResult r = gc::SaveConfiguration(ws, inv.args[1]);
    // A refusal by a decimation rule writes nothing and returns exit 2 before any write result is
    // looked at.
    if (r.refusal) {
        Say(gc::EnglishText(r.refusal));
        return kExitRefused;
    }
    return SaveStatus(r, inv.args[1]);
}

// The refusal of an edit as one line, naming the assignment.
std::string RefusalLine(gc::EditRefusal refusal, const gc::Edit& edit, const std::string& typed,
                        int moduleType) {
    // The typed text is split at its first '=': "nco=1e6" gives key "nco" and value "1e6"; without
    // '=' the value is empty.
    const size_t eq = typed.find('=');
    const std::string key = typed.substr(0, eq);
    const std::string value = eq == std::string::npos ? std::string() : typed.substr(eq + 1);
    switch (refusal) {
    case gc::EditRefusal::FileNameTooLong:
        // The length reported is that of the name's last component, without any folder.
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
    // OutOfRange and None both end in the generic line that names the key and the value.
    return "invalid value '" + value + "' for " + key;
}

// The edits of the main window, in order, then a save as "save" does. An edit the window would
// refuse, or a coefficient file that cannot be loaded, stops it with nothing written.
int CmdSet(gc::Workspace& ws, const Invocation& inv) {
    for (size_t k = 0; k < inv.edits.size(); ++k) {
        // The assignments come after IN.lab and OUT.lab, so edit k was typed as args[k + 2].
        const std::string& typed = inv.args[k + 2];
        gc::Edit edit = inv.edits[k];
        // A bare name is a file of the working folder's FILTERS, where start-up looks for it.
        std::string shown = edit.text;
        // Only a name without a folder part is placed in FILTERS; "sub/x.taps" or an absolute path
        // is used as given.
        if (edit.key == gc::EditKey::File && !std::filesystem::path(edit.text).has_parent_path()) {
            shown = "FILTERS/" + edit.text;
            // Only the local copy of the edit changes, so inv keeps the text as it was parsed.
            edit.text = (ws.FiltersDir() / edit.text).string();
        }
        const gc::EditOutcome r = gc::ApplyEdit(ws, edit);
        if (r.refusal != gc::EditRefusal::None) {
            Say("set: " + RefusalLine(r.refusal, edit, typed, ws.moduleType) + "; nothing written");
            return kExitUsage;
        }
        // A file= edit whose file cannot be loaded returns here, before CmdSave, so nothing is
        // written.
        if (edit.key == gc::EditKey::File && !r.coefficientErrors.empty()) {
            gc::Message error = r.coefficientErrors.front();
            // The first value of the message is replaced by the shown name, FILTERS/NAME for a
            // bare name, in place of the full path.
            if (!error.values.empty()) error.values[0] = shown;
            Say("set: " + typed + ": " + gc::EnglishText(error) + "; nothing written");
            return kExitUsage;
        }
        // "apply-to-all" reloads every channel's file, as start-up does, and goes on.
        for (const gc::Message& error : r.coefficientErrors)
            Say("set: " + typed + ": " + gc::EnglishText(error));
    }
    // Reached only when every edit was accepted; the workspace now holds all of them in the order
    // typed.
    return CmdSave(ws, inv);
}

int CmdTable(gc::Workspace& ws, const Invocation& inv) {
    // args[1] is OUT.tbl.
    if (!gc::WriteRegisterTableOf(ws, inv.args[1])) {
        SayCannotWrite(inv.args[1]);
        return kExitWriteFailed;
    }
    return kExitOk;
}

int CmdResponse(gc::Workspace& ws, const Invocation& inv) {
    // All four columns are read at the same index, up to the size of cic.
    const gc::ResponseTable t = gc::ComputeResponseTable(ws, inv.channel, inv.zoom);
    std::string out = "point,freq_hz,cic,pfir,channel\n";
    char line[160];
    for (size_t i = 0; i < t.cic.size(); ++i) {
        // %.17g prints each double with enough digits to read back the same value.
        std::snprintf(line, sizeof line, "%zu,%.17g,%.17g,%.17g,%.17g\n", i, t.freqHz[i], t.cic[i],
                      t.pfir[i], t.channel[i]);
        out += line;
    }
    // The whole CSV is built first and then written in one call.
    std::fwrite(out.data(), 1, out.size(), stdout);
    return kExitOk;
}

int CmdFit(gc::Workspace& ws, const Invocation&) {
    // One line for each channel, A to D, whether or not it is enabled.
    for (int c = 0; c < gc::kChannels; ++c)
        std::printf("%s\n", gc::DescribeFit(ws, c).c_str());
    return kExitOk;
}

int CmdCmdFile(gc::Workspace& ws, const Invocation& inv) {
    // WriteCommandFile reports success as 1; any other value is taken as a failed write.
    if (gc::WriteCommandFile(inv.args[1], ws.store, ws.settings) != 1) {
        SayCannotWrite(inv.args[1]);
        return kExitWriteFailed;
    }
    return kExitOk;
}

// "gc101->prg": a gc101 file that cannot be read writes nothing (a program file the user had is
// kept); a readable file without records converts into an empty register list.
int CmdGc101(gc::Workspace& ws, const Invocation& inv) {
    // args[0] is the gc101 image, args[1] is IN.lab (already used for start-up), and args[2] is
    // OUT.prg.
    const gc::Gc101ConversionResult r = gc::ConvertGc101ToProgramFile(ws, inv.args[0], inv.args[2]);
    // A negative line count means the image could not be opened; nothing is written in that case.
    if (r.linesRead < 0) {
        Say("cannot read " + inv.args[0] + ": no program file written");
        return kExitUnreadable;
    }
    int status = kExitOk;
    if (!r.written) {
        SayCannotWrite(inv.args[2]);
        status = kExitWriteFailed;
    }
    return status;
}

// The round trip through cmd5016 in DIR/FILTERS. Standard output carries the three counts only;
// the tool's own output goes to standard error. The counts are results, not failures.
int CmdRoundTrip(gc::Workspace& ws, const Invocation&) {
    // Flushed before the child starts, so anything already printed comes out before the tool's own
    // output.
    std::fflush(stdout);
    const gc::RoundTripResult r = gc::RunToolRoundTrip(ws);
    // The three counts are always printed, whatever failed afterwards.
    std::printf("order differences: %d\n", r.pages.orderDifferences);
    std::printf("sequencing differences: %d\n", r.pages.sequencingDifferences);
    std::printf("table differences: %d\n", static_cast<int>(r.comparison.report.count));
    int status = kExitOk;
    // commandFile is 1 only when the command file was written; any other value is a write failure
    // and gives exit 4.
    if (r.pages.run.commandFile != 1) {
        SayCannotWrite(gc::ToolFolder(ws.workDir) / gc::kCommandFileName);
        status = kExitWriteFailed;
    }
    // An unreadable image is only reported: the pages come from what an earlier read left in the
    // store, and the status does not change.
    if (r.pages.gc101Lines < 0)
        Say("cannot read " + (gc::ToolFolder(ws.workDir) / gc::kToolGc101Name).string() +
            ": the pages of an earlier read are used");
    // Likewise only reported: the comparison uses the table values read before, and the status
    // does not change.
    if (!r.comparison.tableRead)
        Say("cannot read " + (ws.FiltersDir() / gc::kToolTableName).string() +
            ": compared with the values read before");
    // Only files this run writes set exit 4; inputs that could not be read do not.
    if (!r.comparison.report.written) {
        SayCannotWrite(r.comparison.reportPath);
        status = kExitWriteFailed;
    }
    if (!r.program.written) {
        SayCannotWrite(r.program.path);
        status = kExitWriteFailed;
    }
    return status;
}

// The PFIR designer: the file is written only when the design meets the requirement.
int CmdDesign(gc::Workspace& ws, const Invocation& inv) {
    // The goal is checked before designing; a bad goal is a usage error (exit 1), not a refusal.
    const std::string problem = gc::CheckDesignGoal(ws.settings, inv.channel, inv.design);
    if (!problem.empty()) return Usage("design: " + problem);
    const gc::PfirDesignResult r = gc::DesignPfir(ws.settings, inv.channel, inv.design);
    // The designer can also reject the goal itself; that is exit 1 as well.
    if (r.status == gc::PfirDesignStatus::BadGoal) return Usage("design: " + r.message);
    // Any other failure means the requirement cannot be met: exit 2, and no file is written.
    if (!r.ok()) {
        Say(r.message);
        return kExitRefused;
    }
    // The file is written only after a design that meets the goal; 1 means success.
    if (gc::WriteDesignedTaps(r, inv.args[1]) != 1) {
        SayCannotWrite(inv.args[1]);
        return kExitWriteFailed;
    }
    // The figures are printed only after the file has been written.
    std::printf("taps=%d symmetric=%d passband_ripple_db=%.4f stopband_atten_db=%.4f fit=%s\n",
                r.length, r.symmetric ? 1 : 0, r.figures.passbandRippleDb,
                r.figures.stopbandAttenuationDb, gc::FitColourName(r.colour));
    return kExitOk;
}

// The channel planner: the plans, best first; with --apply the chosen one saved.
int CmdPlan(gc::Workspace& ws, const Invocation& inv) {
    // The plan requirement takes its band from the design fields, which --pass, --stop, --ripple,
    // --atten and --no-cic-comp fill for both design and plan.
    gc::PlanRequirement req = inv.plan;
    req.PassbandHz = inv.design.PassbandHz;
    req.StopbandHz = inv.design.StopbandHz;
    req.PassbandRippleDb = inv.design.PassbandRippleDb;
    req.StopbandAttenuationDb = inv.design.StopbandAttenuationDb;
    req.cicCompensation = inv.design.cicCompensation;
    const gc::PlanList list = gc::PlanChannel(ws.settings, ws.moduleType, inv.channel, req);
    // An error from the planner, such as a rate that does not divide the clock, is a usage error.
    if (!list.error.empty()) return Usage("plan: " + list.error);
    for (const gc::ChannelPlan& p : list.plans)
        std::printf("%s\n", gc::FormatPlanLine(p).c_str());
    // An empty list is reported but is not an error by itself; it leads to exit 2 below.
    if (list.plans.empty())
        Say("plan: no split of the total decimation " + std::to_string(list.totalDecimation) +
            " is allowed");
    // Without --apply, the status says whether any plan meets: 0 if one does, 2 if none does.
    if (inv.applyPlan == 0) return list.anyMeets() ? kExitOk : kExitRefused;

    // Flushed so that the listed plans come out before the messages on stderr below.
    std::fflush(stdout);
    // K counts from 1 in the order the plans were printed, so a K above the list size names no
    // plan.
    if (static_cast<size_t>(inv.applyPlan) > list.plans.size()) {
        Say("plan: --apply " + std::to_string(inv.applyPlan) + ": only " +
            std::to_string(list.plans.size()) + " plans are listed");
        // With no plans at all the result is a refusal (exit 2); a K beyond a non-empty list is a
        // usage error (exit 1).
        return list.plans.empty() ? kExitRefused : kExitUsage;
    }
    const gc::ChannelPlan& chosen = list.plans[static_cast<size_t>(inv.applyPlan - 1)];
    // A plan that misses the requirement is never applied, even when it is chosen by number.
    if (!chosen.meets) {
        Say("plan: plan " + std::to_string(inv.applyPlan) +
            " does not meet the requirement; nothing written");
        return kExitRefused;
    }
    const gc::PlanApplyResult r = gc::ApplyPlan(ws, inv.channel, chosen, inv.applyPath);
    // A save refused by a decimation rule gives exit 2, as in save.
    if (r.save.refusal) {
        Say(gc::EnglishText(r.save.refusal));
        return kExitRefused;
    }
    // Any error here returns exit 4 before the save status is looked at: a write failure names the
    // taps file in FILTERS, and any other error is reported as a plan message.
    if (r.error) {
        if (gc::IsWriteFailure(r.error.code))
            SayCannotWrite(ws.FiltersDir() / r.tapsName, r.error);
        else
            Say("plan: " + gc::EnglishText(r.error));
        return kExitWriteFailed;
    }
    // The applied line is printed whatever the save status; only the exit status shows a failed
    // settings or program file write.
    const int status = SaveStatus(r.save, inv.applyPath);
    Say("plan " + std::to_string(inv.applyPlan) + " applied: FILTERS/" + r.tapsName);
    return status;
}

// "diff" follows diff and cmp, which scripts expect: 0 same, 1 different, 2 trouble.
constexpr int kDiffSame = 0;
constexpr int kDiffDiffer = 1;
constexpr int kDiffTrouble = 2;

// A diff usage error exits with 2, diff's trouble status, because 1 means "different" here.
int DiffUsage(const std::string& problem) {
    return Usage("diff: " + problem, kDiffTrouble);
}

// diff has its own parser: it takes --format and --all, which the other commands refuse, does no
// settings start-up and exits the way diff does.
int RunDiff(int argc, char** argv) {
    std::filesystem::path workdir = ".";
    int moduleType = GC_MODULE_TYPE;
    bool all = false, csv = false;
    int channel = -1;
    std::vector<std::string> sides;
    bool commandSeen = false;
    // Options may stand anywhere; the first plain word is the command word, and every later one is
    // a side.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // A value option given as the last argument has no value: --channel and --format then
        // check an empty text and refuse.
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return kDiffSame;
        } else if (a == "--workdir") {
            if (!hasValue) return DiffUsage("--workdir needs a folder");
            workdir = argv[++i];
        } else if (a == "--module") {
            long m = 0;
            // `i` moves only when a value exists, so a --module at the end fails without reading
            // past argv.
            if (!hasValue || !ParseInt(argv[++i], 0, 3, m)) return DiffUsage("--module needs 0..3");
            moduleType = static_cast<int>(m);
        } else if (a == "--channel") {
            const std::string_view v = hasValue ? argv[++i] : "";
            if (v.size() != 1 || v[0] < 'A' || v[0] > 'D')
                return DiffUsage("--channel needs A, B, C or D");
            // Channels A..D become 0..3, the numbering used in the differences' channel field.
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
    // Exactly two sides are needed; the word "diff" itself is not counted.
    if (sides.size() != 2) return DiffUsage("two files to compare are needed");
    std::error_code ec;
    // The working folder is checked here because a .lab side is computed with DIR/FILTERS.
    if (!std::filesystem::is_directory(workdir, ec))
        return DiffUsage("no such working folder: " + workdir.string());

    std::unique_ptr<gc::FieldSet> sets[2];
    for (size_t k = 0; k < 2; ++k) {
        // Each side is read according to its kind; its warnings are printed even when the side is
        // then refused.
        gc::DiffSide side = gc::ReadDiffSide(sides[k], workdir, moduleType);
        for (const std::string& w : side.warnings)
            Say(sides[k] + ": " + w);
        if (!side.read.set) {
            Say("cannot read " + sides[k] + ": " + side.read.error);
            return kDiffTrouble;
        }
        // The field set is moved out of the side before the side goes out of scope.
        sets[k] = std::move(side.read.set);
    }

    // The comparison covers every channel; --channel only filters the result, so the one-sided
    // counts below still cover all channels.
    gc::FieldDiffResult r = gc::CompareFieldSets(*sets[0], *sets[1]);
    if (channel >= 0)
        std::erase_if(r.differences,
                      [channel](const gc::FieldDifference& d) { return d.channel != channel; });
    // Only the text format takes --all; the CSV writer is not given it.
    const std::string out =
        csv ? gc::FormatDiffCsv(r.differences) : gc::FormatDiffText(r.differences, all);
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Fields held by one side only are not differences; they are counted and reported on stderr
    // without changing the status.
    if (r.oneSidedFields + r.oneSidedPageWords + r.oneSidedRegisters > 0)
        Say("diff: not compared, held by one side only: " + std::to_string(r.oneSidedFields) +
            " field values, " + std::to_string(r.oneSidedPageWords) + " PFIR page words, " +
            std::to_string(r.oneSidedRegisters) + " register words");
    // The status depends only on the differences left after the --channel filter.
    return r.differences.empty() ? kDiffSame : kDiffDiffer;
}

// A command word, the number of arguments it takes, and the function that runs it after start-up.
struct Command {
    const char* name;
    size_t argCount;
    int (*run)(gc::Workspace&, const Invocation&);
    bool more = false; // argCount is the least: set's assignments follow
};
// Looked up by exact name; set is the only entry with `more`.
constexpr Command kCommands[] = {
    {"save", 2, CmdSave},           {"table", 2, CmdTable},
    {"response", 1, CmdResponse},   {"fit", 1, CmdFit},
    {"cmdfile", 2, CmdCmdFile},     {"gc101", 3, CmdGc101},
    {"roundtrip", 1, CmdRoundTrip}, {"design", 2, CmdDesign},
    {"plan", 1, CmdPlan},           {"set", 2, CmdSet, true},
};

// Which options the command line gave, for the checks that tie options to commands.
struct Given {
    // Which options were given, as opposed to their values, which are stored in the Invocation.
    bool channel = false, zoom = false, design = false, pass = false, stop = false, taps = false,
         plan = false, decimation = false, rate = false;
    size_t channelAt = 0; // set: how many arguments stood before the last --channel
};

// One option that takes a value: `apply` reads it into the invocation, false when it is bad.
struct ValueOption {
    // The option's name, the error line printed when its value is missing or bad, and the function
    // that stores the value.
    std::string_view name;
    const char* need; // what a good value is, for the error line
    bool (*apply)(const char* value, Invocation& inv, Given& given);
};

// Marks the design options as given even when the number is bad; a bad number stops the parsing
// anyway.
bool ApplyDesignReal(const char* value, double& field, Given& given) {
    given.design = true;
    return ParseReal(value, field);
}

// Every option that takes one value. TakesValue also reads this table, so the diff check skips the
// value of any option listed here.
constexpr ValueOption kValueOptions[] = {
    {"--workdir", "--workdir needs a folder",
     [](const char* v, Invocation& inv, Given&) {
         inv.workdir = v;
         return true;
     }},
    {"--module", "--module needs 0..3",
     [](const char* v, Invocation& inv, Given&) {
         long m = 0;
         if (!ParseInt(v, 0, 3, m)) return false;
         inv.moduleType = static_cast<int>(m);
         return true;
     }},
    {"--channel", "--channel needs A, B, C or D",
     [](const char* v, Invocation& inv, Given& given) {
         const std::string_view c = v;
         if (c.size() != 1 || c[0] < 'A' || c[0] > 'D') return false;
         inv.channel = c[0] - 'A';
         given.channel = true;
         // Records how many arguments came before this --channel: any later assignment has an
         // index at or above it, which CheckOptionsFit relies on.
         given.channelAt = inv.args.size();
         return true;
     }},
    {"--zoom", "--zoom needs an integer 1..4096",
     [](const char* v, Invocation& inv, Given& given) {
         long zoom = 0;
         if (!ParseInt(v, 1, 4096, zoom)) return false;
         inv.zoom = static_cast<int>(zoom);
         given.zoom = true;
         return true;
     }},
    {"--pass", "--pass needs a number",
     [](const char* v, Invocation& inv, Given& given) {
         // --pass and --stop are tracked separately from the other design options because design
         // and plan both require them.
         given.pass = true;
         return ApplyDesignReal(v, inv.design.PassbandHz, given);
     }},
    {"--stop", "--stop needs a number",
     [](const char* v, Invocation& inv, Given& given) {
         given.stop = true;
         return ApplyDesignReal(v, inv.design.StopbandHz, given);
     }},
    {"--ripple", "--ripple needs a number",
     [](const char* v, Invocation& inv, Given& given) {
         // --ripple and --atten are optional; when they are not given, the goal keeps its default
         // values.
         return ApplyDesignReal(v, inv.design.PassbandRippleDb, given);
     }},
    {"--atten", "--atten needs a number",
     [](const char* v, Invocation& inv, Given& given) {
         return ApplyDesignReal(v, inv.design.StopbandAttenuationDb, given);
     }},
    {"--taps", "--taps needs an integer 1..512",
     [](const char* v, Invocation& inv, Given& given) {
         long taps = 0;
         if (!ParseInt(v, 1, gc::kMaxTaps, taps)) return false;
         inv.design.taps = static_cast<int>(taps);
         given.design = given.taps = true;
         return true;
     }},
    {"--decimation", "--decimation needs an integer of at least 1",
     [](const char* v, Invocation& inv, Given& given) {
         long n = 0;
         // Capped at 2^30 so that the value fits the int32_t field.
         if (!ParseInt(v, 1, 1L << 30, n)) return false;
         inv.plan.totalDecimation = static_cast<int32_t>(n);
         given.plan = given.decimation = true;
         return true;
     }},
    {"--rate", "--rate needs a number of Hz above 0",
     [](const char* v, Invocation& inv, Given& given) {
         given.plan = given.rate = true;
         // Zero and negative rates are refused after a successful parse.
         return ParseReal(v, inv.plan.outputRateHz) && inv.plan.outputRateHz > 0.0;
     }},
    {"--mode", "--mode needs FullRate, SplitIQ or DoubleRate",
     [](const char* v, Invocation& inv, Given& given) {
         inv.plan.mode = gc::ParsePlanMode(v);
         given.plan = true;
         // ParsePlanMode returns a negative value for a name it does not know.
         return inv.plan.mode >= 0;
     }},
};

// Options that take a value, so that the command word can be told from their values.
bool TakesValue(std::string_view a) {
    // diff's --format is included so that its value is not taken for the command word.
    if (a == "--format") return true; // diff's
    for (const ValueOption& o : kValueOptions)
        if (a == o.name) return true;
    return false;
}

// Finds the command word without parsing the options fully: each option value is skipped (two for
// --apply), and the first plain word decides. Example: "--module 2 diff a.prg b.lab" skips "2" and
// finds "diff"; "--workdir diff save x.lab" skips the folder named diff and finds "save".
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
    // A command line with no plain word is not diff; the normal parser then reports that no
    // command was given.
    return false;
}

// Reads the options, the command word and its arguments. Gives an exit status when there is
// nothing more to do: --help, --version, or a bad option (said).
std::optional<int> ParseCommandLine(int argc, char** argv, Invocation& inv, Given& given) {
    // Each argument takes the channel of the latest --channel before it.
    int setChannel = -1; // set: the channel of the last --channel so far
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return kExitOk;
        }
        if (a == "--version") {
            std::puts("gc5016cli " GC_VERSION);
            return kExitOk;
        }
        const auto option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                         [a](const ValueOption& o) { return o.name == a; });
        if (option != std::end(kValueOptions)) {
            // A value option at the end of the command line, or one with a bad value, stops with
            // its error line and exit 1.
            if (i + 1 >= argc || !option->apply(argv[++i], inv, given)) return Usage(option->need);
            // For set: arguments after this point are recorded with this channel.
            if (a == "--channel") setChannel = inv.channel;
        } else if (a == "--apply") {
            long k = 0;
            // --apply takes two values, the plan number and the settings file; both must be
            // present.
            if (i + 2 >= argc || !ParseInt(argv[i + 1], 1, 1L << 30, k))
                return Usage("--apply needs a plan number of at least 1 and a settings file");
            inv.applyPlan = static_cast<int>(k);
            inv.applyPath = argv[i + 2];
            i += 2;
            // Counted as a plan option, so --apply given with any other command is refused.
            given.plan = true;
        } else if (a == "--no-cic-comp") {
            // --no-cic-comp takes no value; it only clears the design's compensation flag.
            inv.design.cicCompensation = false;
            given.design = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return Usage("unknown option " + std::string(a));
        } else if (inv.command.empty()) {
            inv.command = a;
        } else {
            inv.args.emplace_back(a);
            inv.argChannels.push_back(setChannel);
        }
    }
    return std::nullopt;
}

// The command the invocation names with the number of arguments it takes, or an exit status.
std::optional<int> FindCommand(const Invocation& inv, const Command*& found) {
    if (inv.command.empty()) return Usage("no command given");
    found = nullptr;
    // Command names are unique, so the search finds one command or none.
    for (const Command& c : kCommands)
        if (inv.command == c.name) found = &c;
    if (found == nullptr) return Usage("unknown command " + inv.command);
    // set needs at least IN.lab and OUT.lab, and with no assignment it only saves; every other
    // command needs exactly its count.
    if (found->more ? inv.args.size() < found->argCount : inv.args.size() != found->argCount)
        return Usage(inv.command + ": wrong number of arguments");
    return std::nullopt;
}

// Each option belongs to some commands only; the design and plan commands need their band.
std::optional<int> CheckOptionsFit(const Invocation& inv, const Given& given) {
    const std::string& cmd = inv.command;
    const bool planning = cmd == "plan";
    const bool setting = cmd == "set";
    // Options given to a command that does not use them are refused rather than ignored.
    if (given.zoom && cmd != "response") return Usage("--zoom belongs to the response command");
    if (given.channel && cmd != "response" && cmd != "design" && !planning && !setting)
        return Usage("--channel belongs to the response, design, plan and set commands");
    // Example: "set in.lab out.lab nco=1e6 --channel B" records channelAt 3 with 3 arguments, so
    // that --channel applies to nothing and is refused with exit 1.
    if (setting && given.channel && given.channelAt >= inv.args.size()) {
        Say("set: --channel after the last edit addresses nothing; nothing written");
        return kExitUsage;
    }
    if (given.design && cmd != "design" && !planning)
        return Usage("--pass, --stop, --ripple, --atten, --taps and --no-cic-comp belong to "
                     "design (and all but --taps to plan)");
    if (given.taps && planning) return Usage("plan: --taps belongs to design");
    if (given.plan && !planning)
        return Usage("--decimation, --rate, --mode and --apply belong to plan");
    // design and plan both require --pass and --stop.
    if ((cmd == "design" || planning) && !(given.pass && given.stop))
        return Usage(cmd + ": --pass and --stop are needed");
    if (planning && !given.channel) return Usage("plan: --channel is needed");
    // Equal means both or neither were given; exactly one of them is required.
    if (planning && given.decimation == given.rate)
        return Usage("plan: either --decimation or --rate is needed");
    std::error_code ec;
    // The working folder is checked last, after all the argument checks.
    if (!std::filesystem::is_directory(inv.workdir, ec))
        return Usage("no such working folder: " + inv.workdir.string());
    return std::nullopt;
}

// set: every assignment is read before any is made, so a bad one writes nothing.
std::optional<int> ParseAssignments(Invocation& inv, const Command& cmd) {
    // Only set has assignments.
    if (inv.command != "set") return std::nullopt;
    // Assignments start after the command's fixed arguments, and a bad one returns before any edit
    // is made.
    for (size_t k = cmd.argCount; k < inv.args.size(); ++k) {
        // Each assignment carries the channel of the last --channel before it; -1 means the
        // selected channel.
        const gc::EditParse p = gc::ParseEditAssignment(inv.args[k], inv.argChannels[k]);
        if (!p.edit) {
            Say("set: " + p.error + "; nothing written");
            return kExitUsage;
        }
        inv.edits.push_back(*p.edit);
    }
    return std::nullopt;
}

// Starts up on the command's settings file and runs the command.
int Run(const Command& cmd, const Invocation& inv) {
    // The settings file is the first argument, except for gc101 where it is the second.
    const std::string& settingsPath = inv.command == "gc101" ? inv.args[1] : inv.args[0];
    // Each run uses a fresh workspace, which start-up fills from the settings file.
    auto ws = std::make_unique<gc::Workspace>();
    // No command runs on a settings file that could not be read.
    if (!StartUp(*ws, inv, settingsPath)) return kExitUnreadable;
    return cmd.run(*ws, inv);
}

} // namespace

int main(int argc, char** argv) {
    // diff is routed away before the common parser, whose options and checks do not fit it.
    if (IsDiffCommand(argc, argv)) return RunDiff(argc, argv);
    Invocation inv;
    Given given;
    const Command* cmd = nullptr;
    // The steps run in order: options, then the command and its argument count, then which options
    // fit it, then the assignments. Each step can end the run with a status before any start-up.
    if (const auto done = ParseCommandLine(argc, argv, inv, given)) return *done;
    if (const auto bad = FindCommand(inv, cmd)) return *bad;
    if (const auto bad = CheckOptionsFit(inv, given)) return *bad;
    if (const auto bad = ParseAssignments(inv, *cmd)) return *bad;
    return Run(*cmd, inv);
}
