#!/usr/bin/env bash
# clang-tidy, with the checks of .clang-tidy, over the game's own code: every
# .cpp file in the folders named (CMakeLists.txt's ZEMBLIKI_SOURCE_FOLDERS),
# at any depth, as compile_commands.json says. Any finding fails.
#
# The game's libraries are compiled as one file each (a unity build), and
# are analysed so: the checks walk every declaration of Qt's headers in each
# file they read, so that a library read once costs far less than its files
# read one by one. A unity build would hide a file that does not include
# what it uses, so each of its files is also compiled on its own, syntax
# only, with its library's command.
#
#   tidy.sh SOURCE_FOLDER BUILD_FOLDER FOLDER...
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
shift 2
folders=$(IFS='|'; echo "$*")

[ -f "$build/compile_commands.json" ] || { echo "FAIL: no compile_commands.json in $build" >&2; exit 1; }
work=$build/tidy
rm -rf "$work"
mkdir -p "$work"

# Each library's own copy of its unity file, in which including its .cpp
# files is no suspicious include; and the command of each file on its own.
python3 - "$build/compile_commands.json" "$work" <<'SCRIPT'
import json, os, re, shlex, sys
database, work = sys.argv[1], sys.argv[2]
entries, alone = [], []
for entry in json.load(open(database)):
    if '/Unity/' not in entry['file']:
        entries.append(entry)
        continue
    library = os.path.basename(entry['file'].split('/Unity/')[0]).removesuffix('.dir')
    sources = re.findall(r'^#include "(.+)"$', open(entry['file']).read(), re.M)
    copy = os.path.join(work, library + '.cpp')
    with open(copy, 'w') as out:
        for source in sources:
            out.write(f'#include "{source}" // NOLINT(bugprone-suspicious-include): a unity build\n')
    entries.append(dict(entry, file=copy, command=entry['command'].replace(entry['file'], copy)))
    words = shlex.split(entry['command'])
    at = words.index('-o')
    del words[at:at + 2]
    words[words.index('-c')] = '-fsyntax-only'
    for source in sources:
        command = shlex.join(source if word == entry['file'] else word for word in words)
        alone.append(f'cd {shlex.quote(entry["directory"])} && {command}\n')
json.dump(entries, open(os.path.join(work, 'compile_commands.json'), 'w'), indent=1)
open(os.path.join(work, 'alone.sh'), 'w').write(''.join(alone))
SCRIPT

# Files of the folders named, and the libraries' copies made above.
run-clang-tidy -p "$work" -j 2 -quiet "^$source/($folders)/.+\\.cpp\$" "^$work/[^/]+\\.cpp\$" ||
    { echo "FAIL: clang-tidy found the faults above" >&2; exit 1; }
tr '\n' '\0' <"$work/alone.sh" | xargs -0 -P 2 -n 1 bash -c ||
    { echo "FAIL: a file of a library does not compile on its own (above)" >&2; exit 1; }
echo "PASS: clang-tidy has nothing to say, and every file compiles on its own"
