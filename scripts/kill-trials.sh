#!/usr/bin/env bash
# Kills a process that keeps saving the preferences and two user maps and appending analytics
# events (save_trial) at random moments, starts the game on what it left, then checks every file:
# it parses, holds one whole round, no older than the last round reported saved, nothing was set
# aside as broken, and no temporary is left; in the events file every line but a last one cut
# short parses whole, and every event of the rounds reported saved is there. Prints one summary
# line; exits 1 if any trial failed.
#   usage: scripts/kill-trials.sh [TRIALS] [BUILD_DIR]    (defaults: 100, build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-100}
build=${2:-build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir -p "$data"

check() {  # acked round, the data folder, the events file's check state
  python3 - "$1" "$2" "$3" <<'PY'
import json, pathlib, sys
acked, data = int(sys.argv[1]), pathlib.Path(sys.argv[2])
fresh = (acked, acked + 1)
problems = [f"left {p.name}" for p in data.rglob("*.tmp")]
problems += [f"set aside {p.name}" for p in data.glob("prefs.json.broken-*")]
# Before the first round is saved, no file is round 0.
def round_of(path, read):
    if not path.exists():
        return 0
    try:
        return read(json.loads(path.read_text()))
    except Exception as e:
        problems.append(f"{path.name}: {e!r}")

def prefs_round(prefs):
    r = prefs["ints"]["TrialRound"]
    return r if len(prefs["strings"]["TrialPadding"]) == r % 997 else "torn"

def map_round(k):
    def read(m):
        name, r = m["mapName"].split()
        return int(r) if name == f"Trial{k}" and len(m["objects"]) == int(r) % 40 else "torn"
    return read

files = [(data / "prefs.json", prefs_round)]
files += [(data / "UserMaps" / f"Trial{k}.json", map_round(k)) for k in range(2)]
for path, read in files:
    r = round_of(path, read)
    if r is not None and r not in fresh:
        problems.append(f"{path.name} holds round {r}, last saved {acked}")

# The events file, read from where the last trial's check stopped (state: that trial's acked round,
# the offset of its last line end and the bytes before it, which an append must never change).
# Each round r appends lines 0 .. r % 16 with a padding of (31 r + 17 line) % 2000.
state_file = pathlib.Path(sys.argv[3])
state = json.loads(state_file.read_text()) if state_file.exists() else \
    {"acked": 0, "offset": 0, "before": "", "torn": 0}
events = data / "analytics" / "events.jsonl"
text = events.read_bytes() if events.exists() else b""
offset = state["offset"]
if text[max(0, offset - 64):offset].hex() != state["before"]:
    problems.append(f"events: the lines before byte {offset} changed")
lines = text[offset:].split(b"\n")
torn = lines.pop() != b""  # what follows the last line end: a line cut short, or nothing
seen = set()
for number, line in enumerate(lines, 1):
    try:
        p = json.loads(line)["parameters"]
        r, k = p["round"], p["line"]
        if len(p["padding"]) != (31 * r + 17 * k) % 2000:
            raise ValueError("padding of another length")
        seen.add((r, k))
    except Exception as e:
        problems.append(f"events line {number} after byte {offset}: {e!r}")
lost = [(r, k) for r in range(state["acked"] + 1, acked + 1) for k in range(1 + r % 16)
        if (r, k) not in seen]
if lost:
    problems.append(f"events lost: {len(lost)} lines, the first round {lost[0][0]} line {lost[0][1]}")
if any(r > acked + 1 for r, _ in seen):
    problems.append(f"events of a round never saved (last saved {acked})")
offset = text.rfind(b"\n") + 1
state = {"acked": acked, "offset": offset, "before": text[max(0, offset - 64):offset].hex(),
         "torn": state["torn"] + torn}
state_file.write_text(json.dumps(state))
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
  problems=$(check "$acked" "$data" "$work/events-state.json")
  if [[ -n $problems ]]; then
    echo "trial $trial: $problems" >&2
    failed=$((failed + 1))
  fi
done
torn=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["torn"])' \
  "$work/events-state.json")
echo "kill -9 trials: $trials, temporaries left by the kills: $temporaries," \
  "events files ending in a line cut short: $torn, failed after a start: $failed"
((failed == 0))
