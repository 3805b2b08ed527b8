# Sourced by ./play and ./check: the Debian 12 packages that they need, and installing those that are missing.

GAME_PACKAGES="g++ cmake ninja-build pkgconf nlohmann-json3-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
    libsdl2-ttf-dev libgles-dev libegl1 libgl1-mesa-dri fonts-play fonts-noto-cjk"
CHECK_PACKAGES="clang-format libgtest-dev libgmock-dev libbenchmark-dev"

require_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt-get. If the build fails, install its equivalents of:" "$@" >&2
        return
    fi

    missing=
    for package; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
    done
    [ -n "$missing" ] || return 0

    echo "Installing:$missing" >&2
    as_root=
    [ "$(id -u)" = 0 ] || as_root=sudo
    $as_root apt-get update || true  # one unreachable source need not be the end of it
    if ! $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing; then
        echo "Could not install the packages. As root, run: apt-get install$missing" >&2
        exit 1
    fi
}
