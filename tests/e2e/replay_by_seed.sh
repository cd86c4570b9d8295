#!/usr/bin/env bash
# The same seed replays the same race to the same end state, every object's every field; other
# seeds end elsewhere, so the comparison can tell two races apart.
# Usage: replay_by_seed.sh TOVRIK
set -euo pipefail
bin=$1
race=$(dirname "$0")/map01_race.drv
source "$(dirname "$0")/profile.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Races with this seed and writes the scene tree at the race's end to end-SEED-RUN.json.
race_end() {
  local seed=$1 run=$2
  local data="$work/data-$seed-$run"
  answered_profile "$data"
  { cat "$race"; echo "dump $work/end-$seed-$run.json"; } |
    "$bin" --headless --seed "$seed" --data-dir "$data" --script - >"$work/log-$seed-$run" 2>&1 ||
    { echo "seed $seed: the race script failed"; tail -n 20 "$work/log-$seed-$run"; exit 1; }
}

race_end 7 1
race_end 7 2
if ! diff -u "$work/end-7-1.json" "$work/end-7-2.json" >"$work/diff"; then
  echo "seed 7 ended in two different states:"
  head -n 40 "$work/diff"
  exit 1
fi
for seed in 1 2 3; do
  race_end "$seed" 1
  if cmp -s "$work/end-7-1.json" "$work/end-$seed-1.json"; then
    echo "seeds 7 and $seed ended in the same state: the end state does not show the race"
    exit 1
  fi
done
