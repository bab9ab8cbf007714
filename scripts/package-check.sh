#!/usr/bin/env bash
# Builds the Debian package from a built tree and tries it as a user gets it: installs it with
# apt-get, runs the installed programs (their versions, and a "save" on a copy of demo/ that
# must write the checked program file), and removes it again with whatever apt-get brought
# along, so the machine is left as it was. Not root, or with gc5016cfg already installed, the
# package is unpacked into a fresh folder and run from there instead.
#   bash scripts/package-check.sh [BUILD_DIR]     (scripts/test.sh runs it on build/)
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
start=$SECONDS

rm -f "$build"/gc5016cfg_*.deb
tmp=$(mktemp -d /tmp/gc5016-package.XXXXXX)
# Quiet unless something fails.
quiet() { "$@" >"$tmp/log" 2>&1 || { cat "$tmp/log" >&2; return 1; }; }
installed_here=0
before=$tmp/packages-before
cleanup() {
  if [ "$installed_here" = 1 ]; then
    # gc5016cfg and every package its installation brought in, and nothing else.
    dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' |
      sort >"$tmp/packages-after"
    # gc5016cfg also when an installation that failed half-way left it unconfigured.
    if dpkg-query -W gc5016cfg >/dev/null 2>&1; then echo gc5016cfg >>"$tmp/packages-after"; fi
    mapfile -t added < <(sort -u "$tmp/packages-after" | comm -13 "$before" -)
    quiet apt-get purge -y -qq "${added[@]}"
    echo "package: removed ${added[*]}"
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

quiet bash -c "cd '$build' && cpack -G DEB"
debs=("$build"/gc5016cfg_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "package: no gc5016cfg_*_amd64.deb" >&2; exit 1; }
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "package: $(basename "$deb"), depends: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$tmp/contents"
for f in bin/gc5016cfg bin/gc5016cli share/applications/gc5016cfg.desktop \
  share/icons/hicolor/scalable/apps/gc5016cfg.svg share/man/man1/gc5016cfg.1.gz \
  share/man/man1/gc5016cli.1.gz; do
  grep -qx "./usr/$f" "$tmp/contents" || { echo "package: /usr/$f is missing" >&2; exit 1; }
done

if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W -f='${Status}' gc5016cfg 2>/dev/null | grep -q 'ok installed'; then
  dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' |
    sort >"$before"
  installed_here=1
  quiet apt-get install -y -qq --no-install-recommends "$deb"
  prefix=/usr
  desktop-file-validate /usr/share/applications/gc5016cfg.desktop
else
  echo "package: not root or gc5016cfg already installed: unpacking into $tmp/root instead"
  dpkg-deb -x "$deb" "$tmp/root"
  prefix=$tmp/root/usr
fi

[ "$("$prefix/bin/gc5016cli" --version)" = "gc5016cli $version" ]
[ "$(QT_QPA_PLATFORM=offscreen "$prefix/bin/gc5016cfg" --version 2>/dev/null)" = "gc5016cfg $version" ]
cp -r "$root/demo" "$tmp/demo"
quiet "$prefix/bin/gc5016cli" --workdir "$tmp/demo" save "$tmp/demo/CONFIGS/std.lab" "$tmp/demo/CONFIGS/demo.lab"
cmp "$tmp/demo/CONFIGS/demo.prg" "$root/tests/data/cli/demo.prg"
echo "package: the programs of the package run, version $version, demo saved ($((SECONDS - start)) s)"
