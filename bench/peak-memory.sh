#!/usr/bin/env bash
# Peak resident memory of a window run waiting at the door of level 59 (the longest queue at the door; its
# rules closed by a one-line script) for SECONDS seconds of real time.
# Needs a DISPLAY (Xvfb will do). Usage: [SIZE=540x960] [COUNTRY=FR] bench/peak-memory.sh [path/to/velvet-rope] [SECONDS]
# A fresh save looks the player's country up on the web at start, which brings libcurl and its TLS stack
# into the process; COUNTRY saves a country first (with the sqlite3 tool), as every start after the first
# successful lookup has it, so no request is made.
set -euo pipefail
exe="${1:-build/release/velvet-rope}"
seconds="${2:-10}"
size="${SIZE:-540x960}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echo '{"op":"click","path":"MainCanvas/RulesWindow/BtnClose"}' >"$tmp/door.jsonl"
if [ -n "${COUNTRY:-}" ]; then
  [[ "$COUNTRY" =~ ^[A-Z]{2}$ ]] || { echo "COUNTRY must be two capital letters, such as FR" >&2; exit 2; }
  command -v sqlite3 >/dev/null || { echo "COUNTRY needs the sqlite3 tool" >&2; exit 2; }
  "$exe" --headless --level 1 --seed 1 --seconds 0.1 --save-dir "$tmp/save" >/dev/null 2>&1
  sqlite3 "$tmp/save/save.db" "INSERT OR REPLACE INTO prefs VALUES ('CountryCode', 'string', '$COUNTRY');"
fi
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" /usr/bin/time -f '%M' -o "$tmp/rss" \
  "$exe" --window "$size" --level 59 --seed 1 --seconds "$seconds" --save-dir "$tmp/save" \
  --script "$tmp/door.jsonl" >/dev/null 2>&1
printf 'peak resident memory of a %s s window run of level 59 at %s%s: %d MiB\n' "$seconds" "$size" \
  "${COUNTRY:+ (country saved)}" $(( $(cat "$tmp/rss") / 1024 ))
