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

fail() {
    echo "FAIL (end boxes, $wm): $*" >&2
    exit 1
}
source "$(dirname "$0")/../session.sh"
x_session "$wm"
export XDG_DATA_HOME=$tmp/data

template=$out/endbox-$wm-title.png
title_picture "$template"

declare -A locale=([pl]=pl_PL.UTF-8 [en]=en_US.UTF-8)
for language in pl en; do
    for level in beginner intermediate expert; do
        env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="${locale[$language]}" QT_QPA_PLATFORM=xcb \
            "$endbox" "$level" >"$tmp/endbox.log" 2>&1 &
        probe_pid=$!
        box=$(await 30 box "$probe_pid") || fail "$language, $level: no end box opened: $(cat "$tmp/endbox.log")"
        check_centred "$box" "end-of-game box ($language, $level)"
        whole=yes
        title_whole "$box" "$template" || whole=no
        read -r x y w h left right top bottom < <(frame "$box")
        echo "$language $level: client ${w}x$h, frame $left $right $top $bottom, $((left + w + right)) wide;" \
            "the whole title shown: $whole"
        picture=$out/endbox-$wm-$language-$level.png
        screenshot "$picture" "$((left + w + right + 16))x$((top + h + bottom + 16))+$((x - left - 8))+$((y - top - 8))"
        [ "$whole" = yes ] || fail "$language, $level: the title is cut short ($picture)"
        kill "$probe_pid"
        wait "$probe_pid" 2>/dev/null || true
    done
done
echo "PASS (end boxes, $wm): pictures in $out"
