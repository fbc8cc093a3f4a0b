#!/usr/bin/env bash
# The AppStream metainfo as the package installs it: valid for appstreamcli (offline), its desktop entry
# and icon where its id says, the project's version as its newest release, and every screenshot one of
# the repository's docs/screenshots. Exits 77 (skipped) when appstreamcli is missing.
# Usage: appstream.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1
source=$2
version=$3
id=io.github.orbitax.editor
fail() { echo "appstream: $*" >&2; exit 1; }
command -v appstreamcli >/dev/null || { echo "appstream: skipped: appstreamcli (Debian package appstream) is not installed"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/orbitax-appstream-XXXXXX")
trap 'rm -rf "$work"' EXIT
# A tree as the package lays it out, which validate-tree reads from its usr/.
cmake --install "$build" --prefix "$work/root/usr" >/dev/null
metainfo=$work/root/usr/share/metainfo/$id.metainfo.xml
[ -s "$metainfo" ] || fail "no $id.metainfo.xml is installed"

appstreamcli validate --no-net --pedantic --explain "$metainfo"
# The component with its desktop entry and icon, as a software centre puts them together.
appstreamcli validate-tree --no-net "$work/root"

grep -q "<id>$id</id>" "$metainfo" || fail "the component id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the launchable is not $id.desktop"
[ -s "$work/root/usr/share/applications/$id.desktop" ] || fail "the desktop entry is not named $id.desktop"

newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release is $newest, not the project's $version"

base=https://raw.githubusercontent.com/orbitax/orbitax-editor/main/
images=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
[ -n "$images" ] || fail "no screenshots"
while read -r url; do
    [[ $url == "$base"docs/screenshots/*.png ]] || fail "screenshot $url is not one of the repository's docs/screenshots"
    [ -f "$source/${url#"$base"}" ] || fail "screenshot $url names no file of the repository"
done <<<"$images"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"
