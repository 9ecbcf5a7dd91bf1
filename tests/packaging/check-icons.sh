#!/bin/sh
# Checks the committed icons: the Windows icon is one 32x32 image of 16 colours at 4 bits
# per pixel, and the theme PNGs have the sizes their folders name.
# Usage: check-icons.sh <resources/icons> <identify>
set -eu
icons=$1
identify=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

ico="$icons/varianter.ico"
# ICONDIR (reserved 0, type 1, count 1), then the entry: width, height, colours, reserved,
# planes (2 bytes), bits per pixel (2 bytes).
header=$(od -An -tu1 -N14 "$ico" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
[ "$header" = "0 0 1 0 1 0 32 32 16 0 1 0 4 0" ] || fail "$ico header is '$header'"
got=$("$identify" -format '%w %h %z\n' "$ico")
[ "$got" = "32 32 4" ] || fail "$ico reads as '$got', not 32x32 at 4 bits"

for size in 48 256; do
    png="$icons/hicolor/${size}x${size}/apps/de.varianter.Record.png"
    got=$("$identify" -format '%m %w %h %A\n' "$png")
    case "$got" in
    "PNG $size $size Blend" | "PNG $size $size True") ;;
    *) fail "$png is '$got', not a ${size}x${size} PNG with transparency" ;;
    esac
done
grep -q '<svg' "$icons/varianter.svg" || fail "$icons/varianter.svg is no SVG"
echo "icons ok"
