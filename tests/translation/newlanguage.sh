#!/usr/bin/env bash
# CONTRIBUTING.md's recipe for a new language, followed as a volunteer follows it,
# in a copy of the sources with a build folder of its own: configured first,
# as any checkout is; the language's code added to the list; its file made
# by update_translations; one text translated; built. The program then speaks
# that language's words to a player who asks for it, and the build has left
# the translated file as it was. The language is the first of a few that
# lupdate knows (it leaves alone a translated file of a language it does
# not know) and the game does not speak yet.
#
#   newlanguage.sh CMAKE SOURCE_FOLDER BUILD_FOLDER WORK_FOLDER
set -euo pipefail

cmake=$1
source=$2
build=$3
work=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

listed=$(sed -n 's/^set(ZEMBLIKI_TRANSLATIONS \([a-z ]*\))$/\1/p' "$source/translations/CMakeLists.txt")
for language in ia vo la eo; do
    [[ " $listed " = *" $language "* ]] || break
done
copy=$work/source
ts=$copy/translations/zembliki_$language.ts
rm -rf "$work"
"$(dirname "$0")/../copysources.sh" "$source" "$copy"
[ ! -e "$ts" ] || fail "the sources hold $ts already"

# The build folder's own compiler and launcher; no tests, no optimising and so
# no hardening (its checked calls need the optimiser): only the program is
# built, and only its words are looked at.
setting() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
options=(-DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE= -DZEMBLIKI_HARDENING=OFF "-DCMAKE_CXX_COMPILER=$(setting CMAKE_CXX_COMPILER)")
grep -q '^CMAKE_CXX_COMPILER_LAUNCHER:' "$build/CMakeCache.txt" &&
    options+=("-DCMAKE_CXX_COMPILER_LAUNCHER=$(setting CMAKE_CXX_COMPILER_LAUNCHER)")
log=$work/build.log
run() {
    "$@" >>"$log" 2>&1 || { cat "$log"; fail "$*"; }
}
run "$cmake" -S "$copy" -B "$copy/build" -G "$(setting CMAKE_GENERATOR)" "${options[@]}"

# 1. The code, added to the list.
sed -i "s/^set(ZEMBLIKI_TRANSLATIONS \([a-z ]*\))$/set(ZEMBLIKI_TRANSLATIONS \1 $language)/" \
    "$copy/translations/CMakeLists.txt"
grep -q "^set(ZEMBLIKI_TRANSLATIONS .* $language)$" "$copy/translations/CMakeLists.txt" ||
    fail "no list of languages to add $language to in translations/CMakeLists.txt"

# 2. Its file, every text in it, none translated.
run "$cmake" --build "$copy/build" --target update_translations
[ -f "$ts" ] || fail "update_translations made no $ts"
texts=$(grep -c '<message' "$ts")
unfinished=$(grep -c 'type="unfinished"' "$ts")
[ "$texts" -gt 50 ] && [ "$texts" = "$unfinished" ] ||
    fail "$(basename "$ts") holds $texts texts, $unfinished of them unfinished"
echo "update_translations: $(basename "$ts"), $texts texts to translate"

# 3. One text translated, as Qt Linguist leaves it: the first line of --help.
words="$language: the words of a scratch language"
perl -0pi -e "s{(<source>Użycie: zembliki \[OPCJA\.\.\.\].*?</source>.*?)<translation type=\"unfinished\"></translation>}{\$1<translation>$words\n</translation>}s" \
    "$ts"
cp "$ts" "$work/translated.ts"
[ "$(grep -c "$words" "$ts")" = 1 ] || fail "the help text was not found to translate"

# 4. Built.
run "$cmake" --build "$copy/build" --target zembliki
cmp -s "$ts" "$work/translated.ts" || fail "the build changed the translated file: $(diff "$work/translated.ts" "$ts" | head)"
said=$(env -u LC_ALL -u LC_MESSAGES LANGUAGE=$language LANG=en_US.UTF-8 "$copy/build/ui/zembliki" --help)
[ "$said" = "$words" ] || fail "under LANGUAGE=$language, --help says: $said"
echo "LANGUAGE=$language zembliki --help: $said"
echo "PASS"
