#!/usr/bin/env bash
# Start-up to the end of the first frame, headless: the median wall time of RUNS runs of
#   velvet-rope --headless --frames 1
# with a fresh save folder each time. Usage: bench/startup.sh [path/to/velvet-rope] [RUNS]
set -euo pipefail
exe="${1:-build/release/velvet-rope}"
runs="${2:-21}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
times=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  "$exe" --headless --frames 1 --seed 1 --save-dir "$tmp/run$i" >/dev/null
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$(( runs / 2 ))]}
printf 'start-up to the end of the first headless frame: median %d.%03d ms over %d runs (min %d.%03d ms)\n' \
  $((median / 1000)) $((median % 1000)) "$runs" $((sorted[0] / 1000)) $((sorted[0] % 1000))
