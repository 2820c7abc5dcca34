#!/usr/bin/env bash
# Records the line traces kept here: quarvo-cli read through the simulated
# unit, behind a 16 and a 32 ms USB adapter, with a PC that stands still for
# 150 ms in the middle of the records, with a unit whose version record and
# terminator come in one write, and with a line dropped after record 30.
#   tests/traces/make_traces.sh [build folder]    (default: ./build)
# Replaces the traces here; the line test replays them (trace_replay_line_test).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
sim=$build/tools/unit-sim/quarvo-unit-sim
cli=$build/src/cli/quarvo-cli
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home

# True when some "?" was answered within a few ms of the moment the PC sends
# "?" again (two reply delays, 36.2 ms at first): a replay cannot promise on
# which side of it its answer falls, so such a trace is recorded again.
answers_near_resend() {
    awk '$2 == "pc" { q = ($3 == "\"?\"") ? $1 : -1; next }
         $2 == "unit" && q >= 0 { d = $1 - q; if (d > 30000 && d < 42000) near = 1; q = -1 }
         END { exit near ? 0 : 1 }' "$1"
}

record() {  # name, then the simulator's options
    local name=$1; shift
    for attempt in 1 2 3 4 5 6 7 8; do
        record_once "$name" "$@"
        answers_near_resend "$home/$name.trace" || break
        echo "$name: an answer came near the PC's resend; recording again"
    done
    cp "$home/$name.trace" "$here/$name.trace"
    echo "$name: $(tail -1 "$here/$name.trace")"
}

record_once() {
    local name=$1; shift
    "$sim" --com 1 "$@" >"$home/sim.log" &
    local unit=$!
    sleep 0.3
    rm -f "$home/$name.trace"
    if [[ $name == stalled-pc ]]; then
        "$cli" read --com 1 --quiet --trace "$home/$name.trace" >/dev/null 2>&1 &
        local pc=$!
        sleep 0.6; kill -STOP $pc; sleep 0.15; kill -CONT $pc
        wait $pc || true
    else
        "$cli" read --com 1 --quiet --trace "$home/$name.trace" >/dev/null 2>&1 || true
    fi
    kill $unit 2>/dev/null || true
    wait $unit 2>/dev/null || true
}

record adapter-16ms --latency-ms 16
record adapter-32ms --latency-ms 32
record stalled-pc --latency-ms 16
record glued-version --glued-version
record dropped-after-30 --drop-after 30
