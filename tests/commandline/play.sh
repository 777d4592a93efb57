#!/usr/bin/env bash
# The real program started as a player starts it, one row of the table at a
# time: its arguments, the display it finds, and what must come of it: the
# exit code, what it prints on stdout and stderr (extended regular
# expressions; empty means nothing at all), and whether a window appears:
# no, the title of the window expected on the X server, or headless for a
# program that runs on without any.
# A window that appears is ended with SIGTERM, which must end the program
# cleanly, with exit code 0.
#
#   play.sh GAME VERSION
set -euo pipefail

game=$1
version=$2

source "$(dirname "$0")/../processes.sh"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A private X server for the rows that want one, and a display number that
# nothing listens on for the rows that want a refusal.
source "$(dirname "$0")/../xsession.sh"
xsession_start || { echo "Xvfb did not start" >&2; exit 1; }
x11=$DISPLAY
refused=":$(( ${x11#:} + 50 ))"
unset DISPLAY

no_display="zembliki: gra potrzebuje ekranu graficznego"
see_help="Zobacz: zembliki --help\$"

# name | arguments | display: none, refused, x11 | exit code | stdout | stderr | window
# (Qt's -qwindowtitle names the first window: proof that Qt took the option.)
rows=(
    "help|--help|none|0|^Użycie: zembliki \[OPCJA...\]||no"
    "short help|-h|none|0|--seed LICZBA||no"
    "version|--version|none|0|^zembliki $version\$||no"
    "short version|-v|none|0|^zembliki $version\$||no"
    "version beside Qt's options|-style fusion --version|none|0|^zembliki $version\$||no"
    "unknown option|--frobnicate|none|2||^zembliki: nieznana opcja „--frobnicate”\. $see_help|no"
    "seed that is not a number|--seed 12x|none|2||„12x” nie jest poprawnym ziarnem.*$see_help|no"
    "seed missing|--seed|none|2||opcja „--seed” wymaga liczby\. $see_help|no"
    "stray argument|plik.txt|none|2||nieoczekiwany argument „plik.txt”\. $see_help|no"
    "no display|-|none|1||^$no_display|no"
    "display refusing|-|refused|1||^$no_display|no"
    "Qt's -display, refusing|-display $refused|none|1||^$no_display|no"
    "unknown option with a display|--frobnicate|x11|2||nieznana opcja|no"
    "plain start|-|x11|0|||Zembliki"
    "seed|--seed 42|x11|0|||Zembliki"
    "Qt's options and a seed|-style fusion -qwindowtitle Zawody --seed=7|x11|0|||Zawody"
    "Qt's -platform without a display|-platform offscreen|none|0|||headless"
)

# window_appears TITLE TENTHS: waits up to TENTHS tenths of a second for a
# window of that title on the X server.
window_appears() {
    for _ in $(seq "$2"); do
        DISPLAY=$x11 xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

for row in "${rows[@]}"; do
    IFS='|' read -r name arguments display code out err window <<<"$row"
    [ "$arguments" = - ] && arguments=""
    environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)
    case "$display" in
        refused) environment+=("DISPLAY=$refused") ;;
        x11) environment+=("DISPLAY=$x11") ;;
    esac
    stdout=$(mktemp)
    stderr=$(mktemp)
    # shellcheck disable=SC2086 # the arguments are split on purpose
    "${environment[@]}" "$game" $arguments >"$stdout" 2>"$stderr" &
    pid=$!
    pids+=("$pid")

    appeared=no
    case "$window" in
        no) ;;
        headless) sleep 1.5; kill -0 "$pid" 2>/dev/null && appeared=headless ;;
        *) window_appears "$window" 50 && appeared=$window ;;
    esac
    if [ "$appeared" != no ]; then
        kill -TERM "$pid"
    fi
    status=0
    wait "$pid" || status=$?
    # A window must never appear where none is expected.
    if [ "$window" = no ] && [ "$display" = x11 ] &&
        DISPLAY=$x11 xdotool search --onlyvisible --classname '^zembliki$' >/dev/null 2>&1; then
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
    else
        grep -qE -- "$err" "$stderr" || fail "$name: stderr lacks /$err/: $(cat "$stderr")"
        [ "$(wc -l <"$stderr")" -eq 1 ] || fail "$name: stderr is not one line: $(cat "$stderr")"
    fi
    printf '%-45s exit %s, window %s\n' "$name" "$status" "$appeared"
    rm -f "$stdout" "$stderr"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: ${#rows[@]} command lines"
