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

xsession_start() {
    local wm=${1:-openbox}
    local displayfile
    displayfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
    pids+=($!)
    # Up to 30 seconds for each to start: a busy machine may be slow.
    for _ in $(seq 300); do [ -s "$displayfile" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$displayfile")"
    rm -f "$displayfile"
    if [ "$DISPLAY" = ":" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    local wm_pid
    case "$wm" in
        openbox)
            openbox --sm-disable >/dev/null 2>&1 &
            wm_pid=$!
            pids+=("$wm_pid")
            ;;
        xfwm4)
            # Its own process group, so that the D-Bus daemon and the
            # helpers it starts end with it. No accessibility bus is wanted.
            NO_AT_BRIDGE=1 setsid dbus-run-session -- xfwm4 --compositor=off >/dev/null 2>&1 &
            wm_pid=$!
            pids+=("-$wm_pid")
            ;;
        *)
            echo "no such window manager: $wm" >&2
            return 1
            ;;
    esac
    # The window manager has taken the screen once it names itself on the
    # root. Without one, focus and activation would fail later, and less
    # clearly.
    for _ in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$wm_pid" 2>/dev/null || { echo "$wm ended as it started on $DISPLAY" >&2; return 1; }
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
        { echo "$wm did not take the screen of $DISPLAY in 30 seconds" >&2; return 1; }
    sleep 0.3
}
