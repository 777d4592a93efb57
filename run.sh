#!/usr/bin/env bash
# Installs whatever is missing, builds, and then plays or tests.
#
#   ./run.sh play   build and start the game (options after it go to the game,
#                   such as --seed 42)
#   ./run.sh test   build and run every test, warnings as errors; the rules and
#                   scene tests again with Clang; then everything under the
#                   sanitizers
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

# build <folder> [cmake options...]
build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
    cmake --build "$folder" --parallel 2
}

if [ "$mode" = play ]; then
    install_missing "${build_packages[@]}"
    build build -DBUILD_TESTING=OFF -DZEMBLIKI_WERROR=OFF
    exec build/ui/zembliki "$@"
fi

install_missing "${build_packages[@]}" "${test_packages[@]}"
build build -DZEMBLIKI_WERROR=ON
(cd build && ctest --output-on-failure --parallel 2)

# The rules and the scene once more with Clang: a second compiler warns
# where the first does not.
cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DZEMBLIKI_WERROR=ON
cmake --build build-clang --parallel 2 --target tst_squirrel tst_game tst_game_model tst_scene
(cd build-clang && ctest --output-on-failure --parallel 2 -R '^tst_(squirrel|game|game_model|scene)$')

# Once more with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
build build-sanitize -DZEMBLIKI_SANITIZE=ON -DZEMBLIKI_WERROR=ON
(cd build-sanitize && ctest --output-on-failure --parallel 2 --label-exclude no-sanitize)
