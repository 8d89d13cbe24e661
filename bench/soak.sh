#!/usr/bin/env bash
# Plays SHIFTS shifts in a row in one run of the game through its automation pipe (rules closed, every
# client swiped, results and earnings passed, the shift replayed) and checks that memory stays flat: the
# peak resident size at the end is within 10 % of the peak after the first ten shifts. Run it on a
# sanitizer build (build/dev or build/ci): any sanitizer report ends the game and fails the script.
# Usage: bench/soak.sh BUILD_DIR [SHIFTS]
set -euo pipefail
build="${1:?usage: bench/soak.sh BUILD_DIR [SHIFTS]}"
shifts="${2:-1000}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# A small quarantine: with the default 256 MiB, ASan's own pool of freed blocks grows for hundreds of
# shifts and would hide, or fake, a leak of the game's.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:quarantine_size_mb=16}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
save=$(mktemp -d)
log="$save/stderr.log"
trap 'rm -rf "$save"' EXIT

coproc GAME { exec "$build/velvet-rope" --headless --level 1 --seed 11 --script - --save-dir "$save" 2>"$log"; }
pid=$GAME_PID
send() { printf '%s\n' "$1" >&"${GAME[1]}"; }
# The dump lands in $DUMP: the coprocess's pipes are not open in a command substitution's subshell.
dump() {
  send '{"op":"dump","file":"-"}'
  IFS= read -r -t 120 DUMP <&"${GAME[0]}" || { echo "soak: the game stopped answering"; tail -n 30 "$log"; exit 1; }
}
peak_kib() { grep VmHWM "/proc/$pid/status" | grep -o '[0-9]*'; }

start=$(date +%s)
for ((s = 1; s <= shifts; s++)); do
  dump
  clients=$(grep -o '"peopleNumber":[0-9]*' <<<"$DUMP" | cut -d: -f2)
  # The rating prompt asks after a few shifts; a replayed shift may open without its rules window.
  if grep -q '"DialogCanvas/Dialog/Card/BtnOK"' <<<"$DUMP"; then
    send '{"op":"click","path":"DialogCanvas/Dialog/Card/BtnOK"}'
    send '{"op":"wait","seconds":0.5}'
    dump
  fi
  if grep -q '"MainCanvas/RulesWindow/BtnClose"' <<<"$DUMP"; then
    send '{"op":"click","path":"MainCanvas/RulesWindow/BtnClose"}'
  fi
  for ((c = 0; c < clients; c++)); do
    send '{"op":"wait_until","ready":true,"timeout":60}'
    if (( (s + c) % 3 )); then send '{"op":"swipe","dir":"right"}'; else send '{"op":"swipe","dir":"left"}'; fi
  done
  send '{"op":"wait_until","gameOver":true,"timeout":60}'
  send '{"op":"wait","seconds":2.5}'
  send '{"op":"click","path":"MainCanvas/ScoreWindow/Results/BtnContinue"}'
  send '{"op":"wait","seconds":2.5}'
  send '{"op":"click","path":"MainCanvas/ScoreWindow/Earnings/BtnReplay"}'
  send '{"op":"wait_until","gameOver":false,"timeout":30}'
  send '{"op":"wait","seconds":1}'
  dump
  if (( s == 10 )); then first=$(peak_kib); fi
  if (( s % 50 == 0 || s == shifts )); then
    echo "soak: $s shifts, peak $(( $(peak_kib) / 1024 )) MiB, $(( $(date +%s) - start )) s"
  fi
done
last=$(peak_kib)
eval "exec ${GAME[1]}>&-"
wait "$pid" && code=0 || code=$?
if grep -q "ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer" "$log"; then
  echo "soak: sanitizer report"; grep -m5 -A20 "ERROR\|runtime error" "$log"; exit 1
fi
[ "$code" -eq 0 ] || { echo "soak: the game ended with $code"; tail -n 30 "$log"; exit 1; }
first="${first:-$last}"
echo "soak: $shifts shifts; peak after 10: $((first / 1024)) MiB, at the end: $((last / 1024)) MiB"
if (( last * 10 > first * 11 )); then echo "soak: memory grew more than 10 %"; exit 1; fi
echo "soak: ok"
