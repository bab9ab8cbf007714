#!/usr/bin/env bash
# Makes demo.prg beside this script: the program file of demo/CONFIGS/std.lab as the independent
# Python model in tools/crosscheck writes it (it shares no code with gc5016cli). Its summary
# lines, global words, channel A's order, sequencing, address-generator, gain, FIR, CIC and NCO
# words and coefficient pages 0, 7 and 15 were checked by hand against the register layout; the
# same lines are typed out in tests/chipfiles/demo_program_file_test.cpp.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../../.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/demo/." "$work/"
python3 "$root/tools/crosscheck/reference.py" --workdir "$work" --module 0 \
  save "$work/CONFIGS/std.lab" "$work/CONFIGS/demo.lab"
cp "$work/CONFIGS/demo.prg" "$here/demo.prg"
