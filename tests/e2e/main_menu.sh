#!/usr/bin/env bash
# Plays a first launch from the main menu, then launches the game again on the same data folder
# to see that the balance and the settings were kept.
# Usage: main_menu.sh TOVRIK
set -euo pipefail
bin=$1
here=$(dirname "$0")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for launch in first_launch relaunch; do
  "$bin" --headless --seed 7 --data-dir "$data" --script "$here/main_menu_$launch.script" \
    --log "$data/$launch.log" >/dev/null 2>"$data/$launch.err" ||
    { cat "$data/$launch.err"; exit 1; }
done
