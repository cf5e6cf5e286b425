# Installs the Debian packages the build needs, when they are missing.
# Sourced by ./test and ./play.
need_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "error: missing packages (${missing[*]}), and neither root nor sudo is available." >&2
            echo "Install them by hand: apt-get install ${missing[*]}" >&2
            return 1
        fi
    fi
    # apt's and dpkg's progress only when something goes wrong.
    local log
    log=$(mktemp)
    if ! { "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"; } \
        </dev/null >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        rm -f "$log"
        echo "error: could not install ${missing[*]}" >&2
        return 1
    fi
    rm -f "$log"
}

# What building and playing needs (lrelease builds the catalogues); the tests and benchmarks
# add their libraries, and `file`, which CPack's Debian package generator runs on every
# installed file.
PLAY_PACKAGES=(cmake g++ make qt6-base-dev fonts-dejavu-core fonts-liberation2 qt6-translations-l10n
    qt6-l10n-tools)
BUILD_PACKAGES=("${PLAY_PACKAGES[@]}" libgtest-dev libbenchmark-dev file)
