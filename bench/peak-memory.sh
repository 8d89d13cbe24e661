#!/usr/bin/env bash
# Peak resident memory of a window run playing level 59 (the longest queue at the door) for SECONDS seconds of real time.
# Needs a DISPLAY (Xvfb will do). Usage: bench/peak-memory.sh [path/to/velvet-rope] [SECONDS]
set -euo pipefail
exe="${1:-build/release/velvet-rope}"
seconds="${2:-10}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" /usr/bin/time -f '%M' -o "$tmp/rss" \
  "$exe" --level 59 --seed 1 --seconds "$seconds" --save-dir "$tmp/save" >/dev/null 2>&1
printf 'peak resident memory of a %s s window run of level 59: %d MB\n' "$seconds" $(( $(cat "$tmp/rss") / 1024 ))
