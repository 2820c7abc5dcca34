#!/usr/bin/env bash
# Proves the Windows programs under wine against the simulated unit, each
# simulator a pseudo-terminal that wine maps to a COM port:
#   quarvo-cli.exe: read, store with read-back and Verify, a clone between two
#     units (byte-equal palettes), read and store through a 16 ms USB adapter,
#     a silent unit (exit 1, its timeout text), a line lost in the middle of a
#     read and of a store (said once) and the adapter plugged in again under
#     the same COM port, a missing port (exit 3); its CPU while it waits for the
#     silent unit; file, folder and user names outside the ANSI code page;
#     the handover report with its regular and bold face embedded on a PC
#     that has neither;
#   quarvo.exe on a virtual display: opens maximised with its title, READ from
#     the keyboard fills the yellow area, STORE ends in Verify and the log
#     question, the adapter pulled during a READ and plugged in again
#     (screenshots in <build>/screens);
#   the installer: /S installs per user, the installed quarvo-cli.exe runs, the
#     uninstaller removes what was installed.
# Prints the figures: each transfer's time on the unit's clock against the
# time its characters and quiet times take on the line.
# Needs scripts/windows-package.sh to have run (build folder as there).
set -euo pipefail
[ -n "${QUARVO_TRACE:-}" ] && set -x
root=$(cd "$(dirname "$0")/.." && pwd)
out=${QUARVO_WINDOWS_BUILD_DIR:-$root/build-windows}
native=${QUARVO_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" quarvo-unit-sim >/dev/null
sim_program=$native/tools/unit-sim/quarvo-unit-sim
portable=$out/Quarvo

work=$(mktemp -d -t quarvo-wine-test.XXXXXX)
export WINEPREFIX=$work/prefix
wine=$root/cmake/toolchains/wine-run.sh  # wine64 with its own messages silenced, as for the tests
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=wineserver
sims=()
cleanup() {
    for pid in "${sims[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -n "${display_pid:-}" ] && kill "$display_pid" "${wm_pid:-}" 2>/dev/null
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
check() {  # check "what" command...: says PASS or FAIL
    local what=$1
    shift
    if "$@"; then echo "PASS  $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi
}

# --- simulated units on COM ports
start_sim() {  # start_sim NAME [options]: the unit's log is $work/NAME.log
    local name=$1
    shift
    "$sim_program" --log-times "$@" >"$work/$name.log" 2>&1 &
    sims+=($!)
    for _ in $(seq 50); do [ -s "$work/$name.log" ] && break; sleep 0.1; done
}
pty_of() { head -n 1 "$work/$1.log"; }
# COMn -> a Unix device, as wine's own setting says; wine reads it when it starts.
map_ports() {  # map_ports DEVICE1 DEVICE2 DEVICE3
    "$wine" reg add 'HKLM\Software\Wine\Ports' /v COM1 /d "$1" /f >/dev/null
    "$wine" reg add 'HKLM\Software\Wine\Ports' /v COM2 /d "$2" /f >/dev/null
    "$wine" reg add 'HKLM\Software\Wine\Ports' /v COM3 /d "$3" /f >/dev/null
    "$wineserver" -k 2>/dev/null || true
    sleep 0.5
}
cli() {  # cli ARGS...: status in $status, output in $work/out, messages in $work/err,
    # and "user system wall" seconds of the program in $work/times; run in $cli_dir
    status=0
    (cd "${cli_dir:-$work}" && /usr/bin/time -f '%U %S %e' -o "$work/times" \
        "$wine" "$portable/quarvo-cli.exe" "$@" >"$work/out" 2>"$work/err") || status=$?
}
calc() { awk "BEGIN { printf \"%.3f\", $1 }"; }
# Milliseconds on the unit's clock from the PC's first byte to the unit's last.
span_ms() {
    awk '/^@[0-9.]+ RX/ && !first { first = substr($1, 2) }
         /^@[0-9.]+ TX/ { last = substr($1, 2) }
         END { printf "%.0f", last - first }' "$work/$1.log"
}

"$wine" wineboot -i >/dev/null 2>&1
start_sim unitA
start_sim unitB
start_sim silent --silent
start_sim dropping --drop-after 20
start_sim droppingInStore --drop-after 20
start_sim plugged
start_sim adapterA --latency-ms 16
start_sim adapterB --latency-ms 16
map_ports "$(pty_of unitA)" "$(pty_of unitB)" "$(pty_of silent)"

# The line model at 9600 baud with the simulator's 15 ms gaps and 10 ms settle.
char_ms=1.042 gap_ms=15 settle_ms=10
read_line_ms=$(calc "(1 + 10 + 10 + 1 + 590 + 10 + 4) * $char_ms + 62 * $gap_ms")
store_line_ms=$(calc "(21 + 60 + 601) * $char_ms + (2 + 1 + 60) * $gap_ms + 59 * $settle_ms")

cli read --com 1 --to a.pal
check "quarvo-cli.exe read: exit 0 and a palette" test "$status" -eq 0 -a -s "$work/a.pal"
read_ms=$(span_ms unitA)

cli store --com 2 --from a.pal --yes --keep-date
check "quarvo-cli.exe store --yes: exit 0 after VERIFY SUCEEDED !" \
    grep -q "VERIFY SUCEEDED !" "$work/err"
check "quarvo-cli.exe store: exit status 0" test "$status" -eq 0
store_ms=$(span_ms unitB)

cli read --com 2 --to b.pal --quiet
check "clone: the second unit's palette is byte-equal to the first's" cmp -s "$work/a.pal" "$work/b.pal"

cli read --com 3
check "silent unit: exit 1 with its timeout text" \
    bash -c "[ $status -eq 1 ] && grep -q 'TIMEOUT' '$work/err'"
# CPU while it waited: the wait sleeps between turns.
read -r user sys wall < <(tail -n 1 "$work/times")
cpu_share=$(calc "($user + $sys) * 100 / $wall")

# Both units behind a USB adapter that hands their bytes over every 16 ms, as
# an FTDI chip does by default.
map_ports "$(pty_of adapterA)" "$(pty_of adapterB)" "$(pty_of silent)"
cli read --com 1 --to c.pal
check "through a 16 ms USB adapter: read, exit 0 and a palette" test "$status" -eq 0 -a -s "$work/c.pal"
cli store --com 2 --from c.pal --yes --keep-date
check "through a 16 ms USB adapter: store, exit 0 after VERIFY SUCEEDED !" \
    bash -c "[ $status -eq 0 ] && grep -q 'VERIFY SUCEEDED !' '$work/err'"

# COM2 is a link that each "adapter" is plugged into in turn, as Windows gives
# a re-plugged adapter its COM number back; wine follows it at each open.
adapter=$work/adapter-on-com2
ln -sfn "$(pty_of dropping)" "$adapter"
map_ports "$(pty_of unitA)" "$adapter" /dev/nonexistent-quarvo-adapter
cli read --com 2
check "line lost in the middle of a read: exit 1, said once" \
    bash -c "[ $status -eq 1 ] && [ \$(grep -c 'was lost' '$work/err') -eq 1 ]"
ln -sfn "$(pty_of droppingInStore)" "$adapter"
cli store --com 2 --from a.pal --yes --keep-date
check "line lost in the middle of a store: said once, no success claimed" \
    bash -c "[ $status -ne 0 ] && [ \$(grep -c 'was lost' '$work/err') -eq 1 ] &&
             ! grep -q 'VERIFY SUCEEDED' '$work/err'"
ln -sfn "$(pty_of plugged)" "$adapter"
cli read --com 2 --to plugged.pal
check "plugged in again under the same COM port: the next read works" \
    test "$status" -eq 0 -a -s "$work/plugged.pal"
cli read --com 3
check "missing port: exit 3 with the device named" \
    bash -c "[ $status -eq 3 ] && grep -q 'COM3' '$work/err'"

# Names no ANSI code page holds: the user's data folder, the folder the
# program runs in and every file named on its command line.
user_folder='Łódź Ωmega ü'
shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer'
local_app_data() {  # local_app_data KEY: the user's data folder as the key holds it
    "$wine" reg query "$shell_folders\\$1" /v 'Local AppData' | sed -n 's/.*REG_[A-Z_]*SZ *//p' | tr -d '\r'
}
set_local_app_data() {  # set_local_app_data FOLDER [EXPANDED]: wine sets %LOCALAPPDATA% from it
    "$wine" reg add "$shell_folders\\User Shell Folders" /v 'Local AppData' /t REG_EXPAND_SZ /d "$1" /f >/dev/null
    "$wine" reg add "$shell_folders\\Shell Folders" /v 'Local AppData' /d "${2:-$1}" /f >/dev/null
}
local_app_data_before=$(local_app_data 'User Shell Folders')
local_app_data_expanded=$(local_app_data 'Shell Folders')
set_local_app_data "C:\\users\\$user_folder\\AppData\\Local"
map_ports "$(pty_of unitA)" "$(pty_of unitB)" "$(pty_of silent)"
cli_dir=$work/Łódź
mkdir -p "$cli_dir"
history=$WINEPREFIX/drive_c/users/$user_folder/AppData/Local/Quarvo/history
cli read --com 1 --to 'Łódź Süd.pal'
check "wide names: read --to 'Łódź Süd.pal' in a folder 'Łódź'" \
    test "$status" -eq 0 -a -s "$cli_dir/Łódź Süd.pal"
check "wide names: the backup in the user folder '$user_folder', named so" \
    bash -c "ls '$history'/*_read.pal >/dev/null 2>&1 && grep -q 'Backup kept: .*$user_folder' '$work/err'"
cli store --com 2 --from 'Łódź Süd.pal' --yes --keep-date --log --trace 'Ωmega.trace'
check "wide names: store --from, --log and --trace 'Ωmega.trace'" \
    bash -c "[ $status -eq 0 ] && grep -q 'VERIFY SUCEEDED !' '$work/err' &&
             [ -s '$cli_dir/test999a.csv' ] && [ -s '$cli_dir/Ωmega.trace' ]"
cli trace 'Ωmega.trace'
check "wide names: trace 'Ωmega.trace' sums it up" test "$status" -eq 0 -a -s "$work/out"
cli diff 'Łódź Süd.pal' com:2 --quiet
check "wide names: diff 'Łódź Süd.pal' com:2 finds them the same" test "$status" -eq 0
cli history
check "wide names: history lists the backups in '$user_folder'" \
    bash -c "[ $status -eq 0 ] && [ \$(grep -c '$user_folder' '$work/out') -ge 3 ]"
cli diff 'Ωmega missing.pal' 'Łódź Süd.pal'
check "wide names: a missing 'Ωmega missing.pal' is named as typed" \
    bash -c "[ $status -eq 4 ] && grep -q 'Ωmega missing.pal could not be read' '$work/err'"
unset cli_dir
set_local_app_data "$local_app_data_before" "$local_app_data_expanded"

# --- the handover report draws with its own fonts, on a PC that has none of them:
# wine is shown no fonts of this machine's (an empty fontconfig).
mkdir -p "$work/report" "$work/no-fonts"
printf '%s\r\n' 'Time,Room,Serial Number,Result,Backup,Palette,Palette Digest,Room List Digest' \
    '2026-03-15 10:42:33,0101,SN-1,planned,,a.pal,,d' >"$work/report/quarvo-series.csv"
printf '<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$work/no-fonts" "$work/no-fonts" >"$work/no-fonts.conf"
cli_dir=$work/report FONTCONFIG_FILE=$work/no-fonts.conf cli report
unset cli_dir
pdffonts "$work/report/quarvo-series-report.pdf" >"$work/fonts" 2>&1 || true
check "report: exit 0, its regular and its bold face embedded" \
    bash -c "[ $status -eq 0 ] && grep -q '^LiberationSans-Bold .* yes' '$work/fonts' &&
             grep -q '^LiberationSans .* yes' '$work/fonts'"

# --- the window on a virtual display with a window manager
screens=$out/screens
mkdir -p "$screens"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
display_pid=$!
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1
start_sim window
start_sim windowDropping --drop-after 20
start_sim windowPlugged
# COM1 is a link, so the window's adapter can be pulled and plugged in again.
window_adapter=$work/adapter-on-window-com1
ln -sfn "$(pty_of window)" "$window_adapter"
map_ports "$window_adapter" /dev/nonexistent-quarvo-2 /dev/nonexistent-quarvo-3
mkdir -p "$work/desk"
(cd "$work/desk" && exec "$wine" "$portable/quarvo.exe") >/dev/null 2>&1 &
disown $!  # ended by the wine server's stop at the end, without a job report
wait_for_window() {  # wait_for_window NAME SECONDS: its id on stdout
    for _ in $(seq $(($2 * 4))); do
        if id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.25
    done
    return 1
}
answer() {  # answer BOX-TITLE SECONDS: Enter on the box's default button
    local box
    box=$(wait_for_window "$1" "$2") || return 1
    sleep 0.5  # mapped is not yet focused
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key Return
}
window=$(wait_for_window "Quarvo 5.34" 60) || window=
check "quarvo.exe opens a window titled \"Quarvo 5.34\"" test -n "$window"
if [ -n "$window" ]; then
    sleep 2
    check "quarvo.exe opens maximised" \
        bash -c "xprop -id $window _NET_WM_STATE | grep -q MAXIMIZED_VERT"
    import -window root "$screens/wine-window.png"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key Return  # READ from Device has the focus at start
    # The version record's terminator, then the read's.
    for _ in $(seq 40); do
        [ "$(grep -c "TX TERMINATOR" "$work/window.log")" -ge 2 ] && break
        sleep 0.25
    done
    sleep 1
    import -window root "$screens/wine-after-read.png"
    check "READ from the keyboard read all 59 records" \
        bash -c "[ \$(grep -c 'TX RECORD' '$work/window.log') -eq 59 ]"
    xdotool key shift+Tab Return  # STORE into Device, just before READ
    answer "Store in Device" 20 || true
    wait_for_window "Quarvo" 40 >/dev/null && import -window root "$screens/wine-verify.png"
    answer "Quarvo" 1 || true
    answer "EXCEL" 10 || true
    for _ in $(seq 20); do [ -s "$work/desk/test999a.csv" ] && break; sleep 0.25; done
    check "STORE -> read-back -> VERIFY SUCEEDED ! -> the log row written" \
        test -s "$work/desk/test999a.csv"

fi

# The adapter pulled in the middle of a READ, then plugged in again: the same
# run of the window reads the unit at once. A fresh window, so that READ has
# the focus and no earlier box shares the name of the one looked for.
pkill -f 'quarvo\.exe' 2>/dev/null || true
for _ in $(seq 40); do pgrep -f 'quarvo\.exe' >/dev/null || break; sleep 0.25; done
ln -sfn "$(pty_of windowDropping)" "$window_adapter"
(cd "$work/desk" && exec "$wine" "$portable/quarvo.exe") >/dev/null 2>&1 &
disown $!
window=$(wait_for_window "Quarvo 5.34" 60) || window=
check "quarvo.exe starts again with its adapter on COM1" test -n "$window"
if [ -n "$window" ]; then
    sleep 2
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key Return  # READ from Device
    lost_box=$(wait_for_window "Quarvo" 20) || lost_box=
    sleep 0.5
    import -window root "$screens/wine-line-lost.png"
    check "the window: the adapter pulled during READ is said in a box" \
        bash -c "[ -n '$lost_box' ] && grep -q 'LINE DROPPED' '$work/windowDropping.log'"
    answer "Quarvo" 1 || true
    sleep 1
    check "the window: the loss is said once" \
        bash -c "! xdotool search --name '^Quarvo\$' >/dev/null 2>&1"
    ln -sfn "$(pty_of windowPlugged)" "$window_adapter"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    # READ again: the focus went back to it. Space, not Enter: under wine the
    # Enter that closed the box can leave its key down in the window's eyes,
    # so the next Enter reads as held down, which a button ignores.
    xdotool key space
    for _ in $(seq 60); do
        [ "$(grep -c "TX TERMINATOR" "$work/windowPlugged.log")" -ge 2 ] && break
        sleep 0.25
    done
    import -window root "$screens/wine-plugged-again.png"
    check "the window: plugged in again, the next READ reads all 59 records" \
        bash -c "[ \$(grep -c 'TX RECORD' '$work/windowPlugged.log') -eq 59 ] &&
                 ! xdotool search --name '^Quarvo\$' >/dev/null 2>&1"
fi

# --- the installer, silent, per user
setup=$(ls "$out"/Quarvo-*-windows-x64-setup.exe)
"$wine" "$setup" /S
installed=$(find "$WINEPREFIX/drive_c/users" -type d -path '*/AppData/Local/Programs/Quarvo' | head -n 1)
check "installer /S: installed into the user's programs folder" test -n "$installed" -a -f "$installed/quarvo-cli.exe"
check "installer: a Start-menu entry" \
    bash -c "find '$WINEPREFIX/drive_c/users' -name 'Quarvo.lnk' | grep -q ."
check "installed quarvo-cli.exe --help runs" "$wine" "$installed/quarvo-cli.exe" --help >/dev/null
installed_kb=$(du -sk "$installed" 2>/dev/null | cut -f1)
"$wine" "$installed/Uninstall Quarvo.exe" /S
for _ in $(seq 40); do [ -e "$installed" ] || break; sleep 0.5; done
check "uninstaller /S removes the installed folder" test ! -e "$installed"
check "uninstaller removes the Start-menu entry" \
    bash -c "! find '$WINEPREFIX/drive_c/users' -name 'Quarvo.lnk' | grep -q ."

printf '\nFigures (times on the unit'"'"'s clock, from the PC'"'"'s first byte to the unit'"'"'s last):\n'
printf '  READ: %s ms; line %.0f ms; ratio %s\n' "$read_ms" "$read_line_ms" \
    "$(calc "$read_ms / $read_line_ms")"
printf '  STORE + read-back + Verify: %s ms; unit'"'"'s characters + quiet times %.0f ms; ratio %s\n' \
    "$store_ms" "$store_line_ms" "$(calc "$store_ms / $store_line_ms")"
printf '  quarvo-cli.exe read waiting for a silent unit: %.1f %% of one core over %s s\n' \
    "$cpu_share" "$wall"
printf '  installed folder: %s kB\n' "$installed_kb"
if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "All checks passed"
