#!/usr/bin/env bash
# Compiles the Windows version record with the cross windres, decompiles the result and
# checks what a Windows user would see in the program file's properties.
# Usage: check_version_record.sh <resource script> <scratch directory> <major.minor.patch>
#        <version text>
set -euo pipefail

case ${1:-} in
-h | --help) source "$(dirname "$0")/../scripts/lib/report.sh"; print_help "$0"; exit 0 ;;
esac
if (($# != 4)) || [[ $1 == -* || ! $3 =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
    echo "usage: check_version_record.sh RESOURCE_SCRIPT SCRATCH MAJOR.MINOR.PATCH TEXT | --help" >&2
    exit 2
fi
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
# Every resource in Italian. The icon: the 16-colour window icon at 16 x 16, then the
# larger sizes in full colour (a size of 256 is written as 0).
expect 'LANGUAGE 16, 1'
expect ' 0, 1, 6, /* Has 6 elements. */'
expect ' "\020\020\020\000", 1, 4, 0x128L, 1, /* Element no 1. */'
element=2
for size in 040 060 100 200 000; do
    line=$(grep -F "/* Element no $element. */" <<<"$decompiled" || true)
    if [[ $line != " \"\\$size\\$size\\000\\000\", 1, 32, 0x"*"L, $element"* ]]; then
        echo "missing: icon element $element, octal $size pixels square in 32 bits"
        failures=$((failures + 1))
    fi
    element=$((element + 1))
done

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
