#!/usr/bin/env bash
# The format check fails, and names what to install, where clang-format 14 is
# missing: with no clang-format at all, and with another version only.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
for tool in git grep dirname; do ln -s "$(command -v "$tool")" "$bin/$tool"; done

expect_failure() {
    local what=$1 out
    if out=$(PATH="$bin" "$BASH" "$root/scripts/format-check.sh" 2>&1); then
        echo "format check passed $what: $out"
        exit 1
    fi
    if ! grep -q "clang-format 14 is missing; install it with scripts/install-deps.sh" <<<"$out"; then
        echo "format check failed $what without naming what to install: $out"
        exit 1
    fi
}

expect_failure "with no clang-format"
printf '#!/bin/sh\necho "clang-format version 18.1.3"\n' >"$bin/clang-format"
chmod +x "$bin/clang-format"
expect_failure "with clang-format 18 only"
echo "format check refuses to pass without clang-format 14"
