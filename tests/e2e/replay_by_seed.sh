#!/usr/bin/env bash
# The same seed replays the same race; different seeds give different winners.
# Usage: replay_by_seed.sh TOVRIK
set -euo pipefail
bin=$1
script=$(dirname "$0")/map01_race.drv
winner() {
  local data
  data=$(mktemp -d)
  "$bin" --headless --seed "$1" --data-dir "$data" --script "$script" 2>&1 |
    grep -o 'HandleRaceEnd: GameState set to Finished. Winner: .*' | head -n 1
  rm -rf "$data"
}
first=$(winner 7)
again=$(winner 7)
[ -n "$first" ] || { echo "seed 7: the race did not end"; exit 1; }
[ "$first" = "$again" ] || { echo "seed 7 gave '$first', then '$again'"; exit 1; }
declare -A seen
for seed in 1 2 3 4 5 6; do seen["$(winner $seed)"]=1; done
[ ${#seen[@]} -ge 2 ] || { echo "six seeds gave one outcome: ${!seen[*]}"; exit 1; }
echo "seed 7: $first (twice); six seeds: ${#seen[@]} outcomes"
