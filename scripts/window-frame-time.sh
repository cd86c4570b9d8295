#!/usr/bin/env bash
# The window's own cost a frame under Xvfb at 540 x 960: the game's CPU time (all its threads,
# a software rasteriser's included) for a long and a short run, at the start screen and in
# a race, the difference divided by the frames between them. Prints milliseconds a frame.
#   usage: scripts/window-frame-time.sh [FRAMES] [TOVRIK]    (defaults: 600, build/release/tovrik)
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-600}
bin=$(realpath "${2:-build/release/tovrik}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpu() {  # script, then extra frames: the game's user + system seconds
  local script=$work/run.drv
  { cat "$1"; echo "frames $2"; } >"$script"
  xvfb-run -a -s "-screen 0 540x960x24" /usr/bin/time -f "%U %S" -o "$work/time" \
    "$bin" --screen 540x960 --data-dir "$work/data" --script "$script" >/dev/null 2>&1
  awk '{ print $1 + $2 }' "$work/time"
}

per_frame() {  # label, script
  local short long
  short=$(cpu "$2" 30)
  long=$(cpu "$2" $((30 + frames)))
  awk -v l="$1" -v s="$short" -v g="$long" -v n="$frames" \
    'BEGIN { printf "%s: %.2f ms a frame\n", l, (g - s) * 1000 / n }'
}

echo "load-scene Map01" >"$work/start.drv"
printf '%s\n' "load-scene Map01" "invoke GameManager StartRaceButtonPressed" >"$work/race.drv"
per_frame "start screen" "$work/start.drv"
per_frame "race" "$work/race.drv"
