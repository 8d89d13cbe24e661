#!/usr/bin/env bash
# Instructions a door frame costs, counted by callgrind: the same figure on every run, where timings on a
# shared or virtual machine swing by half. Counts every thread's instructions (the painting's too), so it
# tells the CPU a change saves, not how the frame's work is shared out.
#
#   bench/frame-cost.sh BUILD_DIR [WIDTH HEIGHT [LEVEL [PIPELINED]]]
#
# Steps the door 20 and then 80 frames after it settles and prints (instructions(80) - instructions(20))
# / 60 in millions. Needs valgrind.
set -euo pipefail
build=${1:?usage: bench/frame-cost.sh BUILD_DIR [WIDTH HEIGHT [LEVEL [PIPELINED]]]}
w=${2:-1080} h=${3:-1920} level=${4:-59} pipelined=${5:-0}
exe="$build/vr_frame_cost"
[[ -x "$exe" ]] || { echo "frame-cost: no $exe (build the benchmarks first)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "frame-cost: valgrind is not installed" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
count() {
    valgrind --tool=callgrind --callgrind-out-file="$tmp/cg.$1" "$exe" "$w" "$h" "$1" "$level" "$pipelined" \
        >"$tmp/log.$1" 2>&1 || { cat "$tmp/log.$1" >&2; exit 1; }
    sed -n 's/^==[0-9]*== Collected : //p' "$tmp/log.$1"
}
a=$(count 20) b=$(count 80)
awk -v a="$a" -v b="$b" -v w="$w" -v h="$h" -v l="$level" \
    'BEGIN { printf "level %s at %sx%s: %.1f million instructions a frame\n", l, w, h, (b - a) / 60 / 1e6 }'
