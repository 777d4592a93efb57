#!/usr/bin/env bash
# The language the real program speaks under each setting of the player's
# locale: the first line of --help and of --scores, one row of the table at a
# time, each started from an environment that holds nothing but the row's
# settings. Then what is printed before any window exists, in English and in
# Polish, word for word: --help, a wrong option, a bad seed, no display, and
# --version, which is the same in both. Last, the player's terminal: under
# locales of ISO-8859-2 and ISO-8859-1, built here with localedef, --help and
# the error lines come in that set, byte for byte.
#
#   languages.sh GAME VERSION
set -euo pipefail

game=$1
version=$2

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No best scores yet, and nothing of the machine's own locale: the locales
# come from a folder of the test's own, which holds the two built here, so
# that a locale the machine happens to have installed changes nothing.
locales=$work/locales
mkdir -p "$locales" "$work/no-locales"
localedef -i pl_PL -f ISO-8859-2 "$locales/pl_PL.ISO-8859-2"
localedef -i en_US -f ISO-8859-1 "$locales/en_US.ISO-8859-1"
base=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_CTYPE -u LANG -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
      "XDG_DATA_HOME=$work/data" "LOCPATH=$locales")

# settings (space-separated, may be empty) | language: the list of both man
# pages, row by row.
rows=(
    # No language asked for: the game's own.
    "|pl"
    "LANG=|pl"
    "LANG=C|pl"
    "LANG=POSIX|pl"
    "LANG=C.UTF-8|pl"
    # The locale's own language.
    "LANG=pl_PL.UTF-8|pl"
    "LANG=pl_PL.ISO-8859-2|pl"
    "LANG=pl|pl"
    "LANG=en_US.UTF-8|en"
    "LANG=en_GB.UTF-8|en"
    "LANG=en|en"
    # Only languages the game lacks: qaa and qab, of the codes ISO 639 keeps
    # for local use, which no translation of the game will ever take.
    "LANG=qaa.UTF-8|en"
    "LANG=qab.UTF-8|en"
    # LC_ALL before LC_MESSAGES before LANG.
    "LC_ALL=en_US.UTF-8 LANG=pl_PL.UTF-8|en"
    "LC_MESSAGES=en_US.UTF-8 LANG=pl_PL.UTF-8|en"
    "LC_ALL=C LANG=en_US.UTF-8|pl"
    "LC_ALL=pl_PL.UTF-8 LANG=en_US.UTF-8|pl"
    # LANGUAGE first, then the locale's language, then English.
    "LANGUAGE=qaa:en LANG=qaa.UTF-8|en"
    "LANGUAGE=qaa:pl LANG=qaa.UTF-8|pl"
    "LANGUAGE=pl LANG=en_US.UTF-8|pl"
    "LANGUAGE=en LANG=pl_PL.UTF-8|en"
    "LANGUAGE=en:pl LANG=pl_PL.UTF-8|en"
    "LANGUAGE=qaa:qab LANG=pl_PL.UTF-8|pl"
    "LANGUAGE=qaa:qab LANG=en_US.UTF-8|en"
    "LANGUAGE=qaa:qab LANG=qaa.UTF-8|en"
    "LANGUAGE=qaa:C:en LANG=en_US.UTF-8|pl"
    # Under C or POSIX, or with no locale, LANGUAGE is not read.
    "LANGUAGE=en LANG=C|pl"
    "LANGUAGE=en LANG=POSIX|pl"
    "LANGUAGE=en LC_ALL=C LANG=en_US.UTF-8|pl"
    "LANGUAGE=en|pl"
    # C.UTF-8 names no language, but LANGUAGE is read.
    "LANGUAGE=en LANG=C.UTF-8|en"
    "LANGUAGE=qaa:qab LANG=C.UTF-8|en"
)

declare -A help_line=([pl]="Użycie: zembliki [OPCJA...] [PLIK]" [en]="Usage: zembliki [OPTION...] [FILE]")
declare -A scores_lines=([pl]=$'Początkujący\n  Brak wyników na tym poziomie.'
                         [en]=$'Beginner\n  No scores at this level yet.')

