# Shared by the commands in this folder: installs what is missing, then builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${OSTREL_JOBS:-$(nproc)}

say() {
    echo "==> $*" >&2
}

# wanted_packages [LIST]: the packages that a list in this folder names.
wanted_packages() {
    grep -Ev '^(#|$)' "$root/scripts/${1:-packages.txt}"
}

# install_packages [PACKAGE...]: installs those of the given packages, or of packages.txt, that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        if [ ! -d "$root/build" ]; then
            say "This is not a Debian system. Install the equivalents of these; the build names any that it misses:"
            wanted_packages | xargs >&2
        fi
        return
    fi

    local package missing=() as_root=() wanted=("$@")
    if [ ${#wanted[@]} -eq 0 ]; then
        wanted=($(wanted_packages))
    fi
    for package in "${wanted[@]}"; do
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
    if [ -n "${keep_installed:-}" ] && "${as_root[@]}" apt-get install -s --no-install-recommends "${missing[@]}" |
        grep -E '^(Inst \S+ \[|Remv )'; then
        say "Installing those would upgrade or remove the packages above, which this build leaves alone"
        exit 1
    fi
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
