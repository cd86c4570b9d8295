#!/usr/bin/env bash
# The game started by hand where there is no display: rather than a window nobody sees, it runs
# headless and says so in one warning line.
# Usage: no_display.sh TOVRIK
set -euo pipefail
bin=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  "$bin" --frames 3 --data-dir "$out/data" 2>"$out/log" ||
  { echo "the game failed"; cat "$out/log"; exit 1; }
warnings=$(grep '^W ' "$out/log" || true)
if ! [[ $warnings =~ ^"W No display ("[^$'\n']*"): running headless"$ ]]; then
  echo "expected one warning line saying the game runs headless, got:"
  cat "$out/log"
  exit 1
fi
grep -q '^I Start-up: headless backend' "$out/log" ||
  { echo "the game did not run headless:"; cat "$out/log"; exit 1; }
