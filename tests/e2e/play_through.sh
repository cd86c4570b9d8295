#!/usr/bin/env bash
# Plays play_through.script and checks that the stored balance equals the settlement: 1000 to
# start, 350 staked, then the payout, the refund or nothing.
# Screenshots go to $TOVRIK_E2E_OUT, as in run.sh.
# Usage: play_through.sh TOVRIK
set -euo pipefail
bin=$(realpath "$1")
script=$(realpath "$(dirname "$0")/play_through.script")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
log="$data/run.log"
source "$(dirname "$0")/profile.sh"
answered_profile "$data"
out=${TOVRIK_E2E_OUT:-$data/out}
mkdir -p "$out"
cd "$out"
"$bin" --headless --seed 7 --data-dir "$data" --script "$script" --log "$log" 2>/dev/null ||
  { grep '^E ' "$log"; exit 1; }
if payout=$(grep -o 'Bet won\. .*Payout: [0-9]*' "$log" | grep -o '[0-9]*$'); then
  expected=$((650 + payout))
elif grep -q 'No winner, refunding bets' "$log"; then
  expected=1000
elif grep -q 'Bet lost' "$log"; then
  expected=650
else
  echo "no settlement in the log"
  exit 1
fi
coins=$(grep -o '"PlayerCoins": [0-9-]*' "$data/prefs.json" | grep -o '[0-9-]*$')
[ "$coins" = "$expected" ] || { echo "stored balance $coins, settlement says $expected"; exit 1; }
