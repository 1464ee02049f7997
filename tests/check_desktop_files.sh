#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a Linux desktop reads from it:
# the desktop entry, the AppStream metainfo and the icons in the hicolor theme, and that the
# running window carries the class its desktop entry names.
# Usage: check_desktop_files.sh <build directory> <scratch directory> <version text> <bundled>
# where <bundled> is 1 when the program carries its fonts (COILMETRA_BUNDLE_SYSTEM_DATA).
set -euo pipefail

case ${1:-} in
-h | --help) source "$(dirname "$0")/../scripts/lib/report.sh"; print_help "$0"; exit 0 ;;
esac
if (($# != 4)) || [[ $1 == -* || $4 != [01] ]]; then
    echo "usage: check_desktop_files.sh BUILD SCRATCH VERSION_TEXT 0|1 | --help" >&2
    exit 2
fi
build=$1
prefix=$2/prefix
version=$3
bundled=$4
id=com.example.coilmetra

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

source "$(dirname "$0")/../scripts/lib/report.sh"

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -x $prefix/bin/coilmetra ]] || check_failed "the program is not installed"
# The fonts' licence goes with the program that carries them, and only with it.
font_licence=$prefix/share/doc/coilmetra/liberation-fonts/copyright
if ((bundled)); then
    [[ -s $font_licence ]] || check_failed "the licence of the built-in fonts is not installed"
else
    [[ ! -e $font_licence ]] || check_failed "a fonts' licence is installed, yet no fonts are built in"
fi

# Both validators pass files with hints and pedantic remarks: any remark counts here.
remarks=$(desktop-file-validate "$desktop" 2>&1) || check_failed "desktop entry does not validate"
[[ -z $remarks ]] || check_failed "desktop entry: $remarks"
remarks=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
    check_failed "metainfo does not validate"
if grep -E '^[EWIP]:' <<<"$remarks"; then
    check_failed "metainfo has remarks"
fi

entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Name) == Coilmetra ]] || check_failed "desktop Name: $(entry Name)"
[[ $(entry Exec) == coilmetra ]] || check_failed "desktop Exec: $(entry Exec)"
[[ $(entry Type) == Application ]] || check_failed "desktop Type: $(entry Type)"
icon=$(entry Icon)

# The metainfo must name the same program, desktop entry and version.
tag() { sed -n "s:.*<$1[^>]*>\\(.*\\)</$1>.*:\\1:p" "$metainfo" | head -n 1; }
[[ $(tag id) == "$id" ]] || check_failed "metainfo id: $(tag id)"
[[ $(tag name) == Coilmetra ]] || check_failed "metainfo name: $(tag name)"
[[ $(tag launchable) == "$id.desktop" ]] || check_failed "launchable: $(tag launchable)"
[[ $(tag binary) == coilmetra ]] || check_failed "binary: $(tag binary)"
grep -q "<release version=\"$version\"" "$metainfo" || check_failed "no release $version"

# X11 window managers group a window with its launcher by the window's class.
# shellcheck disable=SC2016 # the quoted script is expanded by the bash that runs it
wm_class=$("$(dirname "$0")/display/with-xvfb" bash -c '
    source "$2"
    "$1" & program=$!
    wait_for_window Main 60 "$program"
    xprop -name Main WM_CLASS
    kill "$program"' _ "$prefix/bin/coilmetra" "$(dirname "$0")/display/display.sh" \
    2>"$2/window.log") || true
if [[ $wm_class != "WM_CLASS(STRING) = \"coilmetra\", \"$(entry StartupWMClass)\"" ]]; then
    check_failed "window class ${wm_class:-not found} does not match StartupWMClass=$(entry StartupWMClass)"
    tail -n 20 "$2/window.log"
fi

for size in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [[ ! -f $png ]]; then
        check_failed "no ${size}x${size} icon named $icon"
        continue
    fi
    # Width and height sit at bytes 16 to 23 of a PNG file.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [[ $width == "$size" && $height == "$size" ]] || check_failed "$png is ${width}x${height}"
done

check_summary
echo "desktop files as expected"
