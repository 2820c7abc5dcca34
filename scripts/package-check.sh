#!/usr/bin/env bash
# Builds the Debian package from the build folder ($QUARVO_BUILD_DIR or ./build,
# built by scripts/build.sh) and checks it: file name, programs, man pages,
# desktop entry, icons, computed dependencies, and Debian's own checker
# (lintian: errors fail, warnings are shown). As root it then installs the
# package with apt-get, runs quarvo-unit-sim --help from /usr/bin and removes
# the package again (left out when quarvo is already installed: not ours to remove).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUARVO_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" package
cd "$build"

fail() {
    echo "package check FAILED: $*" >&2
    exit 1
}

rm -f quarvo_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; fail "cpack -G DEB"; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)
deb=quarvo_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb (found: $(ls ./*.deb 2>/dev/null))"

contents=$(dpkg-deb -c "$deb")
info=$(dpkg-deb -I "$deb")
has_file() { grep -Eq "^-[-rwx]+ root/root .* \./$1\$" <<<"$contents" || fail "no /$1 in $deb"; }
file_text() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "./$1"; }

while read -r program; do
    [ -n "$program" ] || continue
    grep -Eq "^-rwxr-xr-x root/root .* \./usr/bin/$program\$" <<<"$contents" ||
        fail "no executable /usr/bin/$program"
    has_file "usr/share/man/man1/$program.1.gz"
done <packaging/programs.txt

desktop=usr/share/applications/quarvo.desktop
has_file "$desktop"
entry=$(file_text "$desktop")
for line in "Type=Application" "Name=Quarvo" "Exec=quarvo" "Icon=quarvo"; do
    grep -qx "$line" <<<"$entry" || fail "$desktop lacks $line"
done
grep -Eq '^Categories=.*(Utility|Development);' <<<"$entry" || fail "$desktop: category"

for size in 48 128; do
    icon=usr/share/icons/hicolor/${size}x${size}/apps/quarvo.png
    has_file "$icon"
    grep -q "PNG image data, $size x $size" <<<"$(file_text "$icon" | file -)" ||
        fail "$icon is not a $size x $size PNG"
done
svg=usr/share/icons/hicolor/scalable/apps/quarvo.svg
has_file "$svg"
grep -q '<svg' <<<"$(file_text "$svg")" || fail "$svg is no SVG"

depends=$(sed -n 's/^ Depends: //p' <<<"$info")
depended=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6serialport6; do
    grep -qxF "$library" <<<"$depended" || fail "Depends lacks $library: $depends"
done

lintian_status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >lintian.log 2>&1 || lintian_status=$?
sed 's/^/lintian: /' lintian.log
if [ "$lintian_status" -ne 0 ] || grep -q '^E: ' lintian.log; then
    fail "lintian found errors (lines starting E: above)"
fi

echo "package: $deb, $(stat -c %s "$deb") bytes"
echo "Depends: $depends"

if [ "$(id -u)" -ne 0 ]; then
    echo "package check: not root, install step left out"
elif dpkg-query -W -f='${Status}' quarvo 2>/dev/null | grep -q "install ok installed"; then
    echo "package check: quarvo is already installed here, install step left out"
else
    remove=(apt-get remove -y -o DPkg::Lock::Timeout=300 quarvo)
    trap '"${remove[@]}" >/dev/null 2>&1 || true' EXIT
    DEBIAN_FRONTEND=noninteractive apt-get install -y -o DPkg::Lock::Timeout=300 "./$deb" \
        >apt-install.log 2>&1 ||
        { cat apt-install.log; fail "apt-get install ./$deb"; }
    grep -q '^Usage: quarvo-unit-sim' <<<"$(/usr/bin/quarvo-unit-sim --help)" ||
        fail "/usr/bin/quarvo-unit-sim --help"
    DEBIAN_FRONTEND=noninteractive "${remove[@]}" >/dev/null
    trap - EXIT
    [ ! -e /usr/bin/quarvo-unit-sim ] || fail "quarvo-unit-sim left behind after removal"
    echo "package check: installed with apt-get, quarvo-unit-sim --help ran from /usr/bin, removed"
fi
echo "package check passed"
