# Closing the game's windows on the X server and measuring where they
# stand, for the scripts that drive the real program. Source this file and
# ../xsession.sh, which finds the windows, after defining `fail`.

# enter_closes WINDOW TITLE: Enter closes the window. The window manager
# may hand it the focus a moment after it shows, so Enter is pressed again
# once if the first came too early.
enter_closes() {
    for _ in 1 2; do
        xdotool windowactivate --sync "$1" 2>/dev/null || true
        sleep 0.3
        xdotool key Return
        for _ in {1..20}; do
            visible_windows --name "^$2\$" >/dev/null || return 0
            sleep 0.1
        done
    done
    fail "Enter did not close the window titled $2"
}

# window_frame WINDOW: "x y width height left right top bottom", the client's
# corner and size, then the frame's widths as the window manager sets them
# (missing until it has framed the window).
# (Read with the shell's own words: these run many times in a wait, and
# each program started costs a few milliseconds.)
window_frame() {
    local info line x="" y="" w="" h="" frame
    info=$(xwininfo -id "$1")
    while read -r line; do
        case "$line" in
            "Absolute upper-left X:"*) x=${line##* } ;;
            "Absolute upper-left Y:"*) y=${line##* } ;;
            "Width:"*) w=${line##* } ;;
            "Height:"*) h=${line##* } ;;
        esac
    done <<<"$info"
    frame=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    [[ $frame == *"= "* ]] && frame=${frame##*= } || frame=""
    echo "$x $y $w $h ${frame//,/}"
}

# work_area: "width height" of the part of the screen that windows may use.
work_area() {
    local area width="" height=""
    area=$(xprop -root _NET_WORKAREA)
    [[ $area == *"= "* ]] && read -r _ _ width height _ <<<"${area##*= }"
    echo "${width%,} ${height%,}"
}

# check_centred WINDOW WHAT: the frame, as the window manager draws it, is
# centred on the free area, once the window manager has framed the window
# and the game has placed it with its frame (a busy machine may take a
# moment). Prints where it stands.
check_centred() {
    local window=$1 what=$2
    local x y w h left right top bottom area_w area_h dx dy
    read -r area_w area_h < <(work_area)
    for _ in {1..30}; do
        read -r x y w h left right top bottom < <(window_frame "$window")
        dx=$((2 * (x - ${left:-0}) + ${left:-0} + w + ${right:-0} - area_w))
        dy=$((2 * (y - ${top:-0}) + ${top:-0} + h + ${bottom:-0} - area_h))
        [ -n "$bottom" ] && [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] && break
        sleep 0.1
    done
    echo "$what: client ${w}x$h at $x,$y, frame ${left:-none} $right $top $bottom, off centre by $((dx / 2)),$((dy / 2))"
    [ -n "$bottom" ] || fail "the $what has no frame"
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "the $what is not centred with its frame"
}

# title_bar WINDOW FILE: the window's title bar as the screen shows it, the
# frame's whole width, into the picture FILE.
title_bar() {
    local x y w h left right top bottom
    read -r x y w h left right top bottom < <(window_frame "$1")
    [ -n "$bottom" ] || return 1
    import -window root -crop "$((left + w + right))x$top+$((x - left))+$((y - top))" +repage "png:$2"
}

# settled_title_bar WINDOW FILE: the title bar, as title_bar, once the
# window manager has framed the window and drawn it: two looks a moment
# apart agree. Up to five seconds.
settled_title_bar() {
    local previous status=1
    previous=$(mktemp --suffix=.png)
    rm -f "$previous"
    for _ in {1..25}; do
        if title_bar "$1" "$2"; then
            if [ -s "$previous" ] && compare -metric AE "$2" "$previous" null: >/dev/null 2>&1; then
                status=0
                break
            fi
            cp "$2" "$previous"
        fi
        sleep 0.2
    done
    rm -f "$previous"
    return "$status"
}

# title_template TITLE FILE: the title TITLE as the window manager draws it
# on an active window wide enough for any title (xmessage's), cut to its ink,
# into the picture FILE: the title bar with and without the title differ
# exactly there. Says on stderr what went wrong, if anything did.
title_template() {
    local title=$1 file=$2 reference problem=""
    xmessage -title "$title" -geometry 600x80+20+20 "$title" 2>/dev/null &
    local xmessage_pid=$!
    reference=$(window_titled "$title")
    if [ -z "$reference" ]; then
        problem="no window titled $title to take it from"
    else
        xdotool windowactivate --sync "$reference" 2>/dev/null || true
        if ! settled_title_bar "$reference" "$file.with.png"; then
            problem="the reference window's title bar did not settle"
        else
            xdotool set_window --name " " "$reference"
            problem="the title bar did not change when its title went"
            for _ in {1..25}; do
                if settled_title_bar "$reference" "$file.without.png" &&
                    ! compare -metric AE "$file.with.png" "$file.without.png" null: >/dev/null 2>&1; then
                    problem=""
                    break
                fi
                sleep 0.2
            done
        fi
    fi
    kill "$xmessage_pid" 2>/dev/null || true
    wait "$xmessage_pid" 2>/dev/null || true
    local ink=""
    if [ -z "$problem" ]; then
        ink=$(convert "$file.with.png" "$file.without.png" -compose difference -composite -threshold 0 -format %@ info:)
        convert "$file.with.png" -crop "$ink" +repage "png:$file"
    fi
    rm -f "$file.with.png" "$file.without.png"
    if [ -n "$problem" ]; then
        echo "title_template: $problem" >&2
        return 1
    fi
}

# title_whole WINDOW TEMPLATE: succeeds if the window, active, shows in its
# title bar the whole title of the picture TEMPLATE (title_template), not one
# the window manager cut short. The window manager may take a moment to draw
# the bar of a window it has just activated.
title_whole() {
    local bar status=1
    bar=$(mktemp --suffix=.png)
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    for _ in {1..10}; do
        if settled_title_bar "$1" "$bar" && compare -metric AE -subimage-search "$bar" "$2" null: >/dev/null 2>&1; then
            status=0
            break
        fi
        sleep 0.2
    done
    rm -f "$bar"
    return "$status"
}
