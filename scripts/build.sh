#!/usr/bin/env bash
# Configures and builds into ./build (or $QUARVO_BUILD_DIR): everything, or
# only the targets named (scripts/start.sh builds just what it starts).
#   build.sh                        all programs, tests and package files
#   build.sh quarvo quarvo-unit-sim those two programs only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUARVO_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" ${1:+--target "$@"}
