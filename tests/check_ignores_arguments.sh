#!/usr/bin/env bash
# Starts the real program with an option that Qt acts on at once: a window system that
# does not exist makes Qt stop the program, unless the program keeps its arguments from
# Qt. So the program must still be running when it is stopped here.
set -uo pipefail
program=$1

QT_QPA_PLATFORM=offscreen timeout 5 "$program" -platform no-such-window-system
status=$?
if [[ $status -ne 124 ]]; then
    echo "the program ended by itself with status $status"
    exit 1
fi