for row in "${rows[@]}"; do
    IFS='|' read -r settings language <<<"$row"
    # shellcheck disable=SC2206 # the settings are split on purpose
    environment=("${base[@]}" $settings)
    shown=${settings:-(nothing set)}

    # The one row of a Latin-2 locale prints in Latin-2 (see the end).
    decode=(cat)
    [[ "$settings" = *ISO-8859-2* ]] && decode=(iconv -f ISO-8859-2 -t UTF-8)

    first=$("${environment[@]}" "$game" --help | "${decode[@]}" | head -n 1)
    [ "$first" = "${help_line[$language]}" ] || fail "$shown: --help begins '$first', expected '${help_line[$language]}'"
    scores=$("${environment[@]}" "$game" --scores | "${decode[@]}" | head -n 2)
    [ "$scores" = "${scores_lines[$language]}" ] || fail "$shown: --scores begins '$scores'"
    printf '%-45s %s\n' "$shown" "$language"
done

# expect NAME LANGUAGE SETTINGS CODE STDOUT STDERR ARGUMENTS...: the whole
# output, word for word.
expect() {
    local name=$1 settings=$2 code=$3 out=$4 err=$5
    shift 5
    local status=0
    # shellcheck disable=SC2086 # the settings are split on purpose
    "${base[@]}" $settings "$game" "$@" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" = "$code" ] || fail "$name: exit code $status, expected $code"
    [ "$(cat "$work/out")" = "$out" ] || fail "$name: stdout is: $(cat "$work/out")"
    [ "$(cat "$work/err")" = "$err" ] || fail "$name: stderr is: $(cat "$work/err")"
}

english_help="Usage: zembliki [OPTION...] [FILE]
An arcade game: catch the Zembliki before they run away. Click them with the
mouse before the 30 seconds are up.

Options:
  -h, --help         print this help and exit
  -v, --version      print the program's version and exit
      --scores       print the best scores of every level and exit
      --check-scores play every score's course again and print those whose
                     points it does not make
      --export-course LEVEL:RANK
                     print a score's course, such as expert:1, as a file
      --replay FILE  show the game of a course file (so does FILE alone)
      --seed NUMBER  seed the random numbers with NUMBER (0 to 4294967295)
                     instead of the clock: the same number brings the same
                     Zembliki to the same places

Qt's standard options work too, such as -platform, -style and -display.

Keys: F2 new game, F3 pause and resume, F4 best scores, F1 rules.

The best scores are kept in \$XDG_DATA_HOME/zembliki/scores.txt
(usually ~/.local/share/zembliki/scores.txt)."
polish_help="Użycie: zembliki [OPCJA...] [PLIK]
Gra zręcznościowa: łap Zembliki, zanim uciekną. Klikaj je myszą, póki nie minie
30 sekund.

Opcje:
  -h, --help         wypisuje tę pomoc i kończy działanie
  -v, --version      wypisuje wersję programu i kończy działanie
      --scores       wypisuje najlepsze wyniki na każdym poziomie i kończy
                     działanie
      --check-scores rozgrywa ponownie przebieg każdego wyniku i wypisuje
                     te, których punktów przebieg nie daje
      --export-course POZIOM:MIEJSCE
                     wypisuje przebieg wyniku, np. expert:1, jako plik
      --replay PLIK  pokazuje grę z pliku przebiegu (tak samo sam PLIK)
      --seed LICZBA  ustala ziarno losowania (od 0 do 4294967295) zamiast brać
                     je z zegara: ta sama liczba daje te same Zembliki
                     w tych samych miejscach

Działają też standardowe opcje Qt, np. -platform, -style, -display.

Klawisze: F2 nowa gra, F3 wstrzymanie i wznowienie gry, F4 najlepsze wyniki,
F1 zasady gry.

Najlepsze wyniki są w pliku \$XDG_DATA_HOME/zembliki/scores.txt
(zwykle ~/.local/share/zembliki/scores.txt)."

en=LANG=en_US.UTF-8
pl=LANG=pl_PL.UTF-8
expect "English --help" "$en" 0 "$english_help" "" --help
expect "Polish --help" "$pl" 0 "$polish_help" "" --help
expect "English --version" "$en" 0 "zembliki $version" "" --version
expect "Polish --version" "$pl" 0 "zembliki $version" "" --version
expect "English unknown option" "$en" 2 "" \
    "zembliki: Unknown option “--frobnicate”. Try “zembliki --help”." --frobnicate
