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

# title_bar WINDOW FILE: the window's title bar as the screen shows it, the
# frame's whole width, into the picture FILE.
title_bar() {
    local x y w h left right top bottom
    read -r x y w h left right top bottom < <(window_frame "$1")
    [ -n "$bottom" ] || return 1
    import -window root -crop "$((left + w + right))x$top+$((x - left))+$((y - top))" +repage "png:$2"
}

# title_template TITLE FILE: the title TITLE as the window manager draws it
# on an active window wide enough for any title (xmessage's), cut to its ink,
# into the picture FILE: the title bar with and without the title differ
# exactly there.
title_template() {
    local title=$1 file=$2 reference status=0
    xmessage -title "$title" -geometry 600x80+20+20 "$title" 2>/dev/null &
    local xmessage_pid=$!
    reference=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
    if [ -n "$reference" ]; then
        xdotool windowactivate --sync "$reference" 2>/dev/null || true
        sleep 0.5
        title_bar "$reference" "$file.with.png" &&
            xdotool set_window --name " " "$reference" && sleep 0.5 &&
            title_bar "$reference" "$file.without.png" || status=1
    else
        status=1
    fi
    kill "$xmessage_pid" 2>/dev/null || true
    wait "$xmessage_pid" 2>/dev/null || true
    [ "$status" -eq 0 ] || return 1
    local ink
    ink=$(convert "$file.with.png" "$file.without.png" -compose difference -composite -threshold 0 -format %@ info:)
    rm -f "$file.without.png"
    convert "$file.with.png" -crop "$ink" +repage "png:$file"
    rm -f "$file.with.png"
}

# title_whole WINDOW TEMPLATE: succeeds if the window, active, shows in its
# title bar the whole title of the picture TEMPLATE (title_template), not one
# the window manager cut short.
title_whole() {
    local bar
    bar=$(mktemp --suffix=.png)
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    sleep 0.3
    title_bar "$1" "$bar" || { rm -f "$bar"; return 1; }
    local status=0
    compare -metric AE -subimage-search "$bar" "$2" null: >/dev/null 2>&1 || status=$?
    rm -f "$bar"
    return "$status"
}
