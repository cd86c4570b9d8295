#!/usr/bin/env bash
# Plays N races (default 1000) in one headless process through the real screens: the betting
# panel's Start Race, the race, the victory panel's Replay. It feeds the driver one race at a
# time and reads the process's resident memory after each, then prints the drift from race 10
# to the last, the peak, and how many driver expectations failed.
#   usage: scripts/soak.sh [RACES] [TOVRIK]    (defaults: 1000, build/release/tovrik)
set -euo pipefail
cd "$(dirname "$0")/.."
races=${1:-1000}
bin=${2:-build/release/tovrik}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The consent dialog answered, as a returning player has it.
source tests/e2e/profile.sh
answered_profile "$data"

source scripts/driven-game.sh
start_game "$bin" --headless --seed 1 --data-dir "$data"

send "load-scene Map01" "echo soak ready"
await "soak ready"
for ((race = 1; race <= races; race++)); do
  send "click OpenBettingButton" "wait 0.6" "click BettingPanel/StartRaceButton" "wait 60" \
    "expect-active WinnerNameText true" "click ReplayButton" "wait 0.5" \
    "expect-scene Map01" "echo soak race $race"
  await "soak race $race"
  ((race == 10)) && at10=$(memory_kib VmRSS)
  last=$(memory_kib VmRSS)
done
peak=$(memory_kib VmHWM)
stop_game
echo "races: $races, memory at race 10: $(mb "${at10:-0}"), at race $races: $(mb "$last")," \
  "drift: $(mb $((last - ${at10:-$last}))), peak: $(mb "$peak"), failed expectations: $failures"
((failures == 0))
