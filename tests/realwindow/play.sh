#!/usr/bin/env bash
# Plays the real program in a real X server under a real window manager
# (openbox or xfwm4), as a player would: the window opens centred with its
# frame; F2 starts a game; a click on an animal catches it (a pixel of its
# body shows the forest floor again) and a click beside it misses; F3
# pauses and the clock stands still; minimising and restoring pause and
# resume; the rules and About windows are transient for the main window;
# the rules window, minimised, never leaves the main window blocked on its
# own, and afterwards the main window answers; the best scores window (F4)
# shows a full table and is transient too; Alt+F4 ends the program. A window
# larger than the screen keeps its title bar on it. -qwindowgeometry and
# -geometry place the window, kept on the screen.
# Screenshots are left in the output folder.
#
#   play.sh GAME PROBE OUTPUT_FOLDER WINDOW_MANAGER
set -euo pipefail

game=$1
probe=$2
out=$3
wm=$4
mkdir -p "$out"
rm -f "$out"/realwindow-"$wm"-*.png

fail() {
    echo "FAIL ($wm): $*" >&2
    exit 1
}
source "$(dirname "$0")/../session.sh"
x_session "$wm"

# shot NAME: a screenshot, left in the output folder; prints its file.
shot() {
    screenshot "$out/realwindow-$wm-$1.png"
    echo "$out/realwindow-$wm-$1.png"
}

probe() {
    QT_QPA_PLATFORM=offscreen "$probe" "$@" 2>/dev/null
}

# state WINDOW: Normal or Iconic, as the window manager keeps the window.
state() {
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'
}

in_state() {
    [ "$(state "$1")" = "$2" ]
}

# Best scores of the test's own: ten results on every level, written as a
# player could write them by hand.
export XDG_DATA_HOME=$out/data-$wm
rm -rf "$XDG_DATA_HOME"
mkdir -p "$XDG_DATA_HOME/zembliki"
{
    echo "zembliki-scores 3"
    players=("Łucja Żółć" "Jan Kowalski" "Grzegorz Brzęczyszczykiewicz" "ola" "Zofia Ślązak")
    number=0
    for level in beginner intermediate expert; do
        for place in {1..10}; do
            seed=-
            [ $((place % 3)) -eq 0 ] && seed=$((place * 1216))
            printf '%d\t%s\t%d\t2026-12-%02dT1%d:%02d:00Z\t%s\t-\t%s\n' $((++number)) "$level" $((460 - place * 40)) \
                $((place + 5)) $((place % 10)) $((place * 5)) "$seed" "${players[place % 5]}"
        done
    done
} >"$XDG_DATA_HOME/zembliki/scores.txt"
# Read as the game reads it, ten a level: a file it would not take whole
# would show its problem in the scores window.
[ "$(QT_QPA_PLATFORM=offscreen "$game" --scores 2>&1 | grep -c 'Ślązak')" = 6 ] ||
    fail "the game does not read the test's scores: $(QT_QPA_PLATFORM=offscreen "$game" --scores 2>&1)"

QT_QPA_PLATFORM=xcb "$game" --seed 1216 >"$out/game-$wm.log" 2>&1 &
game_pid=$!
window=$(window Zembliki "$game_pid") || fail "no window titled Zembliki"
activate "$window"
check_centred "$window" "main window"
read -r _ _ _ main_h _ < <(frame "$window")

board_found() {
    read -r bx by < <(probe locate "$(shot start)")
}
await 10 board_found || fail "the board is not on the screen"
echo "board at $bx,$by"

# --- A catch: a pixel of the animal's body, then the forest floor there.
# First a press on the board before the game, which counts for nothing: a
# window manager may hold the presses on a window it focused without raising
# it last, to raise it first and hand them on after (xfwm4 does, with its
# raise on click), while keys go straight on. Held, the catch's press would
# reach the game after the F3 sent behind it, in a paused game. After one
# press the window manager lets them through.
xdotool mousemove $((bx + 360)) $((by + 260)) click 1
sleep 0.3
xdotool key F2
animal_found() {
    before=$(shot running)
    animal=$(probe animal "$before" "$bx" "$by")
}
await 5 animal_found || fail "no animal appeared after F2"
read -r ax ay <<<"$animal"
echo "animal at $ax,$ay"
probe floor "$before" "$ax" "$ay" "$bx" "$by" && fail "the animal's pixel shows the floor before the catch"

