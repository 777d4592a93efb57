# A private X server on a free display, with a window manager (for minimising,
# focus and dialogs), for the scripts that drive the real program. Source this
# file, then call
#
#   xsession_start [openbox|xfwm4]
#
# openbox by default; xfwm4, which honours the Motif hints, runs in a D-Bus
# session of its own with its compositor off. It exports DISPLAY and appends
# what it started to `pids` (processes.sh), which end with the script; it
# fails, saying why, where the X server or the window manager does not start.
#
# It also gives the way to look for windows that a window vanishing in the
# meantime cannot fool: visible_windows, other_visible_window and
# window_titled. (The command-line test keeps its own loop of plain
# searches, which looks again every tenth of a second anyway.)
#
# And it gives ImageMagick's import, which takes the screenshots, the heap
# settings the build gives the compilers (ZEMBLIKI_HEAP_TUNABLES, from the
# test's environment): it holds a screenshot as floating-point pixels, and
# keeping those large blocks in a heap of huge pages halves its processor
# time where page faults are dear. The game never gets them.
import() {
    GLIBC_TUNABLES=${GLIBC_TUNABLES:-}${ZEMBLIKI_HEAP_TUNABLES:-} command import "$@"
}

xsession_start() {
    local wm=${1:-openbox}
    # A window manager that ends as it starts has been seen once, on a busy
    # machine, with no word of why: what the two said is shown, and the
    # session is made once more on a display of its own.
    xsession_try "$wm" && return 0
    echo "the X session with $wm did not start; once more" >&2
    xsession_try "$wm"
}

# xsession_try WM: one X server and its window manager; on failure, what
# they said.
xsession_try() {
    local wm=$1
    local displayfile logs
    displayfile=$(mktemp)
    logs=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" >"$logs/Xvfb" 2>&1 &
    local server_pid=$!
    pids+=("$server_pid")
    # Up to 30 seconds for each to start: a busy machine may be slow.
    for _ in {1..300}; do [ -s "$displayfile" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$displayfile")"
    rm -f "$displayfile"
    if [ "$DISPLAY" = ":" ]; then
        echo "Xvfb did not start:" >&2
        cat "$logs/Xvfb" >&2
        rm -rf "$logs"
        return 1
    fi
    local wm_pid
    case "$wm" in
        openbox)
            openbox --sm-disable >"$logs/$wm" 2>&1 &
            wm_pid=$!
            pids+=("$wm_pid")
            ;;
        xfwm4)
            # Its own process group, so that the D-Bus daemon and the
            # helpers it starts end with it. No accessibility bus is wanted.
            NO_AT_BRIDGE=1 setsid dbus-run-session -- xfwm4 --compositor=off >"$logs/$wm" 2>&1 &
            wm_pid=$!
            pids+=("-$wm_pid")
            ;;
        *)
            echo "no such window manager: $wm" >&2
            rm -rf "$logs"
            return 1
            ;;
    esac
    # The window manager has taken the screen once it names itself on the
    # root. Without one, focus and activation would fail later, and less
    # clearly.
    local problem=
    for _ in {1..300}; do
        wm_named && break
        kill -0 "$wm_pid" 2>/dev/null || { problem="$wm ended as it started on $DISPLAY"; break; }
        sleep 0.1
    done
    if [ -z "$problem" ] && ! wm_named; then
        problem="$wm did not take the screen of $DISPLAY in 30 seconds"
    fi
    if [ -n "$problem" ]; then
        kill -0 "$server_pid" 2>/dev/null || problem="$problem (Xvfb had ended)"
        echo "$problem; $wm said:" >&2
        cat "$logs/$wm" >&2
        echo "Xvfb said:" >&2
        cat "$logs/Xvfb" >&2
        kill "$server_pid" 2>/dev/null || true
        rm -rf "$logs"
        return 1
    fi
    rm -rf "$logs"
    sleep 0.3
}

# wm_named: whether a window manager names itself on the root of DISPLAY.
wm_named() {
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]
}

# visible_windows [--within SECONDS] XDOTOOL_SEARCH_OPTION...: the ids of
# the visible windows that match, one to a line; fails where none does. With
# --within, xdotool waits itself (--sync) for one to come, up to SECONDS in
# all. Debian 12's xdotool ends on an X error when a window goes away while
# it walks the window tree (the game's menu closing as the item chosen in it
# opens a window, a game ending), printing nothing, as when nothing matches:
# the search is then made again.
visible_windows() {
    local deadline= left limit=() errors status
    if [ "$1" = --within ]; then
        deadline=$((SECONDS + $2))
        shift 2
        set -- --sync "$@"
    fi
    for _ in {1..20}; do
        if [ -n "$deadline" ]; then
            left=$((deadline - SECONDS))
            [ "$left" -gt 0 ] || return 1
            limit=(timeout "$left")
        fi
        status=0
        { errors=$("${limit[@]}" xdotool search --onlyvisible "$@" 2>&1 >&3 3>&-); } 3>&1 || status=$?
        case "$errors" in
            *"X Error of failed request"*) continue ;;
            "") ;;
            *) echo "$errors" >&2 ;;
        esac
        return "$status"
    done
    echo "xdotool search $*: an X error each time" >&2
    return 1
}

# other_visible_window WINDOW XDOTOOL_SEARCH_OPTION...: the first visible
# window that matches, other than WINDOW; fails where there is none.
other_visible_window() {
    local skip=$1 found
    shift
    for found in $(visible_windows "$@"); do
        [ "$found" = "$skip" ] || { echo "$found"; return 0; }
    done
    return 1
}

# window_titled TITLE [SECONDS]: the first visible window titled TITLE,
# waited for up to SECONDS (20 unless said); nothing if none came.
window_titled() {
    local found
    found=$(visible_windows --within "${2:-20}" --name "^$1\$") || return 0
    echo "${found%%$'\n'*}"
}
