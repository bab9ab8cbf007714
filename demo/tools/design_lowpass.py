#!/usr/bin/env python3
"""Designs the demo PFIR coefficient files demo/FILTERS/lp_long.taps and lp_short.taps.

The demo configuration (demo/CONFIGS/std.lab) runs all four channels in "Full rate" at a chip
clock of 100 MHz with CIC decimation 4 and PFIR decimation 2: the PFIR sees 25 MHz and the
channel puts out 12.5 MHz, so the output band ends at 6.25 MHz and the pass band should reach
about 5 MHz.

Both filters are windowed-sinc low-pass filters (ideal low-pass impulse response times a window),
symmetric, with the 6 dB cut-off at 5.6 MHz:
  lp_long.taps   128 taps, Blackman window. 128 is the longest filter channel A can run in that
                 configuration: 32 taps per block (16 per PFIR decimation step), 2 blocks, and
                 a symmetric even filter keeps only half its taps in the memory, so 2 * 2 * 32.
                 (ComputePfirCapacity(0, 4, 2) gives tapUnit 32, blockCount 2; the test
                 tests/filters/demo_filters_test.cpp checks that the file fits exactly.)
  lp_short.taps  63 taps, Hamming window: a shorter odd filter (63 is itself a length the
                 channel can run, so it is used as it is, no padding).
The taps are quantised to signed 16-bit integers scaled so that they add up to exactly 65536;
the configurator then picks the PFIR output shift 5 and a DC gain of exactly 1. The rounding
remainder goes to the centre tap(s), so the filters stay symmetric.

Plain Python 3, standard library only. Run from anywhere:  python3 demo/tools/design_lowpass.py
"""

import math
import os

FS_IN = 25.0e6     # PFIR input rate: 100 MHz / CIC 4
CUTOFF = 5.6e6     # 6 dB point
TAP_SUM = 65536    # sum of the quantised taps: gain exactly 1 after the output shift


# The windows are spread over count + 2 points and their two zero ends left out, so that no end
# tap of the filter is wasted on a zero.
def blackman(n, count):
    x = 2.0 * math.pi * (n + 1) / (count + 1)
    return 0.42 - 0.5 * math.cos(x) + 0.08 * math.cos(2.0 * x)


def hamming(n, count):
    return 0.54 - 0.46 * math.cos(2.0 * math.pi * (n + 1) / (count + 1))


def design(count, window):
    fc = CUTOFF / FS_IN
    centre = (count - 1) / 2.0
    taps = []
    for n in range(count):
        k = n - centre
        ideal = 2.0 * fc if k == 0 else math.sin(2.0 * math.pi * fc * k) / (math.pi * k)
        taps.append(ideal * window(n, count))
    scale = TAP_SUM / sum(taps)
    q = [int(round(t * scale)) for t in taps]
    rest = TAP_SUM - sum(q)
    if count % 2:
        q[count // 2] += rest
    else:  # a symmetric even filter sums to an even number: split the rest over both centres
        q[count // 2 - 1] += rest // 2
        q[count // 2] += rest // 2
    assert sum(q) == TAP_SUM and q == q[::-1] and max(abs(t) for t in q) <= 32767
    return q


def response_db(taps, f):
    w = 2.0 * math.pi * f / FS_IN
    c = sum(t * math.cos(w * j) for j, t in enumerate(taps))
    s = sum(t * math.sin(w * j) for j, t in enumerate(taps))
    return 20.0 * math.log10(max(math.hypot(c, s), 1e-300) / TAP_SUM)


def write(path, taps):
    with open(path, "wb") as f:
        for t in taps:
            f.write((" %d\r\n" % t).encode("ascii"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "FILTERS")
    for name, count, window in (("lp_long.taps", 128, blackman), ("lp_short.taps", 63, hamming)):
        taps = design(count, window)
        write(os.path.join(out, name), taps)
        # On the PFIR plot's grid: point i is i * 25 MHz / 512; 92 is 4.49 MHz, 128 is 6.25 MHz.
        grid = [i * FS_IN / 512 for i in range(256)]
        passband = min(response_db(taps, f) for f in grid[:93])
        stop = max(response_db(taps, f) for f in grid[128:])
        print("%s: %d taps, sum %d, largest %d, pass band (to 4.49 MHz) >= %.3f dB, "
              "5 MHz %.2f dB, from 6.25 to 12.45 MHz <= %.1f dB"
              % (name, count, sum(taps), max(taps), passband, response_db(taps, 5e6), stop))


if __name__ == "__main__":
    main()
