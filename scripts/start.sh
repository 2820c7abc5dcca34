#!/usr/bin/env bash
# Sets everything up and starts the program with the simulated unit linked as COM1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUARVO_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
# Only the window and the simulated unit: the tests are built by scripts/test.sh.
"$root/scripts/build.sh" quarvo quarvo-unit-sim

sim_log=$(mktemp -t quarvo-unit-sim.XXXXXX)
"$build/tools/unit-sim/quarvo-unit-sim" --com 1 >"$sim_log" 2>&1 &
sim=$!
trap 'kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null; rm -f "$sim_log"' EXIT
# The simulator prints its terminal's path once the link ~/.quarvo/com1 is in place.
for _ in $(seq 50); do [ -s "$sim_log" ] && break; sleep 0.1; done
echo "Simulated unit on $(head -n 1 "$sim_log"), linked as COM1 (~/.quarvo/com1)"

"$build/src/app/quarvo"
