#!/usr/bin/env bash
# Installs whatever is missing, builds, and then plays or tests.
#
#   ./run.sh play   build and start the game (options after it go to the game,
#                   such as --seed 42)
#   ./run.sh test   build and run every test, warnings as errors; then the
#                   unit, window and system tests once more, built with
#                   Clang under the sanitizers, on an ordinary account (as
#                   nobody when run as root)
#
# The builds are the presets of CMakePresets.json: gcc (build/) and sanitize
# (build-sanitize/, Clang's); play builds the game alone in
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

build_packages=(cmake make ninja-build g++ pkg-config qt6-base-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n
                qt6-l10n-tools qt6-tools-dev fonts-liberation fonts-dejavu-core groff-base)
test_packages=(xvfb xauth openbox xdotool x11-utils imagemagick desktop-file-utils appstream shared-mime-info dpkg-dev file
               lintian man-db locales weston qt6-wayland xfwm4 dbus-daemon clang libclang-rt-14-dev lld llvm clang-format clang-tidy strace)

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

install_missing "${build_packages[@]}"

# What only the tests need installs while GCC builds, which needs none of
# it: installing keeps a single core busy, or none while it downloads, and
# the build takes whatever it leaves. sudo, where it asks, asks first. A
# failed build leaves the installing to finish on its own: dpkg stopped
# half-way would leave the system to mend.
test_packages_log=$(mktemp)
trap 'rm -f "$test_packages_log"' EXIT
mapfile -t missing_test_packages < <(missing_packages "${test_packages[@]}")
[ ${#missing_test_packages[@]} -eq 0 ] || as_root true
install_packages "${missing_test_packages[@]}" </dev/null >"$test_packages_log" 2>&1 &
test_packages_pid=$!
build gcc
status=0
wait "$test_packages_pid" || status=$?
cat "$test_packages_log"
rm -f "$test_packages_log"
[ "$status" -eq 0 ] || { echo "run.sh: installing the tests' packages failed (above)" >&2; exit "$status"; }

# The work that waits for nothing goes on beside the GCC build's tests, at
# low processor and disk priority: the sanitizer build, and the source
# checks (clang-tidy takes minutes of processor). They take only what
# the tests leave idle (the real-window tests mostly wait on their windows),
# so the tests run as they would alone. Each runs in a session of its own,
# which ends with this script: a failed test stops them. Linux shares the
# processor between sessions before it looks at niceness (autogroup), so
# each session lowers its own group's share too, in the order their results
# are needed: the sanitizer build first, whose tests are the longest to wait
# for, then the checks.
aside_pids=()
aside_logs=()
nobody_home=
lent_folder=
lent_owner=
trap 'for pid in "${aside_pids[@]}"; do kill -- "-$pid" 2>/dev/null || true; done; rm -f "${aside_logs[@]}"
      [ -z "$nobody_home" ] || rm -rf "$nobody_home"; [ -z "$lent_folder" ] || chown -R "$lent_owner" "$lent_folder"' EXIT

# aside NICENESS COMMAND: runs COMMAND in the background as described above.
aside() {
    local log
    log=$(mktemp)
    setsid bash -c 'echo "$1" >/proc/self/autogroup 2>/dev/null; exec nice -n "$1" ionice -c 3 bash -c "$2"' \
        aside "$1" "$2" >"$log" 2>&1 &
    aside_pids+=($!)
    aside_logs+=("$log")
}

# as_ordinary_user FOLDER COMMAND...: runs COMMAND on an account that is not
# root, so that no test comes to pass only as root (CI runs as root). Root
# lends the build folder FOLDER to the account nobody, with a home of its own
# for the run, runs COMMAND as nobody and takes the folder back, whatever
# came of it; anyone else runs COMMAND as is. Where nobody cannot read the
# sources, the run says so at its end.
not_as_ordinary_user=
as_ordinary_user() {
    local folder=$1
    shift
    if [ "$(id -u)" -ne 0 ]; then
        "$@"
        return
    fi
    local as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    if ! "${as_nobody[@]}" test -r "$PWD/CMakePresets.json"; then
        not_as_ordinary_user="nobody cannot read $PWD, so '$*' ran as root"
        "$@"
        return
    fi
    local status=0
    nobody_home=$(mktemp -d)
    chown nobody:nogroup "$nobody_home"
    lent_owner=$(stat -c %u:%g "$folder")
    lent_folder=$folder
    chown -R nobody:nogroup "$folder"
    "${as_nobody[@]}" env -u XDG_RUNTIME_DIR HOME="$nobody_home" USER=nobody LOGNAME=nobody "$@" || status=$?
    chown -R "$lent_owner" "$folder"
    lent_folder=
    return "$status"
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
aside 19 'ctest --preset lint'

ctest --preset gcc --label-exclude '^lint$'

# Once more with Clang, a second compiler that warns where the first does
# not, and with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer: the unit, window and system tests, on an ordinary account.
finish 0 "the sanitizer build"
as_ordinary_user build-sanitize ctest --preset sanitize

finish 1 "the source checks"

if [ -n "$not_as_ordinary_user" ]; then
    echo "run.sh: NOT CHECKED on an ordinary account: $not_as_ordinary_user." \
        "Check out into a folder every account can read to check it." >&2
fi
