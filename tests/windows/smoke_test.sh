#!/usr/bin/env bash
# Tries the Windows installer where Windows is not: under Wine in a virtual X server, with
# the given regional settings (Italian unless told) and display scale (100 % or 200 %), it
# installs the program silently, starts it from its Start-menu entry, and works the window
# like a user through the keyboard, reading the fields back through the clipboard: the
# results and their decimal separator, a typed value that recomputes the weight, the
# pictures, and the exit button that closes the window; then it uninstalls the program.
# Usage: smoke_test.sh INSTALLER OUTPUT_FOLDER [it_IT|en_US] [1|2]
set -euo pipefail

case ${1:-} in
-h | --help) source "$(dirname "$0")/../../scripts/lib/report.sh"; print_help "$0"; exit 0 ;;
--inside) ;;
*)
    if (($# < 2 || $# > 4)) || [[ $1 == -* || $2 == -* ]]; then
        echo "usage: smoke_test.sh INSTALLER OUTPUT_FOLDER [it_IT|en_US] [1|2] | --help" >&2
        exit 2
    fi
    ;;
esac
if [[ $1 != --inside ]]; then
    installer=$(realpath "$1")
    out=$(realpath -m "$2")
    region=${3:-it_IT}
    scale=${4:-1}
    [[ $scale == 1 || $scale == 2 ]] || { echo "scale $scale: 1 or 2" >&2; exit 2; }
    images=$(realpath "$(dirname "$0")/../../resources/images")
    # The decimal separator Windows has for the region, as Wine gives it.
    case $region in
    it_IT) decimal=, ;;
    en_US) decimal=. ;;
    *) echo "no expected decimal separator for $region" >&2; exit 2 ;;
    esac
    # Wine takes Windows' regional settings from the Linux locale, and only from one that
    # has been generated on this machine.
    if ! locale -a 2>/dev/null | grep -qix "$region.utf-\?8"; then
        source "$(dirname "$0")/../../scripts/lib/root.sh"
        as_root localedef -i "$region" -f UTF-8 "$region.UTF-8"
    fi
    rm -rf "$out"
    mkdir -p "$out"
    exec env LC_ALL="$region.UTF-8" LANG="$region.UTF-8" \
        "$(dirname "$0")/../display/with-xvfb" -s "-screen 0 $((1280 * scale))x$((1024 * scale))x24" \
        "$0" --inside "$installer" "$out" "$images" "$decimal" "$scale"
fi

installer=$2
out=$3
images=$4
decimal=$5
scale=$6
here=$(dirname "$0")
source "$here/../../scripts/lib/report.sh"
source "$here/../display/display.sh"
# shellcheck source=tests/windows/wine.sh
source "$here/wine.sh"

echo "Preparing a Wine prefix"
wine_prefix "$out/wine" "$out/wineboot.log"
# Windows' display scale, as its settings store it: dots per inch, 96 at 100 %.
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * scale)) /f \
    >>"$out/wineboot.log" 2>&1
/usr/lib/wine/wineserver -w

echo "Installing silently: $(basename "$installer")"
timeout 120 "$wine" "$installer" /S
/usr/lib/wine/wineserver -w
folder=$WINEPREFIX/drive_c/Program\ Files/Coilmetra
[[ -f $folder/Coilmetra.exe ]] || fail "no Coilmetra.exe in $folder"
[[ -f $folder/Uninstall.exe ]] || fail "no uninstaller in $folder"
# The licence and the notices of what the program file carries lie beside it; Qt's
# Italian texts are the program's own, built in, so no catalogue of Qt's lies there.
for notice in LICENSE.txt THIRD-PARTY-NOTICES.txt LGPL-3.txt GPL-3.txt INSTALLER-NOTICES.txt; do
    [[ -s $folder/$notice ]] || fail "no $notice in $folder"
done
[[ ! -e $folder/translations ]] || fail "a translations folder beside the program"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Coilmetra/Coilmetra.lnk' -print -quit)
[[ -n $shortcut ]] || fail "no Start-menu entry"
echo "Installed: ${folder#"$WINEPREFIX/"}, Start-menu entry ${shortcut#"$WINEPREFIX/"}"

