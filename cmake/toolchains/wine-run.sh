#!/bin/sh
# Runs a Windows test program under wine64, with a wine prefix of its own in
# the build folder (created on first use) and wine's own messages silenced.
: "${WINEPREFIX:?set WINEPREFIX to a folder in the build folder}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -x /usr/lib/wine/wine64 ]; then exec /usr/lib/wine/wine64 "$@"; fi
exec wine64 "$@"
