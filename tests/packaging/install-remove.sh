#!/bin/bash
# Installs the Debian package into an empty scratch root with dpkg, as apt would on a
# pupil's machine (its dependencies are not there and need not be), finds both manual
# pages through man and the German catalogue from the installed tool, purges the package
# again and checks that nothing but dpkg's own database is left behind.
# Usage: install-remove.sh <folder with the one .deb>
set -euo pipefail
shopt -s nullglob
debs=("$1"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one .deb in $1" >&2; exit 1; }
deb=${debs[0]}
fail() { echo "FAIL: $*" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# dpkg looks for ldconfig and start-stop-daemon, which an ordinary user's PATH lacks.
export PATH="$PATH:/usr/sbin:/sbin"
in_root() {
    dpkg --root="$root" --log=/dev/null --force-not-root --force-script-chrootless "$@"
}

in_root --force-depends --install "$deb" >"$root/install.log" 2>&1 ||
    { cat "$root/install.log"; fail "dpkg --install failed"; }
rm "$root/install.log"
[ -x "$root/usr/bin/varianter" ] || fail "usr/bin/varianter not installed"

for page in varianter varianter-trace; do
    file=$(man --manpath="$root/usr/share/man" --where "$page") || fail "man finds no $page"
    [ "$file" = "$root/usr/share/man/man1/$page.1.gz" ] || fail "man finds $page at $file"
    MANWIDTH=80 man --manpath="$root/usr/share/man" "$page" 2>&1 | grep -A1 '^NAME' |
        grep -Eq "^ +$page " || fail "the page $page does not name $page under NAME"
done
echo "manual pages found: varianter(1) varianter-trace(1)"

# The installed tool finds its German where the package put it.
LC_ALL= LANGUAGE= LANG=de_DE.UTF-8 "$root/usr/bin/varianter-trace" 'edit 1' | grep -q 'EdBitChange beginnt' ||
    fail "the installed varianter-trace does not speak German under LANG=de_DE.UTF-8"
echo "installed catalogue found: varianter-trace speaks German"

in_root --purge varianter >/dev/null
if in_root --status varianter >/dev/null 2>&1; then
    fail "dpkg still knows varianter after --purge"
fi
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' \
    -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*')
[ -z "$left" ] || fail "left behind after --purge: $left"
echo "installed and purged, nothing left behind"
