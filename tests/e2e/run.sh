#!/usr/bin/env bash
# Runs one driver script against the real game, headless, in a fresh data folder. The profile
# starts with the consent dialog answered (both Yes), unless the script has the line
# "# profile: fresh", which starts from an empty one as on a first launch. Files the script
# writes by a relative name (screenshots, dumps) go to $TOVRIK_E2E_OUT (a folder of their own),
# never to the folder it was started from.
# Usage: run.sh TOVRIK SCRIPT [extra options]
set -euo pipefail
bin=$(realpath "$1")
script=$(realpath "$2")
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
source "$(dirname "$0")/profile.sh"
if ! grep -qx '# profile: fresh' "$script"; then answered_profile "$data"; fi
out=${TOVRIK_E2E_OUT:-$data/out}
mkdir -p "$out"
cd "$out"
"$bin" --headless --seed 7 --data-dir "$data" --script "$script" "$@"
