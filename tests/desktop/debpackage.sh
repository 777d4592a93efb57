#!/usr/bin/env bash
# Builds the .deb from the build folder and reads it back: the files a desktop
# needs are in it, and it depends on what the program needs at run time, the
# platform plugin and fonts that Qt only opens while running included.
#
#   debpackage.sh CPACK BUILD_FOLDER WORK_FOLDER APP_ID VERSION
set -euo pipefail

cpack=$1
build=$2
work=$3
id=$4
version=$5

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
deb=$(find "$work" -maxdepth 1 -name 'zembliki_*.deb')
[ "$(echo "$deb" | wc -l)" -eq 1 ] && [ -n "$deb" ] || fail "expected one zembliki_*.deb, found: $deb"

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
expected=(
    ./usr/games/zembliki
    ./usr/share/man/man6/zembliki.6.gz
    ./usr/share/man/pl/man6/zembliki.6.gz
    ./usr/share/doc/zembliki/copyright
    ./usr/share/doc/zembliki/changelog.gz
    "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 22 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$files" || fail "$file is not in the package"
done

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = zembliki ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation fonts-dejavu-core \
    qt6-translations-l10n; do
    # A package name stands between a separator and a version or the next name.
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

# The packed program runs and knows its version, without a display.
unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$unpacked/usr/games/zembliki" --version) ||
    fail "the packed program does not answer --version"
[ "$answer" = "zembliki $version" ] || fail "--version says '$answer'"

echo "$deb"
echo "Depends: $depends"
