#!/usr/bin/env python3
"""Independent reference model of the GC5016 configurator's command-line tool.

Written from the behaviour description alone (settings model and file, start-up,
"Записать", register fields, computation, address generators, coefficient memory and
sequencing pages, register table files, program file, tool command file, channel
response, coefficient files and PFIR setup), standard library only.  It is a
cross-check for gc5016cli, not a second implementation to ship: it favours literal
transcription over speed.

Numbers follow the documented widths: reals are 32-bit floats (rounded with
struct.pack('f')), conversions the behaviour calls "extended precision" are done with
exact fractions rounded to a 64-bit mantissa where that rounding can matter, C printf
formats are Python's % operator, and every written line ends in CR LF.

Usage as a program (mirrors gc5016cli):
  reference.py [--workdir DIR] [--module N] save|table|response|fit|cmdfile ...
"""

import math
import os
import re
import struct
import sys
from fractions import Fraction

MODULE_NAMES = ["Lorvane", "Quessil", "Tamprex", "Dorvik"]
PLOT_POINTS = 256

# ---------------------------------------------------------------- number helpers

_WS = " \t\n\v\f\r"


def f32(x):
    """Round a double to the nearest 32-bit float (as C's double->float does)."""
    try:
        return struct.unpack("<f", struct.pack("<f", x))[0]
    except OverflowError:
        return math.copysign(math.inf, x)


def round_binary(q, mant_bits, emin, emax):
    """Nearest binary floating value (round half to even) to the exact rational q.

    Returns a Fraction, or a float infinity on overflow."""
    q = Fraction(q)
    if q == 0:
        return Fraction(0)
    sign = -1 if q < 0 else 1
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if a < Fraction(2) ** e:
        e -= 1
    if a >= Fraction(2) ** (e + 1):
        e += 1
    e = max(e, emin)
    ulp = e - (mant_bits - 1)
    m = a / (Fraction(2) ** ulp)
    n = m.numerator // m.denominator
    rem = m - n
    if rem > Fraction(1, 2) or (rem == Fraction(1, 2) and n % 2 == 1):
        n += 1
    r = n * Fraction(2) ** ulp
    if r >= Fraction(2) ** (emax + 1):
        return math.copysign(math.inf, sign)
    return sign * r


def f32_from_fraction(q, negative=False):
    """Nearest 32-bit float to an exact decimal; negative keeps the sign of a zero."""
    r = round_binary(q, 24, -126, 127)
    r = float(r) if not isinstance(r, float) else r
    if r == 0 and negative:
        return -0.0
    return r


def ld(q):
    """Round an exact value to x87 extended precision (64-bit mantissa)."""
    return round_binary(q, 64, -16382, 16383)


def trunc_frac(q):
    """Truncate an exact rational toward zero."""
    q = Fraction(q)
    n = q.numerator // q.denominator
    if n < 0 and n * q.denominator != q.numerator:
        n += 1
    return n


def sat32(v):
    return max(-(2 ** 31), min(2 ** 31 - 1, v))


def sat64(v):
    return max(-(2 ** 63), min(2 ** 63 - 1, v))


def lo16(v):
    return v & 0xFFFF


def s16(v):
    v &= 0xFFFF
    return v - 0x10000 if v & 0x8000 else v


def s32(v):
    v &= 0xFFFFFFFF
    return v - 0x100000000 if v & 0x80000000 else v


def c_strtol(text, base=10):
    """strtol: leading white space, optional sign, digits of the base (base 16 takes an
    optional 0x).  Returns (value, number of characters used); no digits -> (0, 0)."""
    i = 0
    while i < len(text) and text[i] in _WS:
        i += 1
    neg = False
    if i < len(text) and text[i] in "+-":
        neg = text[i] == "-"
        i += 1
    digits = "0123456789" if base == 10 else "0123456789abcdefABCDEF"
    if base == 16 and text[i:i + 2] in ("0x", "0X") and i + 2 < len(text) and text[i + 2] in digits:
        i += 2
    j = i
    while j < len(text) and text[j] in digits:
        j += 1
    if j == i:
        return 0, 0
    v = int(text[i:j], base)
    return (-v if neg else v), j


_REAL_RE = re.compile(r"[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?")


def c_strtod_fraction(text):
    """strtod-like decimal real (no inf/nan/hex): (Fraction or None, characters used)."""
    i = 0
    while i < len(text) and text[i] in _WS:
        i += 1
    m = _REAL_RE.match(text, i)
    if not m:
        return None, 0
    return SignedFraction(m.group(0)), m.end()


class SignedFraction(Fraction):
    """A Fraction that remembers whether its text carried a minus sign (for -0)."""

    def __new__(cls, text):
        self = super().__new__(cls, text)
        self.negative = text.startswith("-")
        return self


def scanf_ints(text, count):
    """sscanf("%d%d..."): the numbers read until the first failure."""
    out = []
    pos = 0
    for _ in range(count):
        i = pos
        while i < len(text) and text[i] in _WS:
            i += 1
        j = i
        if j < len(text) and text[j] in "+-":
            j += 1
        k = j
        while k < len(text) and text[k] in "0123456789":
            k += 1
        if k == j:
            break
        out.append(int(text[i:k]))
        pos = k
    return out


def scanf_reals(text, count):
    out = []
    pos = 0
    for _ in range(count):
        q, used = c_strtod_fraction(text[pos:])
        if q is None:
            break
        out.append(q)
        pos += used
    return out


def fgets_pieces(data, size=80):
    """Split file bytes (text mode: CR LF -> LF) into fgets pieces of at most size-1
    characters.  Returns list of (piece, ended_by_eof_without_newline)."""
    text = data.replace(b"\r\n", b"\n").decode("latin-1")
    pieces = []
    i = 0
    n = len(text)
    while i < n:
        j = text.find("\n", i)
        end = n if j < 0 else j + 1
        if end - i > size - 1:
            end = i + size - 1
        piece = text[i:end]
        # Like fgets: a read that fills the buffer stops before it could meet the end of
        # the file, so only a short piece without a line end has met it.
        pieces.append((piece, end >= n and not piece.endswith("\n") and len(piece) < size - 1))
        i = end
    return pieces


# ---------------------------------------------------------------- settings model and file

# (keyword, type, per_channel); type: "int", "real", "text"
SETTINGS_KEYS = [
    ("FullDebug", "int", False), ("TypeOfModule", "int", False),
    ("SystemClock", "int", False), ("ModeOfInput", "int", False),
    ("EnableTDM", "int", False), ("MaskChan4x", "int", False), ("MaskChan2x", "int", False),
    ("CicDec", "int", True), ("CicM0Dec", "int", True), ("CicM1Dec", "int", True),
    ("CicM2Dec", "int", True), ("FirDec", "int", True), ("InpADC", "int", True),
    ("FreqNCO", "int", True), ("Gain", "real", True), ("OverallGain", "real", True),
    ("PhaseNCO", "real", True), ("sync_mode", "int", False), ("soB_sync", "int", False),
    ("freq_sync", "int", True), ("phase_sync", "int", True), ("dith_sync", "int", True),
    ("nco_sync", "int", True), ("flush_sync", "int", True), ("cic_sync", "int", True),
    ("fir_sync", "int", True), ("coef_sync", "int", True), ("gain_sync", "int", True),
    ("pwr_mtr_sync", "int", True), ("sck_sync", "int", True), ("IndexFilter", "int", False),
    ("NumTapsFilter", "int", False), ("Deviation", "int", False), ("Obkatka", "int", False),
    ("sck_div", "int", False), ("shiftFir", "int", False), ("scaleFir", "real", False),
    ("NameOfPFIR0: ", "text", False), ("NameOfPFIR1: ", "text", False),
    ("NameOfPFIR2: ", "text", False), ("NameOfPFIR3: ", "text", False),
]
assert len(SETTINGS_KEYS) == 41


def default_settings():
    s = {
        "FullDebug": 0, "TypeOfModule": 0, "SystemClock": 100000000, "ModeOfInput": 0,
        "EnableTDM": 0, "MaskChan4x": 15, "MaskChan2x": 3,
        "CicDec": [2] * 4, "CicM0Dec": [2] * 4, "CicM1Dec": [2] * 4, "CicM2Dec": [2] * 4,
        "FirDec": [1] * 4, "InpADC": [0] * 4,
        "FreqNCO": [10000000, 20000000, 30000000, 40000000],
        "Gain": [1.0] * 4, "OverallGain": [3.0] * 4, "PhaseNCO": [0.0] * 4,
        "sync_mode": 0, "soB_sync": 4,
        "freq_sync": [7] * 4, "phase_sync": [7] * 4, "dith_sync": [0] * 4, "nco_sync": [2] * 4,
        "flush_sync": [0] * 4, "cic_sync": [2] * 4, "fir_sync": [2] * 4, "coef_sync": [7] * 4,
        "gain_sync": [7] * 4, "pwr_mtr_sync": [7] * 4, "sck_sync": [2] * 4,
        "IndexFilter": 0, "NumTapsFilter": 32, "Deviation": 1000000, "Obkatka": 0,
        "sck_div": 0, "shiftFir": 2, "scaleFir": 0.5,
        "NameOfPFIR0: ": "cdma.taps", "NameOfPFIR1: ": "cdma.taps",
        "NameOfPFIR2: ": "cdma.taps", "NameOfPFIR3: ": "cdma.taps",
        # working values
        "TotalDecimation": [2, 4, 8, 16], "CicDecMin": 1, "CicDecStep": 1,
    }
    return s


MODE_STORES = ["CicM0Dec", "CicM1Dec", "CicM2Dec"]
MODE_MIN_STEP = [(2, 1), (1, 1), (2, 2)]


