#!/usr/bin/env bash
# Runs one driver script against the real game, headless, in a fresh data folder. The profile
# starts with the consent dialog answered (both Yes), unless the script has the line
# "# profile: fresh", which starts from an empty one as on a first launch.
# Usage: run.sh TOVRIK SCRIPT [extra options]
set -euo pipefail
bin=$1
script=$2
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if ! grep -qx '# profile: fresh' "$script"; then
  cp "$(dirname "$0")/profiles/consent-answered.json" "$data/prefs.json"
fi
export TOVRIK_E2E_OUT=${TOVRIK_E2E_OUT:-$data}
"$bin" --headless --seed 7 --data-dir "$data" --script "$script" "$@"
