#!/usr/bin/env bash
# The headless demo as scripts/run.sh runs it without a display (scripts/demo.sh), for a few
# seeds: it prints the demo script's own lines and the summary only, no log line and no level
# letter; one line a stake with its coins (won, lost or refunded); and a new balance that the
# settlement accounts for, from the 1000 coins of a fresh profile.
# Usage: headless_demo.sh TOVRIK
set -euo pipefail
bin=$(realpath "$1")
root=$(realpath "$(dirname "$0")/../..")
out=${TOVRIK_E2E_OUT:-}
if [ -z "$out" ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
mkdir -p "$out"
echoed=$(sed -n 's/^echo //p' "$root/content/demo/demo.drv")
for seed in 7 1 2; do
  printed="$out/seed-$seed.txt"
  "$root/scripts/demo.sh" "$bin" "$out/seed-$seed" --seed "$seed" >"$printed" 2>&1 ||
    { echo "seed $seed: the demo failed"; cat "$printed"; exit 1; }
  awk -v seed="$seed" -v echoed="$echoed" -v logfile="$out/seed-$seed/last-run.log" '
    BEGIN { n = split(echoed, lines, "\n"); for (i = 1; i <= n; ++i) script[lines[i]] = 1
            staked["Red"] = 100; staked["Blue"] = 250 }
    function fail(why) { printf "seed %s: %s\n", seed, why; bad = 1 }
    $0 in script { next }
    /^Winner: [A-Z][a-z]+( \(.*\))?$/ { ++ends; next }
    /^No winner: every square died$/ { ++ends; none = 1; next }
    /^[A-Za-z]+: stake [0-9,]+, (won [0-9,]+ coins \(x[0-9.]+\)|(lost|refunded) [0-9,]+ coins)$/ {
      colour = substr($1, 1, length($1) - 1); stake = $3; coins = $5
      gsub(",", "", stake); gsub(",", "", coins)
      if (!(colour in staked) || stake != staked[colour]) fail("a stake nobody placed: " $0)
      if (colour in settled) fail("a stake settled twice: " $0)
      settled[colour] = 1
      if ($4 == "won") { ++wins; credit += coins }
      if ($4 != "won" && coins != stake) fail("a stake lost or refunded with other coins: " $0)
      if ($4 == "refunded") { ++refunds; credit += coins }
      next
    }
    /^New balance: [0-9]+ coins$/ { balance = $3; ++balances; next }
    $0 == "The log of this run is in " logfile { ++logs; next }
    { fail("a line that is no part of the summary: " $0) }
    END {
      if (ends != 1) fail("the race ended " ends + 0 " times")
      for (colour in staked) if (!(colour in settled)) fail("no settlement of the stake on " colour)
      if (none && refunds != 2) fail("no winner, yet not every stake came back")
      if (!none && (refunds > 0 || wins > 1)) fail("a winner, yet refunds or two wins")
      if (balances != 1 || balance != 1000 - 350 + credit)
        fail("balance " balance " where the settlement says " 1000 - 350 + credit)
      if (logs != 1) fail("no word of the log file")
      exit bad
    }' "$printed" || { cat "$printed"; exit 1; }
done
