#!/usr/bin/env python3
"""Random cross-check of gc5016cli against the independent reference model.

Each round writes a random working folder (settings file, coefficient files), runs the
tool's save, table, fit, cmdfile and response commands on it, runs reference.py's model
on the same input and compares the outputs: files byte for byte, the response within
the tolerance the fast PFIR method is allowed (1e-9 of the array's largest entry).

  compare.py --cli build-xcheck/bin/gc5016cli [--rounds 1000] [--seed 1] [--keep DIR]

Rounds whose input lies outside what the behaviour defines (the reference notes them)
are counted apart: a difference there is reported as "open", not as a fault.
"""

import argparse
import collections
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference as ref  # noqa: E402

CRLF_CHANCE = 0.5
STATS = collections.Counter()


# ---------------------------------------------------------------- random inputs

def rand_real_text(rng, lo, hi):
    v = rng.uniform(lo, hi)
    style = rng.randrange(6)
    if style == 0:
        return "%f" % v
    if style == 1:
        return "%.9g" % v
    if style == 2:
        return "%e" % v
    if style == 3:
        return "%d" % int(v)
    if style == 4:
        return "%.3f" % v
    return repr(v)


def rand_taps(rng):
    n = rng.choice([rng.randint(1, 600), rng.randint(1, 70), rng.randint(100, 300), rng.randint(480, 530)])
    if rng.random() < 0.3:
        # a length the PFIR can run as it is for some decimations
        f, k = rng.randint(1, 8), rng.randint(1, 8)
        n = min(600, rng.choice([16 * f * k, 32 * f * k, 32 * f * k - 1]))
    kind = rng.randrange(5)
    amp = rng.choice([10, 300, 3000, 32767, 40000])
    half = [rng.randint(-amp, amp) for _ in range((n + 1) // 2)]
    if kind in (0, 1):  # symmetric
        taps = half + half[: n // 2][::-1]
    elif kind == 2:  # low-pass-ish positive symmetric
        half = sorted(abs(x) for x in half)
        taps = half + half[: n // 2][::-1]
    else:
        taps = [rng.randint(-amp, amp) for _ in range(n)]
    return taps


def taps_file_bytes(rng, taps):
    lines = []
    edgy = rng.random() < 0.2
    for i, t in enumerate(taps):
        style = rng.randrange(20)
        if style == 0:
            lines.append("  %d  ; comment" % t)
        elif style == 1:
            lines.append("\t%d" % t)
        elif edgy and style == 2:
            lines.append("+%d" % t if t >= 0 else "%d" % t)
        elif edgy and style == 3 and i > 0:
            lines.append(rng.choice(["", "   ", "x", "; no number"]))  # repeats the last tap
        elif edgy and style == 4:
            lines.append("%d" % (t + rng.choice([65536, -65536, 131072])))  # low 16 bits kept
        elif edgy and style == 5:
            lines.append(" " * rng.randint(70, 100) + "%d" % t)  # long line: read in pieces
        else:
            lines.append(" %d" % t)
    eol = "\r\n" if rng.random() < CRLF_CHANCE else "\n"
    text = eol.join(lines) + eol
    if rng.random() < 0.05:
        text = text[: -len(eol)]  # last tap without a line end: not taken
    return text.encode("ascii")


def fmt_per_channel(vals):
    return "".join("%-11s " % v for v in vals)


class Config:
    pass


def systematic_cases():
    """Every (mode, PFIR decimation d, pass count N, symmetry code) the PFIR can run, for
    the case tables of the address generators, the FIR sync counts and the sequencing rows."""
    cases = []
    for mode in range(3):
        top = 8 if mode == 0 else 16
        for d in range(1, 9):
            for N in range(d, top + 1, d):
                for code in range(3):
                    cases.append((mode, d, N, code))
    return cases


def forced_taps(rng, N, code):
    """A filter of exactly the length that gives N passes with the symmetry code."""
    n = {0: 16 * N, 1: 32 * N - 1, 2: 32 * N}[code]
    half = [rng.randint(-3000, 3000) for _ in range((n + 1) // 2)]
    if code == 0:
        taps = [rng.randint(-3000, 3000) for _ in range(n)]
        if taps == taps[::-1]:
            taps[0] += 1
        return taps
    return half + half[: n // 2][::-1]


def random_config(rng, folder, force=None):
    cfg = Config()
    cfg.module = rng.randrange(4)
    mode = rng.randrange(3) if force is None else force[0]
    clock = rng.choice([100000000, 61440000, 80000000, rng.randint(1000000, 2 ** 31 - 1),
                        rng.randint(1, 5000000)])
    lines = {}
    lines["FullDebug"] = "%d" % rng.choice([0, 0, 579, rng.randint(-5, 1000)])
    lines["TypeOfModule"] = "%d" % rng.randrange(4)
    clock_text = "%d" % clock
    if rng.random() < 0.1:
        clock_text = "0x%X" % clock
    lines["SystemClock"] = clock_text
    lines["ModeOfInput"] = "%d" % mode
    lines["EnableTDM"] = "%d" % rng.randrange(2)
    lines["MaskChan4x"] = "%d" % rng.choice([15, rng.randrange(16), rng.randrange(256)])
    lines["MaskChan2x"] = "%d" % rng.choice([3, rng.randrange(4), rng.randrange(16)])

    def cic_value(m):
        lo, step = ref.MODE_MIN_STEP[m]
        if rng.random() < 0.3:
            return rng.randint(1, 1024)
        v = rng.choice([rng.randint(1, 40), rng.randint(1, 1024), rng.randint(200, 240)])
        v = max(lo, v - v % step)
        return v

    cic = {m: [cic_value(m) for _ in range(4)] for m in range(3)}
    fir = [rng.randint(1, 8) for _ in range(4)]
    if rng.random() < 0.6:
        # equal totals, so that the save is not refused
        total = rng.choice([8, 16, 24, 32, 48, 64, 96, 128, 256, 840, 1024, rng.randint(1, 2000)])
        chans = range(4) if mode == 0 else (0, 2)
        for c in chans:
            divs = [f for f in range(1, 9) if total % f == 0 and 1 <= total // f <= 1024]
            if divs:
                fir[c] = rng.choice(divs)
                cic[mode][c] = total // fir[c]
    if force is not None:
        _m, d, N, code = force
        shared = rng.choice([1024, rng.randint(256, 1024), rng.randint(2 * 16, 300)])
        if rng.random() < 0.1:
            shared = {0: 2 * N // d * 16, 1: 1, 2: 2}[mode]
        for c in range(4):
            if mode == 0 or c in (0, 2):
                fir[c], cic[mode][c] = d, shared
            elif rng.random() < 0.7:
                fir[c], cic[mode][c] = d, rng.choice([1024, rng.randint(256, 1024), rng.randint(2 * 16, 300)])
    for m in range(3):
        lines["CicM%dDec" % m] = fmt_per_channel(cic[m])
    lines["CicDec"] = fmt_per_channel([rng.randint(1, 1024) for _ in range(4)])
    lines["FirDec"] = fmt_per_channel(fir)
    lines["InpADC"] = fmt_per_channel([rng.choice([0, 1, 2, 3, 0, 1]) for _ in range(4)])
    lines["FreqNCO"] = fmt_per_channel([rng.choice([rng.randint(-clock, clock), rng.randint(-clock // 2, clock // 2),
                                                    10000000, rng.randint(-2 ** 31, 2 ** 31 - 1) if rng.random() < 0.05 else 0])
                                        for _ in range(4)])
    gains = []
    for _ in range(4):
        g = rng.choice([1.0, rng.uniform(0, 127.9), rng.uniform(-10, 300), rng.uniform(0, 2), 127.9])
        gains.append(rand_real_text(rng, g, g))
    lines["Gain"] = fmt_per_channel(gains)
    lines["OverallGain"] = fmt_per_channel([rand_real_text(rng, -5, 200) for _ in range(4)])
    lines["PhaseNCO"] = fmt_per_channel([rand_real_text(rng, -7, 7) for _ in range(4)])
    lines["sync_mode"] = "%d" % rng.randrange(10)
    lines["soB_sync"] = "%d" % rng.choice([4, rng.randrange(8), rng.randint(-3, 70000)])
    for n in ("freq_sync", "phase_sync", "dith_sync", "nco_sync", "flush_sync", "cic_sync", "fir_sync",
              "coef_sync", "gain_sync", "pwr_mtr_sync", "sck_sync"):
        lines[n] = fmt_per_channel([rng.choice([rng.randrange(8), rng.randrange(8), rng.randint(-2, 70000)])
                                    for _ in range(4)])
    lines["IndexFilter"] = "%d" % rng.randrange(5)
    lines["NumTapsFilter"] = "%d" % rng.randint(1, 512)
    lines["Deviation"] = "%d" % rng.randint(-10 ** 6, 10 ** 7)
    lines["Obkatka"] = "%d" % rng.randrange(2)
    lines["sck_div"] = "%d" % rng.choice([0, rng.randrange(16), rng.randint(-70000, 70000)])
    lines["shiftFir"] = "%d" % rng.randint(-3, 30)
    lines["scaleFir"] = rand_real_text(rng, -2, 2)

    # coefficient files
    os.makedirs(os.path.join(folder, "FILTERS"), exist_ok=True)
    names = []
    for c in range(4):
        r = rng.random()
        name = rng.choice(["f%d.taps" % c, "filt %d.taps" % c, "x.y.%d.taps" % c, "F%d" % c,
                           "long_" + "n" * rng.randint(1, 40) + ".taps"])
        if rng.random() < 0.03:
            name = "long_" + "n" * rng.randint(50, 58) + ".taps"  # may pass the 79-character piece
        if mode != 0 and c % 2 == 1 and r < 0.15:
            name = "missing%d.taps" % c          # a B or D channel follows A or C
        elif mode != 0 and c % 2 == 1 and r < 0.2:
            open(os.path.join(folder, "FILTERS", name), "wb").close()   # empty file
        elif r < 0.005:
            name = "missing%d.taps" % c          # a source channel without taps
        elif r < 0.01:
            open(os.path.join(folder, "FILTERS", name), "wb").close()   # empty file
        elif r < 0.3 and c > 0 and os.path.exists(os.path.join(folder, "FILTERS", names[c - 1])):
            name = names[c - 1]                  # share a file
        else:
            taps = rand_taps(rng) if force is None else forced_taps(rng, force[2], force[3])
            with open(os.path.join(folder, "FILTERS", name), "wb") as f:
                f.write(taps_file_bytes(rng, taps))
        names.append(name)
        lines["NameOfPFIR%d: " % c] = name

    # the settings file itself
    edgy = rng.random() < 0.3
    out = ["*** LabFile DDC GC5016 for %s ***" % ref.MODULE_NAMES[rng.randrange(4)]]
    for kw, typ, per in ref.SETTINGS_KEYS:
        if rng.random() < 0.03 and kw not in ("SystemClock", "ModeOfInput") and not kw.startswith("Name"):
            continue  # missing line keeps the default
        v = lines[kw]
        if edgy and rng.random() < 0.25:
            v2 = mutate_value(rng, kw, typ, per, v)
            if typ == "text" and v2 != v:
                src = os.path.join(folder, "FILTERS", v)
                if os.path.exists(src) and not os.path.exists(os.path.join(folder, "FILTERS", v2)):
                    shutil.copyfile(src, os.path.join(folder, "FILTERS", v2))
            v = v2
        if edgy and rng.random() < 0.03:
            out.append("x" * (79 - rng.randrange(3)) + kw + (" " * 3) + v)  # second piece of a long line
        if typ == "text":
            out.append(kw + v)
        elif per:
            out.append("%-25s%s" % (kw, v))
        else:
            out.append("%-22s %s" % (kw, v))
        if rng.random() < 0.02:
            out.append(" " + kw + " 12345")       # keyword after a blank: ignored
        if rng.random() < 0.02 and kw.lower() != kw:
            out.append(kw.lower() + " 77")        # other case: ignored
    if rng.random() < 0.1:
        rng.shuffle(out)
    eol = "\r\n" if rng.random() < CRLF_CHANCE else "\n"
    text = eol.join(out) + eol
    cfg.lab = os.path.join(folder, "in.lab")
    with open(cfg.lab, "wb") as f:
        f.write(text.encode("ascii"))
    cfg.channel = rng.randrange(4)
    cfg.zoom = rng.choice([1, 1, 2, 4, 8, 32])
    return cfg


SAFE_KEYS = ("SystemClock", "ModeOfInput", "FirDec")


def mutate_value(rng, kw, typ, per, v):
    """Rewrite a settings value in one of the forms whose reading the behaviour fixes,
    or (rarely) in a form it leaves open; values the computation needs keep their value."""
    if typ == "text":
        return rng.choice([v, " " + v, v + " ", "my filter %d.taps" % rng.randrange(9), v + "\t"])
    if not per and typ == "int":
        try:
            n = int(v, 0) if not v.startswith("0") or v.startswith("0x") or v == "0" else int(v)
        except ValueError:
            return v
        safe = [v, "0x%X" % n if n >= 0 else v, "0X%x" % n if n >= 0 else v, "+%d" % n if n >= 0 else v,
                "  \t%d" % n, "%d junk" % n, "%d.75" % n, "0%d" % n if n >= 0 else v]
        if kw in SAFE_KEYS:
            return rng.choice(safe)
        return rng.choice(safe + ["", "0x", "0xZ", "-0x10", "abc", "%d" % rng.randint(-2 ** 31, 2 ** 31 - 1),
                                  "%d" % rng.choice([2 ** 31, -2 ** 31 - 1, 10 ** 12])])
    if not per:
        return rng.choice([v, "." + v.replace(".", "").replace("-", "")[:3], "5.", "-.5e-3", "1e", "1e+",
                           "abc", v + "xyz", "  +" + v.lstrip("-"), "1e40", "-1e-50", "-0", "1E2"])
    vals = v.split()
    if kw in SAFE_KEYS:
        return rng.choice(["\t".join(vals), "   ".join(vals), " ".join("+" + x if not x.startswith("-") else x for x in vals)])
    if typ == "int":
        return rng.choice(["\t".join(vals), " ".join(vals[:rng.randrange(4)]), "0x10 " + " ".join(vals[1:]),
                           " ".join("+" + x if not x.startswith("-") else x for x in vals), " ".join(vals) + " 99 junk",
                           " ".join(vals[:2]) + " x " + " ".join(vals[2:])])
    return rng.choice(["\t".join(vals), " ".join(vals[:rng.randrange(4)]), "1.5 2 3 4.25", "1e2 .5 -0 7.",
                       " ".join(vals) + " 1.0", "-1e-50 1e40 -1e40 5"])


# ---------------------------------------------------------------- running and comparing

def run(cli, folder, cfg, *args):
    p = subprocess.run([cli, "--workdir", folder, "--module", str(cfg.module)] + list(args),
                       capture_output=True, timeout=60)
    return p.returncode, p.stdout, p.stderr


def first_diff(a, b):
    la = a.split(b"\n")
    lb = b.split(b"\n")
    for i in range(max(len(la), len(lb))):
        x = la[i] if i < len(la) else b"<none>"
        y = lb[i] if i < len(lb) else b"<none>"
        if x != y:
            return "line %d: cli %r / ref %r" % (i + 1, x[:120], y[:120])
    return "same lines"


def compare_response(out, rows):
    lines = out.decode().splitlines()
    if lines[0] != "point,freq_hz,cic,pfir,channel" or len(lines) != 257:
        return ["response: header or row count"]
    got = [[float(x) for x in l.split(",")] for l in lines[1:]]
    probs = []
    max_pf = max(r[3] for r in rows)
    for i, (g, r) in enumerate(zip(got, rows)):
        if int(g[0]) != r[0] or g[1] != r[1]:
            probs.append("response: point/freq row %d: %r vs %r" % (i, g[:2], r[:2]))
            break
        if g[2] != r[2]:
            STATS["cic entries not bit-identical"] += 1
            if abs(g[2] - r[2]) > 1e-14 * abs(r[2]):
                probs.append("response: cic row %d: %r vs %r" % (i, g[2], r[2]))
                break
        tol = 1e-9 * max_pf + 1e-300
        if abs(g[3] - r[3]) > tol:
            probs.append("response: pfir row %d: %r vs %r (tol %g)" % (i, g[3], r[3], tol))
            break
        if abs(g[4] - r[4]) > r[2] * tol * (1 + 1e-12) + 1e-14 * abs(r[4]):
            probs.append("response: channel row %d: %r vs %r" % (i, g[4], r[4]))
            break
    return probs


# Hand-written settings lines whose reading the behaviour fixes (or, marked open, leaves
# to the implementer); each is added at the end of a valid random settings file.
EDGE_LINES = [
    "SystemClock            0x5F5E100", "SystemClock            077000000", "SystemClock 0X3d09000",
    "SystemClock            -100000000", "SystemClock\t\t61440000xyz", " SystemClock 5",
    "CicDec                   0x10 5 6 7", "CicM0Dec 0x10 5 6 7", "CicM1Dec 3 4", "CicM2Dec +4 -0 +6 8",
    "Gain 1.5 2 3 4.25", "Gain                     1.5\t2\t3\t4.25", "gain 5 5 5 5",
    "OverallGain .5 5. -.5e-3 1E2", "PhaseNCO 1.5707963705 -1.5707963705 3.14159265358979 -0",
    "NameOfPFIR2: my filter.taps", "NameOfPFIR2:nospace.taps", "NameOfPFIR1:  two blanks.taps",
    "scaleFir               1e", "scaleFir -0.0", "scaleFir 0.1234567890123", "scaleFir 1e40",
    "scaleFir 123456789.5", "shiftFir 0x7fffffff", "shiftFir -2147483648", "Deviation 0x",
    "Deviation 0xZZ", "Deviation -0x10", "sck_div 0xFFFF", "sck_div -1", "soB_sync 65537",
    "MaskChan4x 0x5", "MaskChan2x 0x2", "FullDebug 579", "FullDebug 0x243", "TypeOfModule 3",
    "EnableTDM 7", "Obkatka\f1", "IndexFilter\v3", "x" * 79 + "Deviation 42",
    "x" * 78 + "Deviation 43", "x" * 80 + "Deviation 44",
    "NameOfPFIR3: " + "z" * 60 + ".taps", "NameOfPFIR3: " + "z" * 61 + ".taps",
    "NameOfPFIR3: " + "z" * 70 + ".taps", "NameOfPFIR3: " + "z" * 61 + ".tapsDeviation 45",
    "FreqNCO 1 2 3 4 5", "FreqNCO -2147483648 2147483647 0 -1", "InpADC 3 2 1 0",
    "pwr_mtr_sync 1 2", "freq_sync\t7\t6\t5\t4", "FirDec 8 7 6 5", "FirDec 1 1 1 1",
    "Gain 1e-50 -1e-50 3.4028235e38 3.4028236e38", "Gain 0.1 0.2 0.3 127.9",
    "OverallGain 12345.5 -12345.5 123456789 1", "PhaseNCO 1e10 -1e10 100000 7",
    "ModeOfInput 3", "ModeOfInput -1",
]


def one_round(cli, rng, base, keep, force=None, edge=None):
    folder = tempfile.mkdtemp(dir=base)
    cfg = random_config(rng, folder, force)
    if edge is not None:
        eol = rng.choice(["\n", "\r\n"])
        with open(cfg.lab, "ab") as f:
            f.write((edge + eol).encode("ascii"))
            if rng.random() < 0.5:
                f.write(("CicDec 1 2 3 4" + eol).encode("ascii"))
    problems = []
    ws = ref.start_up(folder, cfg.lab, cfg.module)
    expected_err = ("\n".join(ws.errors) + "\n").encode() if ws.errors else b""

    # save
    out_lab = os.path.join(folder, "out", rng.choice(["res.x.lab", "res.lab", "noext", "a.b.c", ".lab"]))
    os.makedirs(os.path.dirname(out_lab))
    rc, so, se = run(cli, folder, cfg, "save", cfg.lab, out_lab)
    rrc, rerr, files = ref.cmd_save(ws, out_lab)
    exp = expected_err + (("\n".join(rerr) + "\n").encode() if rerr else b"")
    if rc != rrc:
        problems.append("save: exit %d vs %d" % (rc, rrc))
    if se != exp:
        problems.append("save: stderr " + first_diff(se, exp))
    written = sorted(os.listdir(os.path.dirname(out_lab)))
    if sorted(os.path.basename(p) for p in files) != written:
        problems.append("save: files %s vs %s" % (written, sorted(os.path.basename(p) for p in files)))
    for p, data in files.items():
        if os.path.exists(p):
            got = open(p, "rb").read()
            if got != data:
                problems.append("save %s: %s" % (os.path.splitext(p)[1], first_diff(got, data)))

    # the remaining commands read the same input afresh
    save_notes = list(ws.notes)
    ws = ref.start_up(folder, cfg.lab, cfg.module)
    ws.notes += save_notes
    tbl = os.path.join(folder, "out.tbl")
    rc, so, se = run(cli, folder, cfg, "table", cfg.lab, tbl)
    if rc != 0 or se != expected_err:
        problems.append("table: exit %d stderr %s" % (rc, first_diff(se, expected_err)))
    elif open(tbl, "rb").read() != ref.table_text(ws).encode("latin-1"):
        problems.append("table: " + first_diff(open(tbl, "rb").read(), ref.table_text(ws).encode("latin-1")))

    rc, so, se = run(cli, folder, cfg, "fit", cfg.lab)
    if so != ref.fit_text(ws).encode():
        problems.append("fit: " + first_diff(so, ref.fit_text(ws).encode()))

    cmdf = os.path.join(folder, "workcmd")
    rc, so, se = run(cli, folder, cfg, "cmdfile", cfg.lab, cmdf)
    exp = ref.command_text(ws).encode("latin-1")
    if rc != 0 or not os.path.exists(cmdf):
        problems.append("cmdfile: exit %d" % rc)
    elif open(cmdf, "rb").read() != exp:
        problems.append("cmdfile: " + first_diff(open(cmdf, "rb").read(), exp))

    rc, so, se = run(cli, folder, cfg, "response", cfg.lab, "--channel", "ABCD"[cfg.channel],
                     "--zoom", str(cfg.zoom))
    if rc != 0:
        problems.append("response: exit %d" % rc)
    else:
        problems += compare_response(so, ref.response_rows(ws, cfg.channel, cfg.zoom))

    notes = sorted(set(ws.notes))
    STATS["save written"] += rrc == 0
    STATS["mode %d" % ws.s["ModeOfInput"]] += 1
    STATS["module %d" % cfg.module] += 1
    STATS["errors shown"] += bool(ws.errors)
    for c in range(4):
        sm = ws.summary[c]
        STATS["fit %s" % ws.colour[c]] += 1
        STATS["symmetry code %d" % sm.symmetryCode] += 1
        STATS["passes > 4"] += sm.passCount > 4
    STATS["response length > 128"] += ws.summary[cfg.channel].usedLength > 128
    for n in notes:
        STATS["note: " + n.split("(")[0].strip()] += 1
    if problems and keep:
        dst = os.path.join(keep, os.path.basename(folder))
        shutil.copytree(folder, dst)
        with open(os.path.join(dst, "PROBLEMS.txt"), "w") as f:
            f.write("module %d channel %s zoom %d\n" % (cfg.module, "ABCD"[cfg.channel], cfg.zoom))
            f.write("\n".join(problems + ["notes: %s" % notes]) + "\n")
    shutil.rmtree(folder)
    return problems, notes


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli", required=True)
    ap.add_argument("--rounds", type=int, default=200)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", help="copy the folders of differing rounds here")
    ap.add_argument("--stats", action="store_true", help="print what the rounds covered")
    ap.add_argument("--edges", type=int, default=0,
                    help="this many rounds for each hand-written settings line in EDGE_LINES")
    ap.add_argument("--systematic", action="store_true",
                    help="one round per runnable (mode, d, passes, symmetry) instead of random rounds")
    a = ap.parse_args()
    cli = os.path.abspath(a.cli)
    rng = random.Random(a.seed)
    base = tempfile.mkdtemp(prefix="gc-xcheck-")
    if a.keep:
        os.makedirs(a.keep, exist_ok=True)
    faults = collections.Counter()
    open_ = collections.Counter()
    examples = {}
    rounds_with_notes = 0
    clean = 0
    if a.systematic:
        cases = [(c, None) for c in systematic_cases()]
    elif a.edges:
        cases = [(None, e) for e in EDGE_LINES for _ in range(a.edges)]
    else:
        cases = [(None, None)] * a.rounds
    a.rounds = len(cases)
    for i, (force, edge) in enumerate(cases):
        problems, notes = one_round(cli, rng, base, a.keep, force, edge)
        if notes:
            rounds_with_notes += 1
        for p in problems:
            key = p.split(":")[0] + ":" + p.split(":")[1][:40] if ":" in p else p
            (open_ if notes else faults)[key] += 1
            examples.setdefault((bool(notes), key), (i, p, notes))
        if not problems:
            clean += 1
    shutil.rmtree(base)
    print("rounds %d, identical %d, rounds with inputs left open %d" % (a.rounds, clean, rounds_with_notes))
    if a.stats:
        for k, v in sorted(STATS.items()):
            print("  %-40s %d" % (k, v))
    for title, ctr, is_open in (("differences on defined inputs", faults, False),
                                ("differences on open inputs", open_, True)):
        print("%s: %d" % (title, sum(ctr.values())))
        for k, n in ctr.most_common():
            i, p, notes = examples[(is_open, k)]
            print("  %5d x %s\n          e.g. round %d: %s\n          notes: %s" % (n, k, i, p, notes))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
