#!/usr/bin/env bash
# The headless demo: one round played by content/demo/demo.drv on a fresh profile of its own,
# then its summary: the winner, each stake's settlement with its coins, the new balance. Every
# log line goes to the log file only. Arguments after the folder go to the game.
# Usage: demo.sh TOVRIK FOLDER [game options]   (FOLDER receives the log and the profile)
set -euo pipefail
bin=$1
folder=$2
shift 2
demo=$(realpath "$(dirname "$0")/../content/demo/demo.drv")
log=$folder/last-run.log
data=$folder/demo-data
mkdir -p "$folder"
rm -rf "$data" "$log"
status=0
"$bin" --headless --seed 7 --data-dir "$data" --script "$demo" --log "$log" "$@" 2>/dev/null ||
  status=$?
# The settlement names the winner by colour (and by name, a clone's, when that differs).
sed -nE 's/^. \[BettingManager\] Bet (won|lost)\. Winner: ([A-Za-z]+) \(Color: \2\)\..*/Winner: \2/p
  s/^. \[BettingManager\] Bet (won|lost)\. Winner: (.*) \(Color: ([A-Za-z]+)\)\..*/Winner: \3 (\2)/p
  s/^. \[BettingManager\] No winner, refunding bets\./No winner: every square died/p
  s/^. \[BettingManager\] Settled (.*)/\1/p' "$log"
sed -nE 's/.*"PlayerCoins": ([0-9]+).*/New balance: \1 coins/p' "$data/prefs.json"
[ "$status" -eq 0 ] || grep -E '^(W|E) ' "$log" | tail -20
echo "The log of this run is in $log"
exit $status
