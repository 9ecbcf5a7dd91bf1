#!/bin/bash
# Builds the Debian package from the finished build, unpacks it into a scratch root and
# checks it as a desktop would use it: the program on PATH, the launcher entry, the theme
# icons it names, the metainfo, and dependencies on the Qt 6 runtime by package name.
# Usage: check-deb.sh <cpack> <CPackConfig.cmake> <work dir>
#                     <desktop-file-validate> <appstreamcli> <identify>
set -euo pipefail
cpack=$1 config=$2 work=$3
desktop_file_validate=$4 appstreamcli=$5 identify=$6
id=de.varianter.Record
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$config" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
shopt -s nullglob
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one .deb in $work, found ${#debs[@]}"
deb=${debs[0]}
echo "package: $deb"

# Control data.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = varianter ] || fail "Package is '$(field Package)'"
[ -n "$(field Version)" ] || fail "no Version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
echo "Depends: $depends"
alternatives=${depends//|/,}
depends_names=$(tr ',' '\n' <<<"$alternatives" | sed 's/^ *//; s/[ (].*//')
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libc6 libstdc++6; do
    grep -Fxq "$pkg" <<<"$depends_names" || fail "Depends lacks $pkg"
done
# Qt's test library has no place on a pupil's machine.
if grep -Fxq libqt6test6 <<<"$depends_names"; then
    fail "Depends names libqt6test6: a shipped program links Qt Test"
fi

# Contents: everything under /usr, nothing from the build machine's paths.
dpkg-deb --contents "$deb" >"$work/contents.txt"
if awk '{print $6}' "$work/contents.txt" | grep -Ev '^\./(usr(/.*)?)?$'; then
    fail "files outside /usr (listed above)"
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
[ -x "$usr/bin/varianter" ] || fail "usr/bin/varianter missing or not executable"
[ -x "$usr/bin/varianter-trace" ] || fail "usr/bin/varianter-trace missing"

desktop="$usr/share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no $desktop"
"$desktop_file_validate" "$desktop"
# The entry and its actions start a program the package installs, and the entry names an
# icon the package installs.
while read -r exec_cmd; do
    [ -x "$usr/bin/$exec_cmd" ] || fail "Exec=$exec_cmd is not in usr/bin"
done < <(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || fail "Icon=$icon, expected $id"
for size in 48 256; do
    png="$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ "$("$identify" -format '%m %w %h' "$png")" = "PNG $size $size" ] ||
        fail "$png is not a ${size}x${size} PNG"
done
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon"

metainfo="$usr/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no $metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
# Checks the installed tree as a whole: metainfo, the desktop entry it launches, icons.
"$appstreamcli" validate-tree --no-net "$root"

echo "package ok"
