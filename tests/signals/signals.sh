#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the real program with exit code 0 within a
# second (or as long as the sanitizers' slower program is given), sent at
# any moment from the start of main to the end:
#
# - at moments spread over start-up and the first moments of the loop, on
#   X11 and, many times over, on Wayland (where Qt's client could hang on
#   the way out). At each signal the program's status shows whether its
#   handlers were in place; where they were not, start-up must not have
#   begun yet (a single thread: main has not reached Qt), and the program
#   may end by the signal, as every program does before main;
# - in the rules window, the About window and the end-of-game box, on X11
#   (the box, of a game whose main window stands at 20,40, must open
#   centred on the screen, frame included);
# - and a signal ignored when the program starts stays ignored: SIGHUP
#   under nohup, SIGINT in a background job of a non-interactive shell.
#
# It prints what it counted: the rounds, those that came before main, and
# the slowest ending.
#
# What each copy of the program says on stderr is kept in WORK_FOLDER, and
# shown when it fails.
#
#   signals.sh GAME SECONDS WORK_FOLDER
set -euo pipefail

game=$1
limit=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

delays=(0 0.03 0.05 0.06 0.07 0.08 0.1 0.12 0.14 0.17 0.2 0.25 0.3 0.4 0.6)
signals=(TERM INT HUP)
rounds=0 early=0 slowest=0 wayland_rounds=0

# Two X servers, one for the end-of-game box, which takes a whole game to
# come, and one for the rest; and a Wayland compositor.
source "$(dirname "$0")/../session.sh"
x_session
x11=$DISPLAY
x_session
x11_end=$DISPLAY
unset DISPLAY
wayland_session "$work/weston.log"
socket=$WAYLAND_DISPLAY
unset WAYLAND_DISPLAY

on_x11=(env -u WAYLAND_DISPLAY DISPLAY="$x11" QT_QPA_PLATFORM=xcb)
on_x11_end=(env -u WAYLAND_DISPLAY DISPLAY="$x11_end" QT_QPA_PLATFORM=xcb)
on_wayland=(env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland)

# start [ignoring SIGNAL] LAUNCHER... [-- ARGUMENT...]: starts the game with
# its signals as a terminal leaves them, or with one ignored. (A shell without job control
# starts a background job with SIGINT ignored, as this script does.) Returns
# once the process runs a program of its own: until then it is a copy of
# this script, which a signal would make end everything it started.
shell=$(readlink "/proc/$$/exe")
started=0
start() {
    local signals=(--default-signal=INT,HUP,TERM)
    if [ "$1" = ignoring ]; then
        signals=(--default-signal="$(echo INT,HUP,TERM | sed "s/$2,\?//; s/,\$//")" --ignore-signal="$2")
        shift 2
    fi
    local launcher=() arguments=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do launcher+=("$1"); shift; done
    [ $# -gt 0 ] && shift && arguments=("$@")
    started=$((started + 1))
    game_errors=$work/game-$started.err
    "${launcher[@]}" env "${signals[@]}" "$game" "${arguments[@]}" >/dev/null 2>"$game_errors" &
    game_pid=$!
    while [ "$(readlink "/proc/$game_pid/exe" 2>/dev/null)" = "$shell" ]; do :; done
}

# ends_cleanly PID SIGNAL WHAT: sends the signal; the program must end with
# exit code 0 in time.
ends_cleanly() {
    local before after status=0
    before=$(date +%s%N)
    kill -s "$2" "$1" 2>/dev/null || true
    wait_at_most "$1" "$limit" || status=$?
    after=$(date +%s%N)
    [ "$status" -eq 0 ] || fail "$3: SIG$2 ended the program with exit code $status"
    local took=$(((after - before) / 1000000))
    [ "$took" -le "$slowest" ] || slowest=$took
    rounds=$((rounds + 1))
}

# Whether the process runs the game yet and has its handlers for SIGHUP,
# SIGINT and SIGTERM (bits 0, 1 and 14 of SigCgt) in place, and how many
# threads it has; or whether it has gone. The status is read in one go:
# the kernel writes it afresh for each read at another place, so lines read
# one at a time may come from moments apart, the handlers' from after the
# program ended (none) and the threads' from before.
game_path=$(realpath "$game")
status_of() {
    local exe status key value state="" caught=0 threads=0
    exe=$(readlink "/proc/$1/exe" 2>/dev/null) || true
    [ -n "$exe" ] || { echo "gone 0"; return; }
    [ "$exe" = "$game_path" ] || { echo "starting 1"; return; }
    status=$(cat "/proc/$1/status" 2>/dev/null) || true
    while read -r key value _; do
        case "$key" in
            State:) state=$value ;;
            SigCgt:) caught=$((16#$value)) ;;
            Threads:) threads=$value ;;
        esac
    done <<<"$status"
    case "$state" in
        "" | Z | X) echo "gone $threads" ;;
        *) if [ $((caught & 0x4003)) -eq $((0x4003)) ]; then echo "caught $threads"; else echo "default $threads"; fi ;;
    esac
}

