#!/usr/bin/env bash
# Installs whatever is missing, builds, and then plays or tests.
#
#   ./run.sh play   build and start the game (options after it go to the game,
#                   such as --seed 42)
#   ./run.sh test   build and run every test, warnings as errors; the rules and
#                   scene tests again with Clang; then the unit, window and
#                   system tests under the sanitizers
#
# The builds are the presets of CMakePresets.json: gcc (build/), clang
# (build-clang/) and sanitize (build-sanitize/); play builds the game alone in
# build/. Tests are chosen by their labels (tests/CMakeLists.txt).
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
    exec build/ui/zembliki "$@"
fi

install_missing "${build_packages[@]}" "${test_packages[@]}"
build gcc

# The Clang and sanitizer builds go on while the GCC build's tests run, at
# the lowest processor and disk priority: they take only what the tests leave
# idle (the real-window tests mostly wait on their windows), so the tests run
# as they would alone. Their output follows the tests' output. They run in a
# process group of their own, which ends with this script: a failed test
# stops them.
later_log=$(mktemp)
setsid nice -n 19 ionice -c 3 bash -c 'cmake --preset clang && cmake --build --preset clang &&
                                       cmake --preset sanitize && cmake --build --preset sanitize' >"$later_log" 2>&1 &
later=$!
trap 'if [ -n "$later" ]; then kill -- "-$later" 2>/dev/null; fi; rm -f "$later_log"' EXIT

ctest --preset gcc
later_status=0
wait "$later" || later_status=$?
later=
cat "$later_log"
[ "$later_status" -eq 0 ] || { echo "run.sh: the Clang or the sanitizer build failed (above)" >&2; exit "$later_status"; }

# The rules and the scene once more with Clang: a second compiler warns
# where the first does not.
ctest --preset clang

# Once more with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer: the unit, window and system tests.
ctest --preset sanitize
