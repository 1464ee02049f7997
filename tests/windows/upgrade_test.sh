#!/usr/bin/env bash
# Proves the installer's two modes and its upgrades under Wine, on a virtual X server, with
# an installer and a newer one: installed for the user alone (the user's program folder, Start
# menu and uninstall entry, nothing for everyone) and for everyone (Program Files, HKLM); in
# each mode the newer version replacing the older silently (one Start-menu entry, one
# uninstall entry naming the new version); the older one refused over the newer (exit code
# 4); an install or an uninstall while the program runs refused (exit code 3) with the
# installed program left whole; each uninstaller removing its own installation only, and
# the last leaving no file, shortcut or registry key of ours.
# Without NEWER_INSTALLER the newer version is built from a copy of this tree whose minor
# version is one higher (in OUTPUT_FOLDER/newer).
# Usage: upgrade_test.sh INSTALLER OUTPUT_FOLDER [NEWER_INSTALLER]
set -Eeuo pipefail
here=$(dirname "$0")
source "$here/../../scripts/lib/report.sh"
source "$here/../display/display.sh"
# A step that fails without a word of its own still names itself.
trap 'echo "FAIL: upgrade_test.sh line $LINENO: $BASH_COMMAND (status $?)" >&2' ERR

case ${1:-} in
-h | --help) print_help "$0"; exit 0 ;;
--inside) ;;
*)
    if (($# < 2 || $# > 3)) || [[ $1 == -* || $2 == -* ]]; then
        echo "usage: upgrade_test.sh INSTALLER OUTPUT_FOLDER [NEWER_INSTALLER] | --help" >&2
        exit 2
    fi
    ;;
esac

# The installer's name carries its version.
installer_version() {
    local name
    name=$(basename "$1")
    name=${name#Coilmetra-}
    echo "${name%-setup.exe}"
}

# Builds the installer of this tree with its minor version raised by one, as the next
# release would be, and prints its path.
build_newer() {
    local root source build major minor patch text
    root=$(realpath "$here/../..")
    source=$1/source
    build=$1/build
    rm -rf "$1"
    mkdir -p "$1"
    "$root/scripts/lib/copy-tree" "$source"
    read -r major minor patch < <(sed -n \
        's/^project(Coilmetra VERSION \([0-9]*\)\.\([0-9]*\)\.\([0-9]*\).*/\1 \2 \3/p' "$source/CMakeLists.txt")
    [[ -n $patch ]] || fail "no project(Coilmetra VERSION x.y.z) in CMakeLists.txt"
    minor=$((minor + 1))
    sed -i "s/^project(Coilmetra VERSION [0-9.]*/project(Coilmetra VERSION $major.$minor.$patch/" \
        "$source/CMakeLists.txt"
    # The version as the build spells it, which the changelog's newest entry must match.
    cat >"$1/version.cmake" <<EOF
include($source/cmake/CoilmetraVersion.cmake)
coilmetra_version_text(text $major $minor $patch)
message("\${text}")
EOF
    text=$(cmake -P "$1/version.cmake" 2>&1)
    {
        printf 'coilmetra (%s) unstable; urgency=medium\n\n  * The next release.\n\n' "$text"
        grep -m 1 '^ -- ' "$source/debian/changelog"
        echo
        cat "$source/debian/changelog"
    } >"$1/changelog"
    mv "$1/changelog" "$source/debian/changelog"
    (cd "$source" && scripts/windows --build "$build" >"$1/build.log" 2>&1) ||
        { tail -n 30 "$1/build.log"; fail "the newer version did not build"; }
    echo "$build/packages/Coilmetra-$text-setup.exe"
}

if [[ $1 != --inside ]]; then
    old=$(realpath "$1")
    out=$(realpath -m "$2")
    rm -rf "$out"
    mkdir -p "$out"
    if [[ -n ${3:-} ]]; then
        new=$(realpath "$3")
    else
        echo "Building the next version"
        new=$(build_newer "$out/newer")
    fi
    [[ -f $new ]] || fail "no newer installer $new"
    exec "$here/../display/with-xvfb" "$0" --inside "$old" "$new" "$out"
fi

old=$2
new=$3
out=$4
old_version=$(installer_version "$old")
new_version=$(installer_version "$new")
# shellcheck source=tests/windows/wine.sh
source "$here/wine.sh"

echo "Preparing a Wine prefix"
wine_prefix "$out/wine" "$out/wineboot.log"
# Where each mode puts the program and its Start-menu entry, as Windows paths and Unix ones.
windows_variable() {
    "$wine" cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'
}
declare -A program_folder start_menu registry_root
program_folder[CurrentUser]="$(windows_variable LOCALAPPDATA)\\Programs\\Coilmetra"
program_folder[AllUsers]="$(windows_variable ProgramW6432)\\Coilmetra"
start_menu[CurrentUser]="$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
start_menu[AllUsers]="$(windows_variable ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs"
registry_root=([CurrentUser]=HKCU [AllUsers]=HKLM)

# Runs INSTALLER silently with ARGUMENTS and checks that it ends with STATUS.
run_installer() {
    local expected=$1 installer=$2 status=0
    shift 2
    timeout 300 "$wine" "$installer" /S "$@" || status=$?
    ((status == expected)) ||
        fail "$(basename "$installer") /S $* ended with $status, expected $expected"
}

# The installation in MODE as it is: its files with their checksums, its uninstall entry
# and its Start-menu entries.
installation() {
    local folder menu
    folder=$(unix_path "${program_folder[$1]}")
    menu=$(unix_path "${start_menu[$1]}")
    if [[ -d $folder ]]; then
        (cd "$folder" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
    fi
    listed_app "${registry_root[$1]}"
    find "$menu" -iname '*coilmetra*'
}

# Checks that VERSION is installed in MODE, alone there: the files, one entry in the Start
# menu and one among installed apps, with what Apps & Features shows of it.
check_installed() {
    local mode=$1 version=$2 folder unix menu listed value size entries
    folder=${program_folder[$mode]}
    unix=$(unix_path "$folder")
    menu=$(unix_path "${start_menu[$mode]}")
    for file in Coilmetra.exe Uninstall.exe LICENSE.txt; do
        [[ -s $unix/$file ]] || fail "no $file in $folder"
    done
    [[ -f $menu/Coilmetra/Coilmetra.lnk ]] || fail "no Start-menu entry in ${start_menu[$mode]}"
    entries=$(find "$menu" -iname '*coilmetra*.lnk' | wc -l)
    ((entries == 1)) || fail "$entries Start-menu entries in ${start_menu[$mode]}"
    entries=$("$wine" reg query "${registry_root[$mode]}\\${uninstall_key%\\*}" /s 2>/dev/null | tr -d '\r' |
        grep -cx '    DisplayName    REG_SZ    Coilmetra' || true)
    ((entries == 1)) || fail "$entries uninstall entries for Coilmetra under ${registry_root[$mode]}"
    listed=$(listed_app "${registry_root[$mode]}")
    for value in "DisplayVersion=$version" "Publisher=Coilmetra S.r.l." \
        "DisplayIcon=$folder\\Coilmetra.exe" "InstallLocation=$folder" \
        "UninstallString=\"$folder\\Uninstall.exe\""; do
        grep -qxF "$value" <<<"$listed" || fail "the uninstall entry has no $value"
    done
    # Windows reads the size in KiB; it is at least the program file's.
    size=$(sed -n 's/^EstimatedSize=//p' <<<"$listed")
    if [[ -z $size ]] || (($(printf '%d' "$size") < $(stat -c %s "$unix/Coilmetra.exe") / 1024)); then
        fail "the uninstall entry's EstimatedSize ($size) is less than the program's"
    fi
    echo "$mode: Coilmetra $version in $folder, listed under ${registry_root[$mode]} ($(printf '%d' "$size") KiB)," \
        "one Start-menu entry"
}

# The program's process, which Wine names by its Windows path.
program_pattern() {
    # shellcheck disable=SC2001 # every special character of a regular expression
    sed 's/[][\\.^$*+?(){}|]/\\&/g' <<<"$1\\Coilmetra.exe"
}
program_process() {
    pgrep -f -x "$(program_pattern "$1")"
}
start_program() {
    "$wine" start /unix "$(unix_path "$1")/Coilmetra.exe" >>"$out/program.log" 2>&1
    wait_for_window Main 60 || fail "the installed program showed no window"
    program_process "$1" >/dev/null || fail "no process of $1\\Coilmetra.exe"
}
stop_program() {
    local deadline=$((SECONDS + 30))
    pkill -f -x "$(program_pattern "$1")" || fail "the program had ended before it was stopped"
    while program_process "$1" >/dev/null && ((SECONDS < deadline)); do
        sleep 0.1
    done
    ! program_process "$1" >/dev/null || fail "the program did not end"
}

# Installs OLD in MODE, refuses NEW while the program runs, upgrades to NEW, refuses OLD.
upgrade() {
    local mode=$1 switch=$2 before
    echo "== $mode"
    run_installer 0 "$old" "/$mode"
    check_installed "$mode" "$old_version"
    before=$(installation "$mode")

    start_program "${program_folder[$mode]}"
    run_installer 3 "$new" ${switch:+"$switch"}
    [[ $(installation "$mode") == "$before" ]] ||
        fail "the refused install changed the installed program"
    echo "Refused while the program runs (exit code 3), Coilmetra $old_version left whole"
    stop_program "${program_folder[$mode]}"

    run_installer 0 "$new" ${switch:+"$switch"}
    check_installed "$mode" "$new_version"
    cmp -s <(installation "$mode" | grep -F ' ./Coilmetra.exe') <(grep -F ' ./Coilmetra.exe' <<<"$before") &&
        fail "the upgrade left the old Coilmetra.exe"
    before=$(installation "$mode")
    echo "Upgraded in place to $new_version"

    run_installer 4 "$old" ${switch:+"$switch"}
    [[ $(installation "$mode") == "$before" ]] || fail "the refused downgrade changed the installation"
    echo "Coilmetra $old_version refused over $new_version (exit code 4), $new_version left whole"
}

# Uninstalls MODE's installation as Apps & Features does, and checks it is gone.
uninstall() {
    local mode=$1 command folder
    command=$(listed_app "${registry_root[$mode]}" | sed -n 's/^QuietUninstallString=//p')
    [[ $command == "\"${program_folder[$mode]}\\Uninstall.exe\" /S" ]] ||
        fail "the quiet uninstall command is $command"
    folder=$(unix_path "${program_folder[$mode]}")
    timeout 120 "$wine" "${program_folder[$mode]}\\Uninstall.exe" /S
    /usr/lib/wine/wineserver -w
    wait_until_removed "$folder" || fail "the uninstaller left $(find "$folder" | tr '\n' ' ')"
    [[ -z $(installation "$mode") ]] || fail "the uninstaller left $(installation "$mode")"
    echo "$mode: uninstalled"
}

# For this user alone: nothing needs an administrator, so nothing lies outside the user's
# own places. A silent install without a switch upgrades the installation there is.
upgrade CurrentUser ""
[[ -z $(installation AllUsers) ]] || fail "a per-user install left $(installation AllUsers)"
echo "Nothing installed for everyone"

# For everyone, beside the user's own.
user_installation=$(installation CurrentUser)
upgrade AllUsers /AllUsers
[[ $(installation CurrentUser) == "$user_installation" ]] ||
    fail "installing for everyone changed the user's installation"

# The uninstaller refuses while the program runs. Run in place (_?=, which takes the rest of
# the line unquoted) it ends when it is done, and with its own status; Wine would quote an
# argument with a space, so the line goes through a batch file.
start_program "${program_folder[AllUsers]}"
before=$(installation AllUsers)
printf '@"%s\\Uninstall.exe" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' \
    "${program_folder[AllUsers]}" "${program_folder[AllUsers]}" >"$out/uninstall-in-place.cmd"
status=0
timeout 120 "$wine" cmd /c "$("$wine" winepath -w "$out/uninstall-in-place.cmd" | tr -d '\r')" || status=$?
((status == 3)) || fail "the uninstaller ended with $status while the program runs, expected 3"
[[ $(installation AllUsers) == "$before" ]] || fail "the refused uninstall changed the installation"
echo "Uninstall refused while the program runs (exit code 3)"
stop_program "${program_folder[AllUsers]}"

# Each uninstaller removes its own installation only.
uninstall AllUsers
[[ $(installation CurrentUser) == "$user_installation" ]] ||
    fail "uninstalling for everyone changed the user's installation"
uninstall CurrentUser

# Nothing of ours anywhere in the prefix: no file or shortcut, no registry key (Wine writes
# the registry to its files when its server ends).
left=$(find "$WINEPREFIX/drive_c" -iname '*coilmetra*')
[[ -z $left ]] || fail "left behind: $left"
/usr/lib/wine/wineserver -w
left=$(grep -il coilmetra "$WINEPREFIX"/*.reg || true)
[[ -z $left ]] || fail "left in the registry: $(grep -i coilmetra "$WINEPREFIX"/*.reg)"
echo "PASS: installed for one user and for everyone, upgraded, refused and removed under Wine"
