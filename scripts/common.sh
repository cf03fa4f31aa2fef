# Shared by ./play, ./check and ./bench.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Prints the packages of the named groups of packages.txt.
packages_of() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
                          on && NF && !/^#/' packages.txt
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see packages.txt for what the build needs." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(packages_of "$@"); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
        echo "Installing missing packages through sudo: ${missing[*]}" >&2
    else
        echo "Installing missing packages: ${missing[*]}" >&2
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [cmake --build options]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" "$@" >&2
}
