#!/usr/bin/env bash
# Plays the real program in a real X server: start it, press F2, find an
# animal on a screenshot and click it, see the score change; minimise and
# restore; open and close the rules and About windows by keyboard; close with
# Alt+F4. Screenshots are left in the output folder.
#
#   play.sh GAME PROBE OUTPUT_FOLDER
set -euo pipefail

game=$1
probe=$2
out=$3
mkdir -p "$out"
rm -f "$out"/realwindow-*.png

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A private X server on a free display, and a window manager for minimising.
source "$(dirname "$0")/../xsession.sh"
xsession_start || fail "Xvfb did not start"

shot() {
    import -window root "png:$out/realwindow-$1.png"
    echo "$out/realwindow-$1.png"
}

probe() {
    QT_QPA_PLATFORM=offscreen "$probe" "$@" 2>/dev/null
}

QT_QPA_PLATFORM=xcb "$game" &
game_pid=$!
pids+=("$game_pid")
window=$(xdotool search --sync --onlyvisible --name '^Zembliki$' | head -n 1)
[ -n "$window" ] || fail "no window titled Zembliki"
xdotool windowactivate --sync "$window"
sleep 0.5

read -r bx by < <(probe locate "$(shot start)") || fail "the board is not on the screen"
echo "board at $bx,$by"

xdotool key F2
animal=""
for attempt in 1 2 3 4 5; do
    sleep 0.3
    before=$(shot "running-$attempt")
    if animal=$(probe animal "$before" "$bx" "$by"); then break; fi
    animal=""
done
[ -n "$animal" ] || fail "no animal appeared after F2"
read -r ax ay <<<"$animal"
echo "animal at $ax,$ay"

xdotool mousemove "$ax" "$ay" click 1
sleep 0.4
after=$(shot caught)
probe scorechanged "$before" "$after" "$bx" "$by" || fail "the score line did not change after the catch"

# Minimising pauses the game, restoring resumes it: the clock moves again.
xdotool windowminimize --sync "$window"
xprop -id "$window" WM_STATE | grep -q Iconic || fail "the window did not minimise"
sleep 0.5
xdotool windowactivate --sync "$window"
xprop -id "$window" WM_STATE | grep -q Normal || fail "the window did not come back"
sleep 0.3
restored=$(shot restored)
sleep 1.3
later=$(shot restored-later)
probe timechanged "$restored" "$later" "$bx" "$by" || fail "the clock did not run again after restoring"

# A window titled $1 has opened: leave a screenshot named $2, press Enter and
# see it close.
enter_closes() {
    local title=$1
    xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null || fail "no window titled $title opened"
    sleep 0.5
    shot "$2" >/dev/null
    xdotool key Return
    for _ in $(seq 30); do xdotool search --onlyvisible --name "^$title\$" >/dev/null || return 0; sleep 0.1; done
    fail "Enter did not close the window titled $title"
}

# F1 opens the rules; Alt+O, O opens the About window from the Help menu.
xdotool key F1
enter_closes "Zasady gry" rules
xdotool windowactivate --sync "$window"
xdotool key alt+o
sleep 0.3
xdotool key o
enter_closes "O programie" about

# Alt+F4 ends the program at once, without a question. (The window manager
# takes the key; xdotool may then complain that the window is gone.)
xdotool key alt+F4 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the program did not end after Alt+F4"
wait "$game_pid" || fail "the program ended with an error"
echo "PASS: screenshots in $out"
