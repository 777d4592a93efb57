#!/usr/bin/env bash
# Installs whatever is missing, builds, and then plays or tests.
#
#   ./run.sh play   build and start the game (options after it go to the game,
#                   such as --seed 42)
#   ./run.sh test   build and run every test, warnings as errors; then the
#                   unit, window and system tests under the sanitizers; the
#                   rules and scene tests again with Clang
#
# The builds are the presets of CMakePresets.json: gcc (build/), clang
# (build-clang/) and sanitize (build-sanitize/); play builds the game alone in
# build-play/, a folder of its own, so that it never leaves build/'s test
# programs behind their sources. Tests are chosen by their labels
# (tests/CMakeLists.txt).
#
# Debian 12. Packages come from Debian only; the script asks for root (sudo)
# just for installing them.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
shift || true
case "$mode" in
    play | test) ;;
    *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

build_packages=(cmake make g++ ccache pkg-config qt6-base-dev libgl-dev qt6-qpa-plugins
                qt6-l10n-tools qt6-tools-dev fonts-liberation fonts-dejavu-core groff-base)
test_packages=(xvfb openbox xdotool x11-utils imagemagick desktop-file-utils appstream dpkg-dev file
               lintian man-db locales weston qt6-wayland xfwm4 dbus-daemon clang clang-format clang-tidy)

source tools/packages.sh

# build <preset>: configure and build as the preset says.
build() {
    cmake --preset "$1"
    cmake --build --preset "$1"
}

if [ "$mode" = play ]; then
    install_missing "${build_packages[@]}"
    build play
    exec build-play/ui/zembliki "$@"
fi

install_missing "${build_packages[@]}" "${test_packages[@]}"
build gcc

# The work that waits for nothing goes on beside the GCC build's tests, at
# low processor and disk priority: the sanitizer and Clang builds, and the
# source checks (clang-tidy takes minutes of processor). They take only what
# the tests leave idle (the real-window tests mostly wait on their windows),
# so the tests run as they would alone. Each runs in a session of its own,
# which ends with this script: a failed test stops them. Linux shares the
# processor between sessions before it looks at niceness (autogroup), so
# each session lowers its own group's share too, in the order their results
# are needed: the sanitizer build first, whose tests are the longest to wait
# for, then the Clang build, then the checks.
aside_pids=()
aside_logs=()
trap 'for pid in "${aside_pids[@]}"; do kill -- "-$pid" 2>/dev/null || true; done; rm -f "${aside_logs[@]}"' EXIT

# aside NICENESS COMMAND: runs COMMAND in the background as described above.
aside() {
    local log
    log=$(mktemp)
    setsid bash -c 'echo "$1" >/proc/self/autogroup 2>/dev/null; exec nice -n "$1" ionice -c 3 bash -c "$2"' \
        aside "$1" "$2" >"$log" 2>&1 &
    aside_pids+=($!)
    aside_logs+=("$log")
}

# finish INDEX WHAT: waits for the INDEXth work set aside, shows its output,
# and stops here if it failed.
finish() {
    local status=0
    wait "${aside_pids[$1]}" || status=$?
    cat "${aside_logs[$1]}"
    [ "$status" -eq 0 ] || { echo "run.sh: $2 failed (above)" >&2; exit "$status"; }
}

aside 10 'cmake --preset sanitize && cmake --build --preset sanitize'
aside 17 'cmake --preset clang && cmake --build --preset clang'
aside 19 'ctest --preset lint'

ctest --preset gcc --label-exclude '^lint$'

# Once more with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer: the unit, window and system tests.
finish 0 "the sanitizer build"
ctest --preset sanitize

# The rules and the scene once more with Clang: a second compiler warns
# where the first does not.
finish 1 "the Clang build"
ctest --preset clang

finish 2 "the source checks"
