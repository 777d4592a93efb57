# The harness of the tests that drive the real program's windows. Source
# it (after defining `fail`, if the test words its failures its own way)
# and call:
#
#   x_session [openbox|xfwm4]   an X server of the test's own, with a window manager
#   wayland_session LOG         a weston of the test's own
#   await SECONDS COMMAND...    COMMAND again until it succeeds
#   window TITLE [PID]          waits for the window of that title (of that process)
#   box PID                     a box the program shows, titled as its main window
#   windows SEARCH...           the visible windows that xdotool search finds
#   activate WINDOW, enter_closes WINDOW, shown WINDOW
#   screenshot FILE [AREA]      the screen, or an area of it, as a PNG file
#   frame WINDOW, work_area     where a window and its frame stand, on what
#   check_centred WINDOW WHAT   the window with its frame is centred
#   title_picture FILE, title_whole WINDOW FILE
#                               the window manager shows the title whole
#   wait_at_most PID SECONDS    the exit code of a program started here
#
# A busy machine can take seconds to show a window, frame it, focus it or
# draw it, so each of these waits for the screen rather than looking once.
# Every program that the test started in the background and that still runs
# ends with the test, the last started first (a program before its server);
# $tmp is a folder of the test's own, removed then too.

declare -F fail >/dev/null || fail() {
    echo "FAIL: $*" >&2
    exit 1
}

tmp=$(mktemp -d)
sessions=0
declare -A window_manager_of=()

end_everything() {
    local running i pid
    # A copy of the script (a subshell) that a signal ends before it has
    # set up its own ending leaves the script's programs be.
    [ "$BASHPID" = "$$" ] || exit
    jobs -pr >"$tmp/running"
    mapfile -t running <"$tmp/running"
    for ((i = ${#running[@]} - 1; i >= 0; i--)); do
        pid=${running[i]}
        # An X session ends with its window manager: xvfb-run then stops
        # the server, and dbus-run-session the window manager's D-Bus.
        kill "${window_manager_of[$pid]:-$pid}" 2>/dev/null && wait_at_most "$pid" 5 || true
    done
    rm -rf "$tmp"
}
trap end_everything EXIT

# x_session [openbox|xfwm4]: an X server on a free display, 1024 x 768, and
# a window manager for minimising, focus and frames: openbox, or xfwm4,
# which honours the Motif hints (in a D-Bus session of its own for its
# settings, its compositor off). Exports DISPLAY and XAUTHORITY: xvfb-run
# gives the server a key that only this test's programs hold. A test may
# start several and switch between them by DISPLAY.
x_session() {
    local wm reply=$tmp/session-$((++sessions)) job wm_pid display
    case ${1:-openbox} in
        openbox) wm=(openbox --sm-disable) ;;
        xfwm4) wm=(env NO_AT_BRIDGE=1 xfwm4 --compositor=off) ;;
        *) fail "no such window manager: $1" ;;
    esac
    export XAUTHORITY=$tmp/Xauthority
    touch "$XAUTHORITY"
    mkfifo "$reply"
    # The window manager tells its process and the display through the pipe.
    xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -noreset" --auth-file="$XAUTHORITY" \
        --error-file="$reply.log" dbus-run-session -- sh -c 'echo "$$ $DISPLAY" >&3; exec "$@" 3>&-' - "${wm[@]}" \
        3>"$reply" >>"$reply.log" 2>&1 &
    job=$!
    if read -r -t 60 wm_pid display <"$reply"; then
        window_manager_of[$job]=$wm_pid
        export DISPLAY=$display
        window_manager_ready && return 0
    fi
    echo "no X session with ${wm[*]} started; xvfb-run, Xvfb and the window manager said:" >&2
    cat "$reply.log" >&2
    exit 1
}

# window_manager_ready: the window manager has framed a window of ours. One
# that names itself on the root may still be starting, and lose a window
# mapped meanwhile, never to show it: the probe window is mapped again until
# it is framed.
window_manager_ready() {
    xmessage -name zembliki-probe -geometry 60x20+0+0 probe 2>/dev/null &
    local probe=$! status=0
    await 30 framed_probe || status=$?
    kill "$probe"
    return "$status"
}

