#!/usr/bin/env bash
# Installs what the tests need, builds the sanitizer flavour (warnings as errors) and runs the
# whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
TOVRIK_WERROR=ON scripts/build.sh sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/sanitize --output-on-failure --parallel "$(nproc)" --timeout 600
