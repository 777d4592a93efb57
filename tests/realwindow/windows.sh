# Finding and closing the game's windows on the X server, for the scripts
# that drive the real program. Source this file after defining `fail`.

# The window opened by the title $1, waited for.
window_titled() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# enter_closes WINDOW TITLE: Enter closes the window. The window manager
# may hand it the focus a moment after it shows, so Enter is pressed again
# once if the first came too early.
enter_closes() {
    for _ in 1 2; do
        xdotool windowactivate --sync "$1" 2>/dev/null || true
        sleep 0.3
        xdotool key Return
        for _ in $(seq 20); do
            xdotool search --onlyvisible --name "^$2\$" >/dev/null || return 0
            sleep 0.1
        done
    done
    fail "Enter did not close the window titled $2"
}

# window_frame WINDOW: "x y width height left right top bottom", the client's
# corner and size, then the frame's widths as the window manager sets them
# (missing until it has framed the window).
window_frame() {
    local client frame
    client=$(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { print x, y, w, $2 }')
    frame=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    echo "$client $frame"
}

# work_area: "width height" of the part of the screen that windows may use.
work_area() {
    xprop -root _NET_WORKAREA | sed 's/.*= //' | awk -F', ' '{ print $3, $4 }'
}
