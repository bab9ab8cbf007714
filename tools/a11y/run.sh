#!/usr/bin/env bash
# Starts gc5016cfg on WORKDIR under Xvfb with the accessibility bus and runs a11y.py [SCRIPT].
# Needs: xvfb, dbus-x11, at-spi2-core, python3-pyatspi (Debian's /usr/bin/python3).
#   bash tools/a11y/run.sh /tmp/demo-copy [script.py]
# GC5016CFG_ARGS adds options to the program, e.g. GC5016CFG_ARGS="--lang en".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD:-$here/../../build}
[ $# -ge 1 ] || { echo "usage: run.sh WORKDIR [SCRIPT.py]" >&2; exit 1; }
if [ -z "${INNER:-}" ]; then
  export INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
sleep 1
# shellcheck disable=SC2086 # the extra options are words
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$build/bin/gc5016cfg" --workdir "$1" ${GC5016CFG_ARGS:-} &
pid=$!
sleep 2
shift
/usr/bin/python3 "$here/a11y.py" "$@" || true
kill "$pid" 2>/dev/null || true
