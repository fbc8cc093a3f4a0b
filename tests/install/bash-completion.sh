#!/usr/bin/env bash
# The installed bash completion of orbitax, called as bash calls it: the commands (those the help
# names), each command's options, the values of --view, file names for the arguments that are files.
# Usage: bash-completion.sh BUILD_DIR
set -euo pipefail
build=$1
fail() { echo "bash-completion: $*" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/orbitax-completion-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
completion=$prefix/share/bash-completion/completions/orbitax
[ -s "$completion" ] || fail "no completion is installed"
commands=$(env -u LD_LIBRARY_PATH "$prefix/bin/orbitax" --help | sed -n 's/^  orbitax \([a-z][a-z-]*\) .*/\1/p' | sort | xargs)

mkdir "$work/files"
cd "$work/files"
touch DATABASE.BIN demo.bin "old list.bin" script.txt
mkdir folder

# The words COMPREPLY holds after completing the last word of LINE (words split at blanks and at the
# '=' of --view=, as bash's COMP_WORDBREAKS does), sorted, on one line.
complete_line() {
    bash --norc --noprofile -c '
        source "$1"
        read -ra COMP_WORDS <<<"$2"
        [[ $2 == *" " ]] && COMP_WORDS+=("")
        if [[ ${COMP_WORDS[-1]} == --view=* ]]; then
            value=${COMP_WORDS[-1]#--view=}
            unset "COMP_WORDS[-1]"
            COMP_WORDS+=(--view = "$value")
        fi
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE=$2
        COMP_POINT=${#2}
        _orbitax orbitax "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}" | sort | xargs -d "\n" printf "[%s]"
    ' bash "$completion" "$1"
}

expect() {
    local line=$1 expected=$2 actual
    actual=$(complete_line "$line")
    [ "$actual" = "$expected" ] || fail "'$line<TAB>' gives $actual, not $expected"
}

all_commands=$(printf '[%s]' $commands)
expect "orbitax " "$all_commands"
expect "orbitax tr" "[transponders]"
expect "orbitax i" "[import-scantable][info]"
expect "orbitax --csv " "$all_commands"
expect "orbitax -" "[--help][--version]"
expect "orbitax list -" "[--csv][--help][--version][--view]"
expect "orbitax list DATABASE.BIN --" "[--csv][--help][--version][--view]"
expect "orbitax diff A B --" "[--csv][--help][--version]"
expect "orbitax apply-order --f" "[--favourites]"
expect "orbitax add-channels --" "[--channels][--favourites][--help][--version][--view]"
expect "orbitax add-channels --channels " ""
expect "orbitax add-channels --channels 1-4 o" "[old list.bin]"
expect "orbitax info --c" ""
expect "orbitax list DATABASE.BIN --view " "[all][fav=][radio][tv]"
expect "orbitax list DATABASE.BIN --view r" "[radio]"
expect "orbitax list DATABASE.BIN --view=" "[all][fav=][radio][tv]"
expect "orbitax list DATABASE.BIN --view=t" "[tv]"
expect "orbitax list --view tv " "[DATABASE.BIN][demo.bin][folder][old list.bin][script.txt]"
expect "orbitax info " "[DATABASE.BIN][demo.bin][folder][old list.bin][script.txt]"
expect "orbitax info d" "[demo.bin]"
expect "orbitax convert DATABASE.BIN o" "[old list.bin]"
expect "orbitax edit DATABASE.BIN OUT.BIN s" "[script.txt]"
expect "orbitax edit DATABASE.BIN OUT.BIN -" "[-][--backup][--help][--version]"
expect "orbitax convert IN OUT --b" "[--backup]"
expect "orbitax apply-order REF IN OUT --" "[--backup][--favourites][--help][--version]"
expect "orbitax transponders DATABASE.BIN " ""
expect "orbitax import-scantable IN OUT " ""
expect "orbitax import-scantable IN OUT 3 s" "[script.txt]"
expect "orbitax -- " "$all_commands"
expect "orbitax info -- -" ""
