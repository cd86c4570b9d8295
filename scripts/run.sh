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
# Every log line goes to the file only; the screen gets the script's own lines and the summary.
build/release/tovrik --headless --seed 7 --data-dir "$demo_data" --script content/demo/demo.drv \
  --log "$log" "$@" 2>/dev/null || status=$?
sed -nE 's/^. .*HandleRaceEnd: .*(Winner: .*)/\1/p
  s/^. \[BettingManager\] (Bet won\..*|Bet lost\..*|No winner, refunding bets\.)/\1/p' "$log"
sed -nE 's/.*"PlayerCoins": ([0-9]+).*/New balance: \1 coins/p' "$demo_data/prefs.json"
[ "$status" -eq 0 ] || grep -E '^(W|E) ' "$log" | tail -20
echo "The log of this run is in $log"
exit $status
