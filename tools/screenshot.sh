#!/bin/sh
# Takes docs/screenshot.png, the picture the README and the metainfo show: starts the
# program on a virtual X display (Xvfb, no window manager, so no frame) and photographs
# its window. Then docs/chain-view.png: both windows as `varianter --explain` shows
# them, after a tick on "blau" (tools/screenshot/chainshot), the same at zoom 2
# on a 1366x768 screen, docs/chain-view-guess.png: the same tick with Guess
# first on, the view asking for the readings after it and the main window
# covered, docs/chain-view-present.png and chain-view-present-code.png: the
# whole 1366x768 screen in Present mode, its picture and its code page, and
# docs/chain-code-frames.png: the code and the frames at that step. Run it again after changing the layout of either
# window.
#
# Usage: tools/screenshot.sh [build dir]      (default: build/default, as `make build` makes)
# Needs: xvfb-run (xvfb, xauth), xwininfo (x11-utils), import (imagemagick).
set -eu

if [ "${1:-}" = "--on-display" ]; then
    # Second stage, inside xvfb-run: $2 program, $3 output file.
    exe=$2
    out=$3
    runtime=$(mktemp -d) # Qt wants a private runtime folder
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime "$exe" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true; rm -rf "$runtime"' EXIT
    id=""
    tries=0
    while [ -z "$id" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "no window named 'varianter Record' within 10 s" >&2
            exit 1
        fi
        kill -0 "$pid" 2>/dev/null || { echo "the program ended before showing its window" >&2; exit 1; }
        sleep 0.1
        id=$(xwininfo -name "varianter Record" 2>/dev/null |
            sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
        if [ -n "$id" ] && ! xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
            id=""
        fi
    done
    sleep 1 # let the first paint finish
    xwininfo -id "$id" | sed -n 's/^ *\(Absolute upper-left [XY]\|Width\|Height\): */\1: /p'
    # Without the date and time chunks an unchanged window gives an unchanged file.
    import -window "$id" -strip -define png:exclude-chunks=date,time "png:$out"
    echo "wrote $out"
    exit 0
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build/default}
case "$build" in
/*) ;;
*) build="$root/$build" ;;
esac
exe="$build/src/varianter"
if [ ! -x "$exe" ]; then
    echo "no program at $exe: build it first (make build)" >&2
    exit 1
fi
mkdir -p "$root/docs"
xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" --on-display "$exe" "$root/docs/screenshot.png"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/tools/screenshot/chainshot" "$root/docs/chain-view.png"
LC_ALL=C.UTF-8 QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1366x768x24" \
    "$build/tools/screenshot/chainshot" "$root/docs/chain-view-1366x768-zoom2.png"
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/tools/screenshot/chainshot" "$root/docs/chain-view-guess.png" guessing
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1366x768x24" \
    "$build/tools/screenshot/chainshot" "$root/docs/chain-view-present.png" present
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1366x768x24" \
    "$build/tools/screenshot/chainshot" "$root/docs/chain-view-present-code.png" present-code
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/tools/screenshot/chainshot" "$root/docs/chain-code-frames.png" code
