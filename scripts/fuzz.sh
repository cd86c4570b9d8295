#!/usr/bin/env bash
# Builds the user-map fuzz target with clang's libFuzzer and runs it for some seconds (default
# 60) on the seed corpus. New inputs go to build/fuzz/corpus, crashes to build/fuzz/; the seeds
# in fuzz/corpus stay as committed. Further arguments go to libFuzzer (-jobs=4, a crash file).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))

out=build/fuzz
mkdir -p "$out/corpus/user_map"
# Only what the reader and writer need; the fuzzer must not drag in the scene or the platform.
sources=(fuzz/user_map_fuzz.cpp game/editor/UserMapData.cpp game/core/UserMapObjectLimits.cpp)
clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer -Wall -Wextra -D_GLIBCXX_ASSERTIONS \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. "${sources[@]}" -o "$out/user_map_fuzz"

"$out/user_map_fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
  -dict=fuzz/user_map.dict -artifact_prefix="$out/" -print_final_stats=1 \
  "$@" "$out/corpus/user_map" fuzz/corpus/user_map