framed_probe() {
    local window
    window=$(xdotool search --classname '^zembliki-probe$' 2>/dev/null) || return 1
    [[ $(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null) == *=* ]] && return 0
    xdotool windowmap "$window" 2>/dev/null
    return 1
}

# wayland_session LOG: weston on its headless backend, 1024 x 768, drawing
# with pixman so that a screenshot has pixels (--debug allows it); exports
# WAYLAND_DISPLAY. What weston says goes to LOG.
wayland_session() {
    [ -n "${XDG_RUNTIME_DIR:-}" ] || fail "XDG_RUNTIME_DIR is not set"
    export WAYLAND_DISPLAY=wayland-zembliki-$$-$((++sessions))
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --debug \
        --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config >"$1" 2>&1 &
    await 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$1")"
}

# await SECONDS COMMAND...: COMMAND, ten times a second, until it succeeds;
# fails if it has not after SECONDS (and longer where COMMAND is slow).
await() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.1
    done
}

# windows SEARCH...: the ids of the visible windows that `xdotool search
# SEARCH` finds, one a line; fails where there is none. xdotool ends on an
# X error when a window goes away while it walks the window tree (a menu
# closing as the item chosen in it opens a window, a game ending), printing
# nothing, as when nothing matches: it then looks again.
windows() {
    local found
    for _ in {1..20}; do
        found=$(xdotool search --onlyvisible "$@" 2>&1) && { echo "$found"; return 0; }
        [[ $found == *"X Error"* ]] || return 1
    done
    echo "xdotool search $*: an X error each time" >&2
    return 1
}

# window TITLE [PID]: the first visible window titled TITLE (of the process
# PID), waited for up to 30 seconds; fails if none came.
window() {
    local found
    found=$(await 30 windows --all ${2:+--pid "$2"} --name "^$1\$") || return 1
    echo "${found%%$'\n'*}"
}

# box PID: a box of the program PID: a visible window titled Zembliki, as
# its main window is, but transient for another.
box() {
    local window
    for window in $(windows --all --pid "$1" --name '^Zembliki$'); do
        [[ $(xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null) == *"window id"* ]] && echo "$window" && return 0
    done
    return 1
}

# shown WINDOW: whether the window is on the screen.
shown() {
    [[ $(xwininfo -id "$1" 2>/dev/null) == *IsViewable* ]]
}

# activate WINDOW: gives the window the focus, and sees that the window
# manager says it has it.
activate() {
    for _ in {1..10}; do
        xdotool windowactivate "$1" 2>/dev/null || true
        await 1 active "$1" && return 0
    done
    fail "the window manager did not activate window $1; active: $(xdotool getactivewindow 2>&1)"
}

active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# enter_closes WINDOW: Enter in the window closes it. The window manager
# may hand a window the focus a moment after it says so: the key is pressed
# once more if the first came too early.
enter_closes() {
    for _ in 1 2; do
        activate "$1"
        sleep 0.3
        xdotool key Return
        await 2 not shown "$1" && return 0
    done
    fail "Enter did not close the window $(xprop -id "$1" WM_NAME 2>&1)"
}

not() {
    ! "$@"
}

# screenshot FILE [WIDTHxHEIGHT+X+Y]: the screen, or that area of it.
screenshot() {
    import -window root ${2:+-crop "$2" +repage} "png:$1"
}

