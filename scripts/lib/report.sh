# shellcheck shell=bash
# How the scripts and the shell checks report failures: source it, don't run it.

# Reports a failed check and stops the script.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# For a list of checks that should all run: counts a failed one, and check_summary ends the
# script failing when any did.
check_failures=0
check_failed() {
    echo "FAIL: $*"
    check_failures=$((check_failures + 1))
}
check_summary() {
    if ((check_failures)); then
        echo "$check_failures problem(s)"
        exit 1
    fi
}

# Prints a script's help: the comment at its top, down to its first "set -" line (most set
# -euo pipefail; checks that must go on past a failed step, only -uo pipefail).
print_help() {
    sed -n '2,/^set -/{/^set -/d;s/^# \{0,1\}//;p}' "$1"
}
