#!/usr/bin/env bash
# A record made and watched again in the real window, as a player whose
# language is English does it under openbox: a whole game played with the
# mouse, its end box (its title whole), its result named in the record
# window; then F4, Enter on the result's row, and 4 for four times the
# speed. The game watched again ends as the game played did: its end box
# tells the same points at the same level, in the same pixels, under its
# own first line. The best scores are not touched by it. Screenshots are
# left in the output folder (watch-*.png): the game's end, the record, the
# best scores on the result, the game watched mid-way and its end.
#
#   watch.sh GAME PROBE OUTPUT_FOLDER
set -euo pipefail

game=$1
probe=$2
out=$3
mkdir -p "$out"
rm -f "$out"/watch-*.png

fail() {
    echo "FAIL (watch): $*" >&2
    exit 1
}
source "$(dirname "$0")/../session.sh"
x_session openbox
# The title as openbox draws it whole, to look for in the end box's title bar.
title_picture "$out/watch-title.png"
export XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config
scores=$XDG_DATA_HOME/zembliki/scores.txt

shot() {
    screenshot "$out/watch-$1.png"
    echo "$out/watch-$1.png"
}

probe() {
    QT_QPA_PLATFORM=offscreen "$probe" "$@" 2>/dev/null
}

# box_picture WINDOW NAME: the box's inside, left as watch-NAME.png.
box_picture() {
    local x y w h
    read -r x y w h _ < <(frame "$1")
    screenshot "$out/watch-$2.png" "${w}x$h+$x+$y"
}

titled() {
    [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]
}

env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb "$game" --seed 1216 \
    >"$out/watch-game.log" 2>&1 &
game_pid=$!
window=$(window Zembliki "$game_pid") || fail "no window titled Zembliki"
activate "$window"
board_found() {
    start=$(shot start)
    read -r bx by < <(probe locate "$start")
}
await 10 board_found || fail "the board is not on the screen"

# --- The game played: whatever animal shows is clicked, till the end box.
# A first press before the game lets the window manager hand on the rest
# (realwindow/play.sh says why).
xdotool mousemove $((bx + 360)) $((by + 260)) click 1
sleep 0.3
xdotool key F2
clicks=0
until end_box=$(box "$game_pid"); do
    if animal=$(probe animal "$(shot playing)" "$bx" "$by"); then
        read -r ax ay <<<"$animal"
        xdotool mousemove "$ax" "$ay" click 1
        clicks=$((clicks + 1))
    fi
    [ "$clicks" -lt 400 ] || fail "no end box after 400 clicks"
done
title_whole "$end_box" "$out/watch-title.png" || fail "the end box's title is cut short"
shot played-end >/dev/null
box_picture "$end_box" played-box
enter_closes "$end_box"
# The result made the table: the best scores window opens on it, and Enter
# keeps the name as it stands.
record=$(window "Best scores" "$game_pid") || fail "no record window after the game"
sleep 0.5
shot record >/dev/null
enter_closes "$record"
await 10 grep -q . "$scores" || fail "the result was not saved"
cp "$scores" "$tmp/scores-before"
points=$(tail -n 1 "$scores" | cut -f 3)
course=$(tail -n 1 "$scores" | cut -f 6)
echo "played: $clicks clicks, $points points, a course of $((${#course} * 3 / 4)) bytes"
[ "$points" -gt 0 ] || fail "no points made in $clicks clicks"

# --- Watched: F4, Enter on the result's row (the only one), then 4.
activate "$window"
xdotool key F4
table=$(window "Best scores" "$game_pid") || fail "F4 opened no best scores window"
# Shift+Tab from OK, which has the focus, to the table: its first row.
activate "$table"
sleep 0.3
xdotool key shift+Tab
sleep 0.3
shot table >/dev/null
xdotool key Return
await 5 not shown "$table" || fail "Enter on the row left the best scores window open"
await 10 titled "Zembliki – replay ×1" || fail "Enter on the row started no replay: $(xdotool getwindowname "$window")"
activate "$window"
started=$EPOCHSECONDS
xdotool key 4
await 5 titled "Zembliki – replay ×4" || fail "4 did not speed the replay up: $(xdotool getwindowname "$window")"
sleep 3
middle=$(shot watched-middle)
sleep 0.5
probe timechanged "$middle" "$(shot watched-later)" "$bx" "$by" || fail "the clock does not run in the replay"
replay_box=$(await 30 box "$game_pid") || fail "the replay ended with no box"
shot watched-end >/dev/null
echo "watched at 4x in about $((EPOCHSECONDS - started)) s"
titled Zembliki || fail "the title after the replay: $(xdotool getwindowname "$window")"
# The two boxes differ in their first line alone ("Koniec gry!", "Koniec
# powtórki!"): the points and the level below it are the same pixels.
box_picture "$replay_box" watched-box
played_box=$out/watch-played-box.png watched_box=$out/watch-watched-box.png
[ "$(identify -format %wx%h "$played_box")" = "$(identify -format %wx%h "$watched_box")" ] ||
    fail "the boxes differ in size ($played_box, $watched_box)"
differ=$(convert "$played_box" "$watched_box" -compose difference -composite -threshold 0 -format %@ info:)
IFS='x+' read -r _ differ_h _ differ_y <<<"$differ"
box_h=$(identify -format %h "$played_box")
echo "the boxes differ in $differ of ${box_h} rows"
[ $((differ_y + differ_h)) -le $((box_h / 3)) ] ||
    fail "the replay's end box tells other points than the game's ($played_box, $watched_box)"
enter_closes "$replay_box"
cmp -s "$scores" "$tmp/scores-before" || fail "the replay changed the best scores"
kill -TERM "$game_pid"
wait_at_most "$game_pid" 10 || fail "the game did not end on SIGTERM"
echo "PASS (watch): screenshots in $out"
