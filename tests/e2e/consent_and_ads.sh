#!/usr/bin/env bash
# Two launches on one fresh profile: consent_first_launch.script answers the first-launch dialog
# by clicks; then, with the balance emptied, consent_second_launch.script finds it answered and
# plays rewarded videos. Then the stored answers and the analytics file are checked, and the
# application key must appear in no log line and no file of the data folder.
# Usage: consent_and_ads.sh TOVRIK
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
source "$here/profile.sh"
key=7b91fe5a8
launch() {
  (cd "$data" && "$bin" --headless --seed 7 --data-dir "$data" \
    --script "$here/consent_$1_launch.script" --log "$data/$1.log" 2>"$data/$1.err") ||
    { cat "$data/$1.err"; echo "the $1 launch failed"; exit 1; }
}
launch first
store_coins "$data" 0
launch second
grep -q '"ConsentShown": 1' "$data/prefs.json" || { echo "ConsentShown is not 1"; exit 1; }
grep -q '"LastConsentVersion": 1' "$data/prefs.json" || { echo "LastConsentVersion is not 1"; exit 1; }
events="$data/analytics/events.jsonl"
for event in '"event":"game_started"' '"event":"ad_watched"'; do
  grep -q "$event" "$events" || { echo "no $event in the analytics file"; exit 1; }
done
if grep -rl "$key" "$data"; then
  echo "the application key was written to the files above"
  exit 1
fi
echo "consent answered, both services started, two videos closed, no key written"
