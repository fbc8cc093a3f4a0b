#!/usr/bin/env bash
# lintian on the Debian package that deb-build.sh made: no error and no warning (information tags are
# printed, not failed). Exits 77 (skipped) when lintian is missing.
# Usage: deb-lintian.sh DEB_DIR
set -euo pipefail
debs=("$1"/orbitax-editor_*.deb)
command -v lintian >/dev/null || { echo "deb-lintian: skipped: lintian is not installed"; exit 77; }
[ -f "${debs[0]}" ] || { echo "deb-lintian: no package in $1" >&2; exit 1; }
# lintian warns about running as root, which CI does; that is no finding on the package.
lintian --display-info --fail-on error,warning "${debs[0]}" 2> >(grep -v 'running with root privileges' >&2)
