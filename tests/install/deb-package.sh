#!/usr/bin/env bash
# Looks inside the Debian package that deb-build.sh made: the programs, the data files, the manual pages,
# the copyright and changelog, the user guide, the Qt dependencies, the project's version everywhere, the
# hardening of the programs, and the programs run from the unpacked tree.
# Usage: deb-package.sh DEB_DIR VERSION
set -euo pipefail
debs=("$1"/orbitax-editor_*.deb)
deb=${debs[0]}
version=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/orbitax-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "deb-package: $*" >&2; exit 1; }
[ -f "$deb" ] || fail "no package in $1"

depends=$(dpkg-deb -f "$deb" Depends)
for pkg in libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -Eq "(^|, )$pkg( |,|$)" <<<"$depends" || fail "Depends lacks $pkg: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/orbitax ./usr/bin/orbitax-editor ./usr/share/applications/io.github.orbitax.editor.desktop \
            ./usr/share/metainfo/io.github.orbitax.editor.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/orbitax-editor.svg \
            ./usr/share/icons/hicolor/48x48/apps/orbitax-editor.png ./usr/share/mime/packages/orbitax-editor.xml \
            ./usr/share/man/man1/orbitax.1.gz ./usr/share/man/man1/orbitax-editor.1.gz \
            ./usr/share/bash-completion/completions/orbitax \
            ./usr/share/doc/orbitax-editor/copyright ./usr/share/doc/orbitax-editor/changelog.gz \
            ./usr/share/doc/orbitax-editor/guide/index.html ./usr/share/doc/orbitax-editor/guide/images/channels.png; do
    grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done

# Every line of the long description within 80 columns, and more than one paragraph of it.
description=$(dpkg-deb -f "$deb" Description)
long=$(tail -n +2 <<<"$description")
[ "$(wc -l <<<"$long")" -ge 5 ] || fail "the long description is too short: $long"
grep -qx ' \.' <<<"$long" || fail "the long description has one paragraph only"
awk 'length($0) > 80 { exit 1 }' <<<"$long" || fail "a description line is longer than 80 columns"

dpkg-deb -x "$deb" "$work/root"
root=$work/root
doc=$root/usr/share/doc/orbitax-editor

# One version: the package's, the changelog's newest entry, the man pages', orbitax --version's.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package is version $(dpkg-deb -f "$deb" Version), not $version"
gzip -dc "$doc/changelog.gz" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's newest entry is $changelog_version, not $version"
for page in orbitax orbitax-editor; do
    gzip -dc "$root/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH .*\"ORBITA-X Editor $version\"" ||
        fail "$page.1 does not carry version $version"
done
[ "$("$root/usr/bin/orbitax" --version | head -1)" = "orbitax (ORBITA-X Editor) $version" ] ||
    fail "orbitax --version: $("$root/usr/bin/orbitax" --version | head -1)"

# gzip -n: no file name and no time stamp in the header, so that a rebuild gives the same bytes.
for gz in "$doc/changelog.gz" "$root"/usr/share/man/man1/*.gz; do
    header=$(od -An -tx1 -N8 "$gz" | tr -d ' \n')
    [ "${header:6:2}" = 00 ] && [ "${header:8:8}" = 00000000 ] || fail "$gz has a name or time in its header"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
    fail "the copyright file is not machine-readable"
grep -q '^License: GPL-3+$' "$doc/copyright" || fail "the copyright file names no GPL-3+ licence"

# Debian's hardening: relro and immediate binding from the linker, fortified calls and the stack
# protector from the compiler.
for program in "$root/usr/bin/orbitax" "$root/usr/bin/orbitax-editor"; do
    name=$(basename "$program")
    readelf -lW "$program" | grep -q GNU_RELRO || fail "$name is not linked with -z relro"
    readelf -dW "$program" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' || fail "$name is not linked with -z now"
    symbols=$(readelf --dyn-syms -W "$program")
    grep -Eq '__[a-z_]+_chk@' <<<"$symbols" || fail "$name calls no fortified function (_FORTIFY_SOURCE)"
    grep -q '__stack_chk_fail@' <<<"$symbols" || fail "$name has no stack protector"
done
# Debian 12's dpkg-buildflags asks for no -fcf-protection, which hardening-check would want.
if command -v hardening-check >/dev/null; then
    hardening-check --nocfprotection "$root/usr/bin/orbitax" "$root/usr/bin/orbitax-editor"
fi

cd "$work"
root/usr/bin/orbitax demo demo.bin >/dev/null
root/usr/bin/orbitax info demo.bin | grep -q '^Channels:' || fail "the packaged orbitax does not run"
QT_QPA_PLATFORM=offscreen root/usr/bin/orbitax-editor --screenshot shot.png demo.bin || fail "the packaged editor does not run"
