#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 or Ubuntu (22.04 or later).
#   install-deps.sh            the program and its tests
#   install-deps.sh package    also what building and checking the Debian package needs
#   install-deps.sh windows    also the MinGW-w64 cross compiler, GoogleTest's sources, wine64,
#                              NSIS and what runs the window under wine on a virtual display
#   install-deps.sh windows-qt what building Qt for Windows from Debian's sources needs
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev qt6-qpa-plugins
    libgtest-dev
    qt6-base-private-dev  # the accessibility tests switch Qt's accessibility on in-process
    fonts-liberation2  # the interface font (Liberation Sans)
    clang-format-14  # scripts/format-check.sh: the tree is formatted by clang-format 14
    poppler-utils  # the report tests read the PDF back (pdftotext, pdffonts)
)
apt_options=(-y -o DPkg::Lock::Timeout=300)
for extra in "$@"; do
    case "$extra" in
        package) packages+=(dpkg-dev file lintian) ;;
        windows)
            packages+=(g++-mingw-w64-x86-64-posix googletest wine64 nsis zip
                       xvfb xauth openbox xdotool x11-utils imagemagick time)
            # wine's recommends (sound, video, printing) add minutes and are not
            # needed to run console test programs.
            apt_options+=(--no-install-recommends)
            ;;
        windows-qt)
            packages+=(g++-mingw-w64-x86-64-posix dpkg-dev qt6-base-dev-tools)
            apt_options+=(--no-install-recommends)
            ;;
        *) echo "install-deps.sh: unknown group $extra" >&2; exit 2 ;;
    esac
done

sudo_if_needed() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_if_needed apt-get update
    sudo_if_needed env DEBIAN_FRONTEND=noninteractive \
        apt-get install "${apt_options[@]}" "${missing[@]}"
fi
