#!/usr/bin/env bash
# Compiles the Windows version record with the cross windres, decompiles the result and
# checks what a Windows user would see in the program file's properties.
# Usage: check_version_record.sh <resource script> <scratch directory> <major.minor.patch>
#        <version text>
set -euo pipefail

script=$1
scratch=$2
IFS=. read -r major minor patch <<<"$3"
text=$4
windres=${WINDRES:-i686-w64-mingw32-windres}
command -v "$windres" >/dev/null || { echo "$windres not found"; exit 1; }

mkdir -p "$scratch"
# The host preprocessor stands in for the cross compiler's, which is not needed otherwise.
"$windres" --preprocessor=cpp --preprocessor-arg=-E --preprocessor-arg=-xc \
    --preprocessor-arg=-DRC_INVOKED -I "$(dirname "$script")" \
    -i "$script" -O res -o "$scratch/coilmetra.res"
"$windres" -i "$scratch/coilmetra.res" -O rc -o "$scratch/decompiled.rc"
decompiled=$(tr -s ' \t' ' ' <"$scratch/decompiled.rc")

failures=0
expect() {
    if ! grep -qxF -- "$1" <<<"$decompiled"; then
        echo "missing: $1"
        failures=$((failures + 1))
    fi
}

expect " FILEVERSION $major, $minor, $patch, 0"
expect " PRODUCTVERSION $major, $minor, $patch, 0"
expect ' FILEOS 0x4'
expect ' FILETYPE 0x1'
expect ' BLOCK "041004B0"'
expect ' VALUE "ProductName", "Coilmetra"'
expect ' VALUE "InternalName", "Coilmetra"'
expect ' VALUE "OriginalFilename", "Coilmetra.exe"'
expect " VALUE \"FileVersion\", \"$text\""
expect " VALUE \"ProductVersion\", \"$text\""
expect ' VALUE "Translation", 0x410, 1200'
# Every resource in Italian, the icon a single 16 x 16 image of 16 colours.
expect 'LANGUAGE 16, 1'
expect ' "\020\020\020\000", 1, 4, 0x128L, 1 /* Element no 1. */'

strings=$(grep -c '^ VALUE "' <<<"$decompiled")
if [[ $strings -ne 6 ]]; then
    echo "expected five strings and one translation, found $strings values"
    failures=$((failures + 1))
fi
if grep -q 'LANGUAGE 9,' <<<"$decompiled"; then
    echo "a resource is tagged English"
    failures=$((failures + 1))
fi

if [[ $failures -ne 0 ]]; then
    cat "$scratch/decompiled.rc"
    exit 1
fi
echo "version record as expected"
