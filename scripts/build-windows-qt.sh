#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (Core, Gui, Widgets, the windows platform plugin
# and styles; shared libraries) with MinGW-w64 from Debian's own qt6-base source
# package, the same version as the host Qt whose moc, rcc and uic it uses.
# Installs into a cache folder outside the tree and prints its path; does
# nothing but print it when the cache is already there.
#   QUARVO_WINDOWS_QT_DIR  where the Windows Qt goes (default ~/.cache/quarvo/qt6-mingw-<version>-<recipe>)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

sudo_if_needed() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

"$root/scripts/install-deps.sh" windows-qt >&2
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
upstream=${version%%+*}
upstream=${upstream%%-*}
# Only what the window uses: no network, SQL, printing, D-Bus or OpenGL (dynamicgl
# must go with OpenGL, or the windows platform plugin does not compile in 6.4);
# the third-party libraries come from Qt's own bundled copies.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_testlib=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
    -DFEATURE_dynamicgl=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
)
# The cache is named after the version and the options, so other options
# build anew instead of reusing a Qt made otherwise.
recipe=$(printf '%s\n' "${qt_options[@]}" | sha256sum | cut -c1-8)
prefix=${QUARVO_WINDOWS_QT_DIR:-$HOME/.cache/quarvo/qt6-mingw-$upstream-$recipe}
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# apt-get source needs source entries for the suite the host Qt came from. They
# are derived from the machine's own package entries (same mirror or proxy,
# suites and components), so no package server is named here.
if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
    derived=/etc/apt/sources.list.d/quarvo-deb-src.sources
    sources=$("$root/scripts/lib/deb-src-from-machine.sh")
    echo "Adding source entries derived from the machine's package entries to $derived" >&2
    printf '# Derived by scripts/build-windows-qt.sh from the package entries of this machine\n%s\n' \
        "$sources" | sudo_if_needed tee "$derived" >/dev/null
    sudo_if_needed apt-get update -o DPkg::Lock::Timeout=300 >&2
fi

work=$(mktemp -d -t quarvo-qt-windows.XXXXXX)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source -q "qt6-base=$version" >&2)
source_dir=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n 1)

start=$SECONDS
cmake -S "$source_dir" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64-compilers.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_options[@]}" >&2
cmake --build "$work/build" -j"$(nproc)" >&2
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
echo "Qt $upstream for Windows built in $((SECONDS - start)) s" >&2
echo "$prefix"