# timing_round PLATFORM DELAY SIGNAL
timing_round() {
    local platform=$1 delay=$2 signal=$3 handlers threads
    local -n launch="on_$platform"
    start "${launch[@]}"
    sleep "$delay"
    read -r handlers threads < <(status_of "$game_pid" 2>/dev/null || echo "gone 0")
    [ -n "$handlers" ] || handlers=gone
    if [ "$handlers" = caught ]; then
        ends_cleanly "$game_pid" "$signal" "$platform, ${delay}s after start"
        [ "$platform" = x11 ] || wayland_rounds=$((wayland_rounds + 1))
        return
    fi
    if [ "$handlers" = gone ]; then
        local status=0
        wait "$game_pid" || status=$?
        fail "$platform: the program ended by itself within ${delay}s, exit code $status: $(cat "$game_errors")"
    fi
    [ "$threads" -eq 1 ] ||
        fail "$platform, ${delay}s after start: start-up had begun ($threads threads) without the signal handlers"
    # Before main: nothing can be caught yet.
    kill -s "$signal" "$game_pid" 2>/dev/null || true
    wait_at_most "$game_pid" "$limit" || true
    early=$((early + 1))
}

# window_on DISPLAY TITLE: the game's window of that title on that display.
window_on() {
    DISPLAY=$1 window "$2" "$game_pid"
}

# --- The end-of-game box: a game started now ends in 30 seconds. -----------
start "${on_x11_end[@]}" -- -geometry +20+40
end_pid=$game_pid
end_main=$(window_on "$x11_end" Zembliki) || fail "no window for the end-of-game box's game"
DISPLAY=$x11_end activate "$end_main"
DISPLAY=$x11_end xdotool key F2
game_started=$EPOCHSECONDS

# --- Ignored at start, ignored for good. ------------------------------------
for signal in HUP INT; do
    start ignoring "$signal" "${on_x11[@]}"
    window=$(window_on "$x11" Zembliki) || fail "no window with SIG$signal ignored"
    kill -s "$signal" "$game_pid"
    sleep 0.5
    DISPLAY=$x11 shown "$window" || fail "SIG$signal, ignored at start, ended the program"
    ends_cleanly "$game_pid" TERM "SIG$signal ignored at start"
done

# --- In the rules and About windows. ----------------------------------------
for modal in "Zasady gry" "O programie"; do
    start "${on_x11[@]}"
    window=$(window_on "$x11" Zembliki) || fail "no window titled Zembliki"
    DISPLAY=$x11 activate "$window"
    if [ "$modal" = "Zasady gry" ]; then
        DISPLAY=$x11 xdotool key F1
    else
        DISPLAY=$x11 xdotool key alt+o
        sleep 0.3
        DISPLAY=$x11 xdotool key o
    fi
    window_on "$x11" "$modal" >/dev/null || fail "no window titled $modal"
    ends_cleanly "$game_pid" "${signals[rounds % 3]}" "the window $modal"
done

# --- At moments spread over start-up: X11 once, Wayland until the game on
# the other X server has ended. -----------------------------------------------
for i in "${!delays[@]}"; do
    timing_round x11 "${delays[i]}" "${signals[i % 3]}"
done
passes=0
while [ "$passes" -lt 2 ] || [ $((EPOCHSECONDS - game_started)) -lt 31 ]; do
    for i in "${!delays[@]}"; do
        timing_round wayland "${delays[i]}" "${signals[(i + passes) % 3]}"
    done
    passes=$((passes + 1))
done

# --- In the end-of-game box. -------------------------------------------------
end_box() {
    DISPLAY=$x11_end windows --all --pid "$end_pid" --name '^Zembliki$' | grep -vx "$end_main"
}
box=$(await 30 end_box) || fail "the end-of-game box did not open"
DISPLAY=$x11_end check_centred "$box" "end-of-game box"
ends_cleanly "$end_pid" HUP "the end-of-game box"

echo "PASS: $rounds signals ended the program with exit code 0 ($wayland_rounds of them on Wayland)," \
    "the slowest in $slowest ms; $early more came before main"
