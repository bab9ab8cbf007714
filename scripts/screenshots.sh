#!/usr/bin/env bash
# Takes the README's pictures from the real program: starts build/bin/gc5016cfg on a copy of
# demo/ under Xvfb with the accessibility bus, saves the main window, opens the PFIR window with
# its button (found by accessible name, as tools/a11y does) and saves that, into
# docs/main-window.png and docs/pfir-window.png. Run it again whenever one of these windows
# changes. A developer's tool, not part of the tests; it needs xvfb, imagemagick, dbus,
# at-spi2-core and python3-pyatspi, and shrinks the pictures with pngquant when it is there.
#   bash scripts/screenshots.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}

if [ -z "${GC_SCREENSHOTS_INNER:-}" ]; then
  for tool in xvfb-run dbus-run-session import; do
    command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing" >&2; exit 1; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "screenshots: at-spi2-core is missing" >&2; exit 1; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "screenshots: python3-pyatspi is missing" >&2; exit 1; }
  cmake --build "$build" --target gc5016cfg >/dev/null
  work=$(mktemp -d /tmp/gc5016-shots.XXXXXX)
  trap 'rm -rf "$work"' EXIT
  cp -r "$root/demo/." "$work/demo"
  mkdir -p "$work/png"
  # One fixed screen and language, so the pictures change only when the windows do.
  GC_SCREENSHOTS_INNER=1 LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
    bash "$0" "$work/demo" "$work/png"
  mkdir -p "$root/docs"
  for name in main-window pfir-window help-window; do
    if command -v pngquant >/dev/null; then
      pngquant --force --skip-if-larger --strip --output "$root/docs/$name.png" -- \
        "$work/png/$name.png" || cp "$work/png/$name.png" "$root/docs/$name.png"
    else
      cp "$work/png/$name.png" "$root/docs/$name.png"
    fi
    echo "docs/$name.png: $(identify -format '%wx%h' "$root/docs/$name.png")," \
      "$(($(stat -c %s "$root/docs/$name.png") / 1024)) kB"
  done
  exit 0
fi

# Inside Xvfb and the session bus.
workdir=$1 out=$2
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$build/bin/gc5016cfg" --lang ru --workdir "$workdir" &
program=$!
status=0
/usr/bin/python3 "$root/scripts/screenshots.py" "$out" || status=$?
kill "$program" "$bus" 2>/dev/null || true
wait "$program" 2>/dev/null || true
exit "$status"
