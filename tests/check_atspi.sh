#!/usr/bin/env bash
# Starts the program on a virtual X server, with a private session bus and its own
# accessibility bus, and walks its window over AT-SPI as a screen reader would.
# Usage: check_atspi.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
client=$(dirname "$(realpath "$0")")/atspi_client.py
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [[ -x $candidate ]] && launcher=$candidate && break
done
[[ -n $launcher ]] || { echo "atspi: at-spi-bus-launcher not found" >&2; exit 1; }

# The client has its own deadlines; this one only keeps a stuck bus from hanging the run.
timeout --kill-after=10 120 \
    xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' \
    dbus-run-session -- bash -c '
        "$1" --launch-immediately &
        bus=$!
        # Started here rather than on demand, so that it is there before anyone asks.
        for _ in $(seq 100); do
            dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
                grep -q "boolean true" && break
            sleep 0.1
        done
        QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$2" &
        program=$!
        status=0
        /usr/bin/python3 "$3" "$program" || status=$?
        kill "$program" "$bus" 2>/dev/null || true
        wait "$program" "$bus" 2>/dev/null || true
        exit "$status"' check_atspi "$launcher" "$program" "$client"
