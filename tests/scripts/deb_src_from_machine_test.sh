#!/usr/bin/env bash
# Source entries are derived from the machine's own package entries, in both
# formats, and a machine with nothing to derive from is told what to add.
set -euo pipefail
derive=$(cd "$(dirname "$0")/../../scripts/lib" && pwd)/deb-src-from-machine.sh
scratch=$(mktemp -d -t quarvo-deb-src-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0
expect_same() {  # name expected actual
    if [ "$2" != "$3" ]; then
        echo "FAIL $1"; echo "--- expected"; echo "$2"; echo "--- got"; echo "$3"
        failures=$((failures + 1))
    else
        echo "ok   $1"
    fi
}

# deb822: the distribution's suites kept, a third party's and a disabled
# entry left out, an inline key carried over with its continuation lines.
mkdir -p "$scratch/deb822/sources.list.d"
cat >"$scratch/deb822/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# a mirror the machine is set up with
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: http://proxy.example/security
Suites: bookworm-security
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBF
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
URIs: http://mirror.example/backports
Suites: bookworm-backports
Components: main
Enabled: no
SOURCES
cat >"$scratch/deb822/sources.list.d/vendor.sources" <<'SOURCES'
Types: deb
URIs: https://vendor.example/apt
Suites: nodistro
Components: main
SOURCES
expect_same "deb822 entries" "Types: deb-src
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://proxy.example/security
Suites: bookworm-security
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBF
 -----END PGP PUBLIC KEY BLOCK-----" "$("$derive" "$scratch/deb822" bookworm)"

# One-line entries: options become fields, comments and other suites are left out.
mkdir -p "$scratch/one-line/sources.list.d"
cat >"$scratch/one-line/sources.list" <<'SOURCES'
# deb http://old.example/debian bookworm main
deb [arch=amd64,i386 signed-by=/usr/share/keyrings/debian.gpg] http://mirror.example/debian bookworm main non-free-firmware
deb http://mirror.example/debian-security bookworm-security main # security
deb-src http://mirror.example/debian sid main
deb https://vendor.example/apt stable main
SOURCES
expect_same "one-line entries" "Types: deb-src
URIs: http://mirror.example/debian
Suites: bookworm
Components: main non-free-firmware
Architectures: amd64 i386
Signed-By: /usr/share/keyrings/debian.gpg

Types: deb-src
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main" "$("$derive" "$scratch/one-line" bookworm)"

# Nothing to derive from: exit 1, naming the file to add and what it holds.
mkdir -p "$scratch/empty/sources.list.d"
status=0
message=$("$derive" "$scratch/empty" bookworm 2>&1 >/dev/null) || status=$?
expect_same "exit status with nothing to derive from" 1 "$status"
for needed in "$scratch/empty/sources.list.d/bookworm-sources.sources" "Types: deb-src" \
              "Suites: bookworm bookworm-updates" "Components: main"; do
    case "$message" in
        *"$needed"*) echo "ok   message names: $needed" ;;
        *) echo "FAIL message does not name: $needed"; echo "$message"; failures=$((failures + 1)) ;;
    esac
done

[ "$failures" -eq 0 ]
