# Sourced by the other scripts: the set-up that they share.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Without these ccache would not cache what uses the precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Paths relative to the tree, so that two clones of the project share what was compiled.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1

# install_packages [EXTRA...]: installs what is missing of packages.txt and the extras.
install_packages() {
    local missing=() package sudo=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt") "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "scripts/${0##*/}: only root can install what is missing (${missing[*]}):" \
                "run this as root, or install sudo" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}

sources() {
    find "$root/src" "$root/tests" "$root/bench" -name '*.cpp' -o -name '*.h'
}
