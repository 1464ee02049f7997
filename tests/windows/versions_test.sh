#!/usr/bin/env bash
# Shows the Windows program under Wine, on a virtual X server, as Windows 10 (Wine's default)
# and as Windows 11 (build 22000, from which Qt 6.8 would give it its Windows11 style), each
# with apps in light and in dark mode, and as Windows 11 once more with the Windows11 style
# asked for (QT_STYLE_OVERRIDE, which Wine hands the program from WINEQT_STYLE_OVERRIDE):
# each time the window must be the same to the pixel as under Windows 10 in light mode, the
# classic look it was designed in. Last, with Windows' colours set to a high-contrast scheme
# (white on black), the window must take them, its contact panel's frame still drawn. The
# pictures land in OUTPUT_FOLDER.
# Usage: versions_test.sh ZIP OUTPUT_FOLDER
set -euo pipefail

case ${1:-} in
-h | --help) source "$(dirname "$0")/../../scripts/lib/report.sh"; print_help "$0"; exit 0 ;;
--inside) ;;
*)
    if (($# < 2 || $# > 2)) || [[ $1 == -* || $2 == -* ]]; then
        echo "usage: versions_test.sh ZIP OUTPUT_FOLDER | --help" >&2
        exit 2
    fi
    ;;
esac

if [[ $1 != --inside ]]; then
    zip=$(realpath "$1")
    out=$(realpath -m "$2")
    rm -rf "$out"
    mkdir -p "$out/program"
    (cd "$out/program" && unzip -q "$zip")
    program=$(find "$out/program" -name Coilmetra.exe -print -quit)
    [[ -n $program ]] || { echo "no Coilmetra.exe in $zip" >&2; exit 1; }
    exec "$(dirname "$0")/../display/with-xvfb" -s '-screen 0 1280x1024x24' \
        "$0" --inside "$program" "$out"
fi

program=$2
out=$3
here=$(dirname "$0")
source "$here/../../scripts/lib/report.sh"
source "$here/../display/display.sh"
# shellcheck source=tests/windows/wine.sh
source "$here/wine.sh"

echo "Preparing a Wine prefix"
wine_prefix "$out/wine" "$out/wineboot.log"

# The version Windows reports, as a program's "ver" prints it.
reported_version() {
    "$wine" cmd /c ver 2>/dev/null | tr -d '\r' | grep -o '[0-9]*\.[0-9]*\.[0-9]*'
}
apps_theme() {
    "$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
        /v AppsUseLightTheme /t REG_DWORD /d "$1" /f >>"$out/wineboot.log" 2>&1
    /usr/lib/wine/wineserver -w
}
reference=$out/windows10-light.png
# photograph NAME same|other [VARIABLE=VALUE...]: starts the program with the environment
# given and photographs its window into NAME.png. With "same", the window must look as in
# the reference picture, Windows 10's in light mode: the caret blinks in the field
# that has the focus, so it is photographed again, for up to 10 seconds, until the caret is
# as in the reference; anything else that differs never matches.
photograph() {
    local name=$1 compared=$2 window='' differing area deadline
    shift 2
    env "$@" "$wine" "$program" >>"$out/program.log" 2>&1 &
    for _ in $(seq 600); do
        window=$(xdotool search --name '^Main$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || fail "$name: no window \"Main\" within a minute"
    capture_painted_window "$window" "$out/$name.png" 60 || fail "$name: the window was not painted"
    if [[ $compared == same ]]; then
        deadline=$((SECONDS + 10))
        until differing=$(compare -metric AE "$reference" "$out/$name.png" null: 2>&1); do
            if ((SECONDS >= deadline)); then
                # Where they differ: the smallest box around it (left, top, right, bottom).
                area=$(python3 -c 'import sys; from PIL import Image, ImageChops
a, b = (Image.open(f).convert("RGB") for f in sys.argv[1:])
print(ImageChops.difference(a, b).getbbox())' "$reference" "$out/$name.png" 2>&1)
                fail "$name: $differing pixels differ from the window under Windows 10 in light mode, within $area"
            fi
            import -window "$window" "$out/$name.png"
        done
        echo "$name: the same window"
    fi
    /usr/lib/wine/wineserver -k
    wait
    # Its window gone, before the next one is looked for.
    for _ in $(seq 100); do
        xdotool search --name '^Main$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "$name: the window stayed after the program was ended"
}

default_version=$(reported_version)
echo "Wine's default Windows: $default_version"
[[ $default_version == 10.0.* && ${default_version##*.} -lt 22000 ]] ||
    fail "Wine's default Windows reports $default_version, not Windows 10"
apps_theme 1
photograph windows10-light other
apps_theme 0
photograph windows10-dark same

# Wine's settings offer no Windows 11: Windows 10 of Windows 11's first build.
"$wine" winecfg /v win10 >>"$out/wineboot.log" 2>&1
"$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' \
    /v CurrentBuildNumber /t REG_SZ /d 22000 /f >>"$out/wineboot.log" 2>&1
/usr/lib/wine/wineserver -w
version=$(reported_version)
[[ $version == 10.0.22000 ]] || fail "Wine set to Windows 11 reports $version"
echo "Wine set to Windows 11: $version"
apps_theme 1
photograph windows11-light same
photograph windows11-style-asked same WINEQT_STYLE_OVERRIDE=windows11
apps_theme 0
photograph windows11-dark same

# A high-contrast scheme's colours, as Windows' settings store them. Windows draws the themed
# controls in them too; Wine draws its own theme's colours, so its theme is turned off, and
# the controls are drawn in the system's colours as Windows' classic look draws them.
apps_theme 1
"$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' \
    /v ThemeActive /t REG_SZ /d 0 /f >>"$out/wineboot.log" 2>&1
scheme=('ButtonFace=0 0 0' 'Window=0 0 0' 'WindowText=255 255 255' 'ButtonText=255 255 255'
        'ButtonShadow=255 255 255' 'ButtonDkShadow=255 255 255' 'ButtonHilight=255 255 255'
        'ButtonLight=255 255 255' 'Hilight=26 235 255' 'HilightText=0 0 0' 'GrayText=63 242 63')
for entry in "${scheme[@]}"; do
    "$wine" reg add 'HKCU\Control Panel\Colors' /v "${entry%%=*}" /t REG_SZ \
        /d "${entry#*=}" /f >>"$out/wineboot.log" 2>&1
done
/usr/lib/wine/wineserver -w
photograph high-contrast other
# The colour of one pixel of a picture, as #RRGGBB.
pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
# Places in the window: its own background left of the large photograph, the inside of the
# external diameter's field left of its number, the left edge of the contact panel.
shot=$out/high-contrast.png
background=$(pixel "$shot" 2 200)
field=$(pixel "$shot" 244 489)
frame=$(pixel "$shot" 712 516)
echo "high contrast: window $background, field $field, contact panel's border $frame"
[[ $background == '#000000' ]] || fail "high contrast: the window's background is $background, not the scheme's black"
[[ $field == '#000000' ]] || fail "high contrast: the field's inside is $field, not the scheme's black"
[[ $frame != '#000000' ]] || fail "high contrast: the contact panel has no frame"
echo "high contrast: the window takes Windows' colours, its contact panel framed"
# The pictures are kept, the Wine prefix and the unpacked program are not.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w 2>/dev/null || true
rm -rf "$WINEPREFIX" "$out/program"
echo "PASS: the same window under Windows 10 and 11, in light and dark mode; Windows' high-contrast colours taken"
