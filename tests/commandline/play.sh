#!/usr/bin/env bash
# The real program started as a player starts it, one row of the table at a
# time: its arguments (printf's backslash escapes expanded, '' for an empty
# one), the display it finds, and what must come of it: the exit code, what
# it prints on stdout and stderr (extended regular expressions; empty means
# nothing at all), and whether a window appears: no, the title of the window
# expected on the X server, or headless for a program that runs on without
# any. A last, optional column takes stdin, stdout or stderr away: full
# (/dev/full) or closed. With stderr closed, Qt's logging is on, so that the
# program writes there from the start, as it does with any warning: the
# number of the closed stream must not pass to a file or socket it opens.
# A window that appears is ended with SIGTERM, which must end the program
# cleanly, with exit code 0, within ten seconds.
#
#   play.sh GAME VERSION BROKEN_PLUGIN_FOLDER
set -euo pipefail

game=$1
version=$2
broken=$3

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A private X server for the rows that want one, and a display number that
# nothing listens on for the rows that want a refusal. The server wants the
# key that xvfb-run made for it: a program without it is refused too.
source "$(dirname "$0")/../session.sh"
x_session
x11=$DISPLAY
refused=":$(( ${x11#:} + 50 ))"
unset DISPLAY

no_display="zembliki: Gra potrzebuje ekranu graficznego"
see_help="Zobacz „zembliki --help”\\.\$"

# name | arguments | display: none, refused, locked, x11 | exit code | stdout | stderr | window [| stream]
# (Qt's -qwindowtitle names the first window: proof that Qt took the option.)
no_plugin="^zembliki: Nie ma wtyczki platformy Qt"
rows=(
    "help|--help|none|0|^Użycie: zembliki \[OPCJA...\] \[PLIK\]||no"
    "short help|-h|none|0|--seed LICZBA||no"
    "version|--version|none|0|^zembliki $version\$||no"
    "short version|-v|none|0|^zembliki $version\$||no"
    "version beside Qt's options|-style fusion --version|none|0|^zembliki $version\$||no"
    "unknown option|--frobnicate|none|2||^zembliki: Nieznana opcja „--frobnicate”\. $see_help|no"
    "seed that is not a number|--seed 12x|none|2||„12x” nie jest poprawnym ziarnem.*$see_help|no"
    "seed missing|--seed|none|2||Opcja „--seed” wymaga liczby\. $see_help|no"
    "stray argument|gra.zembliki plik.txt|none|2||Nieoczekiwany argument „plik.txt”\. $see_help|no"
    "no display|-|none|1||^$no_display|no"
    "display refusing|-|refused|1||^$no_display|no"
    "Qt's -display, refusing|-display $refused|none|1||^$no_display|no"
    "unknown option with a display|--frobnicate|x11|2||Nieznana opcja|no"
    "plain start|-|x11|0|||Zembliki"
    "seed|--seed 42|x11|0|||Zembliki"
    "Qt's options and a seed|-style fusion -qwindowtitle Zawody --seed=7|x11|0|||Zawody"
    "Qt's -platform without a display|-platform offscreen|none|0|||headless"
    "X11 refusing the key|-|locked|1||^$no_display|no"
    "a platform without a screen|-platform linuxfb:fb=/nonexistent|none|1||^$no_display|no"
    "missing platform plugin|-platform nosuchplugin|none|1||$no_plugin „nosuchplugin” \\(dostępne: .*xcb|no"
    "missing plugin, given a folder|-platformpluginpath /nonexistent -platform nosuchplugin|none|1||$no_plugin „nosuchplugin”|no"
    "empty platform name|-platform ''|none|1||^zembliki: Nie podano nazwy wtyczki platformy Qt|no"
    "plugin that cannot be loaded|-platformpluginpath $broken -platform broken|none|1||^zembliki: Nie udało się wczytać wtyczki platformy Qt „broken”: „.*zembliki_nowhere.*”\\.$|no"
    "Qt's note while connecting passed on|-platform nosuchplugin;xcb|x11|0||^qt.qpa.plugin: Could not find the Qt platform plugin \"nosuchplugin\"|Zembliki"
    "argument steering the terminal|--\\e[2J\\e[31m\\nx\\377|none|2||Nieznana opcja „--\\\\x1B\\[2J\\\\x1B\\[31m\\\\nx\\\\xFF”|no"
    "unreadable geometry|-geometry 10x|none|2||„10x” nie jest poprawną geometrią okna|no"
    "help into a full stdout|--help|none|1||^zembliki: Nie udało się wypisać odpowiedzi: brak miejsca na dysku\\.$|no|stdout full"
    "version into a closed stdout|--version|none|1||^zembliki: Nie udało się wypisać odpowiedzi: strumień jest zamknięty\\.$|no|stdout closed"
    "wrong option, stderr full|--frobnicate|none|2|||no|stderr full"
    "wrong option, stderr closed|--seed x|none|2|||no|stderr closed"
    "plain start, stdin closed|-|x11|0|||Zembliki|stdin closed"
    "plain start, stdout closed|-|x11|0|||Zembliki|stdout closed"
    "plain start, stderr closed|-|x11|0|||Zembliki|stderr closed"
)