# What Windows lists under installed apps, with the version the installer's name carries.
version=$(basename "$installer")
version=${version#Coilmetra-}
version=${version%-setup.exe}
listed=$(listed_app HKLM)
for value in "DisplayName=Coilmetra" "DisplayVersion=$version" "Publisher=Coilmetra S.r.l." \
    'DisplayIcon=C:\Program Files\Coilmetra\Coilmetra.exe' \
    'UninstallString="C:\Program Files\Coilmetra\Uninstall.exe"'; do
    grep -qxF "$value" <<<"$listed" ||
        fail "installed apps do not list ${value%%=*} as ${value#*=}"
done
echo "Listed among installed apps as Coilmetra $version"

# Started through its Start-menu entry. "start" returns once the entry is opened, even with
# /wait, so the program is followed by its process: Wine names it by its Windows path.
"$wine" start /unix "$shortcut" >"$out/program.log" 2>&1
running() {
    pgrep -f -x 'C:\\Program Files\\Coilmetra\\Coilmetra\.exe' >/dev/null
}
window=
for _ in $(seq 600); do
    window=$(xdotool search --name '^Main$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
    if ! running; then
        sleep 1
        running || fail "the program ended before showing its window"
    fi
    sleep 0.1
done
[[ -n $window ]] || fail "no window \"Main\" within a minute"
# Mapped is not yet painted.
capture_painted_window "$window" "$out/window-shown.png" 60 || fail "the window was not painted"
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ $WIDTH == $((950 * scale)) && $HEIGHT == $((618 * scale)) ]] ||
    fail "the window is ${WIDTH}x$HEIGHT pixels at scale $scale"
echo "Window: ${WIDTH}x$HEIGHT pixels"
xdotool windowfocus --sync "$window"

# The focused field's whole text, as a user copies it; nothing when no copy arrives within
# two seconds.
copy_field() {
    # xclip stays behind to serve the empty clipboard until a copy takes it over: with the
    # caller's output it would keep $(copy_field) waiting for as long as no copy comes.
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key --clearmodifiers ctrl+a ctrl+c
    # The copy reaches X's clipboard a moment later.
    local text=
    for _ in $(seq 20); do
        text=$(xclip -o -selection clipboard 2>/dev/null) && [[ -n $text ]] && break
        sleep 0.1
    done
    printf '%s' "$text"
}
# Keys reach the window in the order they are sent, so a Tab has moved the focus before the
# copy that follows it is made.
tab() {
    xdotool key --clearmodifiers --repeat "$1" --delay 100 Tab
}
back_tab() {
    xdotool key --clearmodifiers --repeat "$1" --delay 100 shift+Tab
}
# Copies the focused field until it shows the expected text, for up to 20 seconds: Wine may
# take a while on a busy machine to give the window the keyboard or hand a copy to X.
expect_field() {
    local name=$1 expected=$2 actual deadline=$((SECONDS + 20))
    while actual=$(copy_field) && [[ $actual != "$expected" ]] && ((SECONDS < deadline)); do
        :
    done
    [[ $actual == "$expected" ]] || fail "$name shows \"$actual\", expected \"$expected\""
    echo "$name: $actual"
}

# Focus order: txtDiaExt, txtDiaInt, txtLargh, txtSpess, txtPeso, Combo1, txtLungh,
# Command1, txtPesoSpec. The window opens with the focus in txtDiaExt.
expect_field txtDiaExt 1000
tab 4
expect_field txtPeso "1387${decimal}21"
tab 2
expect_field txtLungh "196${decimal}35"
tab 2
expect_field txtPesoSpec "7${decimal}85"

import -window "$window" "$out/window-opened.png"
# At 100 % the window shows the pictures drawn for single density, at 200 % the @2x ones.
if [[ $scale == 2 ]]; then
    drawn=(-name '*@2x.*')
else
    drawn=('!' -name '*@2x.*')
fi
mapfile -t pictures < <(find "$images" -maxdepth 1 \( -name '*.jpg' -o -name '*.gif' -o -name '*.bmp' \) \
    "${drawn[@]}" | sort)