# F3 at once after the click: no tick comes between, so no new animal can
# cover the place before the picture is taken.
xdotool mousemove "$ax" "$ay" click 1 key F3
sleep 0.4
floor_shown() {
    caught=$(shot caught-paused)
    probe floor "$caught" "$ax" "$ay" "$bx" "$by"
}
await 5 floor_shown || fail "the caught animal is still on the board"

# --- A pause: the clock stands still.
sleep 1.2
probe banddiffers "$caught" "$(shot paused-later)" "$bx" "$by" && fail "the status line changed while paused"
probe scorechanged "$before" "$caught" "$bx" "$by" || fail "the score did not change after the catch"
xdotool key F3
sleep 0.4
after=$(shot caught)

# --- A miss: a click where the forest floor shows costs points. F3 behind
# it again, so that no animal that runs away meanwhile changes the score.
miss=""
for point in "700 480" "60 470" "400 40" "700 40" "60 40"; do
    read -r mx my <<<"$point"
    if probe floor "$after" $((bx + mx)) $((by + my)) "$bx" "$by"; then miss="$mx $my"; break; fi
done
[ -n "$miss" ] || fail "no free place for a miss"
read -r mx my <<<"$miss"
xdotool mousemove $((bx + mx)) $((by + my)) click 1 key F3
score_changed() {
    probe scorechanged "$after" "$(shot missed)" "$bx" "$by"
}
await 5 score_changed || fail "the score did not change after a miss"
xdotool key F3

# --- Minimising pauses the game, restoring resumes it: the clock moves again.
xdotool windowminimize "$window"
await 5 in_state "$window" Iconic || fail "the window did not minimise"
sleep 0.5
xdotool windowactivate "$window" 2>/dev/null
await 5 in_state "$window" Normal || fail "the window did not come back"
sleep 0.3
restored=$(shot restored)
clock_moved() {
    probe timechanged "$restored" "$(shot restored-later)" "$bx" "$by"
}
sleep 1
await 5 clock_moved || fail "the clock did not run again after restoring"
activate "$window"

# --- The rules window: transient for the main window, and minimising it
# never strands the main window.
# transient WINDOW: the window is transient for the main window.
transient() {
    xprop -id "$1" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$window")"
}
xdotool key F1
rules=$(window "Zasady gry" "$game_pid") || fail "no window titled Zasady gry opened"
transient "$rules" ||
    fail "the rules window is not transient for the main window: $(xprop -id "$rules" WM_TRANSIENT_FOR)"
check_centred "$rules" "rules window"
shot rules >/dev/null
xdotool windowminimize "$rules"
# A window manager may minimise the two together, or keep both on the screen;
# never the rules window alone.
sleep 1
not_stranded() {
    ! in_state "$rules" Iconic || in_state "$window" Iconic
}
await 5 not_stranded || fail "the main window was left blocked on its own"
main_state=$(state "$window")
echo "rules window minimised: rules $(state "$rules"), main window $main_state"
shot rules-minimised >/dev/null
# Back they come together: the main window brings its rules window. (A
# window manager that kept both on the screen would not activate the
# main window past its modal window; there is nothing to bring back then.)
[ "$main_state" = Iconic ] && xdotool windowactivate "$window" 2>/dev/null
await 5 in_state "$window" Normal || fail "the main window did not come back"
await 5 in_state "$rules" Normal || fail "the rules window did not come back with the main window"
sleep 0.5
shot rules-back >/dev/null
enter_closes "$rules"

# The main window answers: F3 resumes the game the rules window paused.
activate "$window"
sleep 0.3
paused=$(shot after-rules)
xdotool key F3
answers() {
    probe banddiffers "$paused" "$(shot answers)" "$bx" "$by"
}
await 5 answers || fail "the main window does not answer after the rules window"

