#!/usr/bin/env bash
# Unlocks the two locked maps through the map list's dialog, one with coins and one with a
# video, on a profile that holds enough coins for one unlock.
# Usage: unlock_dialog.sh TOVRIK
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
source "$here/profile.sh"
answered_profile "$data" 1500
out=${TOVRIK_E2E_OUT:-$data/out}
mkdir -p "$out"
cd "$out"
"$bin" --headless --seed 7 --data-dir "$data" --now 2024-03-10T09:00:00Z \
  --script "$here/unlock_dialog.script" --log "$data/run.log" >/dev/null 2>"$data/run.err" ||
  { grep -vE '^(T|I) ' "$data/run.err" | tail -20; exit 1; }
