#!/usr/bin/env bash
# The real program in English, in a real X server under openbox, as a player
# whose language is English meets it: the main window with its Game menu
# open, the rules window titled Rules, the About and best scores windows.
# Each window is found by its English title, and its picture is left in the
# output folder (english-openbox-*.png). A game in English, its end box, its
# record and the game watched again are watch.sh's.
#
#   english.sh GAME OUTPUT_FOLDER
set -euo pipefail

game=$1
out=$2
mkdir -p "$out"
rm -f "$out"/english-openbox-*.png

fail() {
    echo "FAIL (English): $*" >&2
    exit 1
}
source "$(dirname "$0")/../session.sh"
x_session openbox

shot() {
    screenshot "$out/english-openbox-$1.png"
}

# A few best scores of the test's own.
export XDG_DATA_HOME=$out/data-english
rm -rf "$XDG_DATA_HOME"
mkdir -p "$XDG_DATA_HOME/zembliki"
printf 'zembliki-scores 3\n1\tintermediate\t340\t2026-12-16T08:45:27Z\t-\t-\tJan Kowalski\n2\texpert\t120\t2026-12-16T09:01:02Z\t42\t-\tjan\n' \
    >"$XDG_DATA_HOME/zembliki/scores.txt"
# Read as the game reads it: a file it would not take whole would show its
# problem in every picture of the scores.
[ "$("$game" --scores 2>&1 | grep -c 'Jan Kowalski\| jan ')" = 2 ] ||
    fail "the game does not read the test's scores: $("$game" --scores 2>&1)"

env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb "$game" --seed 1216 \
    >"$out/game-english.log" 2>&1 &
game_pid=$!
window=$(window Zembliki "$game_pid") || fail "no window titled Zembliki"
activate "$window"
sleep 0.5
shot main

# The Game menu, opened by its underlined letter.
xdotool key alt+g
sleep 0.5
shot menu
xdotool key Escape
sleep 0.3

# opens TITLE SHOT KEY...: from the main window, the KEYs pressed one by one
# open the window TITLE; its picture is SHOT, and Enter closes it.
opens() {
    local title=$1 name=$2 opened
    shift 2
    activate "$window"
    for key in "$@"; do
        sleep 0.3
        xdotool key "$key"
    done
    opened=$(window "$title" "$game_pid") || fail "no window titled $title opened"
    sleep 0.5
    shot "$name"
    enter_closes "$opened"
}

opens Rules rules F1
# The About window, from the Help menu by keyboard.
opens "About Zembliki" about alt+h a
opens "Best scores" scores F4

activate "$window"
xdotool key alt+F4 2>/dev/null || true
wait_at_most "$game_pid" 10 || fail "the program ended with an error"
if [ -s "$out/game-english.log" ]; then
    echo "the program printed:"
    cat "$out/game-english.log"
fi
echo "PASS (English): screenshots in $out"
