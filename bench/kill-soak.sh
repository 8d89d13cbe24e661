#!/usr/bin/env bash
# Kills the game with SIGKILL at many random moments of scripted play and checks that every key a state
# dump reported as saved is in the store afterwards and the store passes its integrity check: KILLS kills
# in a shift, then KILLS more spread over start-up, the results and a purchase in the shop (where the
# item and its price must be stored together or not at all). Usage: bench/kill-soak.sh BUILD_DIR [KILLS] [SEED]
set -euo pipefail
build="${1:?usage: bench/kill-soak.sh BUILD_DIR [KILLS] [SEED]}"
export VR_KILL_ROUNDS="${2:-1000}"
if [[ -n "${3:-}" ]]; then export VR_KILL_SEED="$3"; fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
exec "$build/vr_tests" --gtest_filter='SaveStoreKill.*'
