#!/usr/bin/env bash
# Kills a process that keeps saving the preferences and two user maps (save_trial) at random
# moments, starts the game on what it left, then checks every file: it parses, holds one whole
# round, no older than the last round reported saved, nothing was set aside as broken, and no
# temporary is left. Prints one summary line; exits 1 if any trial failed.
#   usage: scripts/kill-trials.sh [TRIALS] [BUILD_DIR]    (defaults: 100, build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-100}
build=${2:-build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir -p "$data"

check() {  # acked round, then the data folder
  python3 - "$1" "$2" <<'PY'
import json, pathlib, sys
acked, data = int(sys.argv[1]), pathlib.Path(sys.argv[2])
fresh = (acked, acked + 1)
problems = [f"left {p.name}" for p in data.rglob("*.tmp")]
problems += [f"set aside {p.name}" for p in data.glob("prefs.json.broken-*")]
try:
    prefs = json.loads((data / "prefs.json").read_text())
    r = prefs["ints"]["TrialRound"]
    if r not in fresh or len(prefs["strings"]["TrialPadding"]) != r % 997:
        problems.append(f"preferences hold round {r}, last saved {acked}")
except Exception as e:
    problems.append(f"preferences: {e!r}")
for k in range(2):
    path = data / "UserMaps" / f"Trial{k}.json"
    try:
        m = json.loads(path.read_text())
        name, r = m["mapName"].split()
        r = int(r)
        if name != f"Trial{k}" or r not in fresh or len(m["objects"]) != r % 40:
            problems.append(f"{path.name} holds round {r}, last saved {acked}")
    except Exception as e:
        problems.append(f"{path.name}: {e!r}")
print("; ".join(problems))
PY
}

failed=0 temporaries=0 acked=0
for ((trial = 1; trial <= trials; trial++)); do
  # Each trial goes on from the last round reported saved.
  "$build/save_trial" "$data" $((acked + 1)) >"$work/acked" 2>"$work/trial.err" &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 400)))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  saved=$(tail -n 1 "$work/acked")
  acked=${saved:-$acked}
  temporaries=$((temporaries + $(find "$data" -name '*.tmp' | wc -l)))
  if ! "$build/tovrik" --headless --frames 1 --data-dir "$data" >"$work/game.log" 2>&1; then
    echo "trial $trial: the game did not start:" >&2
    cat "$work/game.log" >&2
    failed=$((failed + 1))
    continue
  fi
  problems=$(check "$acked" "$data")
  if [[ -n $problems ]]; then
    echo "trial $trial: $problems" >&2
    failed=$((failed + 1))
  fi
done
echo "kill -9 trials: $trials, temporaries left by the kills: $temporaries, failed after a start: $failed"
((failed == 0))
