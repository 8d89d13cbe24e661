#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each one on its corpus in fuzz/corpus/.
#   scripts/fuzz.sh                 a short run: FUZZ_SECONDS (default 5) per target, as CI does
#   FUZZ_RUNS=10000000 scripts/fuzz.sh [TARGET...]
#                                   a long run: that many executions per target (no time limit)
# New inputs a run finds go to build/fuzz/corpus/<target>/, never into the checked-in seeds; a crash
# leaves its input as build/fuzz/crash-* and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-5}"
runs="${FUZZ_RUNS:-}"
jobs="${FUZZ_BUILD_JOBS:-$(nproc)}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=()
for t in "${targets[@]}"; do
  found="build/fuzz/corpus/$t"
  mkdir -p "$found"
  limit=(-max_total_time="$seconds")
  [ -n "$runs" ] && limit=(-runs="$runs")
  log="build/fuzz/$t.log"
  # -max_len covers the largest seed; inputs beyond it are the regular suite's business (huge lines,
  # deep nesting), where a fuzzer's mutations find nothing a direct test does not.
  if build/fuzz/fuzz/fuzz_"$t" "${limit[@]}" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/crash-$t-" "$found" "fuzz/corpus/$t" >"$log" 2>&1; then
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
    echo "fuzz $t: ok, $execs runs, coverage $cov"
  else
    echo "fuzz $t: FAILED (see $log)"
    tail -n 40 "$log"
    failed+=("$t")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz targets failed: ${failed[*]}"; exit 1; }
