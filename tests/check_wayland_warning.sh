#!/usr/bin/env bash
# Starts the program under a headless Wayland compositor (tests/display/with-sway), with a
# private session bus and its own accessibility bus, and checks from outside that the range
# message keeps the keyboard while it is open (see wayland_warning_client.py).
# Usage: check_wayland_warning.sh PROGRAM
set -euo pipefail

case ${1:-} in
-h | --help) source "$(dirname "$0")/../scripts/lib/report.sh"; print_help "$0"; exit 0 ;;
esac
if (($# != 1)) || [[ $1 == -* ]]; then
    echo "usage: check_wayland_warning.sh PROGRAM | --help" >&2
    exit 2
fi
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# The session's own runtime folder, where the accessibility bus puts its socket, so that runs
# side by side keep apart; the compositor's may belong to another user.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# The client has its own deadlines; this one only keeps a stuck compositor or bus from
# hanging the run.
# shellcheck disable=SC2016 # the quoted script is expanded by the bash that runs it
timeout --kill-after=10 300 \
    "$here/display/with-sway" \
    env XDG_RUNTIME_DIR="$runtime" dbus-run-session -- "$here/display/with-accessibility-bus" \
    bash -c '
        client=$1 program=$2
        QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
        pid=$!
        status=0
        /usr/bin/python3 "$client" "$pid" || status=$?
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        exit "$status"' check_wayland_warning "$here/wayland_warning_client.py" "$program"
