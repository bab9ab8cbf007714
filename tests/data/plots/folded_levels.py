#!/usr/bin/env python3
"""Levels of the folded CIC view for R = 4 that plot_export_test.cpp holds as literals.

Band m covers the input frequencies (i + 256 m) Fs / (512 R), i = 0..255, and passes
|sin(pi f / 512) / sin(pi f / (512 R))|^5 with f = i + 256 m. Entry 0 of a band takes the
value of entry 1 (the ratio is 0/0 at DC). Odd bands are drawn reversed, so their point i is
band entry 255 - i. Levels are 20 log10 of the entry over the largest entry of band 0.
Standard library only; run with python3.
"""
from math import log10, pi, sin

R = 4


def entry(m, i):
    if i == 0:
        i = 1
    f = i + 256 * m
    return abs(sin(pi * f / 512) / sin(pi * f / (512 * R))) ** 5


reference = max(entry(0, i) for i in range(256))
for point in (1, 100, 255):
    levels = []
    for m in range(R):
        i = 255 - point if m % 2 else point
        levels.append(20 * log10(entry(m, i) / reference))
    print(point, ", ".join("%.6f" % v for v in levels))
