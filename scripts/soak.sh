#!/usr/bin/env bash
# Soak: consecutive STORE -> read-back -> Verify cycles against the simulated
# unit on a pseudo-terminal, with other green values each cycle, at the unit's
# default 15 ms between records while the window's thread stalls for 100 ms
# every 500 ms. Not part of ctest (about 2.5 s a cycle). Prints each failed
# cycle with the simulator's lines for it (each with its time in the cycle,
# to tell a late answer from one that reached the PC late) and the slots the
# read-back took, then the count and the memory at start and end.
#   scripts/soak.sh [cycles]        (default 200; build in $QUARVO_BUILD_DIR or ./build)
#   QUARVO_SOAK_GAP_MS=100 QUARVO_SOAK_STALL_MS=0 scripts/soak.sh   (other gap, no stalls)
#   QUARVO_SOAK_FREEZE_MS=50 scripts/soak.sh     (the whole program, reader thread included,
#                                                 stopped 50 ms every 300 ms as well)
#   QUARVO_SOAK_LATENCY_MS=16 scripts/soak.sh    (the unit behind a 16 ms USB adapter)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUARVO_BUILD_DIR:-$root/build}
cycles=${1:-200}

cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target line_tests quarvo-unit-sim >/dev/null

QT_QPA_PLATFORM=offscreen QUARVO_SOAK_CYCLES="$cycles" \
  "$build/tests/line_tests" --gtest_also_run_disabled_tests \
  --gtest_filter='*DISABLED_SoakStoreReadBackVerify' | tee "$build/soak.log" | grep -E '^(SOAK|cycle |  unit: |  slot )' || true

grep -q '^SOAK cycles=.* failures=0 ' "$build/soak.log"
