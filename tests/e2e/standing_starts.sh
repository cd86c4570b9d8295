#!/usr/bin/env bash
# Squares built standing on a speed pad and a clone booster of a user map are boosted and cloned
# once, however many frames came before the scene was loaded.
# Usage: standing_starts.sh TOVRIK
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/profile.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for before in 0 1 2 3 4 5; do
  cat >"$work/load.drv" <<DRV
set-pref-file TempUserMapForPlay $here/user_map/standing_starts.json
frames $before
load-scene UserMapGameplay
wait 0.5
DRV
  rm -rf "$work/data" && answered_profile "$work/data"
  log=$("$bin" --headless --seed 7 --data-dir "$work/data" --script "$work/load.drv" 2>&1)
  boosts=$(grep -c "Speed boosted" <<<"$log" || true)
  clones=$(grep -c "Replicating" <<<"$log" || true)
  if [ "$boosts" != 1 ] || [ "$clones" != 1 ]; then
    echo "$before frames before the load: $boosts boosts and $clones clonings, not 1 and 1"
    status=1
  fi
done
exit $status
