#!/usr/bin/env bash
# The window under a display (Xvfb will do) against a bare SDL window presenting at the same rate
# (vr_floor_window): frame times, CPU per second and peak memory while the player waits at the door of
# level 59 (the rules closed, the longest queue of a night at the door walked up; LEVEL=60 measures the
# x-ray night inside the club instead), at 540 x 960 and 1080 x 1920, on every core and
# pinned to two (taskset -c 0,1). CPU and memory are read from /proc between WARM and WARM+SECONDS of the
# run, and p50 and p99 taken over the frames from WARM on, so start-up is left out; the whole run's p99 is
# printed beside them. The floor is measured twice: presenting through SDL's software path, as the game's
# window does without a GPU, and through SDL's default OpenGL renderer (the "GL floor").
# Usage: DISPLAY=:99 bench/window-bench.sh [BUILD_DIR] [SECONDS] [RENDERER]
#   BUILD_DIR defaults to build/release; SECONDS to 6; RENDERER (auto, software, opengl) to auto.
# PAIR picks the two cores of the pinned runs (default 0,1: pick two idle ones on a shared machine).
# Prints one Markdown table row per size and core count. Run one at a time on a display: the runs share it.
set -euo pipefail
build="${1:-build/release}"
seconds="${2:-6}"
renderer="${3:-auto}"
warm=4
pair="${PAIR:-0,1}"
level="${LEVEL:-59}"
: "${DISPLAY:?needs a DISPLAY (Xvfb will do)}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echo '{"op":"click","path":"MainCanvas/RulesWindow/BtnClose"}' >"$tmp/door.jsonl"
floor_renderer=software
[ "$renderer" = opengl ] && floor_renderer=opengl

ticks=$(getconf CLK_TCK)
# CPU seconds (user + system) of process $1 so far.
cpu() { awk -v t="$ticks" '{ print ($14 + $15) / t }' "/proc/$1/stat"; }
# Peak resident memory of process $1 in MiB.
peak() { awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }

# Runs "$@" in the background and prints "cpu-per-second peak-MiB" measured over the window of interest.
measure() {
  "$@" >/dev/null 2>&1 &
  local pid=$! c0 c1 mem watchdog
  # A window that loses the focus pauses its game, and game time with it: a run whose focus another
  # window took (a second benchmark on the same display) would never end.
  (sleep $((warm + seconds + 30)) && kill "$pid") >/dev/null 2>&1 &
  watchdog=$!
  sleep "$warm"
  c0=$(cpu $pid)
  sleep "$seconds"
  c1=$(cpu $pid)
  mem=$(peak $pid)
  wait $pid || true
  kill "$watchdog" 2>/dev/null || true
  awk -v a="$c0" -v b="$c1" -v s="$seconds" -v m="$mem" 'BEGIN { printf "%.0f%% %s\n", 100 * (b - a) / s, m }'
}

printf '| size | cores | renderer | fps | p50 | p99 | p99 whole run | CPU at the door | floor CPU | ratio | peak memory | floor memory | ratio | GL floor CPU | ratio | GL floor memory | ratio |\n'
printf '| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n'
for size in 540x960 1080x1920; do
  for cores in all 2; do
    pin=()
    [ "$cores" = 2 ] && pin=(taskset -c "$pair")
    rm -rf "$tmp/save"
    total=$((warm + seconds + 1))
    read -r game_cpu game_mem < <(measure "${pin[@]}" "$build/velvet-rope" --window "$size" --renderer "$renderer" \
      --level "$level" --seed 1 --seconds "$total" --save-dir "$tmp/save" --script "$tmp/door.jsonl" \
      --frame-stats "$tmp/frames.json")
    read -r floor_cpu floor_mem < <(measure "${pin[@]}" "$build/vr_floor_window" --window "$size" \
      --renderer "$floor_renderer" --seconds "$total")
    # The floor as SDL presents by default, through OpenGL (Mesa's llvmpipe where there is no GPU).
    read -r gl_cpu gl_mem < <(measure "${pin[@]}" "$build/vr_floor_window" --window "$size" \
      --renderer opengl --seconds "$total")
    # p50 and p99 of the frames from the WARM-th second on (waiting at the door), and p99 of the whole run
    # (start-up and the queue walking up included).
    stats=$(python3 - "$tmp/frames.json" "$warm" <<'PY'
import json, math, sys
j = json.load(open(sys.argv[1]))
work = j["workMs"][int(float(sys.argv[2]) * 60):] or j["workMs"]
def q(xs, p):
    xs = sorted(xs)
    return xs[max(0, min(len(xs) - 1, math.ceil(p * len(xs)) - 1))]
print("%s %.1f %.1f %.1f %.1f" % (j["renderer"], j["fps"], q(work, 0.5), q(work, 0.99), j["p99Ms"]))
PY
)
    read -r used fps p50 p99 p99all <<<"$stats"
    ratio_cpu=$(awk -v a="${game_cpu%\%}" -v b="${floor_cpu%\%}" 'BEGIN { printf "%.1fx", (b > 0 ? a / b : 0) }')
    ratio_mem=$(awk -v a="$game_mem" -v b="$floor_mem" 'BEGIN { printf "%.2fx", (b > 0 ? a / b : 0) }')
    gl_ratio_cpu=$(awk -v a="${game_cpu%\%}" -v b="${gl_cpu%\%}" 'BEGIN { printf "%.1fx", (b > 0 ? a / b : 0) }')
    gl_ratio_mem=$(awk -v a="$game_mem" -v b="$gl_mem" 'BEGIN { printf "%.2fx", (b > 0 ? a / b : 0) }')
    printf '| %s | %s | %s | %s | %s ms | %s ms | %s ms | %s | %s | %s | %s MiB | %s MiB | %s | %s | %s | %s MiB | %s |\n' \
      "${size/x/ × }" "$cores" "$used" "$fps" "$p50" "$p99" "$p99all" "$game_cpu" "$floor_cpu" "$ratio_cpu" \
      "$game_mem" "$floor_mem" "$ratio_mem" "$gl_cpu" "$gl_ratio_cpu" "$gl_mem" "$gl_ratio_mem"
  done
done
