#!/usr/bin/env bash
# Installs what is missing, builds, and runs the configurator on the shipped demo/ working folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
work=$(mktemp -d /tmp/gc5016-demo.XXXXXX)
cp -r demo/. "$work"
echo "demo working folder copied to $work"
./build/bin/gc5016cli --workdir "$work" save "$work/CONFIGS/std.lab" "$work/CONFIGS/demo.lab"
echo "written: $work/CONFIGS/demo.lab and $work/CONFIGS/demo.prg"
