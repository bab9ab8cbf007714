#!/usr/bin/env bash
# Installs, as root on Debian 12, what building and testing the configurator needs.
set -euo pipefail
pkgs=(build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  libliquid-dev libeigen3-dev qt6-base-dev libgl-dev libfontconfig-dev fonts-dejavu-core
  desktop-file-utils python3 dpkg-dev file groff-base qt6-l10n-tools)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
