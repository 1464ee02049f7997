#!/usr/bin/env bash
# Starts the real program with options that Qt would act on visibly and looks at its window
# as a screen reader does (check_atspi.sh --shown): it must open as it always does, and look
# the same to the pixel as when started without them. Qt would stop at a window system that
# does not exist, mirror the window's controls for -reverse, retitle the window for
# -qwindowtitle and draw it in Qt's Windows style for -style, unless the program keeps its
# arguments from Qt. A program that hangs before showing its window fails too.
# Usage: check_ignores_arguments.sh PROGRAM SCRATCH_FOLDER
set -uo pipefail
case ${1:-} in
-h | --help) source "$(dirname "$0")/../scripts/lib/report.sh"; print_help "$0"; exit 0 ;;
esac
if (($# != 2)) || [[ $1 == -* ]]; then
    echo "usage: check_ignores_arguments.sh PROGRAM SCRATCH_FOLDER | --help" >&2
    exit 2
fi
program=$1
scratch=$2
here=$(dirname "$0")
rm -rf "$scratch"
mkdir -p "$scratch"

echo "== coilmetra"
bash "$here/check_atspi.sh" --shown "$scratch/plain.png" "$program" || exit 1
failed=0
for options in '-platform no-such-window-system' '-reverse' '-qwindowtitle Other' '-style windows'; do
    echo "== coilmetra $options"
    read -ra words <<<"$options"
    picture=$scratch/${options//[^a-z0-9]/_}.png
    if ! bash "$here/check_atspi.sh" --shown "$picture" "$program" "${words[@]}"; then
        failed=1
    elif ! differing=$(compare -metric AE "$scratch/plain.png" "$picture" null: 2>&1); then
        echo "FAIL: with $options, ${differing} pixels of the window differ from its look without"
        failed=1
    fi
done
exit "$failed"
