#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a Linux desktop reads from it:
# the desktop entry, the AppStream metainfo and the icons in the hicolor theme, and that the
# running window carries the class its desktop entry names.
# Usage: check_desktop_files.sh <build directory> <scratch directory> <version text>
set -euo pipefail

build=$1
prefix=$2/prefix
version=$3
id=com.example.coilmetra

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -x $prefix/bin/coilmetra ]] || fail "the program is not installed"
[[ -s $prefix/share/doc/coilmetra/liberation-fonts/copyright ]] ||
    fail "the licence of the built-in fonts is not installed"

# Both validators pass files with hints and pedantic remarks: any remark counts here.
remarks=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop entry does not validate"
[[ -z $remarks ]] || fail "desktop entry: $remarks"
remarks=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
    fail "metainfo does not validate"
if grep -E '^[EWIP]:' <<<"$remarks"; then
    fail "metainfo has remarks"
fi

entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Name) == Coilmetra ]] || fail "desktop Name: $(entry Name)"
[[ $(entry Exec) == coilmetra ]] || fail "desktop Exec: $(entry Exec)"
[[ $(entry Type) == Application ]] || fail "desktop Type: $(entry Type)"
icon=$(entry Icon)

# The metainfo must name the same program, desktop entry and version.
tag() { sed -n "s:.*<$1[^>]*>\\(.*\\)</$1>.*:\\1:p" "$metainfo" | head -n 1; }
[[ $(tag id) == "$id" ]] || fail "metainfo id: $(tag id)"
[[ $(tag name) == Coilmetra ]] || fail "metainfo name: $(tag name)"
[[ $(tag launchable) == "$id.desktop" ]] || fail "launchable: $(tag launchable)"
[[ $(tag binary) == coilmetra ]] || fail "binary: $(tag binary)"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version"

# X11 window managers group a window with its launcher by the window's class.
wm_class=$(xvfb-run -a bash -c '
    "$1" & program=$!
    for _ in $(seq 100); do
        xwininfo -name Main >/dev/null 2>&1 && break
        sleep 0.1
    done
    xprop -name Main WM_CLASS
    kill "$program"' _ "$prefix/bin/coilmetra" 2>/dev/null) || true
[[ $wm_class == "WM_CLASS(STRING) = \"coilmetra\", \"$(entry StartupWMClass)\"" ]] ||
    fail "window class ${wm_class:-not found} does not match StartupWMClass=$(entry StartupWMClass)"

for size in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [[ ! -f $png ]]; then
        fail "no ${size}x${size} icon named $icon"
        continue
    fi
    # Width and height sit at bytes 16 to 23 of a PNG file.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [[ $width == "$size" && $height == "$size" ]] || fail "$png is ${width}x${height}"
done

if [[ $failures -ne 0 ]]; then
    echo "$failures problem(s)"
    exit 1
fi
echo "desktop files as expected"
