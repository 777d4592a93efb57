#!/usr/bin/env bash
# Installs the build into a fresh folder and checks what a desktop reads there:
# the desktop entry and the AppStream file pass their validators without a
# warning, they name each other, the program and the current version, and the
# icon is there at every size.
#
#   installed.sh CMAKE BUILD_FOLDER WORK_FOLDER APP_ID VERSION
set -euo pipefail

cmake=$1
build=$2
work=$3
id=$4
version=$5

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
"$cmake" --install "$build" --prefix "$work" >/dev/null
share=$work/share
entry=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml

[ -x "$work/bin/zembliki" ] || fail "no program in bin/"
[ -f "$entry" ] || fail "no desktop entry $entry"
[ -f "$metainfo" ] || fail "no AppStream file $metainfo"

# desktop-file-validate prints nothing for an entry without errors or warnings.
report=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$report" ] || fail "desktop-file-validate: $report"
# --strict fails on anything but pedantic hints; validate-tree also checks the
# AppStream file against the desktop entry and icons installed beside it.
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$work" || fail "appstreamcli validate-tree"

key() {
    sed -n "s/^$1=//p" "$entry"
}
[ "$(key Name)" = Zembliki ] || fail "Name is '$(key Name)'"
[ "$(key Icon)" = "$id" ] || fail "Icon is '$(key Icon)'"
[ "$(key Categories)" = "Game;ArcadeGame;" ] || fail "Categories are '$(key Categories)'"
[ -n "$(key 'Comment\[pl\]')" ] || fail "no Polish comment"
# What Exec starts is the installed program.
[ "$(key Exec)" = zembliki ] || fail "Exec is '$(key Exec)'"

grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream file does not launch $id.desktop"
# The newest release, listed first, is the version being built.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release is $newest, the build is $version"

# A PNG stores its width and height as big-endian numbers at bytes 16 to 23.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}
for size in 16 22 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
done
grep -q "<svg" "$share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"

echo "installed and valid: $work"
