#!/usr/bin/env bash
# Builds the Debian package of the build, then looks inside: the programs, the data files, the Qt
# dependencies, and the programs run from the unpacked tree.
# Usage: deb-package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/orbitax-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "deb-package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
debs=("$work"/orbitax-editor_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no orbitax-editor package"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
for pkg in libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -Eq "(^|, )$pkg( |,|$)" <<<"$depends" || fail "Depends lacks $pkg: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/orbitax ./usr/bin/orbitax-editor ./usr/share/applications/orbitax-editor.desktop \
            ./usr/share/icons/hicolor/scalable/apps/orbitax-editor.svg \
            ./usr/share/icons/hicolor/48x48/apps/orbitax-editor.png ./usr/share/mime/packages/orbitax-editor.xml; do
    grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done

dpkg-deb -x "$deb" "$work/root"
cd "$work"
root/usr/bin/orbitax demo demo.bin >/dev/null
root/usr/bin/orbitax info demo.bin | grep -q '^Channels:' || fail "the packaged orbitax does not run"
QT_QPA_PLATFORM=offscreen root/usr/bin/orbitax-editor --screenshot shot.png demo.bin || fail "the packaged editor does not run"
