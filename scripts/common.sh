# Shared by the commands in this folder: installs what is missing, then builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${OSTREL_JOBS:-$(nproc)}

say() {
    echo "==> $*" >&2
}

wanted_packages() {
    grep -Ev '^(#|$)' "$root/scripts/packages.txt"
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        if [ ! -d "$root/build" ]; then
            say "This is not a Debian system. Install the equivalents of these; the build names any that it misses:"
            wanted_packages | xargs >&2
        fi
        return
    fi

    local package missing=() as_root=()
    for package in $(wanted_packages); do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi

    say "Installing ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -q >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() {
    local preset=$1 target=${2:-all}
    install_packages
    if [ ! -f "$root/build/$preset/build.ninja" ]; then
        say "Configuring the $preset build (the first build takes a few minutes)"
        cmake -S "$root" --preset "$preset" >&2
    fi
    say "Building $target ($preset)"
    cmake --build "$root/build/$preset" --target "$target" --parallel "$jobs" >&2
}
