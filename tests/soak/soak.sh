#!/usr/bin/env bash
# Plays the real program at random for a while in a real X server: clicks on
# the board and beside the window, F1, F2, F3, Escape, level changes by Alt+P
# and a letter, the About window, Return to close whatever window is open, and
# whole games played to their end. Afterwards the program must still answer (its
# window is there and F2 changes what it shows) and its resident memory,
# sampled every few seconds, must not have grown by 2 MiB or more between the
# first sample after the warm-up and the last one. The warm-up is the first
# ten seconds, which open every window once, and the first whole game, which
# shows the game-over box once.
#
#   soak.sh GAME OUTPUT_FOLDER [SECONDS]
#
#   SECONDS              how long to play (default $SOAK_SECONDS, else 60)
#   SOAK_SAMPLE_SECONDS  time between two memory samples (default 2)
#   SOAK_SEED            seed of the random play (default: from the clock)
#
# The samples and the figures go to OUTPUT_FOLDER/soak-figures.txt.
set -euo pipefail

game=$1
out=$2
seconds=${3:-${SOAK_SECONDS:-60}}
sample_every=${SOAK_SAMPLE_SECONDS:-2}
seed=${SOAK_SEED:-$EPOCHSECONDS}
warmup=10                    # seconds of opening every window once
allowed_kib=2048             # growth allowed after the warm-up
mkdir -p "$out"
figures=$out/soak-figures.txt
samples=$out/soak-samples.txt
rm -f "$out"/soak-*.png "$samples" "$figures"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$figures" ] && cat "$figures" >&2
    exit 1
}

source "$(dirname "$0")/../session.sh"
x_session
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$tmp}

QT_QPA_PLATFORM=xcb "$game" &
game_pid=$!
window=$(window Zembliki "$game_pid") || fail "no window titled Zembliki"
activate "$window"
sleep 0.5

started=$EPOCHSECONDS
elapsed() { echo $((EPOCHSECONDS - started)); }

# Resident memory every few seconds, in the background, until the program ends.
(
    while kill -0 "$game_pid" 2>/dev/null; do
        rss=$(awk '$1 == "VmRSS:" { print $2 }' /proc/"$game_pid"/status 2>/dev/null) || break
        [ -n "$rss" ] && echo "$((EPOCHSECONDS - started)) $rss" >>"$samples"
        sleep "$sample_every"
    done
) &

# Where the window and its board are on the screen.
read -r wx wy ww wh _ < <(frame "$window")
board_x=$wx
board_y=$((wy + wh - 550))

RANDOM=$seed
count_board=0 count_outside=0 count_keys=0 count_closed=0 games=0

alive() {
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended after $(elapsed) s (seed $seed)"
}

# Any other window of the program that is open: rules, About, game over, or
# the best scores, which follow the game-over box when the result made the
# table.
dialog() {
    windows --all --pid "$game_pid" --name '^(Zasady gry|O programie|Zembliki|Najlepsze wyniki)$' 2>/dev/null |
        grep -vx -m 1 "$window"
}

close_dialogs() {
    local other
    for _ in 1 2 3; do
        other=$(dialog) || true
        [ -n "$other" ] || return 0
        xdotool windowactivate "$other" 2>/dev/null || true
        sleep 0.1
        xdotool key Return
        count_closed=$((count_closed + 1))
        sleep 0.2
    done
}

# Closes windows until none has opened for a second: the best scores come
# a moment after the game-over box has closed.
close_all_dialogs() {
    for _ in {1..10}; do
        close_dialogs
        sleep 1
        [ -n "$(dialog)" ] || return 0
    done
}

focus_game() {
    [ -n "$(dialog)" ] && return 0
    xdotool windowactivate "$window" 2>/dev/null || true
}

click_board() {
    xdotool mousemove $((board_x + RANDOM % 780)) $((board_y + RANDOM % 550)) click 1
    count_board=$((count_board + 1))
}

# The desktop to the left or right of the window: never its frame, title bar
# or buttons. Openbox does nothing on a left click there.
click_outside() {
    local x
    if [ $((RANDOM % 2)) -eq 0 ]; then x=$((RANDOM % (wx - 20))); else x=$((wx + ww + 20 + RANDOM % (1024 - wx - ww - 20))); fi
    xdotool mousemove "$x" $((RANDOM % 768)) click 1
    count_outside=$((count_outside + 1))
    focus_game
}

key() {
    xdotool key "$@"
    count_keys=$((count_keys + 1))
}

