#!/usr/bin/python3
# Reference taps for remez_exchange_test.cpp, made with scipy.signal.remez (Debian's
# python3-scipy 1.10). Frequencies are fractions of half the sampling rate (fs=2). Run it and
# paste the printed tables into the test; the test itself never runs scipy.
from scipy.signal import remez

CASES = [
    # name, taps, band edges, desired per band, weight per band
    ("scipy_matlab_lowpass_12", 12, [0, 0.3, 0.5, 1], [1, 0], [1, 1]),
    ("scipy_highpass_21", 21, [0, 0.8, 0.9, 1], [0, 1], [1, 1]),
    ("mpr_bandpass_32", 32, [0, 0.2, 0.4, 0.7, 0.85, 1], [0, 1, 0], [10, 1, 10]),
    ("mpr_lowpass_24", 24, [0, 0.16, 0.32, 1], [1, 0], [1, 1]),
    ("gnuradio_lowpass_61", 61, [0, 0.2, 0.25, 1], [1, 0], [1, 10]),
    ("lowpass_127", 127, [0, 0.1, 0.13, 1], [1, 0], [1, 30]),
]

for name, n, bands, desired, weight in CASES:
    h = remez(n, bands, desired, weight=weight, fs=2.0, grid_density=32)
    print(f"// {name}")
    print("{" + ", ".join(f"{t:.15g}" for t in h[: (n + 1) // 2]) + "},")
