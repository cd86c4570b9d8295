#!/usr/bin/env bash
# Builds a fuzz target with clang's libFuzzer and runs it for some seconds (default 60) on its
# seed corpus. Targets: user_map (the user-map reader and writer), prefs (the preference file);
# all runs each in turn. New inputs go to build/fuzz/corpus/TARGET, crashes to build/fuzz/; the
# seeds in fuzz/corpus stay as committed. Further arguments go to libFuzzer (-jobs=2, a crash
# file).   usage: scripts/fuzz.sh [SECONDS] [user_map|prefs|all] [LIBFUZZER ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
target=${2:-all}
shift $(($# > 2 ? 2 : $#))

out=build/fuzz
# Only what the reader and writer need; the fuzzer must not drag in the scene or the platform.
sources_of() {
  case "$1" in
    user_map) echo fuzz/user_map_fuzz.cpp game/maps/UserMapData.cpp engine/core/PlainJsonReader.cpp \
                   game/maps/UserMapObjectLimits.cpp ;;
    prefs) echo fuzz/prefs_fuzz.cpp engine/prefs/PreferenceFile.cpp ;;
    *) echo "unknown fuzz target $1" >&2; exit 2 ;;
  esac
}

run() {
  local name=$1 sources
  shift
  sources=$(sources_of "$name")
  mkdir -p "$out/corpus/$name"
  # shellcheck disable=SC2086
  clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer -Wall -Wextra -D_GLIBCXX_ASSERTIONS \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I. $sources -lfmt -o "$out/${name}_fuzz"
  "$out/${name}_fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
    -dict="fuzz/$name.dict" -artifact_prefix="$out/${name}-" -print_final_stats=1 \
    "$@" "$out/corpus/$name" "fuzz/corpus/$name"
}

if [[ $target == all ]]; then
  for name in user_map prefs; do run "$name" "$@"; done
else
  run "$target" "$@"
fi
