# shellcheck shell=bash disable=SC2016 # the hooks' "$1", in single quotes, is the new root
# A fresh minimal root of a Debian release, made and thrown away by Debian's mmdebstrap, and
# the steps that every script takes around it: the downloads kept from earlier roots carried
# in and out, files and this tree copied in, scripts run in it as its root with a clean
# environment, and what they made copied out. Source it, don't run it; then:
#   fresh_root_begin CODENAME FOLDER      a new root's steps, with the kept downloads carried in;
#                                         what it copies for the root goes into FOLDER, the
#                                         caller's, which the caller removes (also when stopped)
#   fresh_root_tree PATH                  this tree (scripts/lib/copy-tree) at PATH in the root
#   fresh_root_copy_in FILE... DIR        files or folders of this machine into DIR of the root
#   fresh_root_sync_in FOLDER DIR         a folder's contents into DIR (made if missing)
#   fresh_root_run SCRIPT [VAR=VALUE...] [-- ARGUMENT...]
#                                         SCRIPT of this machine, run by bash -euo pipefail in
#                                         the root as its root, with these variables alone
#   fresh_root_keep_downloads             the downloads carried out now, before a step can fail
#                                         (else at the end)
#   fresh_root_copy_out PATH DIR          PATH of the root into DIR of this machine
#   fresh_root_sync_out DIR FOLDER        DIR's contents of the root into FOLDER
#   fresh_root_make OUTPUT [OPTION...]    makes it, with mmdebstrap's OPTIONs (--variant ...):
#                                         OUTPUT /dev/null throws it away, a .tar.gz keeps it
# The root is made as a user in mmdebstrap's unshare mode (the user needs subordinate ids in
# /etc/subuid and /etc/subgid, which Debian gives every user it creates), as root in its root
# mode, in a mount namespace of its own. Either way its mounts end with it, even when it is
# killed, and nothing of the root is left behind. Downloaded packages are kept in
# ~/.cache/coilmetra/apt-archives/CODENAME/, which every root of that release shares.
# shellcheck source=debian.sh
source "$(dirname "${BASH_SOURCE[0]}")/debian.sh"

fresh_root_begin() {
    fresh_root_codename=$1
    fresh_root_archives=$coilmetra_cache/apt-archives/$1
    [[ -d ${2:-} ]] || fail "fresh_root_begin: no folder of the caller's for the root's copies"
    fresh_root_scratch=$(mktemp -d -p "$2" root.XXXXXX)
    fresh_root_steps=0
    fresh_root_kept=false
    mkdir -p "$fresh_root_archives"
    fresh_root_hooks=(--setup-hook='mkdir -p "$1"/var/cache/apt/archives/'
        --setup-hook="sync-in $(printf %q "$fresh_root_archives") /var/cache/apt/archives/")
}

fresh_root_copy_in() {
    local args=() file
    for file in "$@"; do args+=("$(printf %q "$file")"); done
    fresh_root_hooks+=(--customize-hook="mkdir -p \"\$1\"${args[-1]}" --customize-hook="copy-in ${args[*]}")
}

fresh_root_tree() {
    local copy=$fresh_root_scratch/tree
    rm -rf "$copy"
    "$coilmetra_sources/scripts/lib/copy-tree" "$copy"
    fresh_root_copy_in "$copy" "$(dirname "$1")"
    fresh_root_hooks+=(--customize-hook="mv \"\$1\"$(printf %q "$(dirname "$1")/tree") \"\$1\"$(printf %q "$1")")
}

fresh_root_sync_in() {
    fresh_root_hooks+=(--customize-hook="mkdir -p \"\$1\"$(printf %q "$2")"
        --customize-hook="sync-in $(printf %q "$1") $(printf %q "$2")")
}

fresh_root_run() {
    local script=$1 name word settings=() arguments=()
    shift
    while (($#)) && [[ $1 != -- ]]; do settings+=("$(printf %q "$1")"); shift; done
    if (($#)); then shift; fi
    for word in "$@"; do arguments+=("$(printf %q "$word")"); done
    fresh_root_steps=$((fresh_root_steps + 1))
    name=step-$fresh_root_steps-$(basename "$script")
    cp "$script" "$fresh_root_scratch/$name"
    fresh_root_hooks+=(--customize-hook="upload $(printf %q "$fresh_root_scratch/$name") /root/$name")
    fresh_root_hooks+=(--customize-hook="chroot \"\$1\" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive ${settings[*]} \
bash -euo pipefail /root/$name ${arguments[*]}")
}

fresh_root_keep_downloads() {
    fresh_root_kept=true
    fresh_root_hooks+=(--customize-hook="sync-out /var/cache/apt/archives $(printf %q "$fresh_root_archives")")
}

fresh_root_copy_out() {
    mkdir -p "$2"
    fresh_root_hooks+=(--customize-hook="copy-out $(printf %q "$1") $(printf %q "$2")")
}

fresh_root_sync_out() {
    fresh_root_hooks+=(--customize-hook="sync-out $(printf %q "$1") $(printf %q "$2")")
}

fresh_root_make() {
    local output=$1 status=0 sources=("$debian_mirror")
    shift
    $fresh_root_kept || fresh_root_keep_downloads
    # A stable release's root has its updates and security fixes, as an installed system of
    # it has: mmdebstrap adds their suites itself only when it is named no mirror.
    mapfile -t -O 1 sources < <(debian_update_sources "$fresh_root_codename")
    if [[ $(id -u) -eq 0 ]]; then
        unshare --mount --propagation private \
            mmdebstrap --quiet "$@" "${fresh_root_hooks[@]}" "$fresh_root_codename" "$output" "${sources[@]}" ||
            status=$?
    else
        mmdebstrap --quiet "$@" "${fresh_root_hooks[@]}" "$fresh_root_codename" "$output" "${sources[@]}" ||
            status=$?
    fi
    rm -rf "$fresh_root_scratch"
    return "$status"
}
