#!/usr/bin/env bash
# Builds the Debian package of the build into OUT_DIR, for the tests that look at it (deb_package,
# deb_lintian, appstream_metainfo).
# Usage: deb-build.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1
out=$2
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
debs=("$out"/orbitax-editor_*.deb)
[ -f "${debs[0]}" ] || { echo "deb-build: cpack made no orbitax-editor package" >&2; exit 1; }
