#!/usr/bin/env bash
# Start-up time: the median wall time of RUNS runs of `velvet-rope --frames 1` with a fresh save folder each
# time, headless (to the end of the first frame) or, with WINDOW=1 and a DISPLAY (Xvfb will do), in a
# window (to the first presented frame). Usage: [WINDOW=1] bench/startup.sh [path/to/velvet-rope] [RUNS]
set -euo pipefail
exe="${1:-build/release/velvet-rope}"
runs="${2:-21}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
times=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  if [ "${WINDOW:-0}" = 1 ]; then
    SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$exe" --frames 1 --seed 1 --save-dir "$tmp/run$i" >/dev/null
  else
    "$exe" --headless --frames 1 --seed 1 --save-dir "$tmp/run$i" >/dev/null
  fi
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$(( runs / 2 ))]}
what="the end of the first headless frame"
[ "${WINDOW:-0}" = 1 ] && what="the first presented frame in a window"
printf 'start-up to %s: median %d.%03d ms over %d runs (min %d.%03d ms)\n' "$what" \
  $((median / 1000)) $((median % 1000)) "$runs" $((sorted[0] / 1000)) $((sorted[0] % 1000))
