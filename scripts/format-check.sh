#!/usr/bin/env bash
# Checks that every C++ line changed since the tree was formatted follows
# .clang-format (clang-format 14, as Debian 12 ships it). Lines nobody touched
# are not judged, so another clang-format's taste cannot fail a build.
# Prints the command that formats them when some do not.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! command -v git-clang-format >/dev/null || ! git rev-parse --git-dir >/dev/null 2>&1; then
    echo "format check skipped: needs git and git-clang-format (package clang-format)"
    exit 0
fi
if ! clang-format --version | grep -q 'version 14\.'; then
    echo "format check skipped: the tree is formatted by clang-format 14, this is $(clang-format --version)"
    exit 0
fi
# The commit that formatted the whole tree; a shallow clone may not hold it.
base=$(git log -1 --format=%H --grep='^The tree formatted once with clang-format' 2>/dev/null || true)
if [ -z "$base" ]; then
    echo "format check skipped: the commit that formatted the tree is not in this clone's history"
    exit 0
fi
differences=$(git clang-format --diff --extensions cpp,h "$base" -- src tests tools 2>&1 || true)
case "$differences" in
    "" | *"no modified files to format"* | *"did not modify any files"*)
        echo "format check: every changed line follows .clang-format"
        ;;
    *)
        printf '%s\n' "$differences"
        echo
        echo "format check failed: the lines above do not follow .clang-format. To format them:"
        echo "  git clang-format --extensions cpp,h $base -- src tests tools"
        exit 1
        ;;
esac