def read_settings_file(s, path, notes):
    """ReadSettingsFile.  Returns False when the file cannot be opened.  Inputs whose
    result the behaviour leaves to the implementer are recorded in notes."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return False
    pieces = fgets_pieces(data)
    k = 0
    while k < len(pieces):
        piece = pieces[k][0]
        k += 1
        # A coefficient file name runs on over the next pieces of its line, up to what its
        # 128-byte buffer keeps; the rest of that line is no setting.
        if not piece.endswith("\n") and any(
                piece.startswith(kw) for kw, typ, _ in SETTINGS_KEYS if typ == "text"):
            while not piece.endswith("\n") and len(piece) < 16 + 128 and k < len(pieces):
                piece += pieces[k][0]
                k += 1
            while not piece.endswith("\n") and k < len(pieces):
                if pieces[k][0].endswith("\n"):
                    piece += "\n"
                k += 1
        for kw, typ, per in SETTINGS_KEYS:
            if not piece.startswith(kw):
                continue
            rest = piece[len(kw):]
            if typ == "text":
                if rest.endswith("\n"):
                    rest = rest[:-1]
                s[kw] = rest.split("\0")[0][:127]
            elif typ == "int" and not per:
                t = rest.lstrip(_WS)
                if t[:2] in ("0x", "0X"):
                    v, _ = c_strtol(t, 16)
                else:
                    v, _ = c_strtol(t, 10)
                if not -(2 ** 31) <= v < 2 ** 31:
                    notes.append("integer beyond 32 bits (%s)" % kw)
                    v = sat32(v)
                s[kw] = v
            elif typ == "real" and not per:
                q, _ = c_strtod_fraction(rest)
                s[kw] = 0.0 if q is None else f32_from_fraction(q, q.negative)
            elif typ == "int":
                # Channels after the last readable number keep their values.
                vals = scanf_ints(rest, 4)
                for c, v in enumerate(vals):
                    if not -(2 ** 31) <= v < 2 ** 31:
                        notes.append("integer beyond 32 bits (%s)" % kw)
                        v = sat32(v)
                    s[kw][c] = v
            else:
                vals = scanf_reals(rest, 4)
                for c, q in enumerate(vals):
                    s[kw][c] = f32_from_fraction(q, q.negative)
            break
    post_load_fixup(s)
    return True


def post_load_fixup(s):
    m = s["ModeOfInput"]
    if 0 <= m <= 2:
        s["CicDec"] = list(s[MODE_STORES[m]])
        s["CicDecMin"], s["CicDecStep"] = MODE_MIN_STEP[m]
    s["TotalDecimation"] = [s32(s["CicDec"][c] * s["FirDec"][c]) for c in range(4)]


def set_input_mode(s, old, new):
    if 0 <= old <= 2:
        s[MODE_STORES[old]] = list(s["CicDec"])
    if 0 <= new <= 2:
        s["CicDec"] = list(s[MODE_STORES[new]])
        s["CicDecMin"], s["CicDecStep"] = MODE_MIN_STEP[new]


def write_settings_text(s, module):
    out = ["*** LabFile DDC GC5016 for %s ***\n" % MODULE_NAMES[module]]
    for kw, typ, per in SETTINGS_KEYS:
        v = s[kw]
        if typ == "text":
            out.append("%s%s\n" % (kw, v))
        elif not per and typ == "int":
            out.append("%-22s %d\n" % (kw, v))
        elif not per:
            out.append("%-22s %f\n" % (kw, v))
        elif typ == "int":
            out.append("%-25s" % kw + "".join("%-12d" % x for x in v) + "\n")
        else:
            # Our program prints "%-11f " so that a value of 12 or more characters still
            # keeps a separating blank (a deliberate, documented difference).
            out.append("%-25s" % kw + "".join("%-11f " % x for x in v) + "\n")
    return "".join(out).replace("\n", "\r\n")


# ---------------------------------------------------------------- coefficient files

def read_taps_file(path, notes):
    """ReadTapsFile: (count or -1, 512 taps)."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return -1, [0] * 512
    buf = [0] * 512
    count = 0
    last = None
    for piece, eof in fgets_pieces(data):
        if count >= 512:
            break
        if eof:
            break
        vals = scanf_ints(piece, 1)
        if vals:
            v = vals[0]
            if not -(2 ** 31) <= v < 2 ** 31:
                notes.append("tap beyond 32 bits")
            last = v
        elif last is None:
            notes.append("first tap line without a number")
            v = 0
        else:
            v = last
        buf[count] = s16(v)
        count += 1
    return count, buf


def load_channel_taps(ws, c, path, shown_path, errors, notes):
    count, buf = read_taps_file(path, notes)
    if count <= 0 or count > 512:
        errors.append("gc5016cli: PFIR coefficient file %s %s" % (
            shown_path, "is missing" if count == -1 else "is damaged (it holds no coefficient)"))
        return 0
    ws.file_taps[c] = list(buf)
    return count


# ---------------------------------------------------------------- PFIR setup

COLOUR_RED, COLOUR_FACE, COLOUR_YELLOW = "red", "face", "yellow"


def compute_pfir_capacity(mode, cic_dec, fir_dec):
    max_taps = 128 if mode == 0 else 256
    tap_unit = 16 * fir_dec
    if mode == 1:
        limit = tap_unit * cic_dec
    else:
        limit = tap_unit * int(cic_dec / 2)
    length = tap_unit
    while length <= limit:
        if length > max_taps:
            length -= tap_unit
            break
        if length == max_taps or length == limit:
            break
        length += tap_unit
    block_count = (length - tap_unit) // tap_unit + 1
    return tap_unit, block_count


def choose_fir_shift(S):
    u = S & 0xFFFFFFFFFFFFFFFF
    i = 24
    for k in range(24):
        if (1 << k) >= u:
            i = k
            break
    a = max(21 - i, 0)
    b = max(22 - i, 0)
    ga = f32(S * 2.0 ** (a - 21))
    gb = f32(S * 2.0 ** (b - 21))
    shift = a if (gb - 1) > (1 - ga) else b
    return shift, f32(S * 2.0 ** (shift - 21))


class Summary:
    def __init__(self):
        self.usedLength = 0
        self.symmetric = 0
        self.evenLength = 0
        self.passCount = 0
        self.maxTap = 0
        self.tapSum = 0
        self.symmetryCode = 0
        self.dcGain = 0.0
        self.maxLen = 0


def max_len_for(symmetric, n_odd, tap_unit, block_count):
    if not symmetric:
        return block_count * tap_unit, tap_unit
    return 2 * block_count * tap_unit - (1 if n_odd else 0), 2 * tap_unit


