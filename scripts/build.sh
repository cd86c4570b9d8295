#!/usr/bin/env bash
# Configures and builds one flavour: release (default) or sanitize (Debug + ASan/UBSan), all of
# it or only the targets named after it. TOVRIK_WERROR=ON turns warnings into errors, as CI builds.
#   usage: scripts/build.sh [release|sanitize] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
case "$flavour" in
  release)  dir=build/release; args=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitize) dir=build/sanitize; args=(-DCMAKE_BUILD_TYPE=Debug -DTOVRIK_SANITIZE=ON -DTOVRIK_BENCHMARKS=OFF) ;;
  *) echo "usage: $0 [release|sanitize] [TARGET...]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja "${args[@]}" -DTOVRIK_WERROR="${TOVRIK_WERROR:-OFF}" >/dev/null
shift $(($# > 0 ? 1 : 0))
cmake --build "$dir" --parallel "$(nproc)" ${1:+--target "$@"}
