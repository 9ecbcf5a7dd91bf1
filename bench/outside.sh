#!/bin/sh
# The program driven from outside as a class drives it: keystrokes into the bit
# box through the X server (xdotool, the XTEST extension), the shipped program
# with --explain on one X server and without it on another, in turns: a chunk
# of keys there, the same chunk here. After each chunk it waits until both are
# idle and reads their CPU time (every thread's, from the kernel) and resident
# memory. Prints per chunk the CPU per keystroke of both and their ratio, then
# the last 400 keys against the first 400 and the growth of memory.
#
# Usage: bench/outside.sh PROGRAM [keys [delay]]
#   keys: how many (default 3000); delay: milliseconds between two keys
#   (default 15, a key held down is about 33; a class clicking, 150 or more)
set -eu
program=$1
keys=${2:-3000}
delay=${3:-15}
chunk=200
work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# An X server of its own for each program: neither sees the other's windows.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display.closed" >/dev/null 2>&1 &
pids="$pids $!"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display.open" >/dev/null 2>&1 &
pids="$pids $!"
while [ ! -s "$work/display.closed" ] || [ ! -s "$work/display.open" ]; do sleep 0.1; done
closed_display=:$(cat "$work/display.closed")
open_display=:$(cat "$work/display.open")

DISPLAY=$closed_display "$program" 2>/dev/null &
closed=$!
DISPLAY=$open_display "$program" --explain 2>/dev/null &
open=$!
pids="$pids $closed $open"
for display in "$closed_display" "$open_display"; do
    window=$(DISPLAY=$display xdotool search --sync --name '^varianter Record$' | head -n 1)
    DISPLAY=$display xdotool windowfocus --sync "$window"
done
sleep 2 # both windows painted, the view built

# Nanoseconds on the CPU of every thread of a process.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}
rss_kib() {
    awk '/^VmRSS:/ { print $2 }' /proc/"$1"/status
}
# Until the process used no CPU for a while: its events are all handled.
wait_idle() {
    before=$(cpu_ns "$1")
    while :; do
        sleep 0.3
        now=$(cpu_ns "$1")
        [ $((now - before)) -lt 2000000 ] && break
        before=$now
    done
}

# The same keys for both: mostly digits, a backspace now and then, so that
# nearly every key changes the text and runs a cascade.
awk -v n="$keys" 'BEGIN {
    srand(7)
    for (i = 0; i < n; i++) {
        r = rand()
        print (r < 0.4 ? "1" : r < 0.75 ? "0" : "BackSpace")
    }
}' >"$work/keys"

printf '%-12s %12s %12s %7s\n' "keys" "closed/key" "open/key" "ratio"
echo "chunk closed_ns open_ns closed_kib open_kib" >"$work/figures"
echo "0 0 0 $(rss_kib "$closed") $(rss_kib "$open")" >>"$work/figures"
done_keys=0
while [ "$done_keys" -lt "$keys" ]; do
    # shellcheck disable=SC2046 # one word per key
    set -- $(sed -n "$((done_keys + 1)),$((done_keys + chunk))p" "$work/keys")
    for side in closed open; do
        if [ $side = closed ]; then pid=$closed display=$closed_display; else pid=$open display=$open_display; fi
        begin=$(cpu_ns "$pid")
        DISPLAY=$display xdotool key --delay "$delay" "$@"
        wait_idle "$pid"
        eval "${side}_ns=$(($(cpu_ns "$pid") - begin))"
    done
    done_keys=$((done_keys + $#))
    echo "$done_keys $closed_ns $open_ns $(rss_kib "$closed") $(rss_kib "$open")" >>"$work/figures"
    awk -v k="$done_keys" -v n=$# -v c="$closed_ns" -v o="$open_ns" 'BEGIN {
        printf "%-12s %9.0f µs %9.0f µs %7.2f\n", k, c / n / 1000, o / n / 1000, o / c }'
done

# Each line: keys so far, CPU of the chunk, RSS after it.
awk -v chunk=$chunk 'NR > 2 {
    row[++n] = $0; split($0, f, " ")
    closed[n] = f[2]; open[n] = f[3]; ck[n] = f[4]; ok[n] = f[5]; k[n] = f[1]
}
NR == 2 { split($0, f, " "); ck0 = f[4]; ok0 = f[5] }
END {
    first = 400 / chunk
    for (i = 1; i <= first; i++) { fo += open[i]; fc += closed[i] }
    for (i = n - first + 1; i <= n; i++) { lo += open[i]; lc += closed[i] }
    for (i = 1; i <= n; i++) { to += open[i]; tc += closed[i] }
    printf "\nlast 400 keys against the first 400, with the view: %.2f (closed: %.2f)\n", lo / fo, lc / fc
    printf "the whole run, with the view against without: %.2f\n", to / tc
    # Growth after the first chunk: the toolkit fills its caches first.
    printf "resident growth per key after the first %d: %.2f KiB with the view, %.2f KiB without\n",
        chunk, (ok[n] - ok[1]) / (k[n] - k[1]), (ck[n] - ck[1]) / (k[n] - k[1])
}' "$work/figures"
