#!/usr/bin/env bash
# clang-tidy, with the checks of .clang-tidy, over the game's own code: every
# .cpp file in the folders named (CMakeLists.txt's ZEMBLIKI_SOURCE_FOLDERS),
# at any depth, compiled as compile_commands.json says. Any finding fails.
#
#   tidy.sh SOURCE_FOLDER BUILD_FOLDER FOLDER...
set -euo pipefail
source=$(cd "$1" && pwd)
build=$2
shift 2
folders=$(IFS='|'; echo "$*")

[ -f "$build/compile_commands.json" ] || { echo "FAIL: no compile_commands.json in $build" >&2; exit 1; }
status=0
run-clang-tidy -p "$build" -j 2 -quiet "^$source/($folders)/.+\\.cpp\$" || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: clang-tidy found the faults above" >&2
    exit 1
fi
echo "PASS: clang-tidy has nothing to say"
