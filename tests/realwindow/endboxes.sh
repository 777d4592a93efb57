#!/usr/bin/env bash
# The end-of-game box under a real window manager (openbox or xfwm4), in
# Polish and in English and at every level: the window manager shows its
# whole title beside its buttons, and the box stands centred on the screen
# with its frame. The title's picture, as the window manager draws it on a
# wide window, must be found whole in the box's title bar; the box's client
# and frame are measured and printed. The boxes' pictures, frame
# included, are left in the output folder (endbox-WM-LANGUAGE-LEVEL.png).
#
#   endboxes.sh ENDBOX OUTPUT_FOLDER WINDOW_MANAGER
#
# ENDBOX is the probe program (endbox.cpp) that opens the game's real box.
set -euo pipefail

endbox=$1
out=$2
wm=$3
mkdir -p "$out"
rm -f "$out"/endbox-"$wm"-*.png

source "$(dirname "$0")/../processes.sh"

fail() {
    echo "FAIL (end boxes, $wm): $*" >&2
    exit 1
}
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/../xsession.sh"
xsession_start "$wm" || fail "the X session did not start"

work=$(mktemp -d)
trap 'end_started_processes; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data

template=$out/endbox-$wm-title.png
title_template Zembliki "$template" || fail "no picture of the title could be made"

# The box: the window titled Zembliki that is transient for another.
box_window() {
    local window
    for _ in {1..100}; do
        for window in $(visible_windows --name '^Zembliki$' 2>/dev/null); do
            if [[ $(xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null) == *"window id"* ]]; then
                echo "$window"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

declare -A locale=([pl]=pl_PL.UTF-8 [en]=en_US.UTF-8)
for language in pl en; do
    for level in beginner intermediate expert; do
        env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="${locale[$language]}" QT_QPA_PLATFORM=xcb \
            "$endbox" "$level" >"$work/endbox.log" 2>&1 &
        probe_pid=$!
        pids+=("$probe_pid")
        box=$(box_window) || fail "$language, $level: no end box opened"
        check_centred "$box" "end-of-game box ($language, $level)"
        read -r x y w h left right top bottom < <(window_frame "$box")
        whole=yes
        title_whole "$box" "$template" || whole=no
        echo "$language $level: client ${w}x$h, frame $left $right $top $bottom, $((left + w + right)) wide;" \
            "the whole title shown: $whole"
        import -window root -crop "$((left + w + right + 16))x$((top + h + bottom + 16))+$((x - left - 8))+$((y - top - 8))" \
            +repage "png:$out/endbox-$wm-$language-$level.png"
        [ "$whole" = yes ] || fail "$language, $level: the title is cut short ($out/endbox-$wm-$language-$level.png)"
        kill "$probe_pid"
        wait "$probe_pid" 2>/dev/null || true
    done
done
echo "PASS (end boxes, $wm): pictures in $out"
