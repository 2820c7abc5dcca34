#!/usr/bin/env bash
# Builds quarvo.exe and quarvo-cli.exe for 64-bit Windows against the Qt that
# scripts/build-windows-qt.sh builds (cached outside the tree), and makes what
# a Windows user gets, in ./build-windows (or $QUARVO_WINDOWS_BUILD_DIR):
#   Quarvo-<version>-windows-x64.zip        the portable program: unpack, run
#   Quarvo-<version>-windows-x64-setup.exe  the installer (per user; /S silent)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${QUARVO_WINDOWS_BUILD_DIR:-$root/build-windows}
"$root/scripts/install-deps.sh" windows
qt=$("$root/scripts/build-windows-qt.sh")
mingw=x86_64-w64-mingw32
version=$(sed -n 's/^project(quarvo VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

# The icon, drawn by the window's own artwork code on this machine.
native=${QUARVO_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" quarvo-icon-render >/dev/null
icons=$out/icons
rm -rf "$icons" && mkdir -p "$icons"
sizes=(16 24 32 48 64 256)
"$native/tools/icon-render/quarvo-icon-render" "$icons" "${sizes[@]}"
pngs=()
for size in "${sizes[@]}"; do pngs+=("$icons/${size}x${size}/quarvo.png"); done
convert "${pngs[@]}" "$icons/quarvo.ico"

# A build folder made against another Qt (its cache moved or was rebuilt) starts anew.
if [ "$(cat "$out/build/qt-used" 2>/dev/null)" != "$qt" ]; then
    rm -rf "$out/build"
    mkdir -p "$out/build"
    echo "$qt" >"$out/build/qt-used"
fi
cmake -S "$root" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64-compilers.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQUARVO_BUILD_TESTS=OFF -DQUARVO_WINDOWS_ICON="$icons/quarvo.ico" \
    --no-warn-unused-cli >/dev/null
cmake --build "$out/build" -j"$(nproc)"

# The portable folder: the programs, the Qt libraries and plugins they load,
# and the MinGW runtime that Qt's libraries were built against.
stage=$out/Quarvo
rm -rf "$stage"
cmake --install "$out/build" --prefix "$stage" >/dev/null
mkdir -p "$stage/platforms" "$stage/styles"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
gcc_dir=$(dirname "$("$mingw-g++-posix" -print-libgcc-file-name)")
cp "$gcc_dir/libstdc++-6.dll" "$gcc_dir/libgcc_s_seh-1.dll" "$stage/"
cp "/usr/$mingw/lib/libwinpthread-1.dll" "$stage/"
cp "$icons/quarvo.ico" "$root/LICENSE" "$stage/"
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec "$mingw-strip" --strip-unneeded {} +

zip_file=$out/Quarvo-$version-windows-x64.zip
rm -f "$zip_file"
(cd "$out" && zip -qr9 "$zip_file" Quarvo)

# The installer puts exactly the portable folder's files, and its uninstaller
# removes exactly those.
files=$out/installer-files.nsh
remove=$out/installer-remove.nsh
(
    cd "$stage"
    find . -type d | sort | sed 's#^\./\?##' | while read -r dir; do
        echo "SetOutPath \"\$INSTDIR${dir:+\\${dir//\//\\}}\""
        find "./$dir" -maxdepth 1 -type f | sort | while read -r f; do
            echo "File \"$stage/${f#./}\""
        done
    done
    echo 'SetOutPath "$INSTDIR"'
) >"$files"
(
    cd "$stage"
    find . -type f | sort | sed 's#^\./##; s#/#\\#g' | while read -r f; do echo "Delete \"\$INSTDIR\\$f\""; done
    find . -mindepth 1 -type d | sort -r | sed 's#^\./##; s#/#\\#g' | while read -r d; do echo "RMDir \"\$INSTDIR\\$d\""; done
) >"$remove"
setup=$out/Quarvo-$version-windows-x64-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" -DREMOVE="$remove" \
    -DOUTFILE="$setup" "$root/packaging/windows/quarvo.nsi"

echo "Portable: $zip_file ($(du -k "$zip_file" | cut -f1) kB)"
echo "Installer: $setup ($(du -k "$setup" | cut -f1) kB)"
echo "Installed folder: $(du -sk "$stage" | cut -f1) kB"
