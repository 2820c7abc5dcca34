#!/usr/bin/env bash
# Cross-builds the core and files libraries and their tests for 64-bit Windows
# with MinGW-w64 into ./build-mingw (or $QUARVO_MINGW_BUILD_DIR) and runs the
# test programs under wine64. (scripts/windows-package.sh builds the window.)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUARVO_MINGW_BUILD_DIR:-$root/build-mingw}
"$root/scripts/install-deps.sh" windows
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" --no-warn-unused-cli >/dev/null
cmake --build "$build" -j"$(nproc)"
# Each program's closing GoogleTest lines say how many of its tests ran and passed.
log=$build/wine-tests.log
status=0
ctest --test-dir "$build" -V --timeout 600 >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    cat "$log"
    exit "$status"
fi
grep -E '^[0-9]+: (Test command|\[==========\] [0-9]+ tests|\[  PASSED  \])|tests passed' "$log"
