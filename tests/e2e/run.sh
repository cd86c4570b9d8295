#!/usr/bin/env bash
# Runs one driver script against the real game, headless, in a fresh data folder.
# Usage: run.sh TOVRIK SCRIPT [extra options]
set -euo pipefail
bin=$1
script=$2
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export TOVRIK_E2E_OUT=${TOVRIK_E2E_OUT:-$data}
"$bin" --headless --seed 7 --data-dir "$data" --script "$script" "$@"
