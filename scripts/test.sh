#!/usr/bin/env bash
# Sets everything up, builds, runs every test (widget tests headless) and
# checks that the C++ lines changed since the tree was formatted keep its format.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUARVO_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300 || status=$?
"$root/scripts/format-check.sh" || status=1
exit "$status"
