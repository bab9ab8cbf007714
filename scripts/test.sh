#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: a normal build with warnings as errors,
# its Debian package installed, run and removed again (scripts/package-check.sh), a short
# cross-check of gc5016cli against the independent model in tools/crosscheck, then an
# address and undefined-behaviour sanitizer build, then a short libFuzzer run of every reader
# (scripts/fuzz.sh). Ends with one line counting all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

echo "== build (warnings are errors)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGC_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
echo "== tests"
(cd build && ctest --output-on-failure -j"$jobs") | tee build/ctest.log

# The Debian package from this build, installed with apt-get, run, and removed again.
echo "== Debian package"
bash scripts/package-check.sh build

# gc5016cli against tools/crosscheck, a model of it in Python that shares none of its code: a
# fixed seed, the hand-written edge lines, and a fresh seed each run. A difference on defined
# input fails the script; the seed printed replays the run.
echo "== cross-check against the independent model"
xcheck_runs=0
xcheck() {
  local log=build/crosscheck.log
  echo "compare.py $*"
  if ! python3 tools/crosscheck/compare.py --cli build/bin/gc5016cli "$@" >"$log"; then
    cat "$log"
    echo "cross-check found differences; replay: python3 tools/crosscheck/compare.py" \
      "--cli build/bin/gc5016cli $*" >&2
    exit 1
  fi
  head -n 2 "$log"
  xcheck_runs=$((xcheck_runs + 1))
}
xcheck --rounds 200 --seed 1
xcheck --edges 1 --seed 1
xcheck --rounds 200 --seed "$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')"

echo "== build with -fsanitize=address,undefined"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGC_WERROR=ON -DGC_SANITIZE=ON \
  -DGC_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
echo "== tests under the sanitizers"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$jobs") | tee build-asan/ctest.log

echo "== libFuzzer smoke of every reader"
bash scripts/fuzz.sh 25 | tee build/fuzz-smoke.log

# The last number on a line matching the pattern, from a log.
last_count() { sed -n "s/$2/\1/p" "$1" | tail -n 1; }
normal=$(last_count build/ctest.log '.* out of \([0-9][0-9]*\)$')
asan=$(last_count build-asan/ctest.log '.* out of \([0-9][0-9]*\)$')
fuzz=$(last_count build/fuzz-smoke.log '^fuzz: \([0-9][0-9]*\) passed.*')
echo "tests: $((normal + xcheck_runs + asan + fuzz)) passed, 0 failed"