# frame WINDOW: "x y width height left right top bottom": the client's
# corner on the screen and its size, then the widths of the frame as the
# window manager sets them (missing until it has framed the window).
frame() {
    local geometry extents
    geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                       /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    [[ $extents == *=* ]] && extents=${extents#*= } || extents=""
    echo "$geometry ${extents//,/}"
}

# work_area: "width height" of the part of the screen that windows may use;
# empty where the window manager names none.
work_area() {
    xprop -root _NET_WORKAREA | awk -F '[=,] *' 'NF >= 5 { print $4, $5 }'
}

# check_centred WINDOW WHAT: the window, with its frame as the window
# manager draws it, stands centred on the work area, within a pixel or two,
# once the window manager has framed it and the program has placed it.
# Prints where it stands.
check_centred() {
    local x y w h left right top bottom
    await 5 centred "$1" || true
    read -r x y w h left right top bottom < <(frame "$1")
    echo "$2: client ${w}x$h at $x,$y, frame ${left:-none} $right $top $bottom, off centre by $off_centre"
    [ -n "$bottom" ] || fail "the $2 has no frame"
    centred "$1" || fail "the $2 is not centred with its frame"
}

# centred WINDOW: sets off_centre to "dx,dy" and succeeds within 2 pixels.
centred() {
    local x y w h left right top bottom area_w area_h dx dy
    off_centre=unknown
    read -r x y w h left right top bottom < <(frame "$1")
    read -r area_w area_h < <(work_area)
    [ -n "$bottom" ] || return 1
    dx=$((2 * (x - left) + left + w + right - area_w))
    dy=$((2 * (y - top) + top + h + bottom - area_h))
    off_centre="$((dx / 2)),$((dy / 2))"
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

# title_picture FILE: the title "Zembliki" as the window manager draws it
# on an active window wide enough for any title (xmessage's), cut to its
# ink, into the picture FILE: the title bar with and without the title
# differ exactly there.
title_picture() {
    xmessage -name zembliki-reference -title Zembliki -geometry 600x80+20+20 Zembliki 2>"$tmp/xmessage.log" &
    local xmessage=$! reference ink
    reference=$(await 30 windows --classname '^zembliki-reference$') ||
        fail "no reference window for the title; xmessage said: $(cat "$tmp/xmessage.log")"
    activate "$reference"
    await 10 settled_title_bar "$reference" "$tmp/with.png" || fail "the reference window's title bar did not settle"
    xdotool set_window --name " " "$reference"
    await 10 title_went "$reference" || fail "the reference window's title bar did not change when its title went"
    kill "$xmessage"
    ink=$(convert "$tmp/with.png" "$tmp/without.png" -compose difference -composite -threshold 0 -format %@ info:)
    convert "$tmp/with.png" -crop "$ink" +repage "png:$1"
}

title_went() {
    settled_title_bar "$1" "$tmp/without.png" && not same "$tmp/with.png" "$tmp/without.png"
}

# title_whole WINDOW PICTURE: succeeds if the window, active, shows in its
# title bar the whole title of PICTURE (title_picture), not one that the
# window manager cut short.
title_whole() {
    activate "$1"
    await 10 title_shown "$1" "$2"
}

title_shown() {
    settled_title_bar "$1" "$tmp/bar.png" && compare -metric AE -subimage-search "$tmp/bar.png" "$2" null: >/dev/null 2>&1
}

# settled_title_bar WINDOW FILE: the window's title bar, the frame's whole
# width, into the picture FILE, once the window manager has framed the
# window and drawn the bar: two looks a moment apart agree.
settled_title_bar() {
    title_bar "$1" "$tmp/earlier.png" && sleep 0.2 && title_bar "$1" "$2" && same "$tmp/earlier.png" "$2"
}

title_bar() {
    local x y w h left right top bottom
    read -r x y w h left right top bottom < <(frame "$1")
    [ -n "$bottom" ] && screenshot "$2" "$((left + w + right))x$top+$((x - left))+$((y - top))"
}

# same PICTURE PICTURE: whether the two are the same, pixel for pixel.
same() {
    compare -metric AE "$1" "$2" null: >/dev/null 2>&1
}

# wait_at_most PID SECONDS: waits for a program started here and gives its
# exit code; one still running after SECONDS is killed. The timer starts
# with no EXIT trap: killed before it has become sleep, it is a copy of the
# script, which would run the trap and end the script's programs.
wait_at_most() {
    local timer ended status=0
    trap - EXIT
    sleep "$2" &
    timer=$!
    trap end_everything EXIT
    wait -n -p ended "$1" "$timer" || status=$?
    if [ "$ended" != "$timer" ]; then
        kill "$timer" 2>/dev/null || true
        wait "$timer" 2>/dev/null || true
        return "$status"
    fi
    kill -KILL "$1" 2>/dev/null || true
    status=0
    wait "$1" 2>/dev/null || status=$?
    return "$status"
}
