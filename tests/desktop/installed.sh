#!/usr/bin/env bash
# Installs the build into a fresh folder and checks what a desktop and a
# player read there: the program in games/ without a run path, the desktop
# entry and the AppStream file passing their validators without a warning
# and naming each other, the program and the current version, the icon at
# every size, the man page clean under groff, and the copyright file and
# changelog.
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

program=$work/games/zembliki
[ -x "$program" ] || fail "no program in games/"
[ ! -e "$work/bin" ] || fail "something was installed in bin/: $(ls "$work/bin")"
# Linked against the system's libraries, it looks for them nowhere else.
runpath=$(readelf -d "$program" | grep -E 'R(UN)?PATH' || true)
[ -z "$runpath" ] || fail "the installed program carries a run path: $runpath"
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
# A game with a window of its own, started without a terminal.
[ "$(key Terminal)" = false ] || fail "Terminal is '$(key Terminal)'"
[ -n "$(key 'Comment\[pl\]')" ] || fail "no Polish comment"
# The entry starts the installed program by its path, whatever PATH holds.
[ "$(key Exec)" = "$program" ] || fail "Exec is '$(key Exec)', not $program"
[ "$("$(key Exec)" --version)" = "zembliki $version" ] || fail "the entry's program does not answer --version"

grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream file does not launch $id.desktop"
# The newest release, listed first, is the version being built.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release is $newest, the build is $version"
grep -q '<lang>pl</lang>' "$metainfo" || fail "the AppStream file does not say the game speaks Polish"
grep -q '<image>https://[^<]*/screenshot.png</image>' "$metainfo" || fail "no screenshot address"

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

# The man page, in section 6: groff reads it without a single warning, and
# its NAME line gives the one-line description whatis shows.
page=$share/man/man6/zembliki.6.gz
[ -f "$page" ] || fail "no man page $page"
report=$(zcat "$page" | groff -man -ww -z 2>&1) || fail "groff failed on the man page"
[ -z "$report" ] || fail "groff warns about the man page: $report"
whatis=$(lexgrog "$page" 2>&1) || fail "no whatis line: $whatis"
grep -q 'zembliki - ' <<<"$whatis" || fail "whatis line: $whatis"
grep -q '\[u' <<<"$whatis" && fail "the whatis line shows groff's escapes: $whatis"
man -l "$page" 2>/dev/null | grep -q "Zembliki $version" || fail "the man page is not that of version $version"

# The copyright file is machine-readable; the changelog's newest entry is
# the version being built.
doc=$share/doc/zembliki
head -n 1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in Debian's machine-readable format"
newest=$(zcat "$doc/changelog.gz" | head -n 1 | sed -n 's/^zembliki (\([^)]*\)).*/\1/p')
[ "$newest" = "$version" ] || fail "the changelog's newest entry is '$newest', the build is $version"

echo "installed and valid: $work"
