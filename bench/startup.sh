#!/usr/bin/env bash
# gc5016cfg on a copy of demo/ from process start to the first painted plot, and its resident
# memory then, beside the same figures for an empty Qt window (the floor), and their ratios.
# Median of 9 runs.
# Uses the current DISPLAY, or Xvfb when there is none (or QT_QPA_PLATFORM=offscreen).
#   bash bench/startup.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d /tmp/gc5016-startup.XXXXXX)
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
cp -r demo/. "$work"
if [ -z "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  if command -v Xvfb >/dev/null; then
    Xvfb :97 -screen 0 1280x1024x24 >/dev/null 2>&1 & xvfb=$!
    export DISPLAY=:97
    sleep 1
  else
    export QT_QPA_PLATFORM=offscreen
  fi
fi
run() { # command... -> "ms kb" of one start
  local line
  # The launch time goes in with the program: the kernel's start time counts in 10 ms ticks.
  line=$(GC5016CFG_STARTUP_PROBE=$(date +%s%N) "$@" 2>/dev/null | grep first_paint_ms)
  sed 's/.*first_paint_ms=\([0-9.]*\) rss_kb=\([0-9]*\).*/\1 \2/' <<<"$line"
}
median() { sort -n | sed -n 5p; }
# The two programs take turns, so a busy moment of the machine weighs on both alike.
app=() floor=()
for _ in 1 2 3 4 5 6 7 8 9; do
  app+=("$(run "$build/bin/gc5016cfg" --workdir "$work")")
  floor+=("$(run "$build/bin/qt_floor")")
done
report() { # name, "ms kb"...
  local name=$1; shift
  t=$(printf '%s\n' "$@" | cut -d' ' -f1 | median)
  r=$(printf '%s\n' "$@" | cut -d' ' -f2 | median)
  printf '%-12s first paint %7.1f ms   resident %6.1f MB\n' "$name" "$t" "$(echo "$r / 1024" | bc -l)"
}
report gc5016cfg "${app[@]}"
app_t=$t app_r=$r
report "empty Qt" "${floor[@]}"
printf 'ratio        first paint %7.2f x      resident %6.2f x    (goals: at most 2 x and 1.5 x)\n' \
  "$(echo "$app_t / $t" | bc -l)" "$(echo "$app_r / $r" | bc -l)"
