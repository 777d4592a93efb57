#!/usr/bin/env bash
# Keeps the translations whole: lupdate reads the code into a copy of each
# .ts file, as `cmake --build build --target update_translations` would, and
# no entry may then be unfinished (a text new in the code, or one whose
# Polish changed since it was translated), vanished (a translation of a text
# the code no longer has) or translated by nothing. Every source file of the
# program that holds a translatable text must be one that lupdate reads: a
# text in a file it does not read would never be translated, and nothing
# else would tell. The files in the repository are left alone.
#
#   translations.sh LUPDATE SOURCE_FOLDER SOURCE_LIST WORK_FOLDER TS_FILE... -- LUPDATE_OPTIONS...
#
# SOURCE_FOLDER is the checkout; its tests/, bench/, resources/art/ (the
# drawing program) and build folders hold no text of the program's.
set -euo pipefail

lupdate=$1
sources=$2
list=$3
work=$4
shift 4
ts_files=()
while [ "$1" != -- ]; do ts_files+=("$1"); shift; done
shift
options=("$@")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The folders that hold no text of the program's are not read at all: a
# build folder may hold folders the account running the test cannot read.
unread=$(cd "$sources" &&
    grep -rlE --include='*.cpp' --include='*.h' --exclude-dir='build*' --exclude-dir=.git --exclude-dir=tests \
        --exclude-dir=bench '(\btr|::translate)\(|QT_TRANSLATE_NOOP|QT_TR_NOOP|LevelCaption\(' . |
    grep -vE '^\./resources/art/' |
    while read -r file; do grep -qxF "$sources/${file#./}" "$list" || echo "  ${file#./}"; done)
[ -z "$unread" ] || fail "files with translatable texts that lupdate does not read:
$unread
Add their folder to ZEMBLIKI_SOURCE_FOLDERS in CMakeLists.txt."

rm -rf "$work"
mkdir -p "$work"
for ts in "${ts_files[@]}"; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    "$lupdate" "${options[@]}" "@$list" -ts "$copy" >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; fail "lupdate"; }
    cat "$work/lupdate.log"

    # The sources of the entries that lupdate marked, one a line.
    marked() {
        awk -v pattern="$1" '
            /<source>/ { source = $0; collecting = !/<\/source>/ }
            collecting && !/<source>/ { source = source " " $0; if (/<\/source>/) collecting = 0 }
            $0 ~ pattern { sub(/^ *<source>/, "", source); sub(/<\/source>.*/, "", source); print "  " source }
        ' "$copy"
    }
    unfinished=$(marked 'type="unfinished"')
    vanished=$(marked 'type="(vanished|obsolete)"')
    empty=$(marked '<translation></translation>|<translation/>')
    [ -z "$unfinished" ] || fail "$(basename "$ts"): untranslated or changed since translated:
$unfinished
Run: cmake --build build --target update_translations, then translate them."
    [ -z "$vanished" ] || fail "$(basename "$ts"): translations of texts the code no longer has:
$vanished
Run: cmake --build build --target update_translations"
    [ -z "$empty" ] || fail "$(basename "$ts"): translated by nothing:
$empty"
    grep -q 'sourcelanguage="pl_PL"' "$copy" || fail "$(basename "$ts"): the source language is not Polish"
    count=$(grep -c '<message' "$copy")
    echo "$(basename "$ts"): all $count texts translated"
done
echo "PASS"
