# A private X server on a free display, with a window manager (for minimising,
# focus and dialogs), for the scripts that drive the real program. Source this
# file, then call xsession_start. It exports DISPLAY and appends the two
# processes to the caller's array `pids`, which the caller ends on exit.

xsession_start() {
    local displayfile
    displayfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$displayfile")"
    rm -f "$displayfile"
    if [ "$DISPLAY" = ":" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    sleep 0.5
}
