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
cp tests/e2e/profiles/consent-answered.json "$data/prefs.json"

coproc GAME { exec "$bin" --headless --seed 1 --data-dir "$data" --script - 2>&1; }
pid=$GAME_PID
send() { printf '%s\n' "$@" >&"${GAME[1]}"; }
failures=0
# Reads the game's lines up to the marker, counting the driver's failed expectations.
await() {
  local line
  while IFS= read -r line <&"${GAME[0]}"; do
    [[ $line == "E [Driver]"* ]] && { failures=$((failures + 1)); echo "$line" >&2; }
    [[ $line == *"$1" ]] && return 0
  done
  echo "the game ended before $1" >&2
  exit 1
}
kib() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$pid/status"; }

send "load-scene Map01" "echo soak ready"
await "soak ready"
for ((race = 1; race <= races; race++)); do
  send "click OpenBettingButton" "wait 0.6" "click BettingPanel/StartRaceButton" "wait 60" \
    "expect-active WinnerNameText true" "click ReplayButton" "wait 0.5" \
    "expect-scene Map01" "echo soak race $race"
  await "soak race $race"
  ((race == 10)) && at10=$(kib VmRSS)
  last=$(kib VmRSS)
done
peak=$(kib VmHWM)
exec {GAME[1]}>&-
wait "$pid" || true
mb() { awk -v k="$1" 'BEGIN { printf "%.2f MB", k / 1024 }'; }
echo "races: $races, memory at race 10: $(mb "${at10:-0}"), at race $races: $(mb "$last")," \
  "drift: $(mb $((last - ${at10:-$last}))), peak: $(mb "$peak"), failed expectations: $failures"
((failures == 0))
