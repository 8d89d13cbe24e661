#!/usr/bin/env bash
# Save-folder faults while playing: the folder deleted mid-run; then, on a small tmpfs, the disk filled up
# mid-shift, the folder made read-only mid-run, read-only from the start, and only the save file read-only.
# While saving fails the game must keep running, say it once in the log, keep every change, and save them
# all once space (or write access) returns. The tmpfs legs need root for the mount; they skip cleanly
# without it.
# Usage: bench/disk-full.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: bench/disk-full.sh BUILD_DIR}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
log=$(mktemp)
fail() { echo "disk-full: $*"; tail -n 20 "$log"; exit 1; }
send() { printf '%s\n' "$1" >&"${GAME[1]}"; }
dump() {
  send '{"op":"dump","file":"-"}'
  IFS= read -r -t 60 DUMP <&"${GAME[0]}" || fail "the game stopped answering"
}
unsaved() { dump; grep -o '"unsaved":[0-9]*' <<<"$DUMP" | cut -d: -f2; }
saved_keys() { grep -o '"saved":{[^}]*}' <<<"$DUMP" | grep -o '"[A-Za-z0-9_]*":' | wc -l; }
play_shift() {
  dump
  local clients
  clients=$(grep -o '"peopleNumber":[0-9]*' <<<"$DUMP" | cut -d: -f2)
  for ((c = 0; c < clients; c++)); do
    send '{"op":"wait_until","ready":true,"timeout":60}'
    send '{"op":"swipe","dir":"right"}'
  done
  send '{"op":"wait_until","gameOver":true,"timeout":60}'
}

# 0. The save folder is deleted while the game runs (no mount needed): the store notices at its next
# commit and writes everything again.
gone=$(mktemp -d)
coproc GAME { exec "$build/velvet-rope" --headless --level 1 --seed 3 --script - --save-dir "$gone/save" 2>"$log"; }
send '{"op":"click","path":"MainCanvas/RulesWindow/BtnClose"}'
send '{"op":"frames","n":30}'
dump
rm -rf "$gone/save"
play_shift
send '{"op":"frames","n":30}'
dump
keys=$(saved_keys)
eval "exec ${GAME[1]}>&-"
wait "$GAME_PID" || fail "the game ended with $? after its folder was deleted"
# What a new run of the game finds in the store.
DUMP=$(printf '{"op":"dump","file":"-"}\n' | "$build/velvet-rope" --headless --script - --save-dir "$gone/save" 2>/dev/null)
on_disk=$(saved_keys)
[ "$on_disk" -ge "$keys" ] && [ "$keys" -gt 0 ] || fail "$keys keys reported saved, $on_disk on disk"
grep -q "was removed while the game ran" "$log" || fail "the removal was not logged"
rm -rf "$gone"
echo "disk-full: save folder deleted mid-run: written again, $on_disk keys on disk"

mnt=$(mktemp -d)
if ! mount -t tmpfs -o size=2m tmpfs "$mnt" 2>/dev/null; then
  echo "disk-full: skipped (a tmpfs cannot be mounted here; run as root)"
  rmdir "$mnt"
  exit 0
fi
trap 'umount -l "$mnt" 2>/dev/null; rmdir "$mnt"' EXIT
save="$mnt/save"
mkdir -p "$save"
coproc GAME { exec "$build/velvet-rope" --headless --level 1 --seed 3 --script - --save-dir "$save" 2>"$log"; }
failures() { grep -c "could not commit\|cannot open\|cannot write" "$log" || true; }

send '{"op":"click","path":"MainCanvas/RulesWindow/BtnClose"}'
send '{"op":"frames","n":30}'
dump
# 1. The disk fills up in the middle of the shift.
dd if=/dev/zero of="$mnt/filler" bs=64k 2>/dev/null || true
play_shift
send '{"op":"frames","n":60}'
pending=$(unsaved)
[ "$pending" -gt 0 ] || fail "nothing waited to be saved on a full disk"
[ "$(failures)" -eq 1 ] || fail "the full disk was not reported exactly once ($(failures) lines)"
rm -f "$mnt/filler"
sleep 1.5 # the store tries a failed commit again every second
send '{"op":"frames","n":10}'
[ "$(unsaved)" -eq 0 ] || fail "the changes were not saved once space returned"
echo "disk-full: full disk mid-shift: kept $pending changes, one log line, all saved when space returned"

# 2. Read-only while the game runs: the kernel refuses to remount a file system with files open for
# writing, so this leg runs only where it can (the write-error injection of the suite covers the rest).
if mount -o remount,ro "$mnt" 2>/dev/null; then
  send '{"op":"wait","seconds":3}'
  send '{"op":"click","path":"MainCanvas/ScoreWindow/Results/BtnContinue"}'
  send '{"op":"frames","n":60}'
  ro_pending=$(unsaved)
  mount -o remount,rw "$mnt"
  sleep 1.5
  send '{"op":"frames","n":10}'
  [ "$(unsaved)" -eq 0 ] || fail "the changes were not saved once the folder was writable again"
  echo "disk-full: read-only mid-run: $ro_pending changes waited, all saved when writable again"
else
  echo "disk-full: read-only mid-run: skipped (the file system is busy)"
fi

eval "exec ${GAME[1]}>&-"
wait "$GAME_PID" && code=0 || code=$?
[ "$code" -eq 0 ] || fail "the game ended with $code"

# 3. Read-only from the start: a clear message and exit code 2, the store untouched.
before=$(sha256sum "$save/save.db")
mount -o remount,ro "$mnt"
set +e
"$build/velvet-rope" --headless --frames 5 --save-dir "$save" 2>"$log" >/dev/null
code=$?
set -e
mount -o remount,rw "$mnt"
[ "$code" -eq 2 ] || fail "a read-only save folder at start-up ended with $code, not 2"
[ "$before" = "$(sha256sum "$save/save.db")" ] || fail "the store changed"
echo "disk-full: read-only at start-up: exit 2, \"$(head -n1 "$log")\""

# 4. Only the save file is read-only (the folder stays writable): the game plays on, says once that it
# cannot save, and ends with exit code 4 and the count of changes not saved; the file keeps what it had.
mount --bind "$save/save.db" "$save/save.db"
mount -o remount,ro,bind "$save/save.db"
script=$(mktemp)
{
  echo '{"op":"click","path":"MainCanvas/RulesWindow/BtnClose"}'
  for _ in 1 2 3 4 5; do echo '{"op":"wait_until","ready":true,"timeout":30}'; echo '{"op":"swipe","dir":"right"}'; done
  echo '{"op":"wait_until","gameOver":true,"timeout":30}'
  echo '{"op":"frames","n":60}'
} >"$script"
before=$(sha256sum "$save/save.db")
set +e
"$build/velvet-rope" --headless --level 1 --seed 3 --script "$script" --save-dir "$save" 2>"$log" >/dev/null
code=$?
set -e
umount "$save/save.db"
rm -f "$script"
[ "$code" -eq 4 ] || fail "a read-only save file ended with $code, not 4"
[ "$(grep -c "could not commit" "$log")" -eq 1 ] || fail "the read-only file was not reported exactly once"
[ "$before" = "$(sha256sum "$save/save.db")" ] || fail "the read-only store changed"
echo "disk-full: read-only save file: played on, one log line, exit 4: \"$(grep 'progress could not be saved' "$log")\""
echo "disk-full: ok"
