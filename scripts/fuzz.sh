#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour sanitizers, leak checks)
# and runs each for the given number of seconds; fails on any crash, sanitizer report, leak or
# timeout. The corpus grows in build-fuzz/fuzzwork/corpus/<target> and is kept between runs;
# a failing input is saved as build-fuzz/fuzzwork/artifacts/<target>-crash-*.
#   bash scripts/fuzz.sh        # 30 s per target
#   bash scripts/fuzz.sh 600    # a long run: 10 minutes per target
#   bash scripts/fuzz.sh 25 build-asan   # in a build already configured with GC_BUILD_FUZZ=ON
# The last form is the smoke scripts/test.sh runs: its sanitizer build (clang) also builds the
# fuzz targets, so the corpus and artifacts are then under that folder's fuzzwork/.
# Seeds: files our writers make (make_seeds), demo/, tests/data/ by extension, fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=${2:-build-fuzz}
work=$build/fuzzwork

if [ $# -ge 2 ]; then
  grep -q '^GC_BUILD_FUZZ:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null ||
    { echo "$build is not configured with -DGC_BUILD_FUZZ=ON" >&2; exit 1; }
  echo "== fuzz targets of $build"
else
  echo "== fuzz build (clang, -fsanitize=fuzzer,address,undefined)"
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGC_BUILD_FUZZ=ON \
    -DGC_BUILD_TESTS=OFF -DGC_BUILD_BENCH=OFF -DGC_BUILD_UI=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target fuzz

rm -rf "$work/seeds" "$work/dict"
mkdir -p "$work/artifacts"
"$build/bin/make_seeds" "$work"

# target:pattern of the demo and test files that seed it
seed_patterns=(fuzz_settings:*.lab fuzz_taps:*.taps fuzz_dfdp:*.flt fuzz_register_table:*.tbl
  fuzz_tool_table:*.tbl fuzz_gc101:*.gc101 fuzz_diff:*.prg)
for entry in "${seed_patterns[@]}"; do
  target=${entry%%:*}
  pattern=${entry#*:}
  mkdir -p "$work/seeds/$target"
  find demo tests/data -type f -name "$pattern" -exec cp {} "$work/seeds/$target/" \; 2>/dev/null || true
done

# One target on its corpus; its summary line (or its failure) goes to $work/<target>.result.
fuzz_one() {
  local target=$1 corpus=$work/corpus/$1 log=$work/$1.log result=$work/$1.result
  touch "$work/$target.failed"
  local extra=()
  [ -d "fuzz/corpus/$target" ] && extra+=("fuzz/corpus/$target")
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 "$build/bin/$target" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -dict="$work/dict/$target.dict" -artifact_prefix="$work/artifacts/$target-" \
    "$corpus" "$work/seeds/$target" "${extra[@]}" >"$log" 2>&1; then
    { echo -n "$target: "
      grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" | tr '\n' ' ' || true
      echo "corpus $(find "$corpus" -type f | wc -l) files"; } >"$result"
    rm -f "$work/$target.failed"
  else
    { echo "FAILED: $target (log $log)"
      grep -E -A30 'ERROR|runtime error|property violated|SUMMARY|Test unit written' "$log" |
        head -60; } >"$result"
  fi
}

# The targets run side by side, one per core (GC_FUZZ_JOBS=N for another number); each still
# gets its full time.
fuzz_jobs=${GC_FUZZ_JOBS:-$(nproc)}
echo "== every target for ${seconds} s, ${fuzz_jobs} at a time"
for entry in "${seed_patterns[@]}"; do
  target=${entry%%:*}
  mkdir -p "$work/corpus/$target"
  rm -f "$work/$target.result" "$work/$target.failed"
  while [ "$(jobs -rp | wc -l)" -ge "$fuzz_jobs" ]; do wait -n || true; done
  fuzz_one "$target" &
done
wait

failed=()
for entry in "${seed_patterns[@]}"; do
  target=${entry%%:*}
  if [ -f "$work/$target.result" ]; then cat "$work/$target.result"; else echo "FAILED: $target (no result)"; fi
  [ -f "$work/$target.result" ] && [ ! -f "$work/$target.failed" ] || failed+=("$target")
done

total=$((${#seed_patterns[@]}))
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets failed: ${failed[*]}"
  echo "fuzz: $((total - ${#failed[@]})) passed, ${#failed[@]} failed"
  exit 1
fi
echo "every fuzz target ran ${seconds} s without a finding"
echo "fuzz: $total passed, 0 failed"
