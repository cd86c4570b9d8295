#!/usr/bin/env bash
# Prints the share of moving squares that travel below 90 % of their target speed a given time
# into a race, over a range of seeds: squares that slide along walls and lose their speed show
# up here. Needs jq (Debian package "jq").
# Usage: slow-squares.sh [SCENE [SEEDS [SECONDS]]]   (defaults: Map01, 20, 6)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v jq >/dev/null || { echo "jq is missing: apt-get install jq" >&2; exit 1; }
scene=${1:-Map01}
seeds=${2:-20}
seconds=${3:-6}
bin=${TOVRIK:-build/release/tovrik}
[ -x "$bin" ] || scripts/build.sh release >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/race.drv" <<EOF
load-scene $scene
invoke GameManager StartRaceButtonPressed
wait $seconds
dump $work/race.json
EOF

slow_total=0
moving_total=0
for seed in $(seq 1 "$seeds"); do
  rm -rf "$work/data"
  "$bin" --headless --seed "$seed" --data-dir "$work/data" --script "$work/race.drv" 2>/dev/null
  read -r slow moving < <(jq -r '
    [.. | objects | select(.class? == "SquareController" and .state == "Move")]
    | [(map(select(.velocity[0] * .velocity[0] + .velocity[1] * .velocity[1]
                   < 0.81 * .targetSpeed * .targetSpeed)) | length), length] | @tsv' "$work/race.json")
  [ -n "${VERBOSE:-}" ] && jq -c "[.. | objects | select(.class? == \"SquareController\" and .state == \"Move\") | [.squareName, .targetSpeed, .velocity]]" "$work/race.json"
  printf "seed %3d: %d of %d moving squares slow\n" "$seed" "$slow" "$moving"
  slow_total=$((slow_total + slow))
  moving_total=$((moving_total + moving))
done
awk -v s="$slow_total" -v m="$moving_total" -v t="$seconds" -v n="$seeds" -v sc="$scene" 'BEGIN {
  printf "%s: %d of %d moving squares (%.1f %%) below 90 %% of target speed %ss in, %d seeds\n",
         sc, s, m, m ? 100 * s / m : 0, t, n }'
