#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: a normal build with warnings as errors,
# its Debian package installed, run and removed again (scripts/package-check.sh), a short
# cross-check of gc5016cli against the independent model in tools/crosscheck, then a clang
# build with the address and undefined-behaviour sanitizers that runs the tests again and holds
# the libFuzzer targets too, then a short libFuzzer run of every reader (scripts/fuzz.sh). Ends
# with one line counting all of them.
# Two builds, not three: the sanitizer build's library objects carry libFuzzer's coverage
# (-fsanitize=fuzzer-no-link) and serve the tests and the fuzz targets alike. Both builds
# precompile the Qt and GoogleTest headers (GC_PCH). The normal build leaves out debug
# information (the package strips it anyway); the sanitizer build is optimised with -O1 and
# keeps line tables, enough for the file and line of every frame in a report.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

echo "== build (warnings are errors)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  -DGC_WERROR=ON -DGC_PCH=ON >/dev/null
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

echo "== build with clang, -fsanitize=address,undefined, and the fuzz targets"
# A build-asan/ left by gcc keeps its compiler whatever CXX says; start that one afresh.
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' build-asan/CMakeCache.txt; then
  rm -rf build-asan
fi
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DGC_WERROR=ON -DGC_SANITIZE=ON \
  -DGC_BUILD_FUZZ=ON -DGC_BUILD_BENCH=OFF -DGC_PCH=ON >/dev/null
cmake --build build-asan -j"$jobs"
echo "== tests under the sanitizers"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$jobs") | tee build-asan/ctest.log

echo "== libFuzzer smoke of every reader"
bash scripts/fuzz.sh 25 build-asan | tee build/fuzz-smoke.log

# The last number on a line matching the pattern, from a log.
last_count() { sed -n "s/$2/\1/p" "$1" | tail -n 1; }
normal=$(last_count build/ctest.log '.* out of \([0-9][0-9]*\)$')
asan=$(last_count build-asan/ctest.log '.* out of \([0-9][0-9]*\)$')
fuzz=$(last_count build/fuzz-smoke.log '^fuzz: \([0-9][0-9]*\) passed.*')
echo "tests: $((normal + xcheck_runs + asan + fuzz)) passed, 0 failed"
