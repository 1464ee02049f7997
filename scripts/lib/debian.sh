# shellcheck shell=bash
# Debian's releases, this project's version and package names, and what the scripts keep
# between runs: source it, don't run it.
# shellcheck source=report.sh
source "$(dirname "${BASH_SOURCE[0]}")/report.sh"

coilmetra_sources=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
coilmetra_changelog=$coilmetra_sources/debian/changelog

# What the scripts keep between runs (the Windows Qt, minimal roots, downloaded packages), and
# the Debian mirrors that roots, piuparts and autopkgtest fetch from.
# shellcheck disable=SC2034 # for the scripts that source this
coilmetra_cache=${XDG_CACHE_HOME:-$HOME/.cache}/coilmetra
# shellcheck disable=SC2034
debian_mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
# shellcheck disable=SC2034
debian_security_mirror=${DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}

# The Debian release whose Qt (6.8, a long-term release), MinGW-w64 and Wine make and try the
# Windows program wherever it is made, and the part of the cache that holds that Qt and its
# source.
windows_release=13
# shellcheck disable=SC2034
windows_cache=$coilmetra_cache/windows

# For the scripts that make or try the Windows program: runs the calling script again in a
# fresh root of that release (scripts/lib/windows-root) unless this machine is that release.
# Call as: on_windows_release "$0" "$@"
on_windows_release() {
    [[ $(this_debian_release) == "$windows_release" ]] && return 0
    exec "$coilmetra_sources/scripts/lib/windows-root" \
        "$(realpath --relative-to="$coilmetra_sources" "$1")" "${@:2}"
}

# The version as people read it (1.00): the changelog's newest entry, which configuring the
# build checks against the one in CMakeLists.txt, so that every script and file agrees.
coilmetra_version() {
    dpkg-parsechangelog -l "$coilmetra_changelog" -S Version
}

# The date that builds stamp on what they make: the newest changelog entry's, so that a
# checkout and a copy of its sources without git give the same bytes.
source_date_epoch() {
    dpkg-parsechangelog -l "$coilmetra_changelog" -S Timestamp
}

# The code name of a Debian release number: 12 gives bookworm.
debian_codename() {
    case $1 in
    12) echo bookworm ;;
    13) echo trixie ;;
    *) fail "Debian $1 is not a release this project is built for" ;;
    esac
}

# The number of the Debian release called CODENAME when packages are made for it (trixie
# gives 13); nothing for another, such as testing.
packaged_release() {
    local release
    for release in 12 13; do
        if [[ $(debian_codename "$release") == "$1" ]]; then echo "$release"; fi
    done
}

# The updates and security suites of the stable release CODENAME, as lines of a sources list
# (nothing for testing): an installed system has them, and so does every root these scripts
# make or try a package in.
debian_update_sources() {
    [[ -n $(packaged_release "$1") ]] || return 0
    echo "deb $debian_mirror $1-updates main"
    echo "deb $debian_security_mirror $1-security main"
}

# The Debian release this machine runs, as a number (12, 13); nothing on other systems, and on
# Debian testing or unstable, whose os-release has no VERSION_ID.
this_debian_release() {
    (source /etc/os-release && if [[ $ID == debian ]]; then echo "${VERSION_ID:+${VERSION_ID%%.*}}"; fi)
}

# The system this is, as its os-release names it ("Debian GNU/Linux forky/sid").
this_system() {
    (source /etc/os-release && echo "$PRETTY_NAME")
}

# The version of the package made for Debian release RELEASE (default: this machine's), as
# Debian names a build for one stable release: 1.00~deb13u1.
package_version() {
    local release=${1:-$(this_debian_release)}
    [[ -n $release ]] || fail "packages are made on Debian 12 or 13, and this is $(this_system)"
    echo "$(coilmetra_version)~deb${release}u1"
}

# The file scripts/package writes for Debian release RELEASE (default: this machine's).
package_file() {
    local version
    version=$(package_version "${1:-}") || return 1
    echo "dist/coilmetra_${version}_$(dpkg --print-architecture).deb"
}
