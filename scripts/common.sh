# Shared by the scripts in this folder; source it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

is_debian_12() { grep -qs '^12\.' /etc/debian_version; }

# install_packages NAME...: installs those that are missing.
install_packages() {
    local missing=() name
    for name in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null) == installed ]] || missing+=("$name")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            echo "Installing ${missing[*]} needs root, or sudo." >&2
            return 1
        }
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

require_packages() {
    local packages
    mapfile -t packages < <(grep -v '^#' "$root/scripts/packages.txt")
    if is_debian_12; then
        install_packages "${packages[@]}"
    elif [[ ! -d $root/build ]]; then
        echo "This is not Debian 12. The build needs your system's equivalents of: ${packages[*]}" >&2
    fi
}

# build PRESET [TARGET...]: every target when none is named.
build() {
    local preset=$1
    shift
    require_packages
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" --target "${@:-all}" >&2
}
