#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs both programs from there, with the desktop entry,
# icons and MIME type where the desktop looks for them, and the user guide with its examples run.
# Usage: installed-programs.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/orbitax-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "installed-programs: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
for file in bin/orbitax bin/orbitax-editor share/applications/io.github.orbitax.editor.desktop \
            share/icons/hicolor/scalable/apps/orbitax-editor.svg share/mime/packages/orbitax-editor.xml; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/orbitax" ] && [ -x "$prefix/bin/orbitax-editor" ] || fail "the programs are not executable"

# Each PNG is as large as its folder says (width and height are bytes 16 to 23 of a PNG).
for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/orbitax-editor.png
    [ -s "$png" ] || fail "no ${size}x${size} icon"
    expected=$(printf '%08x%08x' "$size" "$size")
    actual=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
    [ "$actual" = "$expected" ] || fail "$png is not ${size}x${size} (header $actual)"
done

# The desktop entry starts the installed program on a file of the type the package defines.
desktop=$share/applications/io.github.orbitax.editor.desktop
grep -qx 'Exec=orbitax-editor %f' "$desktop" || fail "the desktop entry does not run orbitax-editor on a file"
grep -qx 'Icon=orbitax-editor' "$desktop" || fail "the desktop entry names another icon"
grep -qx 'MimeType=application/x-velox9-channel-db;' "$desktop" || fail "the desktop entry names no MIME type"
desktop-file-validate "$desktop"
update-mime-database "$share/mime"
[ -s "$share/mime/application/x-velox9-channel-db.xml" ] || fail "the MIME database does not know the type"
# The content decides, not the name (tests/install/mime-type.sh asks the desktop about real files).
grep -aq 'application/x-velox9-channel-db' "$share/mime/magic" || fail "no magic rule for the type"
! grep -q 'application/x-velox9-channel-db' "$share/mime/globs2" || fail "a glob claims files by their name alone"

# The user guide: every page and picture of docs/guide, and each file a page links to or shows.
guide=$share/doc/orbitax-editor/guide
[ -s "$guide/index.html" ] || fail "the user guide is not installed"
while read -r file; do
    [ -s "$guide/$file" ] || fail "the installed guide lacks $file"
done < <(cd "$source/docs/guide" && find . -name '*.html' -o -name '*.png' | sed 's|^\./||')
for page in "$guide"/*.html; do
    while read -r link; do
        [ -z "$link" ] || [ -f "$guide/$link" ] || fail "$(basename "$page") links to $link, which is not installed"
    done < <(grep -oE '(href|src)="[^"#]+' "$page" | sed 's/^[a-z]*="//')
done

# The guide's examples of orbitax run, on a demo database under the names they use.
examples=$(awk '/<pre class="examples">/ { on = 1; next } /<\/pre>/ { on = 0 } on' "$guide/index.html" |
           sed 's/&gt;/>/g; s/&lt;/</g; s/&quot;/"/g; s/&amp;/\&/g' | sed -e :a -e '/|$/N; s/|\n */| /; ta' | sed '/^$/d')
[ "$(grep -c '^orbitax ' <<<"$examples")" -ge 5 ] || fail "the guide shows too few examples: $examples"
mkdir "$prefix/examples"
(
    cd "$prefix/examples"
    env -u LD_LIBRARY_PATH "$prefix/bin/orbitax" demo DATABASE.BIN >/dev/null
    printf 'S 11494000 H 22000000 2/3\nS 12603000 V 22000000 5/6\n' >tuning
    while read -r example; do
        example=${example//\/media\/usb\//}
        example=${example//\/usr\/share\/dvb\/dvb-s\/Astra-19.2E/tuning}
        status=0
        env -u LD_LIBRARY_PATH PATH="$prefix/bin:$PATH" bash -c "$example" >/dev/null 2>stderr || status=$?
        # diff answers 1 when the files differ, as the sorted copy does.
        [ $status -eq 0 ] || { [ $status -eq 1 ] && [[ $example == "orbitax diff "* ]]; } ||
            fail "the guide's example '$example' failed with status $status: $(cat stderr)"
    done <<<"$examples"
)

# Both programs, from the prefix, on a database made there.
cd "$prefix"
env -u LD_LIBRARY_PATH "$prefix/bin/orbitax" demo demo.bin >/dev/null
info=$(env -u LD_LIBRARY_PATH "$prefix/bin/orbitax" info demo.bin)
grep -q '^Version: *3$' <<<"$info" || fail "orbitax info: $info"
env -u LD_LIBRARY_PATH "$prefix/bin/orbitax" check demo.bin >/dev/null || fail "orbitax check found something in the demo"
QT_QPA_PLATFORM=offscreen env -u LD_LIBRARY_PATH "$prefix/bin/orbitax-editor" --screenshot shot.png demo.bin
[ "$(od -An -tx1 -N8 shot.png | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the editor wrote no PNG screenshot"

# GNU conventions of the installed orbitax: --help and --version on standard output with status 0, a
# usage error in one line and a pointer to --help.
env -u LD_LIBRARY_PATH "$prefix/bin/orbitax" --help >help.txt 2>help.err || fail "orbitax --help failed"
[ "$(head -1 help.txt)" = usage: ] && [ ! -s help.err ] || fail "orbitax --help wrote elsewhere than stdout"
version=$(env -u LD_LIBRARY_PATH "$prefix/bin/orbitax" --version 2>&1) || fail "orbitax --version failed"
grep -Eq '^orbitax \(ORBITA-X Editor\) [0-9]+(\.[0-9]+)+$' <<<"$(head -1 <<<"$version")" || fail "orbitax --version: $version"
status=0
env -u LD_LIBRARY_PATH "$prefix/bin/orbitax" frobnicate 2>usage.err || status=$?
[ $status -eq 2 ] || fail "a usage error gave status $status"
[ "$(cat usage.err)" = "orbitax: unknown command 'frobnicate'
Try 'orbitax --help' for more information." ] || fail "a usage error printed: $(cat usage.err)"
