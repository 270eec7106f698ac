# Shared set-up of ./play, ./test and .ci/run: installs the Debian packages
# listed in tools/packages.txt that are missing, then configures and builds.
set -euo pipefail
LL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

ll_install_packages() {
    local wanted missing=()
    wanted=$(grep -v '^\s*#' "$LL_ROOT/tools/packages.txt" | grep -v '^\s*$')
    for pkg in $wanted; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local count="${#missing[@]} Debian packages" needs="they need" them=them
    if [ ${#missing[@]} -eq 1 ]; then count="1 Debian package" needs="it needs" them=it; fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing $count: ${missing[*]}. Installing $them needs root: run this as root, or install sudo." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing $count and what $needs (some minutes): ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    # sudo clears the environment, so the variable is set on its far side.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

# ll_build PRESET [TARGET...]: configure once, then build. Ninja shows its
# progress on a terminal; elsewhere only problems and links are printed.
ll_build() {
    local preset=$1; shift
    local dir="$LL_ROOT/build"
    [ "$preset" != dev ] && dir="$LL_ROOT/build-$preset"
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$LL_ROOT}"
    if [ ! -f "$dir/build.ninja" ]; then
        (cd "$LL_ROOT" && cmake --preset "$preset" -Wno-dev >/dev/null) || return 1
    fi
    local jobs="${LL_JOBS:-$(nproc)}"
    # Re-read a changed CMakeLists first, so that a target it just added is known.
    ninja -C "$dir" build.ninja >/dev/null || return 1
    local targets=() target
    for target in "$@"; do
        # A target this build does not have is skipped with a note.
        if ninja -C "$dir" -t query "$target" >/dev/null 2>&1; then
            targets+=("$target")
        else
            echo "note: this build has no target '$target'; skipping it"
        fi
    done
    if [ $# -gt 0 ] && [ ${#targets[@]} -eq 0 ]; then
        echo "error: none of the targets asked for is in this build" >&2
        return 1
    fi
    [ ${#targets[@]} -gt 0 ] && targets=(--target "${targets[@]}")
    if [ -t 1 ]; then
        cmake --build "$dir" -j "$jobs" "${targets[@]}"
    else
        # The filter may print nothing; the build's own status is what counts.
        cmake --build "$dir" -j "$jobs" "${targets[@]}" 2>&1 |
            { grep -E --line-buffered "error|warning|FAILED|Linking|No space" || true; }
        return "${PIPESTATUS[0]}"
    fi
}
