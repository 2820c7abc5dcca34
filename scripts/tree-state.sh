#!/usr/bin/env bash
# What in the clone differs from the last commit: changed, untracked and
# ignored files, one a line, build folders (build*/) left out. Tests write
# only into temporary folders, so a test run must leave this as it found it.
#   tree-state.sh                  print the state
#   tree-state.sh --since STATE    fail, naming them, if entries appeared or
#                                  went since STATE (an earlier output)
set -euo pipefail
cd "$(dirname "$0")/.."

state() {
    git status --porcelain=v1 --untracked-files=all --ignored=matching |
        grep -Ev '^(!!|\?\?) build[^/]*/' || true
}

case "${1:-}" in
    "") state ;;
    --since)
        changes=$(diff <(printf '%s\n' "${2-}" | sed '/^$/d') <(state) | sed -n 's/^> /  now:  /p; s/^< /  gone: /p' || true)
        if [ -n "$changes" ]; then
            echo "The tests changed the clone (they may write only into temporary folders):" >&2
            echo "$changes" >&2
            exit 1
        fi
        echo "clone unchanged by the tests"
        ;;
    *) echo "usage: tree-state.sh [--since STATE]" >&2; exit 2 ;;
esac
