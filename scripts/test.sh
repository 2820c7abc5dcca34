#!/usr/bin/env bash
# Sets everything up, builds, and runs every test (widget tests headless).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUARVO_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300
