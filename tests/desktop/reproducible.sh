#!/usr/bin/env bash
# Two builds of one commit give the same .deb, byte for byte, with nothing
# set (no SOURCE_DATE_EPOCH): the package the debpackage test made from the
# build folder, and a second one built here from a copy of the sources in
# another folder, whose files carry another time, as a second checkout's do,
# and packed later. The second build folder sits outside its sources and
# deeper than the first sits in its own, as `cmake -S zembliki -B
# elsewhere/build` places it: any path the build recorded relative to its
# folder would differ. Only what the package holds is built the second time:
# the program and its documents. On a difference it says what differs.
#
#   reproducible.sh CMAKE CPACK SOURCE_FOLDER BUILD_FOLDER FIRST_PACKAGE_FOLDER WORK_FOLDER
set -euo pipefail

cmake=$1
cpack=$2
source=$3
build=$4
first_folder=$5
work=$6

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

first=$(find "$first_folder" -maxdepth 1 -name 'zembliki_*.deb')
[ -n "$first" ] || fail "no .deb in $first_folder (the debpackage test makes it)"

rm -rf "$work"
"$(dirname "$0")/../copysources.sh" "$source" "$work/source"

# The build folder's own settings, so that only the folder and the time differ.
setting() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
options=()
for name in CMAKE_BUILD_TYPE CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_RELWITHDEBINFO CMAKE_CXX_FLAGS_RELEASE CMAKE_CXX_COMPILER \
    CMAKE_CXX_COMPILER_LAUNCHER CMAKE_COMPILE_WARNING_AS_ERROR ZEMBLIKI_HARDENING \
    ZEMBLIKI_SANITIZE ZEMBLIKI_APP_ID ZEMBLIKI_INSTALL_GAMESDIR ZEMBLIKI_COPYRIGHT ZEMBLIKI_WEB_ADDRESS \
    ZEMBLIKI_SCREENSHOT_ADDRESS ZEMBLIKI_BUGTRACKER_ADDRESS; do
    grep -q "^$name:" "$build/CMakeCache.txt" && options+=("-D$name=$(setting "$name")")
done
started=$EPOCHSECONDS
# The compiler sees the folders' own absolute paths (CMakeLists.txt), so
# ccache, where the build uses it, finds none of the first build's
# compilations for the second: everything is compiled afresh the first time
# this folder builds a commit, and comes from ccache when it builds the same
# commit again.
second_build=$work/out/of/tree/build
env -u SOURCE_DATE_EPOCH "$cmake" -S "$work/source" -B "$second_build" -G "$(setting CMAKE_GENERATOR)" \
    -DBUILD_TESTING=OFF "${options[@]}" \
    >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "configure"; }
env -u SOURCE_DATE_EPOCH "$cmake" --build "$second_build" --parallel 2 --target zembliki zembliki_documents \
    >>"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }
env -u SOURCE_DATE_EPOCH "$cpack" -G DEB --config "$second_build/CPackConfig.cmake" -B "$work/package" \
    >>"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "cpack"; }
second=$(find "$work/package" -maxdepth 1 -name 'zembliki_*.deb')
echo "second build and package: $((EPOCHSECONDS - started)) s"

if ! cmp -s "$first" "$second"; then
    echo "the two packages differ:" >&2
    diff <(ar tv "$first") <(ar tv "$second") >&2 || true
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") >&2 || true
    mkdir -p "$work/first" "$work/second"
    dpkg-deb -R "$first" "$work/first"
    dpkg-deb -R "$second" "$work/second"
    diff -r "$work/first" "$work/second" >&2 || true
    fail "$first and $second differ"
fi
echo "PASS: the same bytes from two folders at two times: $(sha256sum <"$first" | cut -c1-16)…"
