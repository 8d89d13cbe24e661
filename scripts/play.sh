#!/usr/bin/env bash
# Installs what the game needs, builds it optimised and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target velvet-rope
exec ./build/release/velvet-rope "$@"
