#!/bin/sh
# Runs every benchmark of a build and prints the figures with the machine they
# come from. Usage: bench/run.sh [build dir]   (default build/bench)
set -eu
build=${1:-build/bench}/bench
program=${1:-build/bench}/src/varianter

echo "== Machine"
grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'
echo "$(nproc) cores, $(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "$(uname -sr), Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?')"
echo

echo "== Conversions"
"$build/bench_transform" --benchmark_min_time=0.2 2>&1
echo

echo "== One user event on the real window (offscreen), beside its replay on the stock window"
# Five runs of each, their median: one busy moment on the machine does not count.
QT_QPA_PLATFORM=offscreen "$build/bench_events" --benchmark_min_time=0.2 \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>&1 |
    grep -v -e '_mean ' -e '_stddev ' -e '_cv ' -e '^QStandardPaths'
echo "(Time is the figure; CPU also counts putting the start state back and painting it.)"
if command -v valgrind >/dev/null 2>&1; then
    echo
    counts=$(mktemp -d)
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no \
        --callgrind-out-file="$counts/callgrind.out" \
        "$build/bench_events" --instructions="$counts/callgrind.out" 2>/dev/null |
        sed -n '/^The event floor/,$p'
    rm -rf "$counts"
fi
echo

echo "== The chain view over a long lesson"
QT_QPA_PLATFORM=offscreen "$build/bench_chainview" 10000 2>&1 | grep -v -e '^QStandardPaths' -e 'propagateSizeHints'
echo

echo "== The chain view driven from outside (Xvfb, xdotool), in turns with the program alone"
echo "-- a key held down: 3,000 keys, 15 ms apart"
bench/outside.sh "$program" 3000 15
echo "-- a class clicking: 400 keys, 150 ms apart"
bench/outside.sh "$program" 400 150
echo

echo "== Start-up"
# 31 rounds of wall time, CPU time and peak RSS; 3 instruction counts of each.
QT_QPA_PLATFORM=offscreen "$build/startup_compare" 31 3
if command -v xvfb-run >/dev/null 2>&1; then
    echo
    QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' "$build/startup_compare" 31 3
fi
