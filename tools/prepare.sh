# shellcheck shell=bash
# What ./play and ./check have in common: installing missing packages and building. Everything goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { echo "orvenfold: $*" >&2; }
die() {
    say "$@"
    exit 1
}

# packages_for play|check
packages_for() {
    awk -v use="$1" '!/^#/ && NF && (NF == 1 || $2 == use) { print $1 }' "$root/tools/packages.txt"
}

# missing_packages NAME...
missing_packages() {
    local installed name
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for name in "$@"; do
        grep -qxF "installed $name" <<<"$installed" || echo "$name"
    done
}

# install_packages play|check
install_packages() {
    local wanted missing as_root=()
    mapfile -t wanted < <(packages_for "$1")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || say "this is not Debian; the build needs your system's counterparts of: ${wanted[*]}"
        return
    fi

    mapfile -t missing < <(missing_packages "${wanted[@]}")
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || die "there is no sudo here; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    say "installing ${missing[*]}"
    # One unreachable source makes the update fail, though the others may have all that is needed.
    "${as_root[@]}" apt-get update -qq >&2 || say "the package lists could not all be updated"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
        die "could not install the packages; as root, run: apt-get install ${missing[*]}"
}

# configure PRESET ON|OFF: whether the tests and the benchmarks are configured too. Once is enough for ON.
configure() {
    local folder=$root/build/$1
    if [ ! -f "$folder/build.ninja" ] ||
        { [ "$2" = ON ] && ! grep -qx 'ORVENFOLD_CHECKS:BOOL=ON' "$folder/CMakeCache.txt"; }; then
        say "configuring build/$1 (the first build takes a few minutes)"
        cmake -S "$root" --preset "$1" -DORVENFOLD_CHECKS="$2" --log-level=WARNING >/dev/null ||
            die "could not configure; tools/packages.txt lists what is needed"
    fi
}

# build PRESET TARGET: every target but the game itself needs the checks configured.
build() {
    local checks=ON
    [ "$2" != orvenfold ] || checks=OFF
    configure "$1" $checks
    cmake --build "$root/build/$1" --target "$2" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2 ||
        die "the build failed"
}
