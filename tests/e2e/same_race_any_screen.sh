#!/usr/bin/env bash
# A race is a function of its seed, map and stakes, whatever the screen's shape: on a tall
# narrow phone and on a tablet every map plays the race of the 9:16 screen, the same deaths in
# the same order, the same winner and the same end state of every object of the world (the
# screens, laid out for each shape, are left out of the comparison).
# Usage: same_race_any_screen.sh TOVRIK
set -euo pipefail
bin=$(realpath "$1")
profile=$(realpath "$(dirname "$0")/profiles/consent-answered.json")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The objects of a dump without those of the screens: an object goes with its children when its
# own components include a rectangle of the user interface.
world() {
  awk '
    { match($0, /^ */); at = RLENGTH }
    /^ *\{$/ { pending = $0; pendingAt = at; next }
    pending != "" {
      if ($0 ~ /^ *"activeInHierarchy"/) {
        ++depth; indent[depth] = pendingAt; ui[depth] = 0; text[depth] = pending "\n"
      } else emit(pending "\n")
      pending = ""
    }
    depth && at == indent[depth] + 6 && $0 ~ /"class": "RectTransform"/ { ui[depth] = 1 }
    { emit($0 "\n") }
    depth && at == indent[depth] && $0 ~ /^ *\},?$/ {
      block = ui[depth] ? "" : text[depth]; --depth; emit(block)
    }
    function emit(s) { if (depth) text[depth] = text[depth] s; else printf "%s", s }
  ' "$1"
}

# Races MAP with SEED on a screen, a stake of 100 on Red typed into the betting panel, and
# prints the race's deaths and end, then the world at a fixed time after the start.
race() {
  local map=$1 seed=$2 screen=$3 data="$work/data"
  rm -rf "$data" && mkdir "$data" && cp "$profile" "$data/prefs.json"
  cat >"$work/race.drv" <<DRV
load-scene $map
click OpenBettingButton
wait 0.6
type BetItem_Red/BetAmountInput 100
wait 0.3
click BettingPanel/StartRaceButton
wait 70
dump $work/end.json
DRV
  "$bin" --headless --seed "$seed" --data-dir "$data" --screen "$screen" \
    --script "$work/race.drv" >"$work/log" 2>&1 ||
    { echo "$map seed $seed at $screen: the script failed" >&2; tail -n 20 "$work/log" >&2
      exit 1; }
  grep -E 'squares remaining\.|Winner: ' "$work/log"
  world "$work/end.json"
}

status=0
for map in Map01 Map02 Map03 Map04 Map05 Map06 Map07 Map08 UserMapGameplay; do
  for seed in 3; do
    race "$map" "$seed" 540x960 >"$work/expected"
    grep -q "Winner: " "$work/expected" || { echo "$map seed $seed: the race did not end"; exit 1; }
    for screen in 720x1600 1200x1600; do
      race "$map" "$seed" "$screen" >"$work/got"
      if ! cmp -s "$work/expected" "$work/got"; then
        echo "$map seed $seed: the race at $screen differs from the one at 540x960"
        diff "$work/expected" "$work/got" | head -n 20 || true
        status=1
      fi
    done
  done
done
exit $status
