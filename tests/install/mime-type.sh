#!/usr/bin/env bash
# Installs the build into a temporary prefix, builds the MIME database there and asks the desktop (GIO,
# as file managers do) which type each file has: the databases of every version are ours, whatever their
# name; a library, a text file, random bytes and a header with another version word named .bin are not.
# Prints the table of files and types. Exits 77 (skipped) when gio is missing.
# Usage: mime-type.sh BUILD_DIR SAMPLES_PROGRAM
set -euo pipefail
build=$1
samples=$2
ours=application/x-velox9-channel-db
fail() { echo "mime-type: $*" >&2; exit 1; }

command -v gio >/dev/null || { echo "mime-type: skipped: gio (Debian package libglib2.0-bin) is not installed"; exit 77; }
command -v update-mime-database >/dev/null || { echo "mime-type: skipped: update-mime-database (shared-mime-info) is not installed"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/orbitax-mime-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
# Only the prefix and the system's database, not the user's own.
export XDG_DATA_HOME=$work/home XDG_DATA_DIRS=$prefix/share:/usr/local/share:/usr/share
update-mime-database "$prefix/share/mime"

files=$work/files
"$samples" "$files"
env -u LD_LIBRARY_PATH "$prefix/bin/orbitax" demo "$files/demo.bin" >/dev/null
cp "$files/demo.bin" "$files/CHANNELS.BIN"
cp "$files/v3.bin" "$files/database"
# A shared library the programs link, and a text file, each named like a database.
library=$(ldd "$prefix/bin/orbitax" | awk '/libstdc\+\+/ {print $3}')
[ -f "$library" ] || fail "no libstdc++ found for the ELF sample"
cp "$library" "$files/library.bin"
printf 'Channels to keep:\n  1 Das Erste\n  2 ZDF\n' >"$files/notes.bin"

typeOf() { gio info -a standard::content-type "$1" | awk '/standard::content-type:/ {print $2}'; }

status=0
printf '%-14s %-34s %s\n' FILE TYPE EXPECTED
check() {
    local name=$1 expected=$2 type
    type=$(typeOf "$files/$name")
    printf '%-14s %-34s %s\n' "$name" "$type" "$expected"
    if [ "$expected" = ours ] && [ "$type" != "$ours" ]; then status=1; fi
    if [ "$expected" = "not ours" ] && [ "$type" = "$ours" ]; then status=1; fi
}
for name in demo.bin v1.bin v2.bin v3.bin CHANNELS.BIN database; do check "$name" ours; done
for name in library.bin notes.bin noise.bin v4.bin; do check "$name" "not ours"; done
[ $status -eq 0 ] || fail "a file has the wrong type (table above)"

# The type says what it is in words and has an icon that every theme draws.
type_xml=$prefix/share/mime/application/x-velox9-channel-db.xml
grep -q '<generic-icon name="' "$type_xml" || fail "the type has no generic icon"
grep -q '<acronym>' "$type_xml" || fail "the type has no acronym"
grep -q '<expanded-acronym>' "$type_xml" || fail "the type has no expanded acronym"
