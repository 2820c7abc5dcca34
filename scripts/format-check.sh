#!/usr/bin/env bash
# Checks that every C++ line changed since the tree was formatted follows
# .clang-format under clang-format 14 (Debian 12's; scripts/install-deps.sh
# installs it). Lines nobody touched are not judged. Without clang-format 14
# the check fails: a check that passes where it cannot look would hide a
# misformatted change. In a shallow clone that lacks the commit that formatted
# the tree, every C++ file is judged whole (the tree is formatted throughout).
# Prints the command that formats them when some do not.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
install_hint="install it with scripts/install-deps.sh (package clang-format-14)"

# clang-format 14 under its own name, or as the plain name when that is 14.
formatter=""
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
        formatter=$(command -v "$candidate")
        break
    fi
done
if [ -z "$formatter" ]; then
    echo "format check failed: clang-format 14 is missing; $install_hint" >&2
    exit 1
fi
git_formatter=""
for candidate in git-clang-format-14 git-clang-format; do
    if command -v "$candidate" >/dev/null; then
        git_formatter=$(command -v "$candidate")
        break
    fi
done
if [ -z "$git_formatter" ] || ! git rev-parse --git-dir >/dev/null 2>&1; then
    echo "format check failed: needs a git checkout and git-clang-format; $install_hint" >&2
    exit 1
fi

# The commit that formatted the whole tree; a shallow clone may not hold it.
base=$(git log -1 --format=%H --grep='^The tree formatted once with clang-format' 2>/dev/null || true)
if [ -z "$base" ]; then
    echo "format check: the commit that formatted the tree is not in this clone; judging every file whole"
    mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
        'tools/*.cpp' 'tools/*.h')
    if ! "$formatter" --dry-run -Werror "${files[@]}"; then
        echo
        echo "format check failed: the lines above do not follow .clang-format. To format them:"
        echo "  $formatter -i <file>"
        exit 1
    fi
    echo "format check: every file follows .clang-format"
    exit 0
fi
differences=$("$git_formatter" --binary "$formatter" --diff --extensions cpp,h "$base" \
    -- src tests tools 2>&1 || true)
case "$differences" in
    "" | *"no modified files to format"* | *"did not modify any files"*)
        echo "format check: every changed line follows .clang-format"
        ;;
    *)
        printf '%s\n' "$differences"
        echo
        echo "format check failed: the lines above do not follow .clang-format. To format them:"
        echo "  git clang-format --binary $formatter --extensions cpp,h $base -- src tests tools"
        exit 1
        ;;
esac
