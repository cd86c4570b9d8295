#!/usr/bin/env bash
# The rewards over four runs of the game on one profile, each a script of rewards/ at its own
# date: a first launch claims Day 1; the next day a closed x2 video pays nothing, and the next
# run pays Day 2 doubled; then, with the balance emptied, a race pays 500 coins for a video.
# Usage: rewards.sh TOVRIK
set -euo pipefail
bin=$1
here=$(dirname "$0")
source "$here/profile.sh"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() {  # SCRIPT DATE
  "$bin" --headless --seed 7 --data-dir "$data" --now "$2T09:00:00Z" \
    --script "$here/rewards/$1" 2>"$data/run.log" >/dev/null ||
    { echo "$1 failed:"; grep -vE '^(T|I) ' "$data/run.log" | tail -20; exit 1; }
}
run 1-first-day.drv 2024-03-10
run 2-next-day-closed.drv 2024-03-11
run 3-next-day-doubled.drv 2024-03-11
store_coins "$data" 0
run 4-race-without-coins.drv 2024-03-11