"$here/find_pictures.py" --scale "$scale" "$out/window-opened.png" "${pictures[@]}" || fail "pictures missing from the window"

# The type as on Linux: the face the program carries, bold at 9.75 pt (13 pixels at 96 dpi)
# in the captions, fields and list, the panel's lines italic at 8.25 pt (11 pixels), the
# option captions in the window's regular 8.25 pt. Places in logical pixels, from the layout.
# Left out: txtPesoSpec, whose text is selected, and Combo1, whose text the Windows style
# draws a quarter darker than a label's whatever the font engine.
type=(
    "bold:13:64,448,105,17:Tipo materiale"
    "bold:13:64,480,153,17:Diametro esterno mm."
    "bold:13:64,512,153,17:Diametro interno mm."
    "bold:13:64,544,153,17:Larghezza coil mm."
    "bold:13:64,576,177,17:Spessore materiale mm."
    "bold:13:424,448,169,17:Peso specifico kg./dm³."
    "bold:13:424,480,153,17:Peso del coil kg."
    "bold:13:424,512,169,17:Lunghezza materiale m."
    "bold:13:240,480,81,19:1000"
    "bold:13:240,512,81,19:500"
    "bold:13:240,544,81,19:300"
    "bold:13:600,480,81,19:1387${decimal}21"
    "bold:13:600,512,81,19:196${decimal}35"
    "regular:11:432,552,65,17:Italiano"
    "regular:11:432,584,73,17:English"
    "italic:11:728,448,145,17:Coilmetra S.r.l."
    "italic:11:728,472,129,17:Via delle Officine 12"
    "italic:11:728,488,169,17:20099 Borgo Lamina (MI) Italia"
    "italic:11:728,512,121,17:Tel. +39 02 0000 1234"
    "italic:11:728,528,113,17:Fax +39 02 0000 1235"
    "italic:11:728,552,193,17:Website: www.example.com"
    "italic:11:728,568,185,17:e-mail: info@example.com"
)
# The faces are drawn afresh from the files the build took them from (src/CMakeLists.txt).
faces=$(dirname "$(fc-match -f '%{file}' 'Liberation Sans:style=Bold')")
"$here/check_type.py" --scale "$scale" "$out/window-opened.png" "$faces" "${type[@]}" ||
    fail "the window's type differs from the face the program carries"

# A new external diameter recomputes the weight; the expected one is worked out here from
# the coil's volume and carbon steel's 7.85 kg/dm³, not taken from the program.
back_tab 8
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 100 1200
expect_field txtDiaExt 1200
weight=$(awk -v decimal="$decimal" 'BEGIN { w = atan2(0, -1) / 4 * (1200^2 - 500^2) * 300 * 7.85 / 1e6;
                      s = sprintf("%.2f", w); sub(/\./, decimal, s); print s }')
tab 4
expect_field txtPeso "$weight"
import -window "$window" "$out/window-typed.png"
cmp -s "$out/window-opened.png" "$out/window-typed.png" && fail "the window did not change"

# The exit button closes the window and ends the program (Wine may take a while to let a
# process go on a loaded machine).
tab 3
xdotool key --clearmodifiers space
for _ in $(seq 600); do
    running || break
    sleep 0.1
done
running && fail "the program still runs after the exit button"
xdotool search --name '^Main$' >/dev/null 2>&1 && fail "the window is still there"
echo "The exit button closed the window"

echo "Uninstalling"
timeout 120 "$wine" 'C:\Program Files\Coilmetra\Uninstall.exe' /S
/usr/lib/wine/wineserver -w
wait_until_removed "$folder/Coilmetra.exe" || fail "the uninstaller left Coilmetra.exe"
[[ -e $shortcut ]] && fail "the uninstaller left the Start-menu entry"
[[ -e $folder ]] && fail "the uninstaller left $(find "$folder" -mindepth 1 -maxdepth 1 -printf '%f ')in the program's folder"
[[ -n $(listed_app HKLM) ]] && fail "the program is still listed among installed apps"
echo "PASS: Windows program installed, worked and removed under Wine"
