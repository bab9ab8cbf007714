#!/usr/bin/env bash
# gc5016cfg on a copy of demo/ from process start to the first painted plot, and its resident
# memory then, beside the same figures for an empty Qt window (the floor). Median of 5 runs.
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
measure() { # name, command...
  local name=$1; shift
  local times=() rss=()
  for _ in 1 2 3 4 5; do
    line=$(GC5016CFG_STARTUP_PROBE=1 "$@" 2>/dev/null | grep first_paint_ms)
    times+=("$(sed 's/.*first_paint_ms=\([0-9.]*\).*/\1/' <<<"$line")")
    rss+=("$(sed 's/.*rss_kb=\([0-9]*\).*/\1/' <<<"$line")")
  done
  t=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
  r=$(printf '%s\n' "${rss[@]}" | sort -n | sed -n 3p)
  printf '%-12s first paint %7.1f ms   resident %6.1f MB\n' "$name" "$t" "$(echo "$r / 1024" | bc -l)"
}
measure gc5016cfg "$build/bin/gc5016cfg" --workdir "$work"
measure "empty Qt" "$build/bin/qt_floor"
echo "goals for gc5016cfg: first paint under 300 ms, resident under 80 MB"