# check_modal TITLE WHAT SHOT: the window of that title has opened,
# transient for the main window and centred; its picture is taken, and Enter
# closes it.
check_modal() {
    local modal
    modal=$(window "$1" "$game_pid") || fail "no window titled $1 opened"
    transient "$modal" || fail "the $2 is not transient for the main window"
    check_centred "$modal" "$2"
    sleep 0.3
    shot "$3" >/dev/null
    enter_closes "$modal"
}

# --- The About window, from the Help menu by keyboard.
xdotool key alt+o
sleep 0.3
xdotool key o
check_modal "O programie" "About window" about

# --- The best scores, F4, over a full table.
activate "$window"
xdotool key F4
check_modal "Najlepsze wyniki" "best scores window" scores

# Alt+F4 ends the program at once, without a question. (The window manager
# takes the key; xdotool may then complain that the window is gone.)
activate "$window"
xdotool key alt+F4 2>/dev/null || true
await 5 not kill -0 "$game_pid" 2>/dev/null || fail "the program did not end after Alt+F4"
wait_at_most "$game_pid" 10 || fail "the program ended with an error"

# placed OPTION... -- CONDITION...: starts the program with OPTIONs, and
# waits until its window, framed, meets CONDITION, which reads x y w h left
# right top bottom (frame) and area_w area_h (work_area). Sets `placed`.
placed() {
    local options=()
    while [ "$1" != -- ]; do options+=("$1"); shift; done
    shift
    QT_QPA_PLATFORM=xcb "$game" "${options[@]}" >>"$out/game-$wm.log" 2>&1 &
    game_pid=$!
    placed=$(window Zembliki "$game_pid") || fail "no window with ${options[*]}"
    await 5 placed_as "$@" || true
}

placed_as() {
    read -r x y w h left right top bottom < <(frame "$placed")
    read -r area_w area_h < <(work_area)
    [ -n "$bottom" ] && "$@"
}

ends_cleanly() {
    kill -TERM "$game_pid"
    wait_at_most "$game_pid" 10 || fail "$1 did not end cleanly"
}

# --- A window larger than the screen (three times the size on this 1024 x 768
# screen) keeps its title bar and top-left corner on the screen. Qt counts
# the frame in its own pixels, three screen pixels each here, so the corner
# may be one of those off; a window manager may nudge it inwards.
corner_on_screen() {
    [ $((x - left)) -ge -3 ] && [ $((x - left)) -le 40 ] && [ $((y - top)) -ge 0 ] && [ $((y - top)) -le 40 ]
}
QT_SCALE_FACTOR=3 placed -- corner_on_screen
[ -n "$bottom" ] || fail "the oversized window has no frame"
echo "oversized window: frame's corner at $((x - left)),$((y - top))"
shot oversized >/dev/null
corner_on_screen || fail "the oversized window's title bar is off the screen"
ends_cleanly "the oversized program"

# --- The player's position (Qt's -qwindowgeometry, X11's -geometry): the
# frame's corner goes where asked, the size stays fixed, and a position off
# the screen is moved in until the whole window is on it.
at() {
    [ $((x - left)) -eq "$1" ] && [ $((y - top)) -eq "$2" ]
}
at_far_corner() {
    [ $((x + w + right)) -eq "$area_w" ] && [ $((y + h + bottom)) -eq "$area_h" ]
}
for placement in "-qwindowgeometry +60+40|60-40|at 60 40" "-geometry 300x200+5000+5000|far|at_far_corner"; do
    IFS='|' read -r option name condition <<<"$placement"
    # shellcheck disable=SC2086 # the option and its value; the condition and its arguments
    placed $option -- $condition
    [ -n "$bottom" ] || fail "the window placed by $option has no frame"
    echo "$option: client ${w}x$h, frame's corner at $((x - left)),$((y - top))"
    [ "$w" -eq 780 ] && [ "$h" -eq "$main_h" ] || fail "$option changed the size to ${w}x$h"
    # shellcheck disable=SC2086
    $condition || fail "$option did not place the window as asked ($condition)"
    shot "placed-$name" >/dev/null
    ends_cleanly "the program placed by $option"
done

if [ -s "$out/game-$wm.log" ]; then
    echo "the program printed:"
    cat "$out/game-$wm.log"
fi
echo "PASS ($wm): screenshots in $out"
