#!/usr/bin/env bash
# A race is a function of its seed, map and stakes: started by the race manager, by Skip, by
# Start Race after typing a stake of 0, or by Skip after a whole race and a replay, the same seed
# gives the same deaths in the same order and the same winner.
# Usage: same_race_any_start.sh TOVRIK
set -euo pipefail
bin=$1
source "$(dirname "$0")/profile.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/manager.drv" <<'DRV'
load-scene Map01
invoke GameManager StartRaceButtonPressed
wait 70
DRV
cat >"$work/skip.drv" <<'DRV'
load-scene Map01
click OpenBettingButton
wait 0.6
click BettingPanel/SkipBettingButton
wait 70
DRV
cat >"$work/typed.drv" <<'DRV'
load-scene Map01
click OpenBettingButton
wait 0.6
type BetItem_Red/BetAmountInput 0
wait 0.3
click BettingPanel/StartRaceButton
wait 70
DRV
cat >"$work/replayed.drv" <<'DRV'
load-scene Map01
invoke GameManager StartRaceButtonPressed
wait 70
wait 3
click ReplayButton
wait 0.5
click OpenBettingButton
wait 0.6
click BettingPanel/SkipBettingButton
wait 70
DRV

# The deaths and the end of the last race of a run.
outcome() {
  rm -rf "$work/data" && answered_profile "$work/data"
  "$bin" --headless --seed "$1" --data-dir "$work/data" --script "$work/$2.drv" 2>&1 |
    awk '/Launching all active squares/ { n = 0; delete seen }
         /squares remaining\.|Winner: / { seen[++n] = $0 }
         END { for (i = 1; i <= n; ++i) print seen[i] }'
}

status=0
for seed in 2 5; do
  expected=$(outcome "$seed" manager)
  grep -q "Winner: " <<<"$expected" || { echo "seed $seed: the race did not end"; exit 1; }
  for start in skip typed replayed; do
    got=$(outcome "$seed" "$start")
    if [ "$got" != "$expected" ]; then
      echo "seed $seed, $start: the race differs from the one the race manager started"
      diff <(echo "$expected") <(echo "$got") || true
      status=1
    fi
  done
done
exit $status