# One random thing a restless player might do.
levels=(p r e) # the Level menu's three items, by their underlined letters
random_action() {
    case $((RANDOM % 12)) in
        0 | 1 | 2 | 3) click_board ;;
        4) click_outside ;;
        5) key F2 ;;
        6) key F3 ;;
        7) key F1; sleep 0.3; close_dialogs ;;
        8) key alt+p; sleep 0.2; key "${levels[RANDOM % 3]}" ;;
        9) key alt+o; sleep 0.2; key o; sleep 0.3; close_dialogs ;;
        10) key Escape ;;
        11) close_dialogs ;;
    esac
}

# One whole game: F2, then only clicks and short pauses until the game-over box.
whole_game() {
    local deadline=$((EPOCHSECONDS + 45))
    close_dialogs
    focus_game
    key F2
    while [ "$EPOCHSECONDS" -lt "$deadline" ]; do
        alive
        if [ -n "$(dialog)" ]; then
            games=$((games + 1))
            sleep 0.3
            close_all_dialogs
            return 0
        fi
        case $((RANDOM % 8)) in
            0) click_outside ;;
            1) key F3; sleep 0.3; key F3 ;;
            *) click_board ;;
        esac
        sleep 0.$((RANDOM % 3 + 1))
    done
    fail "no game-over box within 45 s of F2 (seed $seed)"
}

echo "soak: $seconds s, seed $seed, display $DISPLAY"

# Warm-up: every window and command once, before the samples that count.
key F1; sleep 0.5; close_dialogs
focus_game; key alt+o; sleep 0.2; key o; sleep 0.5; close_dialogs
focus_game; key F2; sleep 0.5; key F3; sleep 0.3; key F3
key alt+p; sleep 0.2; key e; sleep 0.3
for _ in {1..10}; do click_board; sleep 0.1; done
click_outside
sleep $((warmup > $(elapsed) ? warmup - $(elapsed) : 0))
whole_game
settled=$(($(elapsed) + 1))  # the first sample from here on is the reference

end=$((started + seconds))
while [ "$EPOCHSECONDS" -lt "$end" ]; do
    alive
    # Restless play for a while, then a whole game when there is time for one.
    phase_end=$((EPOCHSECONDS + 5 + RANDOM % 10))
    while [ "$EPOCHSECONDS" -lt "$phase_end" ] && [ "$EPOCHSECONDS" -lt "$end" ]; do
        random_action
        sleep 0.$((RANDOM % 3 + 1))
        alive
    done
    if [ $((end - EPOCHSECONDS)) -ge 32 ]; then whole_game; fi
done
alive

# Still answering: the window is there, and F2 changes what it shows.
close_all_dialogs
focus_game
shown "$window" || fail "the window is no longer shown"
[ "$(windows --name '^Zembliki$' | head -n 1)" = "$window" ] || fail "xdotool no longer finds the window"
import -window "$window" "png:$out/soak-before-f2.png"
key F2
sleep 1.5
import -window "$window" "png:$out/soak-after-f2.png"
changed=$(compare -metric AE "$out/soak-before-f2.png" "$out/soak-after-f2.png" null: 2>&1 || true)
sleep "$sample_every"

# Memory after the warm-up: first sample at or after it against the last one.
read -r first_at first_kib < <(awk -v w="$settled" '$1 >= w { print; exit }' "$samples")
read -r early_at early_kib < <(awk -v w="$warmup" '$1 >= w { print; exit }' "$samples")
read -r last_at last_kib < <(tail -n 1 "$samples")
growth=$((last_kib - first_kib))
peak_kib=$(awk '$1 == "VmHWM:" { print $2 }' /proc/"$game_pid"/status)
{
    echo "soak of $seconds s, seed $seed"
    echo "actions: $count_board board clicks, $count_outside clicks beside the window, $count_keys keys, $count_closed windows closed"
    echo "whole games played to the end: $games"
    echo "answers after the soak: window shown, F2 changed $changed pixels"
    echo "resident memory samples (seconds KiB):"
    awk '{ printf "  %4d %6d\n", $1, $2 }' "$samples"
    echo "from $early_at s (before the first game-over box): $early_kib KiB, growth $((last_kib - early_kib)) KiB"
    echo "after the warm-up: $first_kib KiB at $first_at s, last $last_kib KiB at $last_at s, growth $growth KiB (allowed under $allowed_kib)"
    echo "peak resident memory: $peak_kib KiB"
} >"$figures"
cat "$figures"

awk -v n="$changed" 'BEGIN { exit !(n + 0 > 0) }' || fail "F2 changed nothing on the screen: the program does not answer"
[ "$growth" -lt "$allowed_kib" ] || fail "resident memory grew by $growth KiB after the warm-up"
echo "PASS: figures in $figures"
