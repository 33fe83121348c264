#!/usr/bin/env bash
# Installs what building and testing Morvaline needs on Debian 12, when it is missing.
# Sourced by the other scripts; does nothing on a machine that already has it all.
set -euo pipefail

MORVALINE_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev fontconfig fonts-dejavu-core
                    ${MORVALINE_EXTRA_PACKAGES:-})

morvaline_install_deps() {
    command -v dpkg-query >/dev/null 2>&1 || return 0 # not Debian: bring the tools yourself
    local missing=()
    for p in "${MORVALINE_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
        "${missing[@]}"
}
