#!/bin/sh
# The designer's benchmarks beside scipy.signal.remez on the same bands and lengths, in one run
# on one machine, so that the ratios the goals name can be read off together:
#   one design of 256 or 512 taps (BM_Design256, BM_Design512) <= 2x scipy's remez at that length,
#   the automatic search to 512 (BM_AutomaticSearch512) <= 8x one scipy design of 511 taps,
#   the worst plan list (BM_PlanList, N=960) <= 30x that scipy design.
# Needs: a build with designer_bench and planner_bench (cmake --build build --target
# designer_bench planner_bench) and Python 3 with scipy (Debian: python3-scipy). Installs
# nothing. Usage: bench/remez_vs_scipy.sh [build dir]
set -eu
build=${1:-build}
bin="$build/bin"
[ -x "$bin/designer_bench" ] || { echo "no $bin/designer_bench: build it first" >&2; exit 1; }
python=${PYTHON:-/usr/bin/python3}
"$python" -c 'import scipy.signal' 2>/dev/null ||
    { echo "scipy is missing: apt-get install python3-scipy" >&2; exit 1; }

echo "== scipy.signal.remez (best of 5 in wall time and in CPU time, same bands, weights 1/tolerance)"
"$python" - <<'PY'
import time
from scipy.signal import remez
# The search's bands: 1.0 and 1.04 MHz of a 6.25 MHz input rate; BM_Design256's: 1.0, 1.15 MHz.
# Weights: 0.1 dB ripple and 70 (or 80) dB attenuation, as the designer weights them.
def weights(ripple, atten):
    g = 10 ** (ripple / 20)
    return [(g + 1) / (g - 1), 10 ** (atten / 20)]
cases = [
    ("256 taps, 1.0/1.15 MHz, 80 dB (BM_Design256)", 256, [0, 1.0, 1.15, 3.125], weights(0.1, 80)),
    ("256 taps, 1.0/1.04 MHz, 70 dB (BM_Exchange/256)", 256, [0, 1.0, 1.04, 3.125], weights(0.1, 70)),
    ("511 taps, 1.0/1.04 MHz, 70 dB (search, BM_Exchange/511)", 511, [0, 1.0, 1.04, 3.125], weights(0.1, 70)),
    ("512 taps, 1.0/1.04 MHz, 70 dB (BM_Design512, BM_Exchange/512)", 512, [0, 1.0, 1.04, 3.125], weights(0.1, 70)),
]
for name, n, bands, w in cases:
    wall = cpu = float("inf")
    for _ in range(5):
        t, c = time.perf_counter(), time.process_time()
        remez(n, bands, [1, 0], weight=w, fs=6.25, maxiter=100)
        wall = min(wall, time.perf_counter() - t)
        cpu = min(cpu, time.process_time() - c)
    print(f"scipy_remez {name}: {wall * 1e3:.1f} ms wall, {cpu * 1e3:.1f} ms CPU")
PY
echo "== designer_bench"
"$bin/designer_bench" --benchmark_filter='BM_(Design|Exchange|AutomaticSearch)'
if [ -x "$bin/planner_bench" ]; then
    echo "== planner_bench"
    "$bin/planner_bench" --benchmark_filter='BM_PlanList/3'
fi
