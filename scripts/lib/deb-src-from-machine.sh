#!/usr/bin/env bash
# Prints deb-src entries (deb822) derived from the machine's own package
# entries, so that `apt-get source` fetches from the same mirror or proxy the
# machine installs its packages from. Only entries of the distribution's own
# suites (CODENAME and CODENAME-*) are taken: third-party repositories seldom
# publish sources, and a source entry they lack would break `apt-get update`.
#   deb-src-from-machine.sh [APT_DIR] [CODENAME]
#     APT_DIR   default /etc/apt (reads sources.list, sources.list.d/*.sources and *.list)
#     CODENAME  default the VERSION_CODENAME of /etc/os-release
# Exits 1, naming the file to add and what it must hold, when there is no
# entry to derive from.
set -euo pipefail
apt_dir=${1:-/etc/apt}
codename=${2:-$(. /etc/os-release && echo "${VERSION_CODENAME:-}")}
if [ -z "$codename" ]; then
    echo "deb-src-from-machine.sh: the distribution's code name is unknown (no VERSION_CODENAME in /etc/os-release)" >&2
    exit 1
fi

shopt -s nullglob
deb822_files=("$apt_dir"/sources.list.d/*.sources)
one_line_files=()
[ -f "$apt_dir/sources.list" ] && one_line_files+=("$apt_dir/sources.list")
one_line_files+=("$apt_dir"/sources.list.d/*.list)

derived=$(
    {
        # deb822: each paragraph whose Types hold "deb" is copied with Types set
        # to deb-src and its Suites narrowed to the distribution's own; every
        # other field (URIs, Components, Signed-By with an inline key, ...) as is.
        for f in "${deb822_files[@]}"; do
            awk -v codename="$codename" '
                function own_suites(list,   n, i, parts, kept) {
                    n = split(list, parts, /[ \t]+/); kept = ""
                    for (i = 1; i <= n; i++)
                        if (parts[i] == codename || index(parts[i], codename "-") == 1)
                            kept = kept (kept == "" ? "" : " ") parts[i]
                    return kept
                }
                function flush(   i, suites) {
                    if (count > 0 && is_deb && enabled) {
                        suites = own_suites(suite_list)
                        if (suites != "") {
                            print "Types: deb-src"
                            for (i = 1; i <= count; i++) {
                                if (tolower(keys[i]) == "suites") print "Suites: " suites
                                else if (tolower(keys[i]) != "types" && tolower(keys[i]) != "enabled") print lines[i]
                            }
                            print ""
                        }
                    }
                    count = 0; is_deb = 0; enabled = 1; suite_list = ""; current = ""
                }
                BEGIN { count = 0; is_deb = 0; enabled = 1 }
                /^#/ { next }
                /^[ \t]*$/ { flush(); next }
                /^[ \t]/ {  # a continuation line belongs to the field above
                    if (count > 0) {
                        lines[count] = lines[count] "\n" $0
                        if (tolower(keys[count]) == "suites") suite_list = suite_list " " $0
                    }
                    next
                }
                {
                    key = $0; sub(/:.*/, "", key)
                    value = $0; sub(/^[^:]*:[ \t]*/, "", value)
                    keys[++count] = key; lines[count] = $0
                    k = tolower(key)
                    if (k == "types") is_deb = (" " value " " ~ /[ \t]deb[ \t]/)
                    if (k == "enabled") enabled = (tolower(value) != "no")
                    if (k == "suites") suite_list = value
                }
                END { flush() }
            ' "$f"
        done
        # One-line entries: "deb [options] URI SUITE COMPONENT...", written as
        # deb822 with the options turned into their fields.
        for f in "${one_line_files[@]}"; do
            awk -v codename="$codename" '
                function field_name(option) {
                    if (option == "arch") return "Architectures"
                    if (option == "lang") return "Languages"
                    if (option == "target") return "Targets"
                    n = split(option, words, "-"); name = ""
                    for (j = 1; j <= n; j++)
                        name = name (j > 1 ? "-" : "") toupper(substr(words[j], 1, 1)) substr(words[j], 2)
                    return name
                }
                {
                    sub(/#.*/, "")
                    if ($1 != "deb") next
                    options = ""
                    if (match($0, /\[[^]]*\]/)) {
                        options = substr($0, RSTART + 1, RLENGTH - 2)
                        $0 = substr($0, 1, RSTART - 1) substr($0, RSTART + RLENGTH)
                    }
                    if (NF < 3) next
                    suite = $3
                    if (suite != codename && index(suite, codename "-") != 1) next
                    print "Types: deb-src"
                    print "URIs: " $2
                    print "Suites: " suite
                    components = ""
                    for (i = 4; i <= NF; i++) components = components (i > 4 ? " " : "") $i
                    if (components != "") print "Components: " components
                    n_options = split(options, parts, /[ \t]+/)
                    for (i = 1; i <= n_options; i++) {
                        if (parts[i] == "" || index(parts[i], "=") == 0) continue
                        key = substr(parts[i], 1, index(parts[i], "=") - 1)
                        value = substr(parts[i], index(parts[i], "=") + 1)
                        gsub(/,/, " ", value)
                        print field_name(key) ": " value
                    }
                    print ""
                }
            ' "$f"
        done
    }
)
if [ -z "$derived" ]; then
    cat >&2 <<MESSAGE
No package entry of $codename to derive source entries from in $apt_dir/sources.list
or $apt_dir/sources.list.d/*.sources / *.list.
Add a file $apt_dir/sources.list.d/$codename-sources.sources holding the source entry
of the mirror this machine uses, for example:
  Types: deb-src
  URIs: <the address of your Debian mirror or proxy>
  Suites: $codename $codename-updates
  Components: main
  Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
then run this again.
MESSAGE
    exit 1
fi
printf '%s\n' "$derived"
