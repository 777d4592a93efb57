#!/usr/bin/env bash
# The real program on Wayland: a private weston with its headless backend,
# started and stopped here. The program talks to it natively (qt6-wayland),
# and the protocol it speaks (WAYLAND_DEBUG) shows its toplevel: the app id,
# the title "Zembliki", a fixed size. It prints no warning, and SIGTERM ends
# it cleanly. A screenshot of the compositor, wayland.png, shows the board.
#
# Then without qt6-wayland, as on a machine that lacks the package: a copy of
# the program whose qt.conf points at every Qt plugin but Wayland's. In a
# Wayland session with XWayland it opens its window through X11; told to use
# Wayland all the same, it says in one line that the Wayland plugin is missing.
#
#   play.sh GAME PROBE APP_ID WORK_FOLDER
set -euo pipefail

game=$1
probe=$2
id=$3
work=$4
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
source "$(dirname "$0")/../session.sh"

# logged FILE PATTERN: waits for a line matching PATTERN in FILE.
logged() {
    await 30 grep -qE -- "$2" "$1"
}

# Ends the program with SIGTERM: it must end cleanly, within ten seconds.
end_cleanly() {
    kill -TERM "$1"
    local status=0
    wait_at_most "$1" 10 || status=$?
    [ "$status" -eq 0 ] || fail "$2: the program ended with exit code $status after SIGTERM"
}

wayland_session "$work/weston.log"
socket=$WAYLAND_DISPLAY

# --- Native Wayland ---------------------------------------------------------
protocol=$work/native.protocol
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$game" >"$work/native.out" 2>"$protocol" &
game_pid=$!

logged "$protocol" 'xdg_surface@[0-9]+\.ack_configure' || fail "the window was never configured"
logged "$protocol" 'wl_surface@[0-9]+\.commit' || fail "the window never showed anything"
grep -qF "set_app_id(\"$id\")" "$protocol" || fail "the toplevel's app id is not $id"
grep -qF 'set_title("Zembliki")' "$protocol" || fail "the toplevel's title is not Zembliki"
min=$(grep -oE 'xdg_toplevel@[0-9]+\.set_min_size\([0-9]+, [0-9]+\)' "$protocol" | tail -n 1 | grep -oE '\(.*\)')
max=$(grep -oE 'xdg_toplevel@[0-9]+\.set_max_size\([0-9]+, [0-9]+\)' "$protocol" | tail -n 1 | grep -oE '\(.*\)')
[ -n "$min" ] && [ "$min" = "$max" ] || fail "the size is not fixed: smallest $min, largest $max"
[ "${min#(780, }" != "$min" ] || fail "the window is not 780 wide: $min"
echo "native: app id $id, title Zembliki, fixed size $min"

# board_drawn: a screenshot of the compositor, wayland.png, shows the board.
board_drawn() {
    (cd "$work" && WAYLAND_DISPLAY="$socket" timeout 20 weston-screenshooter >/dev/null 2>&1) ||
        fail "no screenshot of the compositor"
    mv "$work"/wayland-screenshot-*.png "$work/wayland.png"
    board=$(QT_QPA_PLATFORM=offscreen "$probe" locate "$work/wayland.png" 2>/dev/null)
}
sleep 1
await 10 board_drawn || fail "the board is not on the screen: $work/wayland.png"
echo "board drawn at $board"

end_cleanly "$game_pid" "native"
# Everything but the protocol log is a warning.
warnings=$(grep -vE '^\[ *[0-9]+\.[0-9]+\] ' "$protocol" || true)
[ -z "$warnings" ] || fail "the program printed: $warnings"
[ ! -s "$work/native.out" ] || fail "the program printed on stdout: $(cat "$work/native.out")"
grep -qiE 'protocol error|error in client' "$work/weston.log" && fail "weston reports: $(cat "$work/weston.log")"

# --- Without qt6-wayland ----------------------------------------------------
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
without=$work/without-wayland
mkdir -p "$without/plugins/platforms"
for folder in "$plugins"/*; do
    case "$(basename "$folder")" in
        platforms | wayland-*) ;;
        *) ln -s "$folder" "$without/plugins/" ;;
    esac
done
for plugin in "$plugins"/platforms/*; do
    case "$(basename "$plugin")" in
        libqwayland*) ;;
        *) ln -s "$plugin" "$without/plugins/platforms/" ;;
    esac
done
cp "$game" "$without/zembliki"
printf '[Paths]\nPlugins = %s\n' "$without/plugins" >"$without/qt.conf"

# Told to use Wayland, it cannot, and says so in one line that names the
# missing plugin.
status=0
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$without/zembliki" \
    >"$work/forced.out" 2>"$work/forced.err" || status=$?
[ "$status" -eq 1 ] || fail "without the Wayland plugin: exit code $status, expected 1: $(cat "$work/forced.err")"
[ "$(wc -l <"$work/forced.err")" -eq 1 ] && grep -q '^zembliki: Nie ma wtyczki platformy Qt „wayland”' "$work/forced.err" ||
    fail "without the Wayland plugin it said: $(cat "$work/forced.err")"

# In a Wayland session with XWayland (here an X server of its own), Qt falls
# back to X11 and the game opens as usual; Qt's note on the missing plugin
# tells the player what to install.
x_session
env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" "$without/zembliki" \
    >"$work/fallback.out" 2>"$work/fallback.err" &
game_pid=$!
window Zembliki "$game_pid" >/dev/null || fail "no window through X11"
end_cleanly "$game_pid" "X11 fallback"
# Qt notes the missing plugin, which tells the player what to install, and
# nothing else: held back while the program connects, then passed on.
note='Could not find the Qt platform plugin "wayland"'
grep -qF "$note" "$work/fallback.err" || fail "Qt's note on the missing plugin was lost: $(cat "$work/fallback.err")"
others=$(grep -vF "$note" "$work/fallback.err" || true)
[ -z "$others" ] || fail "the X11 fallback printed: $others"
echo "without the Wayland plugin: a clear line when forced, X11 in a Wayland session"

# And with the plugin, the same session opens a native Wayland window.
env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client "$game" \
    >"$work/session.out" 2>"$work/session.protocol" &
game_pid=$!
logged "$work/session.protocol" 'set_title\("Zembliki"\)' || fail "no Wayland window in a Wayland session"
end_cleanly "$game_pid" "Wayland session"
echo "PASS: $work"
