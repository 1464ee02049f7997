#!/usr/bin/env bash
# Starts the real program on a virtual X server as a user's desktop asks it for a widget style
# (QT_STYLE_OVERRIDE), once for each Qt 6 style of Debian's that is installed here: Breeze
# (kde-style-breeze), Kvantum (qt6-style-kvantum) and Adwaita (adwaita-qt6). Its window must
# look the same to the pixel as without, and no style plugin may be loaded into it. Says which
# styles it tried, and skips (status 77) where none is installed.
# Usage: check_style_override.sh PROGRAM SCRATCH_FOLDER QT_STYLE_PLUGIN_FOLDER
set -uo pipefail
case ${1:-} in
-h | --help) source "$(dirname "$0")/../scripts/lib/report.sh"; print_help "$0"; exit 0 ;;
esac
if (($# != 3)) || [[ $1 == -* ]]; then
    echo "usage: check_style_override.sh PROGRAM SCRATCH_FOLDER QT_STYLE_PLUGIN_FOLDER | --help" >&2
    exit 2
fi
program=$(realpath "$1")
scratch=$2
plugins=$3
here=$(dirname "$(realpath "$0")")
rm -rf "$scratch"
mkdir -p "$scratch"

styles=()
# Each style, the file of its Qt 6 plugin, and the package that brings it (on Debian 13,
# qt6-style-kvantum brings qt-style-kvantum, which has it; Debian 12's Breeze is Qt 5's).
for entry in breeze:breeze6.so:kde-style-breeze kvantum:libkvantum.so:qt6-style-kvantum \
    adwaita:adwaita.so:adwaita-qt6; do
    IFS=: read -r style file package <<<"$entry"
    if [[ -f $plugins/$file ]]; then
        styles+=("$style")
    else
        echo "no Qt 6 style $style here: $plugins/$file is missing ($package installs it)"
    fi
done
((${#styles[@]})) || { echo "SKIP: none of the styles is installed"; exit 77; }

# shellcheck disable=SC2016 # the quoted script is expanded by the bash that runs it
"$here/display/with-xvfb" -s '-screen 0 1280x1024x24 -dpi 96' bash -c '
    program=$1 scratch=$2
    shift 2
    source "$(dirname "$0")/display/display.sh"
    # Photographs the window as started with the environment given; with a style asked for,
    # also fails when a style plugin lies in the running program.
    photograph() {
        local picture=$1 status=0 plugins
        shift
        env "$@" QT_QPA_PLATFORM=xcb "$program" &
        local pid=$!
        if ! wait_for_window Main 30 "$pid"; then
            echo "FAIL: with $*, no window within 30 s"
            status=1
        else
            capture_painted_window Main "$picture" || status=1
            plugins=$(grep -o "/[^ ]*/plugins/styles/[^ ]*" "/proc/$pid/maps" | sort -u)
            if [[ -n $plugins ]]; then
                echo "FAIL: with $*, the program loaded $plugins"
                status=1
            fi
        fi
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        return "$status"
    }
    photograph "$scratch/plain.png" || exit 1
    failed=0
    for style in "$@"; do
        echo "== QT_STYLE_OVERRIDE=$style"
        if ! photograph "$scratch/$style.png" QT_STYLE_OVERRIDE="$style"; then
            failed=1
        elif ! differing=$(compare -metric AE "$scratch/plain.png" "$scratch/$style.png" null: 2>&1); then
            echo "FAIL: under $style, $differing pixels of the window differ from its look in Fusion"
            failed=1
        else
            echo "the same pixels as in Fusion, and no style plugin loaded"
        fi
    done
    exit "$failed"' "$here/check_style_override" "$program" "$(realpath "$scratch")" "${styles[@]}"