expect "Polish unknown option" "$pl" 2 "" \
    "zembliki: Nieznana opcja „--frobnicate”. Zobacz „zembliki --help”." --frobnicate
expect "English bad seed" "$en" 2 "" \
    "zembliki: “12x” is not a valid seed: a whole number from 0 to 4294967295 is needed. Try “zembliki --help”." \
    --seed 12x
expect "English seed missing" "$en" 2 "" "zembliki: Option “--seed” needs a number. Try “zembliki --help”." --seed
expect "English stray argument" "$en" 2 "" "zembliki: Unexpected argument “file.txt”. Try “zembliki --help”." game.zembliki file.txt
expect "English unreadable geometry" "$en" 2 "" \
    "zembliki: “10x” is not a valid window geometry (expected something like +100+50). Try “zembliki --help”." \
    -geometry 10x
"${base[@]}" LANG=en_US.UTF-8 "$game" --version >/dev/full 2>"$work/err" && fail "--version into a full stdout ended with 0"
grep -qx "zembliki: Could not write the output: the disk is full." "$work/err" || fail "English full stdout: stderr is: $(cat "$work/err")"
expect "English no display" "$en" 1 "" \
    "zembliki: The game needs a graphical display and could not connect to any (check the DISPLAY or WAYLAND_DISPLAY variable)."
expect "Polish no display" "$pl" 1 "" \
    "zembliki: Gra potrzebuje ekranu graficznego, a nie udało się połączyć z żadnym (sprawdź zmienną DISPLAY lub WAYLAND_DISPLAY)."

# A terminal is 80 columns wide.
wide=$(awk 'length($0) > 80' <<<"$english_help")
[ -z "$wide" ] || fail "English --help has lines wider than 80 columns: $wide"

# bytes NAME EXPECTED_FILE SETTINGS ARGUMENTS...: stdout and stderr
# together, byte for byte.
bytes() {
    local name=$1 expected=$2 settings=$3
    shift 3
    # shellcheck disable=SC2086 # the settings are split on purpose
    "${base[@]}" $settings "$game" "$@" >"$work/bytes" 2>&1 || true
    cmp -s "$work/bytes" "$expected" || fail "$name: the bytes are: $(od -An -c "$work/bytes" | head -n 4)"
}

# Latin-2 has every Polish letter; the quotation marks „ ” it lacks are
# written as the locale transliterates them. Where the locale is not
# installed, its name gives the set all the same.
iconv -f UTF-8 -t ISO-8859-2 <<<"$polish_help" >"$work/latin2-help"
bytes "Latin-2 --help" "$work/latin2-help" LANG=pl_PL.ISO-8859-2 --help
bytes "Latin-2 --help, the locale not installed" "$work/latin2-help" \
    "LANG=pl_PL.ISO-8859-2 LOCPATH=$work/no-locales" --help
printf 'zembliki: Nieznana opcja ,,--frobnicate\". Zobacz ,,zembliki --help\".\n' >"$work/latin2-wrong"
bytes "Latin-2 unknown option" "$work/latin2-wrong" LANG=pl_PL.ISO-8859-2 --frobnicate
printf 'zembliki: ,,12\xbf\" nie jest poprawnym ziarnem: potrzebna liczba ca\xb3kowita od 0 do 4294967295. Zobacz ,,zembliki --help\".\n' \
    >"$work/latin2-seed"
bytes "Latin-2 bad seed" "$work/latin2-seed" LANG=pl_PL.ISO-8859-2 --seed 12ż
# Latin-1 lacks “ ”, ż and 中: the locale writes z for ż, and there is
# nothing like 中.
printf 'zembliki: Unknown option \"--fr\xf3bz?\". Try \"zembliki --help\".\n' >"$work/latin1-wrong"
bytes "Latin-1 unknown option" "$work/latin1-wrong" LANG=en_US.ISO-8859-1 --fróbż中
echo "--help under LANG=pl_PL.ISO-8859-2, its first line:"
"${base[@]}" LANG=pl_PL.ISO-8859-2 "$game" --help | head -n 1 | od -An -tx1 -c

[ "$failures" -eq 0 ] || exit 1
echo "PASS: ${#rows[@]} settings of the locale, the texts printed before any window, and a Latin-2 and a Latin-1 terminal"
