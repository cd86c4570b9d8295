#!/usr/bin/env bash
# Races each map headless over many seeds and holds it to the fairness rule of a map worth
# betting on: at least 70 % of races have a winner, every colour on the map wins 10 % to 30 % of
# those, the median race lasts 15 to 60 s of game time, none lasts over 120 s and none is still
# running after the run's limit (stuck). Prints one row per map and exits 1 when a map fails.
#
# Usage: scripts/fairness.sh [-n SEEDS] [-j JOBS] [-s WxH] [-t TOVRIK] [-v] [MAP ...]
#   -n SEEDS   seeds 1..SEEDS per map (default 200)
#   -j JOBS    races run at once (default 4, the most the shared machine allows)
#   -s WxH     screen size: the board's width follows the screen's shape (default 540x960)
#   -t TOVRIK  the game to race (default build/release/tovrik)
#   -v         also print each map's deaths by cause and how its races were won
#   MAP        scenes to race (default: every built-in map and UserMapGameplay)
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=200
jobs=4
screen=540x960
bin=build/release/tovrik
verbose=0
while getopts "n:j:s:t:v" opt; do
  case "$opt" in
    n) seeds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    s) screen=$OPTARG ;;
    t) bin=$OPTARG ;;
    v) verbose=1 ;;
    *) sed -n '7,14s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
maps=("$@")
if [ ${#maps[@]} -eq 0 ]; then
  # Each built-in map's layout names its scene on a line of its own.
  mapfile -t maps < <(grep -ho '^ *"Map[0-9]*",$' content/maps/Map*.cpp | tr -d ' ",' | sort)
  maps+=(UserMapGameplay)
fi
[ -x "$bin" ] || { echo "no game at $bin: build it with scripts/build.sh release" >&2; exit 2; }

# Races run this long before they count as stuck; the driver marks every tenth of a second of
# game time (the time scale is 1 while racing) so that the log dates the race's end.
limit_tenths=1500
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo "invoke GameManager StartRaceButtonPressed"
  for ((t = 0; t <= limit_tenths; ++t)); do echo "echo @$t"; echo "wait 0.1"; done
} >"$work/race.drv"

# One race: prints "MAP SEED HOW COLOUR TENTHS ERRORS RACERS CAUSE=N..." where HOW is goal,
# survivor, none or stuck and RACERS the colours on the start line, joined by commas.
race() {
  local map=$1 seed=$2 data
  data=$(mktemp -d "$work/data.XXXXXX")
  "$bin" --headless --seed "$seed" --data-dir "$data" --scene "$map" --screen "$screen" --script "$work/race.drv" \
    2>&1 | awk -v map="$map" -v seed="$seed" '
      /^@[0-9]+$/ { t = substr($0, 2) + 0; next }
      /^E / { errors++ }
      /(Found and initialized Square|Successfully registered NEW Square): .* \(Color: [A-Za-z]+\)/ {
        name = $0; sub(/^.*Square: /, "", name); sub(/ \(Color: .*$/, "", name)
        c = $0; sub(/^.*\(Color: /, "", c); sub(/\).*$/, "", c)
        colour[name] = c
        if ($0 ~ /Found and initialized/ && !(c in racing)) {
          racing[c] = 1; racers = racers (racers == "" ? "" : ",") c
        }
      }
      /reached the goal!/ && how == "" { how = "goal" }
      /survived the countdown and is the WINNER/ && how == "" { how = "survivor" }
      /Die\(\) Cause: / { cause = $0; sub(/^.*Cause: /, "", cause); deaths[cause]++ }
      /HandleRaceEnd: GameState set to Finished. Winner: / && !ended {
        ended = 1; end = t
        w = $0; sub(/^.*Winner: /, "", w)
        if (w == "NO WINNER") { how = "none"; c = "-" } else c = (w in colour) ? colour[w] : "?"
      }
      END {
        if (!ended) { how = "stuck"; c = "-"; end = t }
        printf "%s %s %s %s %d %d %s", map, seed, how, c, end, errors, racers == "" ? "-" : racers
        for (k in deaths) printf " %s=%d", k, deaths[k]
        printf "\n"
      }'
  rm -rf "$data"
}
export -f race
export bin work screen

for map in "${maps[@]}"; do
  for ((s = 1; s <= seeds; ++s)); do echo "$map $s"; done
done | xargs -P "$jobs" -L 1 bash -c 'race "$0" "$1"' >"$work/races"

colours=(Red Green Blue Yellow Pink Purple)
printf "%-16s %5s %7s %6s" map races winner goal
printf " %6s" "${colours[@]}"
printf " %6s %6s %5s %5s\n" "med s" "max s" ">120" stuck
status=0
for map in "${maps[@]}"; do
  awk -v map="$map" -v verbose="$verbose" -v colours="${colours[*]}" '
    $1 != map { next }
    {
      n++; how[$3]++; tenths[n] = $5; errors += $6
      if ($3 == "goal" || $3 == "survivor") { won++; wins[$4]++ }
      if ($3 != "stuck" && $5 > max) max = $5
      if ($3 != "stuck" && $5 > 1200) { long++; slow = slow " " $2 }
      if ($3 == "stuck") stuck = stuck " " $2
      split($7, on, ","); for (i in on) racing[on[i]] = 1
      for (i = 8; i <= NF; i++) { split($i, kv, "="); deaths[kv[1]] += kv[2] }
    }
    END {
      for (i = 2; i <= n; i++) {
        v = tenths[i]; j = i - 1
        while (j > 0 && tenths[j] > v) { tenths[j + 1] = tenths[j]; j-- }
        tenths[j + 1] = v
      }
      median = !n ? 0 : (n % 2) ? tenths[(n + 1) / 2] : (tenths[n / 2] + tenths[n / 2 + 1]) / 2
      share = n ? 100 * won / n : 0
      ok = n > 0 && share >= 70 && median >= 150 && median <= 600 && !long && !how["stuck"]
      printf "%-16s %5d %6.1f%% %5.1f%%", map, n, share, n ? 100 * how["goal"] / n : 0
      count = split(colours, order, " ")
      for (k = 1; k <= count; k++) {
        c = order[k]
        if (!(c in racing)) { printf " %6s", "-"; continue }
        p = won ? 100 * wins[c] / won : 0
        if (p < 10 || p > 30) ok = 0
        printf " %5.1f%%", p
      }
      printf " %6.1f %6.1f %5d %5d  %s\n", median / 10, max / 10, long, how["stuck"],
             ok ? "pass" : "FAIL"
      if (verbose) {
        printf "  won at the goal %d, by surviving %d; no winner %d; error lines %d\n",
               how["goal"], how["survivor"], how["none"], errors
        printf "  deaths per race:"
        for (c in deaths) printf " %s %.2f", c, deaths[c] / n
        printf "\n"
        if (slow != "") printf "  seeds over 120 s:%s\n", slow
        if (stuck != "") printf "  seeds stuck:%s\n", stuck
      }
      exit !ok
    }' "$work/races" || status=1
done
exit "$status"
