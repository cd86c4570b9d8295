#!/usr/bin/env bash
# Installs what the game needs, builds it and runs it: in a window where there is a display,
# otherwise the headless demo. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/tovrik "$@"
fi
echo "No display found: running the headless demo."
log=build/release/last-run.log
# A fresh profile of its own, so the demo plays the same round every time.
demo_data=build/release/demo-data
rm -rf "$demo_data" "$log"
status=0
build/release/tovrik --headless --seed 7 --data-dir "$demo_data" --script content/demo/demo.drv \
  --log "$log" "$@" || status=$?
grep -E "HandleRaceEnd|\[BettingManager\] Bet" "$log" | sed 's/^T //' || true
echo "The log of this run is in $log"
exit $status
