#!/bin/bash
# How long a newcomer waits on this machine: the committed tree cloned into a
# temporary folder and built there with the default preset, without ccache,
# so that nothing is reused. Prints, for each step, the wall time and the CPU
# time of all its processes (user + system): configure, the program (what
# `make run` builds), everything else, the test run.
# Usage: tools/fresh-clone-times.sh [--no-tests]
set -euo pipefail
tests=yes
[ "${1:-}" = "--no-tests" ] && tests=no

source_tree=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$source_tree" rev-parse HEAD)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/varianter-fresh.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
git clone --quiet --no-checkout "$source_tree" "$tmp/varianter"
git -C "$tmp/varianter" checkout --quiet "$commit"
cd "$tmp/varianter"
export CCACHE_DISABLE=1

echo "commit $(git rev-parse --short HEAD), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-12s %8s %8s\n' step "wall s" "CPU s"
TIMEFORMAT='%R %U %S'
step() {
    local name=$1
    shift
    local times
    if ! times=$({ time "$@" >"$tmp/$name.log" 2>&1; } 2>&1); then
        tail -n 40 "$tmp/$name.log"
        echo "$name failed" >&2
        exit 1
    fi
    echo "$times" | awk -v name="$name" '{ printf "%-12s %8.1f %8.1f\n", name, $1, $2 + $3 }'
}
step configure cmake --preset default -DCMAKE_CXX_COMPILER_LAUNCHER=
step program cmake --build --preset default --target varianter
step everything cmake --build --preset default
if [ $tests = yes ]; then
    step tests ctest --preset default
fi
