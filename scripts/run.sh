#!/usr/bin/env bash
# Installs what is missing, builds, and starts the configurator on a copy of the shipped demo/
# working folder (demo/ itself stays clean). Without a display it says so and runs the
# configurator's "Записать" through the command-line tool on that copy instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target gc5016cfg gc5016cli
work=$(mktemp -d /tmp/gc5016-demo.XXXXXX)
cp -r demo/. "$work"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display (DISPLAY is not set): running gc5016cli save on the demo copy in $work instead"
  ./build/bin/gc5016cli --workdir "$work" save "$work/CONFIGS/std.lab" "$work/CONFIGS/demo.lab"
  echo "written: $work/CONFIGS/demo.lab and $work/CONFIGS/demo.prg"
  exit 0
fi
echo "demo working folder copied to $work"
exec ./build/bin/gc5016cfg --workdir "$work"