def setup_pfir(ws, c, N):
    s = ws.s
    t = ws.file_taps[c]
    sm = Summary()
    sym = 1
    max_tap = -32767
    tap_sum = 0
    if N % 2 == 0:
        even = 1
        for i in range(N // 2):
            if t[i] != t[N - 1 - i]:
                sym = 0
            max_tap = max(max_tap, t[i], t[N - 1 - i])
            tap_sum += t[i] + t[N - 1 - i]
        code = 2 if sym else 0
    else:
        even = 0
        for i in range((N - 1) // 2):
            if t[i] != t[N - 1 - i]:
                sym = 0
            max_tap = max(max_tap, t[i], t[N - 1 - i])
            tap_sum += t[i] + t[N - 1 - i]
        tap_sum += t[(N - 1) // 2]
        max_tap = max(max_tap, t[(N - 1) // 2])
        code = 1 if sym else 0
    sm.symmetric, sm.evenLength, sm.maxTap, sm.tapSum, sm.symmetryCode = sym, even, max_tap, tap_sum, code
    tap_unit, block_count = compute_pfir_capacity(s["ModeOfInput"], s["CicDec"][c], s["FirDec"][c])
    max_len, len_step = max_len_for(sym, N % 2 == 1, tap_unit, block_count)
    sm.maxLen = max_len
    taps = [0] * 512
    if N > max_len:
        colour = COLOUR_RED
        used = max_len
        off = (N - max_len) // 2
        for l in range(max_len):
            taps[l] = t[off + l]
    elif N == max_len:
        colour = COLOUR_FACE
        used = N
        for i in range(N):
            taps[i] = t[i]
    else:
        colour = COLOUR_YELLOW
        P = N
        for k in range(block_count):
            if max_len - k * len_step > N and max_len - (k + 1) * len_step < N:
                P = max_len - k * len_step
                break
        used = P
        for i in range(N):
            taps[(P - N) // 2 + i] = t[i]
    sm.usedLength = used
    if not sym:
        sm.passCount = used // 16
    elif even:
        sm.passCount = used // 32
    else:
        sm.passCount = (used + 1) // 32
    _shift, sm.dcGain = choose_fir_shift(tap_sum)
    ws.summary[c] = sm
    ws.pfir_taps[c] = taps
    ws.colour[c] = colour


# ---------------------------------------------------------------- register fields

def _rows(names, typ, shape, type1=()):
    return [(n, 1 if n in type1 else typ, shape) for n in names.split()]


REGISTER_ROWS = (
    _rows("ck_loss_status en_ck_loss pwr_dwn_fir_A pwr_dwn_fir_B pwr_dwn_fir_C pwr_dwn_fir_D "
          "pwr_dwn_cic_AB pwr_dwn_cic_CD master_reset soB_sync one_shot page chip_rev en_AO "
          "en_AFS en_BO en_BFS en_CO en_CFS en_DO en_DFS en_soB ckp_A ckp_B ckp_C ckp_D sumin_clr",
          0, 0, ("ck_loss_status", "page", "chip_rev"))
    + _rows("coef_ofsc coef_modc coef_repc coef_sym coef_zerofr agen_recr agen_depd agen_modd "
            "agen_togen fragen_soff fragen_srecr fragen_sdepd fragen_stepn fwagen_soff "
            "fwagen_srecr fwagen_sdepd fwagen_wrecrl bragen_soff bragen_srecr bragen_sdepd "
            "bragen_stepn bwagen_soff bwagen_srecr bwagen_sdepd bwagen_wrecrl beragen_soff "
            "beragen_srecr beragen_sdepd beragen_stepn bewagen_soff bewagen_srecr bewagen_sdepd "
            "bewagen_wrecrl fwa_strobe bwa_strobe beagen_rbypass", 0, 1)
    + _rows("tinf_bits tinf_pins tinf_iqmux tinf_pariq tinf_src tinf_xmt fso_sel tinf_first "
            "tinf_second sck_div tinf_fso_dly tinf_fs_cnt tinf_nfs", 0, 1)
    + _rows("gain_lsb gain_msb agc_freeze gain_rnd gain_half agc_hold agc_gain_out agc_zmag "
            "agc_min agc_max agc_zero_cnt agc_sat_cnt agc_thresh agc_Dblw agc_Dabv agc_Dzro "
            "agc_Dsat gain_read", 0, 1, ("gain_half", "gain_read"))
    + _rows("pwr_meter_lsb pwr_meter_msb pwr_meter_trig pwr_integ", 0, 1,
            ("pwr_meter_lsb", "pwr_meter_msb"))
    + _rows("routf_pins routf_bits routf_iqmux routf_pwrdown routf_ctdm pwr_test", 0, 1)
    + [("tx_pat_gen", 0, 0), ("rcv_cksum", 1, 0)]
    + _rows("swap_wa_cnt swap_ra_cnt swap_xmt swap_cmplx fir_fb swap_fb swap_rcv_tdly acc_dly "
            "acc_cnt acc_dly0 acc_bypass acc_enram fir_shift fir_xenq fir_xeni fir_half fir_rnd20 "
            "fir_cmplx fir_sync_cnt fir_clk_cnt fir_clk_cnt_en fir_test fir_en_sync_cnt "
            "cksum_sync_back fir_sync coef_sync gain_sync pwr_sync sck_sync", 0, 1, ("fir_test",))
    + _rows("cic_shift cic_rrcv xmt_5stg cic_rshift cic_2x cic_xmt_d6stg cic_rcv_cross "
            "cic_rcv_full cic_bypass cic_fl_status phase freq_lsb freq_mid freq_msb mix_rcv_sel "
            "mix_rcv_cmplx mix_inv_qsin mix_qsin mix_inv_qcos mix_qcos mix_inv_isin mix_isin "
            "mix_inv_icos mix_icos freq_sync phase_sync dith_sync nco_sync flush_sync dith_test "
            "ncic cic_sync", 0, 2, ("cic_fl_status",))
    + _rows("sum_selI sum_selQ sum_shift sum_ia sum_ib sum_qa sum_qb sum_in sum_of_Ia sum_of_Ib "
            "sum_of_Qa sum_of_Qb", 1, 0)
    + _rows("rcv_noise_A rcv_noise_B rcv_noise_C rcv_noise_D rinf_sel_A rinf_sel_B rinf_sel_C "
            "rinf_sel_D gen_timer rinf_zpad rinf_diag gen_timer_test gen_timer_sync "
            "cksum_sync_front rinf_zpad_sync toutf_hold_sync toutf_do toutf_co toutf_bo "
            "toutf_rnd_AB toutf_offsetbin toutf_halfcmplx_AB toutf_hold toutf_rnd_CD "
            "toutf_quiet_CD toutf_halfcmplx_CD toutf_xmt_CD toutf_sumin toutf_xmt_AB t_cksum",
            0, 0, ("toutf_xmt_CD", "toutf_xmt_AB", "t_cksum"))
    + [("fir_dec", 0, 3), ("fir_int", 0, 3), ("fir_diff", 0, 3), ("fir_nchan", 0, 3),
       ("rin_cmplx", 0, 0), ("rin_rate", 0, 0), ("routf_tdm", 0, 0), ("tinf_tdm", 0, 0),
       ("tinf_cmplx", 0, 3), ("tinf_fs_dly", 0, 3), ("tout_cmplx", 0, 0), ("tout_res", 0, 0),
       ("tout_nsig", 0, 0), ("tout_rate", 0, 0), ("tout_sumin", 0, 0), ("splitiq", 0, 0),
       ("bypass_mix", 0, 3), ("bypass_cic", 0, 3), ("bypass_fir", 0, 3), ("pins", 0, 3),
       ("bits", 0, 3), ("cic_int", 0, 3), ("cic_dec", 0, 3), ("gain", 3, 3), ("fck", 3, 0),
       ("freq", 3, 3), ("fir_sym", 0, 3), ("xmt", 0, 3), ("powerdown", 0, 3),
       ("coefsym", 0, 3), ("ncoefs", 0, 3), ("maxtap", 0, 3), ("sumtap", 2, 3)]
)
assert len(REGISTER_ROWS) == 242, len(REGISTER_ROWS)

# Fields that exist per channel although the table shows only channel A.
PER_CHANNEL_SHAPE0 = ("tx_pat_gen", "rcv_cksum")

FIELD_DEFAULTS = {}
for _n in "ck_loss_status page chip_rev gain_half gain_read pwr_meter_lsb pwr_meter_msb rcv_cksum".split():
    FIELD_DEFAULTS[_n] = -1
for _n in ("en_ck_loss one_shot en_AO en_AFS en_BO en_BFS en_CO en_CFS en_DO en_DFS en_soB "
           "agc_freeze tinf_fso_dly fir_nchan").split():
    FIELD_DEFAULTS[_n] = 1
for _n in "tinf_src fso_sel".split():
    FIELD_DEFAULTS[_n] = 2
for _n in "gain_rnd routf_pins".split():
    FIELD_DEFAULTS[_n] = 4
for _n in "cksum_sync_back gen_timer_sync cksum_sync_front rinf_zpad_sync".split():
    FIELD_DEFAULTS[_n] = 7
FIELD_DEFAULTS["routf_bits"] = 8
FIELD_DEFAULTS["ncoefs"] = 127


def new_store():
    st = {}
    for name, typ, shape in REGISTER_ROWS:
        d = FIELD_DEFAULTS.get(name, 0)
        if typ in (0, 1):
            d = lo16(d)
        if typ == 3:
            d = 0.0
        if shape == 0 and name not in PER_CHANNEL_SHAPE0:
            st[name] = d
        else:
            st[name] = [d] * 4
    # fields with no table row
    st["splitiqAB"] = 0
    st["splitiqCD"] = 0
    st["overall_gain"] = [0.0] * 4
    st["sync_mode"] = 0
    st["pwr_mtr_on"] = [0] * 4
    st["residual_gain"] = [0.0] * 4
    st["pfir_name"] = ["exam.taps"] * 4
    return st


# ---------------------------------------------------------------- register computation

T_TABLE = [
    [64, 64, 192, 128, 320, 192, 448, 256, 576, 320, 704, 384, 832, 448, 960, 512],
    [1, 128, 1, 128, 1, 384, 1, 256, 1, 640, 1, 384, 1, 896, 1, 512],
    [1, 1, 192, 1, 1, 192, 1, 1, 576, 1, 1, 384, 1, 1, 900, 1],
    [1, 1, 1, 256, 1, 1, 1, 256, 1, 1, 1, 768, 1, 1, 1, 512],
    [1, 1, 1, 1, 320, 1, 1, 1, 1, 320, 1, 1, 1, 1, 900, 1],
    [1, 1, 1, 1, 1, 384, 1, 1, 1, 1, 1, 288, 1, 1, 1, 1],
    [1, 1, 1, 1, 1, 1, 448, 1, 1, 1, 1, 1, 1, 392, 1, 1],
    [1, 1, 1, 1, 1, 1, 1, 512, 1, 1, 1, 1, 1, 1, 1, 512],
]


def cic_shift(d):
    p = (d ** 5) & 0xFFFFFFFFFFFFFFFF
    t, i = 1, 0
    while t < p:
        t *= 2
        i += 1
        if i >= 40:
            break
    shift = max(39 - i, 0)
    return shift, f32(p / t)


INV_2PI_LD = ld(Fraction("0.15915494309189535"))


def nco_words(s, src, notes):
    pv = s["PhaseNCO"][src]
    if math.isfinite(pv):
        phase = trunc_frac(ld(Fraction(pv) * INV_2PI_LD) * 65536)
    else:
        phase = 0 if math.isnan(pv) else int(math.copysign(2 ** 40, pv))
    if phase != sat32(phase):
        notes.append("phase beyond the 32-bit range (saturated)")
    f = -s["FreqNCO"][src]
    if s["ModeOfInput"] == 2:
        f *= 2
    w = trunc_frac(ld(Fraction(f, s["SystemClock"])) * 2 ** 48)
    if w != sat64(w):
        notes.append("frequency word beyond 64 bits (saturated)")
        w = sat64(w)
    return lo16(sat32(phase)), lo16(w), lo16(w >> 16), lo16(w >> 32)


def bewagen_D(d, N, cm, sy, ev):
    if d >= 6:
        if N == d:
            if ev:
                return 0
            return d if cm == 0 else 0
        if N > d:
            return d
        return None
    if sy == 0:
        if d < N:
            if d == 3 and cm == 1:
                return 6
            if d == 5 and cm == 0 and N == 15:
                return 10
        return 0
    if N < d:
        return None
    if d == 1:
        if N == d:
            return 0 if ev else 1
        if ev:
            return 0
        if cm == 0:
            return 1 if N == 2 else 15
        return 14
    if d == 2:
        if N == d:
            return 0 if ev else (1 if cm == 0 else 4)
        if ev:
            return 12 if N == 8 else 0
        return 14 if cm == 0 else 12
    if d == 3:
        if N == d:
            return 0 if ev else (3 if cm == 0 else 6)
        if ev:
            return 0 if cm == 0 else 6
        if cm == 1:
            return 6
        return {6: 13, 9: 13, 12: 13, 15: 12}.get(N)
    if d == 4:
        if N == d:
            return 0 if ev else (4 if cm == 0 else 8)
        if ev:
            return 0 if cm == 0 else 8
        return 12 if cm == 0 else 8
    if d == 5:
        if N == d:
            return 0 if ev else (5 if cm == 0 else 0)
        if ev:
            return 10 if (cm == 0 and N == 15) else 0
        return 10 if N == 15 else 11
    return None


def bewagen_E(d, N, cm, sy, ev):
    k = cm + 1
    if sy == 0:
        return k * N - 1
    if ev:
        return 0
    if d == 1:
        if cm == 0:
            return 0 if N in (1, 2) else (N - 1 if 3 <= N <= 16 else None)
        return 2 * (N - 1) if 1 <= N <= 8 else None
    if d == 2:
        if N % 2:
            return None
        if cm == 0:
            return 0 if N == 2 else (N - 1 if 4 <= N <= 16 else None)
        return {2: 2, 4: 6, 6: 10, 8: 14, 10: 9, 12: 11, 14: 13, 16: 15}.get(N)
    if d in (3, 4):
        return (N - 1) * k
    return 0 if cm == 1 else N - 1


def set_address_generators(st, c, d, N, cm, sy, ev, notes):
    k = cm + 1

    def put(name, v):
        st[name][c] = lo16(v)

    put("coef_ofsc", 0)
    put("coef_modc", N - 1)
    put("fir_cmplx", cm)
    put("coef_repc", 1 if cm == 1 else 0)
    put("coef_sym", sy)
    put("coef_zerofr", 1 if (d == 1 and cm == 0 and N == 1) else 0)
    put("agen_recr", 0)
    put("agen_depd", k * N - 1)
    put("agen_modd", {(3, 6, 1): 12, (3, 15, 0): 15, (5, 15, 0): 15, (6, 12, 0): 12,
                      (7, 14, 0): 14}.get((d, N, cm), 0))
    put("agen_togen", 1 if (d > 4 and cm == 1 and sy == 1) else 0)
    A = 0 if d == N else (0 if (cm == 1 and d > 4) else d * k)
    put("fragen_soff", 0)
    put("fragen_srecr", 0)
    put("fragen_sdepd", k * N - 1)
    put("fragen_stepn", A)
    put("fwagen_soff", 0)
    put("fwagen_srecr", 0)
    put("fwagen_sdepd", (N - d) * k)
    put("fwagen_wrecrl", 0)
    if d == N:
        B = 0
    elif cm == 0:
        B = {(3, 15): 12, (5, 15): 10, (6, 12): 6, (7, 14): 7}.get((d, N), 16 - d)
    else:
        B = {1: 14, 2: 12, 3: 6, 4: 8}.get(d, 0)
    put("bragen_soff", 0)
    put("bragen_srecr", 0)
    put("bragen_sdepd", k * N - 1)
    put("bragen_stepn", B)
    put("bwagen_soff", B)
    put("bwagen_srecr", 0)
    put("bwagen_sdepd", A)
    put("bwagen_wrecrl", 0)
    if sy == 0:
        C = B
    elif d == N:
        C = 0 if (d > 4 and cm == 1) else d * k
    elif d < N:
        C = B
    else:
        C = None
    put("beragen_soff", 0)
    put("beragen_srecr", 0)
    put("beragen_sdepd", k * N - 1)
    if C is None:
        notes.append("beragen_stepn undefined (d=%d N=%d)" % (d, N))
    else:
        put("beragen_stepn", C)
    D = bewagen_D(d, N, cm, sy, ev)
    E = bewagen_E(d, N, cm, sy, ev)
    if D is None:
        notes.append("bewagen_soff undefined (d=%d N=%d cm=%d sy=%d ev=%d)" % (d, N, cm, sy, ev))
    else:
        put("bewagen_soff", D)
    put("bewagen_srecr", 0)
    if E is None:
        notes.append("bewagen_sdepd undefined (d=%d N=%d cm=%d sy=%d ev=%d)" % (d, N, cm, sy, ev))
    else:
        put("bewagen_sdepd", E)
    put("bewagen_wrecrl", 0)
    X = lo16(int(math.trunc((2 * k) ** d - 1)))
    prod = Fraction(2 * k) ** (N - d) * X
    put("fwa_strobe", lo16(trunc_frac(prod)))
    put("bwa_strobe", X if sy else 0)
    put("beagen_rbypass", 0 if sy else 0xFFFF)


def compute_registers(ws, notes):
    s = ws.s
    st = ws.store
    mode = s["ModeOfInput"]
    module = ws.module
    if not 0 <= mode <= 2:
        # Our program computes such a mode as Full rate (a deliberate safety choice).
        notes.append("mode outside 0..2")
        mode = 0
    st["fck"] = f32(s["SystemClock"] * 1e-6)
    tdm = s["EnableTDM"]
    if tdm == 0:
        st["routf_ctdm"] = [0] * 4
    for n in "pwr_dwn_fir_A pwr_dwn_fir_B pwr_dwn_fir_C pwr_dwn_fir_D".split():
        st[n] = 0
    st["routf_pwrdown"] = [0] * 4
    if tdm == 1:
        st["routf_ctdm"] = [1] * 4
    if mode == 0:
        ws.channel_mask = s["MaskChan4x"]
        st["rin_rate"] = 1
        step = 1
        sq = 0
    else:
        ws.channel_mask = s["MaskChan2x"]
        st["rin_rate"] = 2 if mode == 2 else 1
        step = 2
        sq = 1
    st["splitiqAB"] = st["splitiqCD"] = st["splitiq"] = sq
    st["fir_cmplx"] = [1 - sq] * 4
    st["routf_iqmux"] = [1 - sq] * 4
    cm = 1 - sq
    for n in "sum_selI sum_selQ sum_shift sum_ia sum_ib sum_qa sum_qb sum_in sum_of_Ia sum_of_Ib sum_of_Qa sum_of_Qb".split():
        st[n] = 0xFFFF
    for n in "rcv_noise_A rcv_noise_B rcv_noise_C rcv_noise_D".split():
        st[n] = 0
    for n in "rinf_sel_A rinf_sel_B rinf_sel_C rinf_sel_D".split():
        st[n] = 4
    st["toutf_hold_sync"] = 7
    for n in ("toutf_do toutf_co toutf_bo toutf_rnd_AB toutf_offsetbin toutf_halfcmplx_AB "
              "toutf_hold toutf_rnd_CD toutf_quiet_CD toutf_halfcmplx_CD toutf_sumin").split():
        st[n] = 0
    for n in "toutf_xmt_CD toutf_xmt_AB t_cksum".split():
        st[n] = 0xFFFF
    src = [step * (c // step) for c in range(4)]
    sm = ws.summary
    # step 5
    for c in range(4):
        sc = src[c]
        st["freq"][c] = f32(s["FreqNCO"][sc] * (-1.0) * 1e-6)
        st["cic_dec"][c] = lo16(s["CicDec"][sc])
        st["fir_dec"][c] = lo16(s["FirDec"][sc])
        st["sync_mode"] = lo16(s["sync_mode"])
        st["fir_int"][c] = 1
        st["fir_diff"][c] = 0
        st["rin_cmplx"] = 0
        st["routf_tdm"] = lo16(tdm)
        st["tinf_tdm"] = 0
        st["tout_cmplx"] = 1
        st["tinf_cmplx"][c] = 0
        st["tinf_fs_dly"][c] = 3
        st["tout_res"] = 0
        st["tout_nsig"] = 0
        st["tout_rate"] = 1
        st["tout_sumin"] = 0
        for n in ("bypass_mix", "bypass_cic", "bypass_fir"):
            st[n][c] = st[n][sc]
        st["pins"][c] = 16
        st["bits"][c] = 16
        st["cic_int"][c] = 1
        st["gain"][c] = s["Gain"][sc]
        st["overall_gain"][c] = s["OverallGain"][sc]
        st["fir_sym"][c] = st["coefsym"][c] = lo16(sm[sc].symmetryCode)
        st["xmt"][c] = 0
        st["powerdown"][c] = 0
        st["maxtap"][c] = lo16(sm[sc].maxTap)
        st["sumtap"][c] = s32(sm[sc].tapSum)
        st["pfir_name"][c] = s["NameOfPFIR%d: " % sc]
    rin = st["rin_rate"]
    # step 6
    for c in range(4):
        sc = src[c]
        sh, g = cic_shift(st["cic_dec"][sc])
        st["cic_shift"][c] = sh
        st["residual_gain"][sc] = g
        st["cic_rrcv"][c] = 1
        st["xmt_5stg"][c] = 0
        st["cic_rshift"][c] = 0 if st["cic_dec"][sc] > 222 else 1
        st["cic_2x"][c] = 0 if rin == 1 else 1
        st["cic_xmt_d6stg"][c] = 0
        if mode == 0:
            cross = 0
        elif mode == 1:
            cross = 0 if c == sc else 1
        else:
            cross = 1
        st["cic_rcv_cross"][c] = cross
        st["cic_rcv_full"][c] = 1 if sm[sc].symmetryCode == 0 else 0
        st["cic_bypass"][c] = 0
        st["cic_fl_status"][c] = 0xFFFF
        ph, fl, fm, fh = nco_words(s, sc, notes)
        st["phase"][c], st["freq_lsb"][c], st["freq_mid"][c], st["freq_msb"][c] = ph, fl, fm, fh
        if mode == 2 and c != sc:
            adj = trunc_frac(ld(ld(Fraction(-2 * s["FreqNCO"][sc])) / s["SystemClock"]) * 32768)
            st["phase"][c] = (st["phase"][c] + sat32(adj)) & 0xFFFF
        adc = s["InpADC"][sc]
        if rin == 1:
            if module in (0, 2):
                sel = 0 if adc == 0 else 2
            else:
                sel = adc
        else:
            if c == sc:
                sel = 0 if adc == 0 else 2
            else:
                sel = 1 if adc == 0 else 3
        st["mix_rcv_sel"][c] = lo16(sel)
        for n, v in (("mix_rcv_cmplx", 0), ("mix_inv_qsin", 1), ("mix_qsin", 0), ("mix_inv_qcos", 0),
                     ("mix_qcos", 0), ("mix_inv_isin", 0), ("mix_isin", 1), ("mix_inv_icos", 0),
                     ("mix_icos", 1), ("dith_test", 0)):
            st[n][c] = v
        st["ncic"][c] = lo16(st["cic_dec"][sc] // rin - 1)
    # step 7
    for c in range(4):
        sc = src[c]
        N = sm[sc].passCount
        d = st["fir_dec"][sc]
        if not (1 <= d <= 8 and 1 <= N <= 16):
            notes.append("outside preconditions: channel %s d=%d N=%d" % ("ABCD"[c], d, N))
        gain = s["Gain"][sc]
        if math.isfinite(gain):
            g = math.trunc(Fraction(gain) * 4096)
        else:
            g = 0 if math.isnan(gain) else int(math.copysign(2 ** 40, gain))
        if g != sat32(g):
            notes.append("gain beyond the 32-bit range (saturated)")
        g = sat32(g)
        st["gain_lsb"][c] = g & 0xFFFF
        st["gain_msb"][c] = (g >> 16) & 7
        st["agc_zmag"][c] = 15
        st["agc_zero_cnt"][c] = 6
        st["agc_sat_cnt"][c] = 6
        st["pwr_meter_trig"][c] = 0
        st["swap_wa_cnt"][c] = st["swap_ra_cnt"][c] = lo16(d * (cm + 1) - 1)
        st["swap_cmplx"][c] = 1 if st["splitiq"] == 0 else 0
        st["swap_xmt"][c] = 0
        st["acc_cnt"][c] = lo16(N - 1)
        st["fir_shift"][c], _g = choose_fir_shift(sm[sc].tapSum)
        st["fir_xenq"][c] = st["fir_xeni"][c] = st["fir_half"][c] = 0
        st["fir_rnd20"][c] = 1
        if mode == 0:
            st["fir_cmplx"][c] = 1
            st["acc_dly"][c], st["acc_dly0"][c], st["acc_enram"][c], st["acc_bypass"][c] = 1, 0, 1, 0
            st["fir_fb"][c] = st["swap_fb"][c] = 0
            if N == 1:
                st["acc_enram"][c], st["acc_bypass"][c] = 0, 1
        else:
            st["fir_cmplx"][c] = 0
            st["acc_dly"][c], st["acc_enram"][c], st["acc_bypass"][c] = 0, 0, 0
            st["fir_fb"][c] = st["swap_fb"][c] = 0
            st["acc_dly0"][c] = 1
            if N == 1:
                st["acc_bypass"][c] = st["fir_fb"][c] = st["swap_fb"][c] = 1
        if 1 <= d <= 8 and 1 <= N <= 16:
            T = T_TABLE[d - 1][N - 1]
            if mode == 0:
                st["fir_sync_cnt"][c] = 143 if d == 3 else T - 1
            else:
                st["fir_sync_cnt"][c] = T // 2 - 1
        st["fir_test"][c] = 0xFFFF
        st["fir_en_sync_cnt"][c] = 1
        if d:
            st["fir_clk_cnt"][c] = lo16((N * (cm + 1)) // d - 1)
        st["fir_clk_cnt_en"][c] = 1
        st["swap_rcv_tdly"][c] = 0
        if (mode == 1 and s["CicDec"][sc] == 1) or (mode == 2 and s["CicDec"][sc] == 2):
            st["fir_clk_cnt"][c], st["fir_clk_cnt_en"][c], st["swap_rcv_tdly"][c] = 1, 0, 1
    build_coefficient_memory(ws)
    # step 8
    st["soB_sync"] = lo16(s["soB_sync"])
    for c in range(4):
        sc = src[c]
        for n in ("freq_sync", "phase_sync", "dith_sync", "nco_sync", "flush_sync", "cic_sync",
                  "fir_sync", "coef_sync", "gain_sync", "sck_sync"):
            st[n][c] = lo16(s[n][sc])
        st["pwr_sync"][c] = lo16(s["pwr_mtr_sync"][sc])
    # step 9
    for c in range(4):
        sc = src[c]
        set_address_generators(st, c, st["fir_dec"][sc], sm[sc].passCount, cm,
                               sm[sc].symmetric, sm[sc].evenLength, notes)


def build_coefficient_memory(ws):
    for c in range(4):
        N = ws.summary[c].passCount
        t = ws.pfir_taps[c]
        mem = [[0] * 16 for _ in range(16)]
        for i in range(16):
            for j in range(min(N, 16)):
                mem[i][j] = lo16(t[(i + 1) * N - 1 - j])
        ws.coef_mem[c] = mem


# ---------------------------------------------------------------- order and sequencing pages

U = [0x6000 + i * 0x0211 for i in range(16)]

SEQUENCING_ROWS = [
    [0x2100, 0x2311, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 0
    [0x0100, 0x0311, 0x0400, 0x0611, 0x0800, 0x0A11, 0x0C00, 0x0E11, 0x1000, 0x1211, 0x1400, 0x1611, 0x1800, 0x1A11, 0x1C00, 0x1E11],  # 1
    [0x0100, 0x0311, 0x0422, 0x0633, 0x0800, 0x0A11, 0x0C22, 0x0E33, 0x1000, 0x1211, 0x1422, 0x1633, 0x1800, 0x1A11, 0x1C22, 0x1E33],  # 2
    [0x0100, 0x0311, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C00, 0x0E11, 0x1022, 0x1233, 0x1444, 0x1655, 0x1800, 0x1A11, 0x1C22, 0x1E33],  # 3
    [0x0100, 0x0311, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1000, 0x1211, 0x1422, 0x1633, 0x1844, 0x1A55, 0x1C66, 0x1E77],  # 4
    [0x0100, 0x0311, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x1400, 0x1611, 0x1822, 0x1A33, 0x1C44, 0x1E55],  # 5
    [0x0100, 0x0311, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x1800, 0x1A11, 0x1C22, 0x1E33],  # 6
    [0x0100, 0x0311, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1C00, 0x1E11],  # 7
    [0x0100, 0x0311, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 8
    U,  # 9
    [0x2100, 0x0211, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 10
    [0x0100, 0x0200, 0x0400, 0x0600, 0x0800, 0x0A00, 0x0C00, 0x0E00, 0x1000, 0x1200, 0x1400, 0x1600, 0x1800, 0x1A00, 0x1C00, 0x1E00],  # 11
    [0x0100, 0x0211, 0x0400, 0x0611, 0x0800, 0x0A11, 0x0C00, 0x0E11, 0x1000, 0x1211, 0x1400, 0x1611, 0x1800, 0x1A11, 0x1C00, 0x1E11],  # 12
    [0x0100, 0x0211, 0x0422, 0x0600, 0x0811, 0x0A22, 0x0C00, 0x0E11, 0x1022, 0x1200, 0x1411, 0x1622, 0x1800, 0x1A11, 0x1C22, 0x1E00],  # 13
    [0x0100, 0x0211, 0x0422, 0x0633, 0x0800, 0x0A11, 0x0C22, 0x0E33, 0x1000, 0x1211, 0x1422, 0x1633, 0x1800, 0x1A11, 0x1C22, 0x1E33],  # 14
    [0x0100, 0x0211, 0x0422, 0x0633, 0x0844, 0x0A00, 0x0C11, 0x0E22, 0x1033, 0x1244, 0x1400, 0x1611, 0x1822, 0x1A33, 0x1C44, 0x1E00],  # 15
    [0x0100, 0x0211, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C00, 0x0E11, 0x1022, 0x1233, 0x1444, 0x1655, 0x1800, 0x1A11, 0x1C22, 0x1E33],  # 16
    [0x0100, 0x0211, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E00, 0x1011, 0x1222, 0x1433, 0x1644, 0x1855, 0x1A66, 0x1C00, 0x1E11],  # 17
    [0x0100, 0x0211, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1000, 0x1211, 0x1422, 0x1633, 0x1844, 0x1A55, 0x1C66, 0x1E77],  # 18
    U,  # 19
    [0x2732, 0x2103, 0x0310, 0x0521, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 20
    [0x2732, 0x2943, 0x0310, 0x0521, 0x0846, 0x0A57, 0x0C64, 0x0E75, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 21
    [0x2732, 0x2943, 0x0310, 0x0521, 0x0846, 0x0A57, 0x0C64, 0x0E75, 0x108A, 0x129B, 0x14A8, 0x16B9, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 22
    [0x2732, 0x2943, 0x0310, 0x0521, 0x0846, 0x0A57, 0x0C64, 0x0E75, 0x108A, 0x129B, 0x14A8, 0x16B9, 0x18CE, 0x1ADF, 0x1CEC, 0x1EFD],  # 23
    [0x0522, 0x0733, 0x0100, 0x0311, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 24
    [0x0526, 0x0737, 0x0104, 0x0315, 0x0842, 0x0A53, 0x0C60, 0x0E71, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 25
    [0x052A, 0x073B, 0x0108, 0x0319, 0x0846, 0x0A57, 0x0C64, 0x0E75, 0x1082, 0x1293, 0x14A0, 0x16B1, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 26
    [0x052E, 0x073F, 0x010C, 0x031D, 0x084A, 0x0A5B, 0x0C68, 0x0E79, 0x1086, 0x1297, 0x14A4, 0x16B5, 0x18C2, 0x1AD3, 0x1CE0, 0x1EF1],  # 27
    U,  # 28
    [0x2111, 0x0300, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 29
    [0x2521, 0x0310, 0x0423, 0x0632, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 30
    [0x2521, 0x0310, 0x0423, 0x0632, 0x0845, 0x0A54, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 31
    [0x2521, 0x0310, 0x0423, 0x0632, 0x0845, 0x0A54, 0x0C67, 0x0E76, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 32
    [0x2521, 0x0310, 0x0423, 0x0632, 0x0845, 0x0A54, 0x0C67, 0x0E76, 0x1089, 0x1298, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 33
    [0x2521, 0x0310, 0x0423, 0x0632, 0x0845, 0x0A54, 0x0C67, 0x0E76, 0x1089, 0x1298, 0x14AB, 0x16BA, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 34
    [0x2521, 0x0310, 0x0423, 0x0632, 0x0845, 0x0A54, 0x0C67, 0x0E76, 0x1089, 0x1298, 0x14AB, 0x16BA, 0x18CD, 0x1ADC, 0x1CEE, 0x1EFF],  # 35
    [0x2521, 0x0310, 0x0423, 0x0632, 0x0845, 0x0A54, 0x0C67, 0x0E76, 0x1089, 0x1298, 0x14AB, 0x16BA, 0x18CD, 0x1ADC, 0x1CEF, 0x1EFE],  # 36
    [0x0311, 0x0100, 0x0422, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 37
    [0x0311, 0x0100, 0x0423, 0x0632, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 38
    [0x0311, 0x0100, 0x0423, 0x0632, 0x0845, 0x0A54, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 39
    [0x0311, 0x0100, 0x0423, 0x0632, 0x0845, 0x0A54, 0x0C67, 0x0E76, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 40
    [0x0311, 0x0100, 0x0423, 0x0632, 0x0845, 0x0A54, 0x0C67, 0x0E76, 0x1089, 0x1298, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 41
    [0x0311, 0x0100, 0x0423, 0x0632, 0x0845, 0x0A54, 0x0C67, 0x0E76, 0x1089, 0x1298, 0x14AB, 0x16BA, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 42
    [0x0311, 0x0100, 0x0423, 0x0632, 0x0845, 0x0A54, 0x0C67, 0x0E76, 0x1089, 0x1298, 0x14AB, 0x16BA, 0x18CD, 0x1ADC, 0x1CEE, 0x1EFF],  # 43
    [0x031F, 0x010E, 0x0421, 0x0630, 0x0843, 0x0A52, 0x0C65, 0x0E74, 0x1087, 0x1296, 0x14A9, 0x16B8, 0x18CB, 0x1ADA, 0x1CED, 0x1EFC],  # 44
    U,  # 45
    [0x2B54, 0x2105, 0x0732, 0x0943, 0x0310, 0x0521, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 46
    [0x2B54, 0x2D65, 0x0732, 0x0943, 0x0310, 0x0521, 0x0C6A, 0x0E7B, 0x1088, 0x1299, 0x14A6, 0x16B7, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 47
    [0x0944, 0x0B55, 0x0522, 0x0733, 0x0100, 0x0311, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 48
    [0x094A, 0x0B5B, 0x0528, 0x0739, 0x0106, 0x0317, 0x0C64, 0x0E75, 0x1082, 0x1293, 0x14A0, 0x16B1, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 49
    U,  # 50
    [0x2122, 0x0511, 0x0300, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 51
    [0x2732, 0x0521, 0x0310, 0x0635, 0x0844, 0x0A53, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 52
    [0x2732, 0x0521, 0x0310, 0x0635, 0x0844, 0x0A53, 0x0C68, 0x0E77, 0x1086, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 53
    [0x2732, 0x0521, 0x0310, 0x0635, 0x0844, 0x0A53, 0x0C68, 0x0E77, 0x1086, 0x129B, 0x14AA, 0x16B9, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 54
    [0x2732, 0x0521, 0x0310, 0x0635, 0x0844, 0x0A53, 0x0C68, 0x0E77, 0x1086, 0x129B, 0x14AA, 0x16B9, 0x18CE, 0x1ADD, 0x1CEC, 0x1EFF],  # 55
    [0x0522, 0x0311, 0x0100, 0x0633, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 56
    [0x0522, 0x0311, 0x0100, 0x0635, 0x0844, 0x0A53, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 57
    [0x0522, 0x0311, 0x0100, 0x0635, 0x0844, 0x0A53, 0x0C68, 0x0E77, 0x1086, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 58
    [0x0522, 0x0311, 0x0100, 0x0635, 0x0844, 0x0A53, 0x0C68, 0x0E77, 0x1086, 0x129B, 0x14AA, 0x16B9, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 59
    [0x052E, 0x031D, 0x010C, 0x0632, 0x0841, 0x0A50, 0x0C65, 0x0E74, 0x1083, 0x1298, 0x14A7, 0x16B6, 0x18CB, 0x1ADA, 0x1CE9, 0x1EFF],  # 60
    U,  # 61
    [0x2F76, 0x2107, 0x0B54, 0x0D65, 0x0732, 0x0943, 0x0310, 0x0521, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 62
    [0x2F76, 0x3187, 0x0B54, 0x0D65, 0x0732, 0x0943, 0x0310, 0x0521, 0x108E, 0x129F, 0x14AC, 0x16BD, 0x18CA, 0x1ADB, 0x1CE8, 0x1EF9],  # 63
    [0x0D66, 0x0F77, 0x0944, 0x0B55, 0x0522, 0x0733, 0x0100, 0x0311, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 64
    [0x0D6E, 0x0F7F, 0x094C, 0x0B5D, 0x052A, 0x073B, 0x0108, 0x0319, 0x1086, 0x1297, 0x14A4, 0x16B5, 0x18C2, 0x1AD3, 0x1CE0, 0x1EF1],  # 65
    U,  # 66
    [0x2133, 0x0722, 0x0511, 0x0300, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 67
    [0x2943, 0x0732, 0x0521, 0x0310, 0x0847, 0x0A56, 0x0C65, 0x0E74, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 68
    [0x2943, 0x0732, 0x0521, 0x0310, 0x0847, 0x0A56, 0x0C65, 0x0E74, 0x108B, 0x129A, 0x14A9, 0x16B8, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 69
    [0x2943, 0x0732, 0x0521, 0x0310, 0x0847, 0x0A56, 0x0C65, 0x0E74, 0x108B, 0x129A, 0x14A9, 0x16B8, 0x18CF, 0x1ADE, 0x1CED, 0x1EFC],  # 70
    [0x0733, 0x0522, 0x0311, 0x0100, 0x0844, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 71
    [0x0733, 0x0522, 0x0311, 0x0100, 0x0847, 0x0A56, 0x0C65, 0x0E74, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 72
    [0x0733, 0x0522, 0x0311, 0x0100, 0x0847, 0x0A56, 0x0C65, 0x0E74, 0x108B, 0x129A, 0x14A9, 0x16B8, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 73
    [0x073F, 0x052E, 0x031D, 0x010C, 0x0843, 0x0A52, 0x0C61, 0x0E70, 0x1087, 0x1296, 0x14A5, 0x16B4, 0x18CB, 0x1ADA, 0x1CE9, 0x1EF8],  # 74
    U,  # 75
    [0x6100, 0x6311, 0x1128, 0x1339, 0x0D46, 0x0F57, 0x0964, 0x0B75, 0x0582, 0x0793, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 76
    [0x1108, 0x1319, 0x0D26, 0x0F37, 0x0944, 0x0B55, 0x0562, 0x0773, 0x0180, 0x0391, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 77
    U,  # 78
    [0x2144, 0x0933, 0x0722, 0x0511, 0x0300, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 79
    [0x2B54, 0x0943, 0x0732, 0x0521, 0x0310, 0x0A59, 0x0C68, 0x0E77, 0x1086, 0x1295, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 80
    [0x2B54, 0x0943, 0x0732, 0x0521, 0x0310, 0x0A59, 0x0C68, 0x0E77, 0x1086, 0x1295, 0x14AE, 0x16BD, 0x18CC, 0x1ADB, 0x1CEA, 0x1EFF],  # 81
    [0x0944, 0x0733, 0x0522, 0x0311, 0x0100, 0x0A55, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 82
    [0x0944, 0x0733, 0x0522, 0x0311, 0x0100, 0x0A59, 0x0C68, 0x0E77, 0x1086, 0x1295, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 83
    [0x094E, 0x073D, 0x052C, 0x031B, 0x010A, 0x0A54, 0x0C63, 0x0E72, 0x1081, 0x1290, 0x14A9, 0x16B8, 0x18C7, 0x1AD6, 0x1CE5, 0x1EFF],  # 84
    U,  # 85
    [0x6100, 0x6311, 0x152A, 0x173B, 0x1148, 0x1359, 0x0D66, 0x0F77, 0x0984, 0x0B95, 0x05A2, 0x07B3, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 86
    [0x150A, 0x171B, 0x1128, 0x1339, 0x0D46, 0x0F57, 0x0964, 0x0B75, 0x0582, 0x0793, 0x01A0, 0x03B1, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 87
    U,  # 88
    [0x2155, 0x0B44, 0x0933, 0x0722, 0x0511, 0x0300, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 89
    [0x2D65, 0x0B54, 0x0943, 0x0732, 0x0521, 0x0310, 0x0C6B, 0x0E7A, 0x1089, 0x1298, 0x14A7, 0x16B6, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 90
    [0x0B55, 0x0944, 0x0733, 0x0522, 0x0311, 0x0100, 0x0C66, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 91
    [0x0B5B, 0x094A, 0x0739, 0x0528, 0x0317, 0x0106, 0x0C65, 0x0E74, 0x1083, 0x1292, 0x14A1, 0x16B0, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 92
    U,  # 93
    [0x6100, 0x6311, 0x192C, 0x1B3D, 0x154A, 0x175B, 0x1168, 0x1379, 0x0D86, 0x0F97, 0x09A4, 0x0BB5, 0x05C2, 0x07D3, 0x1CEE, 0x1EFF],  # 94
    [0x190C, 0x1B1D, 0x152A, 0x173B, 0x1148, 0x1359, 0x0D66, 0x0F77, 0x0984, 0x0B95, 0x05A2, 0x07B3, 0x01C0, 0x03D1, 0x1CEE, 0x1EFF],  # 95
    U,  # 96
    [0x2166, 0x0D55, 0x0B44, 0x0933, 0x0722, 0x0511, 0x0300, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 97
    [0x2F76, 0x0D65, 0x0B54, 0x0943, 0x0732, 0x0521, 0x0310, 0x0E7D, 0x108C, 0x129B, 0x14AA, 0x16B9, 0x18C8, 0x1AD7, 0x1CEE, 0x1EFF],  # 98
    [0x0D66, 0x0B55, 0x0944, 0x0733, 0x0522, 0x0311, 0x0100, 0x0E77, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 99
    [0x0D6D, 0x0B5C, 0x094B, 0x073A, 0x0529, 0x0318, 0x0107, 0x0E76, 0x1085, 0x1294, 0x14A3, 0x16B2, 0x18C1, 0x1AD0, 0x1CEE, 0x1EFF],  # 100
    U,  # 101
    [0x6100, 0x6311, 0x1D2E, 0x1F3F, 0x194C, 0x1B5D, 0x156A, 0x177B, 0x1188, 0x1399, 0x0DA6, 0x0FB7, 0x09C4, 0x0BD5, 0x05E2, 0x07F3],  # 102
    [0x1D0E, 0x1F1F, 0x192C, 0x1B3D, 0x154A, 0x175B, 0x1168, 0x1379, 0x0D86, 0x0F97, 0x09A4, 0x0BB5, 0x05C2, 0x07D3, 0x01E0, 0x03F1],  # 103
    U,  # 104
    [0x2177, 0x0F66, 0x0D55, 0x0B44, 0x0933, 0x0722, 0x0511, 0x0300, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 105
    [0x3187, 0x0F76, 0x0D65, 0x0B54, 0x0943, 0x0732, 0x0521, 0x0310, 0x108F, 0x129E, 0x14AD, 0x16BC, 0x18CB, 0x1ADA, 0x1CE9, 0x1EF8],  # 106
    [0x0F77, 0x0D66, 0x0B55, 0x0944, 0x0733, 0x0522, 0x0311, 0x0100, 0x1088, 0x1299, 0x14AA, 0x16BB, 0x18CC, 0x1ADD, 0x1CEE, 0x1EFF],  # 107
    [0x0F7F, 0x0D6E, 0x0B5D, 0x094C, 0x073B, 0x052A, 0x0319, 0x0108, 0x1087, 0x1296, 0x14A5, 0x16B4, 0x18C3, 0x1AD2, 0x1CE1, 0x1EF0],  # 108
    U,  # 109
]
assert len(SEQUENCING_ROWS) == 110


def order_row(d, cmplx):
    row = list(range(16))
    if cmplx:
        for i in range(d):
            row[2 * i] = 2 * (d - 1 - i)
            row[2 * i + 1] = 2 * (d - 1 - i) + 1
    else:
        for i in range(d):
            row[i] = d - 1 - i
    return row


SEQ_BASE = {  # d: (full code0, code1, code2, split code0, code1, code2)
    1: (9, 0, 0, 19, 10, 10), 2: (28, 19, 23, 45, 28, 36), 3: (50, 45, 47, 61, 50, 55),
    4: (66, 61, 63, 75, 66, 70), 5: (78, 75, 76, 85, 78, 81), 6: (88, 85, 86, 93, 88, 90),
    7: (96, 93, 94, 101, 96, 98), 8: (104, 101, 102, 109, 104, 106),
}


def sequencing_row_index(full, d, N, code):
    b = SEQ_BASE[d]
    if full:
        if code == 0:
            return b[0]
        if code == 1:
            return b[1] if d == 1 else b[1] + N // d
        return b[2] + (N if d == 1 else N // d)
    if code == 0:
        return b[3]
    if code == 1:
        return b[4] if d == 1 else b[4] + N // d
    return b[5] + N // d


def fill_pages(ws, notes):
    s = ws.s
    full = s["ModeOfInput"] == 0
    for c in range(4):
        r = c if full else 2 * (c // 2)
        d = s["FirDec"][r]
        if not 1 <= d <= 8:
            notes.append("FirDec outside 1..8 in page fill")
            d = min(max(d, 1), 8)
        ws.order_page[c] = order_row(d, full)
        sm = ws.summary[r]
        idx = sequencing_row_index(full, d, sm.passCount, sm.symmetryCode)
        if (d == 1 and sm.symmetryCode == 2 and sm.passCount > 8) or idx >= 110:
            notes.append("sequencing row %d beyond its case (d=%d N=%d code=%d)" % (idx, d, sm.passCount, sm.symmetryCode))
        ws.seq_page[c] = list(SEQUENCING_ROWS[min(idx, 109)])


# ---------------------------------------------------------------- register image

def build_image(ws):
    st = ws.store
    img = []

    def app(page, reg, val):
        img.append((page, reg, val & 0xFFFF))

    def pack(c, *pairs):
        v = 0
        for name, bit in pairs:
            x = st[name]
            if isinstance(x, list):
                x = x[c]
            v |= x << bit
        return v & 0xFFFF

    app(0, 0, 0xFFF0)
    app(0, 1, pack(0, ("soB_sync", 0), ("one_shot", 3)))
    app(0, 2, 0)
    app(0, 3, 0)
    for c in range(4):
        P = c * 0x20
        for i in range(16):
            for j in range(16):
                app(P + i, 0x10 + j, ws.coef_mem[c][i][j])
        for j in range(16):
            app(P + 0x10, 0x10 + j, ws.order_page[c][j])
        for j in range(16):
            app(P + 0x11, 0x10 + j, ws.seq_page[c][j])
        gens = [("coef_ofsc", "coef_modc", "coef_repc", "coef_sym", "coef_zerofr"),
                ("agen_recr", "agen_depd", "agen_modd", "agen_togen"),
                ("fragen_soff", "fragen_srecr", "fragen_sdepd", "fragen_stepn"),
                ("fwagen_soff", "fwagen_srecr", "fwagen_sdepd", "fwagen_wrecrl"),
                ("bragen_soff", "bragen_srecr", "bragen_sdepd", "bragen_stepn"),
                ("bwagen_soff", "bwagen_srecr", "bwagen_sdepd", "bwagen_wrecrl"),
                ("beragen_soff", "beragen_srecr", "beragen_sdepd", "beragen_stepn"),
                ("bewagen_soff", "bewagen_srecr", "bewagen_sdepd", "bewagen_wrecrl")]
        for r, names in enumerate(gens):
            app(P + 0x12, 0x10 + r, pack(c, *zip(names, (0, 4, 8, 12, 13))))
        app(P + 0x12, 0x18, pack(c, ("fwa_strobe", 0)))
        app(P + 0x12, 0x19, pack(c, ("bwa_strobe", 0)))
        app(P + 0x12, 0x1A, pack(c, ("beagen_rbypass", 0)))
        Q = P + 0x13
        app(Q, 0x10, pack(c, ("tinf_bits", 0), ("tinf_pins", 3), ("tinf_iqmux", 6), ("tinf_pariq", 7),
                          ("tinf_src", 8), ("tinf_xmt", 11), ("fso_sel", 12)))
        app(Q, 0x11, pack(c, ("tinf_first", 0), ("tinf_second", 4), ("sck_div", 8), ("tinf_fso_dly", 12)))
        app(Q, 0x12, pack(c, ("tinf_fs_cnt", 0), ("tinf_nfs", 12)))
        app(Q, 0x13, pack(c, ("gain_lsb", 0)))
        app(Q, 0x14, pack(c, ("gain_msb", 0), ("agc_freeze", 3), ("gain_rnd", 4), ("agc_hold", 10),
                          ("agc_gain_out", 11), ("agc_zmag", 12)))
        app(Q, 0x15, pack(c, ("agc_min", 0)))
        app(Q, 0x16, pack(c, ("agc_max", 0)))
        app(Q, 0x17, pack(c, ("agc_zero_cnt", 0), ("agc_sat_cnt", 4), ("agc_thresh", 8)))
        app(Q, 0x18, pack(c, ("agc_Dblw", 0), ("agc_Dabv", 4), ("agc_Dzro", 8), ("agc_Dsat", 12)))
        app(Q, 0x1A, 0)
        app(Q, 0x1B, 0)
        app(Q, 0x1C, pack(c, ("pwr_meter_trig", 0)))
        app(Q, 0x1D, pack(c, ("pwr_integ", 0)))
        app(Q, 0x1E, pack(c, ("routf_pins", 0), ("routf_bits", 3), ("routf_iqmux", 8), ("routf_pwrdown", 9),
                          ("routf_ctdm", 11), ("pwr_test", 12), ("tx_pat_gen", 13)))
        app(Q, 0x1F, 0)
        Q = P + 0x14
        app(Q, 0x10, pack(c, ("swap_wa_cnt", 0), ("swap_ra_cnt", 4), ("swap_xmt", 8), ("swap_cmplx", 9),
                          ("fir_fb", 10), ("swap_fb", 11), ("swap_rcv_tdly", 12)))
        app(Q, 0x11, pack(c, ("acc_dly", 0), ("acc_cnt", 4), ("acc_dly0", 8), ("acc_bypass", 9), ("acc_enram", 10)))
        app(Q, 0x12, pack(c, ("fir_shift", 0), ("fir_xenq", 3), ("fir_xeni", 4), ("fir_half", 5),
                          ("fir_rnd20", 6), ("fir_cmplx", 7)))
        app(Q, 0x13, pack(c, ("fir_sync_cnt", 0)))
        app(Q, 0x14, pack(c, ("fir_clk_cnt", 0), ("fir_clk_cnt_en", 8), ("fir_en_sync_cnt", 10),
                          ("cksum_sync_back", 12)))
        app(Q, 0x15, pack(c, ("fir_sync", 0), ("coef_sync", 3), ("gain_sync", 6), ("pwr_sync", 9), ("sck_sync", 12)))
    for c in range(4):
        page = 0x80 if c < 2 else 0xA0
        R = 0x10 if c % 2 == 0 else 0x18
        app(page, R, pack(c, ("cic_shift", 0), ("cic_rrcv", 6), ("xmt_5stg", 8), ("cic_rshift", 9),
                          ("cic_2x", 10), ("cic_xmt_d6stg", 11), ("cic_rcv_cross", 12),
                          ("cic_rcv_full", 13), ("cic_bypass", 14)) & 0x7FFF)
        app(page, R + 1, pack(c, ("phase", 0)))
        app(page, R + 2, pack(c, ("freq_lsb", 0)))
        app(page, R + 3, pack(c, ("freq_mid", 0)))
        app(page, R + 4, pack(c, ("freq_msb", 0)))
        app(page, R + 5, pack(c, ("mix_rcv_sel", 0), ("mix_rcv_cmplx", 2), ("mix_inv_qsin", 4), ("mix_qsin", 5),
                              ("mix_inv_qcos", 7), ("mix_qcos", 8), ("mix_inv_isin", 10), ("mix_isin", 11),
                              ("mix_inv_icos", 13), ("mix_icos", 14)))
        app(page, R + 6, pack(c, ("freq_sync", 0), ("phase_sync", 3), ("dith_sync", 5), ("nco_sync", 9),
                              ("flush_sync", 12), ("dith_test", 15)))
        app(page, R + 7, pack(c, ("ncic", 0), ("cic_sync", 12)))
    app(0x81, 0x10, 0)
    app(0x81, 0x11, 0)
    for i, n in enumerate(("rcv_noise_A", "rcv_noise_B", "rcv_noise_C", "rcv_noise_D")):
        app(0x81, 0x12 + i, pack(0, (n, 0)))
    app(0xA1, 0x10, pack(0, ("rinf_sel_A", 0), ("rinf_sel_B", 4), ("rinf_sel_C", 8), ("rinf_sel_D", 12)))
    app(0xA1, 0x11, pack(0, ("gen_timer", 0)))
    app(0xA1, 0x12, pack(0, ("rinf_zpad", 0), ("rinf_diag", 4), ("gen_timer_test", 6), ("gen_timer_sync", 7),
                         ("cksum_sync_front", 10), ("rinf_zpad_sync", 13)))
    app(0xA1, 0x13, pack(0, ("toutf_hold_sync", 0), ("toutf_do", 4), ("toutf_co", 9), ("toutf_bo", 12)))
    app(0xA1, 0x14, 0)
    app(0xA1, 0x15, 0)
    assert len(img) == 1328
    return img


# ---------------------------------------------------------------- register table file

def table_text(ws):
    st = ws.store
    out = []

    def fmt(typ, v):
        if typ == 0:
            return v & 0xFFFF
        if typ == 1:
            return s16(v)
        return v

    for name, typ, shape in REGISTER_ROWS:
        v = st[name]
        if shape == 0:
            if isinstance(v, list):
                v = v[0]
            if typ == 3:
                out.append("%-22s %f\n" % (name, v))
            else:
                out.append("%-22s %d\n" % (name, fmt(typ, v)))
        else:
            line = "%-25s" % name
            # Our program prints "%-11f " and "%-7d " so that a value as wide as its column
            # (or wider) still keeps a blank before the next one; the bytes are the same as
            # "%-12f" and "%-8d" for every narrower value.
            for c in range(4):
                if typ == 3:
                    line += "%-11f " % v[c]
                else:
                    line += "%-7d " % fmt(typ, v[c])
            out.append(line + "\n")
    return "".join(out).replace("\n", "\r\n")


# ---------------------------------------------------------------- program file

PROG_HEADERS = ["*** ProgFile DDC GC5016 for Lorvane ***", "*** ProgFile DDC GC5016 for Quessil ***",
                "*** ProgFile DDC GC5016 for Tamprex ***", "*** ProgFile DDC GC5016 for Dorvik ***"]


def u32(v):
    return v & 0xFFFFFFFF


def program_text(ws, img):
    s = ws.s
    mode = s["ModeOfInput"]
    mask = ws.channel_mask
    adc = 0
    if mode == 0:
        for c in range(4):
            if mask >> c & 1 and 0 <= s["InpADC"][c] <= 3:
                adc |= 1 << s["InpADC"][c]
        adc |= 1
    elif mode in (1, 2):
        for p in range(2):
            if mask >> p & 1 and 0 <= s["InpADC"][2 * p] <= 3:
                adc |= 1 << s["InpADC"][2 * p]
        if mode == 1:
            adc |= 1
    D = s["TotalDecimation"]
    F = s["FreqNCO"]
    A = s["InpADC"]
    out = [PROG_HEADERS[ws.module] + "\n", "OrkType= %d\n" % ws.module, "Clock= %d\n" % s["SystemClock"],
           "ModeOfDdc= %d\n" % mode, "MaskADC= 0x%x\n" % u32(adc), "MaskDDC= 0x%x\n" % u32(mask),
           "CHAN= 0x%x\n" % u32(mask)]
    if mode == 0:
        dec, fr, ad = D, F, A
    else:
        dec = [D[0], D[2], 0, 0]
        fr = [F[0], F[2], F[0], F[2]]
        ad = [A[0], A[2], A[0], A[2]]
    for i in range(4):
        out.append("Decimation Ch%d= %d\n" % (i, dec[i]))
    for i in range(4):
        out.append("FreqNCO%d= %d\n" % (i, fr[i]))
    for i in range(4):
        out.append("ADC Ch%d= %d\n" % (i, ad[i]))
    out.append("Page    Reg    Value \n")
    for page, reg, val in img:
        out.append("0x%-2x    0x%-2x   0x%-4x\n" % (page, reg, val))
    return "".join(out).replace("\n", "\r\n")


# ---------------------------------------------------------------- tool command file

def command_text(ws):
    st = ws.store
    s = ws.s
    out = ["mode ab receive #puts channels a and b in receive mode\n",
           "mode cd receive #puts channels c and d in receive mode\n",
           "\nprint table   #output a table file to show register settings\n",
           "print gc101     #output a .gc101 file which programs the gc5016 through the EVM\n",
           "print analysis  #output an analysis file which states gains, filter sizes, filter symmetry, etc.\n",
           "\nfck %.2f     #chip clock rate in MHz\n" % st["fck"],
           "\n#all the above settings are for the chip in general; now commence with settings for individual channels\n",
           "soB_sync %d    #set fir_sync \n" % st["soB_sync"],
           "splitiq %d    #set splitiq \n" % st["splitiq"],
           "routf_tdm %d    #set tdm \n" % s["EnableTDM"]]
    for n in range(4):
        out += ["\nchannel %d     #tells the program that settings for channel %d follow\n" % (n, n),
                "bits 16     #data size is 16 bits\n",
                "pins 16     #16 pins of the data ports are connected\n",
                "mix_rcv_sel %d #mixer input selection set to channel %d\n" % (st["mix_rcv_sel"][n], n),
                "freq %.2f    #sets tuning frequency MHz\n" % st["freq"][n],
                "cic_dec %d     #cic decimates \n" % st["cic_dec"][n],
                "fir_dec %d     #fir decimates \n" % st["fir_dec"][n],
                "fir_cmplx %d   #fir outputs complex data\n" % st["fir_cmplx"][n],
                "rin_rate %d   #fir outputs complex data\n" % st["rin_rate"],
                "gain %.1f      #set gain \n" % st["gain"][n],
                "overall_gain %.1f      #set overall gain \n" % st["overall_gain"][n],
                "fir_sync %d    #set fir_sync \n" % st["fir_sync"][n],
                "sck_sync %d    #set sck_sync \n" % st["sck_sync"][n],
                "nco_sync %d    #set nco_sync \n" % st["nco_sync"][n],
                "cic_sync %d    #set nco_sync \n" % st["cic_sync"][n],
                "\nfir_coef %s #points to a file with the list of coefficient values to load into the fir\n"
                % st["pfir_name"][n]]
    return "".join(out).replace("\n", "\r\n")


# ---------------------------------------------------------------- channel response

def cic_response(z, R):
    w = math.pi / (2 * 256)
    out = [0.0] * PLOT_POINTS
    for i in range(1, 256):
        q = math.sin(R / z * i * w) / math.sin(i * w / z)
        if q < 0.001:
            q = -q
        if q == 0 or q < 0.0001:
            q = 0.0001
        out[i] = q ** 5
    out[0] = out[1]
    return out


def pfir_response(taps, count, x, offset, z):
    out = [0.0] * PLOT_POINTS
    for i in range(256):
        C = S = 0.0
        for j in range(count):
            th = j * (i + offset) / z * x
            C += taps[j] * math.cos(th)
            S += taps[j] * math.sin(th)
        e = math.sqrt(C * C + S * S)
        out[i] = e if e > 0 else 1e-300
    return out


def channel_response(ws, c, z):
    R = ws.s["CicDec"][c]
    cic = cic_response(z, R)
    pf = pfir_response(ws.pfir_taps[c], ws.summary[c].usedLength, R * math.pi / 256, 0, z)
    ch = [cic[i] * pf[i] for i in range(256)]
    return cic, pf, ch


# ---------------------------------------------------------------- workspace, start-up, commands

class Workspace:
    def __init__(self, module):
        self.module = module
        self.s = default_settings()
        self.store = new_store()
        self.file_taps = [[0] * 512 for _ in range(4)]
        self.file_tap_count = [0] * 4
        self.summary = [Summary() for _ in range(4)]
        self.pfir_taps = [[0] * 512 for _ in range(4)]
        self.colour = [COLOUR_YELLOW] * 4
        self.coef_mem = [[[0] * 16 for _ in range(16)] for _ in range(4)]
        self.order_page = [[0] * 16 for _ in range(4)]
        self.seq_page = [[0] * 16 for _ in range(4)]
        self.channel_mask = 0
        self.min_total = [8, 4, 8]
        self.saved_full_debug = 0
        self.debug_mode = False
        self.errors = []   # the lines gc5016cli prints on standard error
        self.notes = []    # inputs whose result the behaviour leaves open
        self.settings_read = False


def start_up(workdir, in_lab, module):
    ws = Workspace(module)
    s = ws.s
    # A channel whose file never loads keeps the empty filter (N = 0).
    for c in range(4):
        setup_pfir(ws, c, 0)
    ws.settings_read = read_settings_file(s, in_lab, ws.notes)
    s["TypeOfModule"] = module
    ws.saved_full_debug = s["FullDebug"]
    ws.debug_mode = s["FullDebug"] == 579
    s["FullDebug"] = 0
    module_fixup(ws)
    for c in range(4):
        name = s["NameOfPFIR%d: " % c]
        k = load_channel_taps(ws, c, os.path.join(workdir, "FILTERS", name), "FILTERS/" + name,
                              ws.errors, ws.notes)
        if k > 0:
            ws.file_tap_count[c] = k
            setup_pfir(ws, c, k)
            # The pseudo register ncoefs holds the tap count of the last loaded file.
            ws.store["ncoefs"][c] = lo16(k)
    for c in range(4):
        ws.store["sck_div"][c] = lo16(s["sck_div"])
    compute_registers(ws, ws.notes)
    return ws


def module_fixup(ws):
    ws.s["TypeOfModule"] = ws.module
    if ws.module in (0, 3):
        ws.min_total = [8, 4, 8]
        ws.s["EnableTDM"] = 1
    else:
        ws.min_total = [1, 1, 1]
        ws.s["EnableTDM"] = 0


# The command line's refusals of a save, one English line each.
DECIM_LINE = "gc5016cli: the total decimations of the channels differ; the file cannot be written"
MIN_LINES = ["in Full rate mode is 8", "in SplitIQ rate mode is 4", "in Double rate mode is 8"]


def check_total_decimation(s):
    m = s["ModeOfInput"]
    if not 0 <= m <= 2:
        return False, None
    total = [s[MODE_STORES[m]][c] * s["FirDec"][c] for c in range(4)]
    if m == 0:
        return all(t == total[0] for t in total), total
    return total[0] == total[2], total


def cmd_save(ws, out_lab):
    """Returns (exit status, stderr lines, {path: bytes})."""
    s = ws.s
    m = s["ModeOfInput"]
    set_input_mode(s, m, m)
    ok, total = check_total_decimation(s)
    if not ok:
        return 2, [DECIM_LINE], {}
    if total[0] < ws.min_total[m]:
        return 2, ["gc5016cli: the smallest total decimation %s; the file cannot be written"
                   % MIN_LINES[m]], {}
    fill_pages(ws, ws.notes)
    img = build_image(ws)
    folder, bare = os.path.split(out_lab)
    dot = bare.rfind(".")
    prg = (bare[:dot] if dot >= 0 else bare) + ".prg"
    files = {out_lab: write_settings_text(s, ws.module).encode("latin-1"),
             os.path.join(folder, prg): program_text(ws, img).encode("latin-1")}
    return 0, [], files


def fit_text(ws):
    s = ws.s
    lines = []
    for c in range(4):
        sm = ws.summary[c]
        N = ws.file_tap_count[c]
        sym = sm.symmetric if N > 0 else 1
        tu, bc = compute_pfir_capacity(s["ModeOfInput"], s["CicDec"][c], s["FirDec"][c])
        max_len, _ = max_len_for(sym, N % 2 == 1, tu, bc)
        lines.append("%s N=%d symmetric=%d maxLen=%d used=%d passes=%d colour=%s shift=%d dcGain=%f\n" % (
            "ABCD"[c], N, sm.symmetric, max_len, sm.usedLength, sm.passCount, ws.colour[c],
            ws.store["fir_shift"][c], sm.dcGain))
    return "".join(lines)


def response_rows(ws, c, z):
    cic, pf, ch = channel_response(ws, c, z)
    fs = ws.s["SystemClock"]
    rows = []
    for i in range(256):
        rows.append((i, i * fs / (2 * 256 * z), cic[i], pf[i], ch[i]))
    return rows


def main(argv):
    workdir = "."
    module = 0
    args = list(argv)
    while args and args[0].startswith("--"):
        if args[0] == "--workdir":
            workdir = args[1]
            args = args[2:]
        elif args[0] == "--module":
            module = int(args[1])
            args = args[2:]
        else:
            break
    cmd, in_lab = args[0], args[1]
    ws = start_up(workdir, in_lab, module)
    for line in ws.errors:
        sys.stderr.write(line + "\n")
    if cmd == "save":
        rc, err, files = cmd_save(ws, args[2])
        for line in err:
            sys.stderr.write(line + "\n")
        for p, data in files.items():
            with open(p, "wb") as f:
                f.write(data)
        return rc
    if cmd == "table":
        with open(args[2], "wb") as f:
            f.write(table_text(ws).encode("latin-1"))
        return 0
    if cmd == "cmdfile":
        with open(args[2], "wb") as f:
            f.write(command_text(ws).encode("latin-1"))
        return 0
    if cmd == "fit":
        sys.stdout.write(fit_text(ws))
        return 0
    if cmd == "response":
        ch, z = 0, 1
        rest = args[2:]
        while rest:
            if rest[0] == "--channel":
                ch = "ABCD".index(rest[1])
            elif rest[0] == "--zoom":
                z = int(rest[1])
            rest = rest[2:]
        sys.stdout.write("point,freq_hz,cic,pfir,channel\n")
        for r in response_rows(ws, ch, z):
            sys.stdout.write("%d,%.17g,%.17g,%.17g,%.17g\n" % r)
        return 0
    sys.stderr.write("unknown command\n")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
