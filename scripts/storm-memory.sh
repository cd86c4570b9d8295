#!/usr/bin/env bash
# Races a user map of SQUARES squares (default 1000) shut in a walled box for SECONDS of game time
# (default 200) in one headless process through the real screens and driver, then prints the
# process's peak resident memory. (`race_bench storm 1000 12000` prints the same storm's peak
# without the screens.)
#   usage: scripts/storm-memory.sh [SQUARES] [SECONDS] [TOVRIK]    (build/release/tovrik)
set -euo pipefail
cd "$(dirname "$0")/.."
squares=${1:-1000}
seconds=${2:-200}
bin=${3:-build/release/tovrik}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source tests/e2e/profile.sh
answered_profile "$work/data"

# The squares on a grid 1.6 units apart, colours in turn, inside four walls.
awk -v n="$squares" 'BEGIN {
  side = int(sqrt(n)); if (side * side < n) side++
  half = side * 1.6 / 2 + 2
  printf "{\"mapName\": \"Storm\", \"objects\": ["
  for (i = 0; i < n; i++)
    printf "%s{\"id\": %d, \"position\": {\"x\": %.2f, \"y\": %.2f}, \"rotation\": 0, " \
           "\"scale\": {\"x\": 1, \"y\": 1}}", i ? ", " : "", 20 + i % 5,
           -half + 1.5 + 1.6 * (i % side), -half + 1.5 + 1.6 * int(i / side)
  split(sprintf("0 %f %f 1|0 %f %f 1|%f 0 1 %f|%f 0 1 %f", half, 2 * half, -half, 2 * half,
                half, 2 * half, -half, 2 * half), walls, "|")
  for (w = 1; w <= 4; w++) {
    split(walls[w], v, " ")
    printf ", {\"id\": 5, \"position\": {\"x\": %s, \"y\": %s}, \"rotation\": 0, " \
           "\"scale\": {\"x\": %s, \"y\": %s}}", v[1], v[2], v[3], v[4]
  }
  print "]}"
}' >"$work/storm.json"

source scripts/driven-game.sh
start_game "$bin" --headless --seed 1 --data-dir "$work/data"
send "set-pref-file TempUserMapForPlay $work/storm.json" "mark" "load-scene UserMapGameplay" \
  "expect-log [UserMapLoader] Successfully loaded user map with $((squares + 4)) objects." \
  "click StartRaceButton" "wait $seconds" "echo storm over"
await "storm over"
alive=$(memory_kib VmRSS)
peak=$(memory_kib VmHWM)
stop_game
echo "storm: $squares squares for $seconds s, memory at the end: $(mb "$alive")," \
  "peak: $(mb "$peak"), failed expectations: $failures"
((failures == 0))
