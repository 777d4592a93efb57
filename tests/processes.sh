# What a test script starts in the background ends when the script ends, the
# last started first, so that a program ends before its X server. Source this
# file, then append each process id to `pids`, or, for a process group, its id
# with a minus sign. Nothing may outlive the script: CTest waits for every
# process that still holds the test's output.

pids=()

# wait_bounded PID SECONDS: waits for a process this script started and
# returns its exit code; one still running after SECONDS is killed.
wait_bounded() {
    local pid=$1 seconds=$2 status=0
    (sleep "$seconds" && kill -KILL -- "$pid") >/dev/null 2>&1 &
    local watchdog=$!
    wait "$pid" 2>/dev/null || status=$?
    kill "$watchdog" 2>/dev/null || true
    wait "$watchdog" 2>/dev/null || true
    return "$status"
}

# still_ours PID: whether the process is still a child of this script. One
# that ended and was waited for gives its number back, and on a busy machine
# (pid_max is 32768) another program soon has it: that one is not ours to end.
still_ours() {
    local stat parent
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    # After the name, which ends at the last ")": the state, then the parent.
    read -r _ parent _ <<<"${stat##*) }"
    [ "$parent" = "$$" ]
}

# group_ours GROUP: whether the process group is ours to end: its leader is
# still our child, or has gone while members may be left. While any member
# is left, no new process can take the group's number.
group_ours() {
    still_ours "$1" || [ ! -e "/proc/$1" ]
}

end_started_processes() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        if [ "${pid#-}" = "$pid" ]; then
            still_ours "$pid" || continue
        else
            group_ours "${pid#-}" || continue
        fi
        kill -- "$pid" 2>/dev/null || continue
        if [ "${pid#-}" = "$pid" ]; then
            wait_bounded "$pid" 5 || true
        else
            # A process group: give it five seconds, then no more.
            for _ in {1..50}; do kill -0 -- "$pid" 2>/dev/null || break; sleep 0.1; done
            kill -KILL -- "$pid" 2>/dev/null || true
        fi
    done
}
trap end_started_processes EXIT
