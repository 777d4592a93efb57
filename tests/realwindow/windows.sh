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
