#!/usr/bin/env bash
# Runs lintian, Debian's package checker, on the .deb that the debpackage
# test made: no error and no warning may remain. The informational tags are
# printed for the reader; an override, if one is ever needed, goes into
# data/lintian-overrides with a comment line giving its reason.
#
#   lintian.sh PACKAGE_FOLDER
set -euo pipefail

deb=$(find "$1" -maxdepth 1 -name 'zembliki_*.deb')
[ -n "$deb" ] || { echo "FAIL: no .deb in $1 (the debpackage test makes it)" >&2; exit 1; }

# lintian frowns on running as root, which CI does; that note is not a tag.
status=0
report=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) || status=$?
grep -v 'running with root privileges is not recommended' <<<"$report" || true
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian found errors or warnings (exit code $status)" >&2
    exit 1
fi
echo "PASS: lintian has no error and no warning for $(basename "$deb")"
