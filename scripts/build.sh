# Sourced by ./play and ./check: installs what is missing and builds into build/.

packages=(
    g++ cmake ninja-build ccache mold pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins
    rapidjson-dev nettle-dev libfmt-dev libtsl-ordered-map-dev fonts-lxgw-wenkai
    libgtest-dev libgmock-dev libbenchmark-dev
)

# install_packages [MORE...]
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system. Install the equivalents of: ${packages[*]} $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "${packages[@]}" "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [TARGET]
build() {
    cmake --preset release --log-level=WARNING >/dev/null
    cmake --build --preset release --parallel "$(nproc)" --target "${1:-all}"
}
