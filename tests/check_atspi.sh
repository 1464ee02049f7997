#!/usr/bin/env bash
# Starts the program on a virtual X server, with a private session bus and its own
# accessibility bus, and walks its window over AT-SPI as a screen reader would; with
# --shown, only looks at what the window shows as it opens (see atspi_client.py) and then
# photographs it into PICTURE. Arguments after the program's path are handed to it.
# Usage: check_atspi.sh [--shown PICTURE] PROGRAM [ARGUMENTS...]
set -euo pipefail

usage() {
    echo "usage: check_atspi.sh [--shown PICTURE] PROGRAM [ARGUMENTS...] | --help" >&2
    exit 2
}
picture=
case ${1:-} in
-h | --help) source "$(dirname "$0")/../scripts/lib/report.sh"; print_help "$0"; exit 0 ;;
--shown)
    [[ $# -ge 3 && $2 != -* ]] || usage
    picture=$(realpath -m "$2")
    shift 2
    ;;
esac
# The program's own arguments may start with a dash; its path may not.
[[ ${1:-} != '' && $1 != -* ]] || usage
program=$(realpath "$1")
shift
here=$(dirname "$(realpath "$0")")
# The client has its own deadlines; this one only keeps a stuck bus from hanging the run,
# and leaves a machine busy with other builds several minutes.
# shellcheck disable=SC2016 # the quoted script is expanded by the bash that runs it
timeout --kill-after=10 300 \
    "$here/display/with-xvfb" -s '-screen 0 1280x1024x24' \
    dbus-run-session -- "$here/display/with-accessibility-bus" bash -c '
        client=$1 program=$2 picture=$3
        shift 3
        source "$(dirname "$client")/display/display.sh"
        client_options=()
        [[ -n $picture ]] && client_options=(--shown)
        QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" "$@" &
        pid=$!
        status=0
        /usr/bin/python3 "$client" "${client_options[@]}" "$pid" || status=$?
        if [[ $status -eq 0 && -n $picture ]]; then
            capture_painted_window Main "$picture" || status=$?
        fi
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        exit "$status"' check_atspi "$here/atspi_client.py" "$program" "$picture" "$@"
