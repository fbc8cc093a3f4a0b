#!/usr/bin/env bash
# The installed manual pages: they render without a warning of man and groff; orbitax(1) describes every
# command, operation, sort key, option and exit status that `orbitax --help` names, and its examples
# run; orbitax-editor(1) describes every option that `orbitax-editor --help` names, and its exit
# statuses. Exits 77 (skipped) when man is missing.
# Usage: manual-pages.sh BUILD_DIR
set -euo pipefail
build=$1
fail() { echo "manual-pages: $*" >&2; exit 1; }
command -v man >/dev/null || { echo "manual-pages: skipped: man (Debian package man-db) is not installed"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/orbitax-man-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
man1=$prefix/share/man/man1
orbitax=$prefix/bin/orbitax

# As lintian checks them: any message of man or groff is a fault of the page.
for page in orbitax orbitax-editor; do
    [ -s "$man1/$page.1.gz" ] || fail "$page.1.gz is not installed"
    messages=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$messages" ] || fail "$page.1: $messages"
done

# Each paragraph on one line, so that nothing is hyphenated or broken where the text is looked for.
render() { LC_ALL=C.UTF-8 MANWIDTH=2000 man -P cat -l "$1" 2>/dev/null | col -bx; }
page=$(render "$man1/orbitax.1.gz")
section() { awk -v name="$1" '/^[A-Z]/ { on = ($0 == name) } on' <<<"$page"; }
help=$("$orbitax" --help)

commands=$(sed -n 's/^  orbitax \([a-z][a-z-]*\) .*/\1/p' <<<"$help")
[ "$(wc -l <<<"$commands")" -ge 12 ] || fail "too few commands in the help: $commands"
for command in $commands; do
    grep -Eq "^ +$command( |$)" <<<"$(section COMMANDS)" || fail "orbitax.1 describes no command $command"
done
# The operations are the help's lines between its script paragraph and the sort keys.
operations=$(awk '/to hold blanks:$/ { on = 1; next } on && !/^  / { exit } on' <<<"$help" |
             tr ',' '\n' | sed 's/^ *//; /^$/d')
[ "$(wc -l <<<"$operations")" -ge 25 ] || fail "too few operations in the help: $operations"
while read -r signature; do
    grep -Fxq "       $signature" <<<"$(section "EDIT SCRIPTS")" || fail "orbitax.1 describes no operation '$signature'"
done <<<"$operations"
keys=$(sed -n '/^KEY of SortChannels/,/^[^ K]/p' <<<"$help" | sed 's/.*one of//' | grep -v '^[A-Z]' | tr ' ' '\n' | sed '/^$/d')
sort_line=$(grep 'KEY is a number' <<<"$page")
for key in $keys; do
    grep -Eq "[ ,]$key[,.]" <<<"$sort_line" || fail "orbitax.1 lacks the sort key $key"
done
for option in --csv --view --favourites -h --help --version; do
    grep -Eq "^ +(-[a-z], )?$option([ ,=]|$)" <<<"$(section OPTIONS)" || fail "orbitax.1 describes no option $option"
done
for status in 0 1 2 3; do
    grep -Eq "^ +$status +[A-Za-z]" <<<"$(section "EXIT STATUS")" || fail "orbitax.1 describes no exit status $status"
done

# The editor's options, every one its --help names (its own and the Qt options it points to), and its
# exit statuses.
editor_page=$(render "$man1/orbitax-editor.1.gz")
editor_help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/orbitax-editor" --help) ||
    fail "orbitax-editor --help failed"
options=$(grep -oE -- '(^|[][ ,(|])--?[a-z][a-z-]*' <<<"$editor_help" | sed 's/^[^-]*//' | sort -u)
for option in --screenshot --page --help --version -h -platform; do
    grep -Fxq -- "$option" <<<"$options" || fail "the editor's --help names no $option: $editor_help"
done
for option in $options; do
    grep -Eq "^ +(-[a-z], )?$option([ ,=]|$)" <<<"$editor_page" || fail "orbitax-editor.1 describes no option $option"
done
for status in 0 1 2; do
    grep -Eq "^ +$status +[A-Za-z]" <<<"$editor_page" || fail "orbitax-editor.1 describes no exit status $status"
done

# orbitax's examples, on a demo database under the names they use; diff answers 1 when the files differ.
examples=$(gzip -dc "$man1/orbitax.1.gz" | awk '/^\.EX/ { on = 1; next } /^\.EE/ { on = 0 } on' |
           sed 's/\\-/-/g; s/\\(aq/'"'"'/g; s/\\(dq/"/g; s/\\e/\\/g' | sed -e :a -e '/|$/N; s/|\n */| /; ta')
cd "$work"
env -u LD_LIBRARY_PATH "$orbitax" demo DATABASE.BIN >/dev/null
cp DATABASE.BIN OLD.BIN
cp DATABASE.BIN RESCANNED.BIN
printf 'S 11494000 H 22000000 2/3\nS 12603000 V 22000000 5/6\n' >tuning
while read -r example; do
    example=${example//\/media\/usb\//}
    example=${example//\/usr\/share\/dvb\/dvb-s\/Astra-19.2E/tuning}
    status=0
    PATH=$prefix/bin:$PATH bash -c "$example" >/dev/null 2>"$work/stderr" || status=$?
    if [ $status -ne 0 ] && ! { [ $status -eq 1 ] && [[ $example == "orbitax diff "* ]]; }; then
        fail "the example '$example' failed with status $status: $(cat "$work/stderr")"
    fi
done <<<"$examples"
