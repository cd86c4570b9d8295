#!/usr/bin/env bash
# Renders the game's synthesised sounds to WAV files and prints each one's length, peak and RMS
# level as sox measures them. Needs sox (Debian package "sox").
set -euo pipefail
cd "$(dirname "$0")/.."
command -v sox >/dev/null || { echo "sox is missing: apt-get install sox" >&2; exit 1; }
scripts/build.sh release >/dev/null
build/release/tovrik_tests --gtest_filter='AudioSoundBank.ClipsRenderToWavFiles*' >/dev/null
dir="${TMPDIR:-/tmp}/tovrik-sounds"
printf "%-13s %8s %10s %10s\n" clip length "peak dBFS" "RMS dBFS"
for wav in "$dir"/*.wav; do
  printf "%-13s " "$(basename "$wav" .wav)"
  sox "$wav" -n stat 2>&1 | awk '
    /^Length/ { len = $3 }
    /^Maximum amplitude/ { hi = $3 }
    /^Minimum amplitude/ { lo = -$3 }
    /^RMS +amplitude/ { rms = $3 }
    END { peak = hi > lo ? hi : lo
          printf "%7.3fs %10.1f %10.1f\n", len, 20 * log(peak) / log(10), 20 * log(rms) / log(10) }'
done
