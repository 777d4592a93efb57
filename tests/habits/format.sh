#!/usr/bin/env bash
# Every C++ file of the project, the art generator's included, is formatted
# as .clang-format says. To format them all: see "The quick loop and the
# checks" in CONTRIBUTING.md.
#
#   format.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"

mapfile -t files < <(find . \( -path './build*' -o -path './.git' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
[ "${#files[@]}" -gt 0 ] || { echo "FAIL: no C++ files found" >&2; exit 1; }
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "FAIL: the files above are not formatted; run clang-format -i on them" >&2
    exit 1
fi
echo "PASS: ${#files[@]} files formatted"
