#!/usr/bin/env bash
# Installs what the game needs, builds the game alone (not the tests and benchmarks) and runs it:
# in a window where there is a display, otherwise the headless demo. Extra arguments go to the
# game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release tovrik
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/tovrik "$@"
fi
echo "No display found: running the headless demo."
exec scripts/demo.sh build/release/tovrik build/release "$@"
