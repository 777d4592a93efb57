#!/usr/bin/env bash
# Copies the sources into an empty folder, as a fresh checkout holds them:
# without the build folders and the repository, with the time of the copy
# rather than their own. For the tests that build the game again elsewhere.
#
#   copysources.sh SOURCE_FOLDER DESTINATION
set -euo pipefail
mkdir -p "$2"
# The build folders beside the sources may come and go meanwhile (the
# sanitizer build starts beside the tests): tar tells that with status 1,
# which is no fault of the copy.
{ tar -C "$1" --exclude='./build*' --exclude=./.git --warning=no-file-changed -cf - . || [ $? -eq 1 ]; } |
    tar -C "$2" -xmf -