for row in "${rows[@]}"; do
    IFS='|' read -r name arguments display code out err window stream <<<"$row"
    [ "$arguments" = - ] && arguments=""
    words=()
    for word in $arguments; do
        if [ "$word" = "''" ]; then words+=(""); else printf -v word '%b' "$word"; words+=("$word"); fi
    done
    environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XAUTHORITY)
    case "$display" in
        refused) environment+=("DISPLAY=$refused") ;;
        locked) environment+=("DISPLAY=$x11" "XAUTHORITY=/nonexistent") ;;
        x11) environment+=("DISPLAY=$x11" "XAUTHORITY=$XAUTHORITY") ;;
    esac
    stdout=$tmp/stdout
    stderr=$tmp/stderr
    : >"$stdout"
    : >"$stderr"
    case "$stream" in
        "stdin closed") "${environment[@]}" "$game" "${words[@]}" <&- >"$stdout" 2>"$stderr" & ;;
        "stdout full") "${environment[@]}" "$game" "${words[@]}" >/dev/full 2>"$stderr" & ;;
        "stdout closed") "${environment[@]}" "$game" "${words[@]}" >&- 2>"$stderr" & ;;
        "stderr full") "${environment[@]}" "$game" "${words[@]}" >"$stdout" 2>/dev/full & ;;
        "stderr closed") "${environment[@]}" QT_LOGGING_RULES='qt.qpa.*=true' "$game" "${words[@]}" >"$stdout" 2>&- & ;;
        *) "${environment[@]}" "$game" "${words[@]}" >"$stdout" 2>"$stderr" & ;;
    esac
    pid=$!

    appeared=no
    case "$window" in
        no) ;;
        headless) sleep 1.5; kill -0 "$pid" 2>/dev/null && appeared=headless ;;
        *) DISPLAY=$x11 window "$window" "$pid" >/dev/null && appeared=$window ;;
    esac
    if [ "$appeared" != no ]; then
        kill -TERM "$pid"
    fi
    status=0
    wait_at_most "$pid" 10 || status=$?
    # A window must never appear where none is expected.
    if [ "$window" = no ] && [ "$display" = x11 ] &&
        DISPLAY=$x11 windows --classname '^zembliki$' >/dev/null; then
        appeared=yes
    fi

    [ "$status" = "$code" ] || fail "$name: exit code $status, expected $code"
    [ "$appeared" = "$window" ] || fail "$name: window $appeared, expected $window"
    if [ -z "$out" ]; then
        [ ! -s "$stdout" ] || fail "$name: unexpected stdout: $(cat "$stdout")"
    else
        grep -qE -- "$out" "$stdout" || fail "$name: stdout lacks /$out/: $(cat "$stdout")"
    fi
    if [ -z "$err" ]; then
        [ ! -s "$stderr" ] || fail "$name: unexpected stderr: $(cat "$stderr")"
    elif [ "$display" = locked ]; then
        # Xlib's lines come first; the program's line comes last, and whole.
        [ "$(wc -l <"$stderr")" -gt 1 ] || fail "$name: Xlib said nothing: $(cat "$stderr")"
        tail -n 1 "$stderr" | grep -qE -- "$err.*\)\.\$" || fail "$name: the last line is not the program's: $(cat "$stderr")"
    else
        grep -qE -- "$err" "$stderr" || fail "$name: stderr lacks /$err/: $(cat "$stderr")"
        [ "$(wc -l <"$stderr")" -eq 1 ] || fail "$name: stderr is not one line: $(cat "$stderr")"
    fi
    printf '%-45s exit %s, window %s\n' "$name" "$status" "$appeared"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: ${#rows[@]} command lines"
