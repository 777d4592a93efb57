#!/usr/bin/env bash
# Installs the build into a fresh folder and checks what a desktop and a
# player read there: the program in games/ without a run path, the desktop
# entry and the AppStream file passing their validators without a warning
# and naming each other, the program and the current version, English texts
# with Polish translations, the icon at every size, the man page in English
# and in Polish clean under groff, man choosing by the reader's locale, and
# the copyright file and changelog.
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
[ "$(key Comment)" = "Catch the Zembliki before they run away" ] || fail "the comment is not English: '$(key Comment)'"
[ "$(key 'Comment\[pl\]')" = "Łap Zembliki, zanim uciekną" ] || fail "Polish comment: '$(key 'Comment\[pl\]')'"
# The entry starts the installed program by its path, whatever PATH holds,
# with the course file a file manager opens with it, if any.
[ "$(key Exec)" = "$program %f" ] || fail "Exec is '$(key Exec)', not $program %f"
[ "$("$program" --version)" = "zembliki $version" ] || fail "the entry's program does not answer --version"
# Course files: a type of their own, which the entry opens and the AppStream
# file names, and which the shared MIME database takes.
[ "$(key MimeType)" = "application/x-zembliki-course;" ] || fail "MimeType is '$(key MimeType)'"
grep -q '<mediatype>application/x-zembliki-course</mediatype>' "$metainfo" || fail "AppStream names no course type"
update-mime-database "$share/mime" || fail "update-mime-database"
[ -f "$share/mime/application/x-zembliki-course.xml" ] || fail "the MIME database has no course type"
grep -q 'zembliki-course ' "$share/mime/magic" || fail "the MIME database does not know a course file by its first line"

grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream file does not launch $id.desktop"
# The newest release, listed first, is the version being built.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release is $newest, the build is $version"
grep -q '<lang>pl</lang>' "$metainfo" || fail "the AppStream file does not say the game speaks Polish"
grep -q '<lang>en</lang>' "$metainfo" || fail "the AppStream file does not say the game speaks English"
# English summary and description, each with its Polish translation.
grep -qx '  <summary>Catch the Zembliki before they run away</summary>' "$metainfo" || fail "no English summary"
grep -qx '  <summary xml:lang="pl">Łap Zembliki, zanim uciekną</summary>' "$metainfo" || fail "no Polish summary"
english=$(sed -n '/<description>/,/<\/description>/p' "$metainfo" | grep -c '^    <p>$' || true)
polish=$(sed -n '/<description>/,/<\/description>/p' "$metainfo" | grep -c '^    <p xml:lang="pl">$' || true)
[ "$english" -ge 3 ] && [ "$english" = "$polish" ] ||
    fail "the description has $english English paragraphs and $polish Polish ones"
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

# The man page, in section 6, in English and, where Debian puts translated
# pages, in Polish: groff reads each without a single warning, and its NAME
# line gives the one-line description whatis shows.
page=$share/man/man6/zembliki.6.gz
polish_page=$share/man/pl/man6/zembliki.6.gz
for each in "$page" "$polish_page"; do
    [ -f "$each" ] || fail "no man page $each"
    report=$(zcat "$each" | groff -man -ww -z 2>&1) || fail "groff failed on $each"
    [ -z "$report" ] || fail "groff warns about $each: $report"
    whatis=$(lexgrog "$each" 2>&1) || fail "no whatis line in $each: $whatis"
    grep -q 'zembliki - ' <<<"$whatis" || fail "whatis line of $each: $whatis"
    grep -q '\[u' <<<"$whatis" && fail "the whatis line of $each shows groff's escapes: $whatis"
    man -l "$each" 2>/dev/null | grep -q "Zembliki $version" || fail "$each is not the page of version $version"
done
zcat "$page" | grep -qx '\.SH NAME' || fail "the page in man6/ is not English"
zcat "$polish_page" | grep -qx '\.SH NAZWA' || fail "the page in pl/man6/ is not Polish"
# groff knows English hyphenation only, which breaks Polish words where no
# Polish typesetter would: the Polish page breaks no word, at any width.
for width in 50 65 80 100 120; do
    broken=$(MANWIDTH=$width man -l "$polish_page" 2>/dev/null | grep -E '[[:alpha:]](-|‐)$' || true)
    [ -z "$broken" ] || fail "the Polish page, $width columns wide, breaks words: $broken"
done

# man picks the page by the reader's locale: Polish under a Polish one,
# English otherwise. The Polish locale is made for this test alone, in a
# folder of its own (LOCPATH), so that nothing of the machine changes.
locales=$work/locales
mkdir -p "$locales"
localedef -i pl_PL -f UTF-8 "$locales/pl_PL.UTF-8" >/dev/null 2>&1 || true
[ -d "$locales/pl_PL.UTF-8" ] || fail "localedef could not make a Polish locale"
reader() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u MANOPT -u MANPATH LOCPATH="$locales" MANPATH="$share/man" \
        MANPAGER=cat PAGER=cat MANWIDTH=80 "$@"
}
[ "$(reader LANG=pl_PL.UTF-8 man -w zembliki)" = "$polish_page" ] ||
    fail "under a Polish locale man finds $(reader LANG=pl_PL.UTF-8 man -w zembliki)"
reader LANG=pl_PL.UTF-8 man zembliki 2>/dev/null | grep -q 'SKŁADNIA' || fail "man does not show the Polish page"
for english_locale in C.UTF-8 en_US.UTF-8; do
    [ "$(reader LANG=$english_locale man -w zembliki)" = "$page" ] ||
        fail "under $english_locale man finds $(reader LANG=$english_locale man -w zembliki)"
done
reader LANG=C.UTF-8 man zembliki 2>/dev/null | grep -q 'SYNOPSIS' || fail "man does not show the English page"

# The copyright file is machine-readable; the changelog's newest entry is
# the version being built.
doc=$share/doc/zembliki
head -n 1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in Debian's machine-readable format"
newest=$(zcat "$doc/changelog.gz" | head -n 1 | sed -n 's/^zembliki (\([^)]*\)).*/\1/p')
[ "$newest" = "$version" ] || fail "the changelog's newest entry is '$newest', the build is $version"

echo "installed and valid: $work"
