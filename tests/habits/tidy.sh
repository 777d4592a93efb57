#!/usr/bin/env bash
# clang-tidy, with the checks of .clang-tidy, over the game's own code: every
# .cpp file in the folders named (CMakeLists.txt's ZEMBLIKI_SOURCE_FOLDERS),
# at any depth, each on its own, compiled as compile_commands.json says. The
# game's libraries are compiled as one file each (a unity build): each of
# their files is read with that file's command. Any finding fails.
#
#   tidy.sh SOURCE_FOLDER BUILD_FOLDER FOLDER...
set -euo pipefail
source=$(cd "$1" && pwd)
build=$2
shift 2
folders=$(IFS='|'; echo "$*")

[ -f "$build/compile_commands.json" ] || { echo "FAIL: no compile_commands.json in $build" >&2; exit 1; }
work=$build/tidy
mkdir -p "$work"
python3 - "$build/compile_commands.json" "$work/compile_commands.json" <<'SCRIPT'
import json, re, sys
entries = []
for entry in json.load(open(sys.argv[1])):
    if '/Unity/' not in entry['file']:
        entries.append(entry)
        continue
    for source in re.findall(r'^#include "(.+)"$', open(entry['file']).read(), re.M):
        entries.append(dict(entry, file=source, command=entry['command'].replace(entry['file'], source)))
json.dump(entries, open(sys.argv[2], 'w'), indent=1)
SCRIPT

status=0
run-clang-tidy -p "$work" -j 2 -quiet "^$source/($folders)/.+\\.cpp\$" || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: clang-tidy found the faults above" >&2
    exit 1
fi
echo "PASS: clang-tidy has nothing to say"
