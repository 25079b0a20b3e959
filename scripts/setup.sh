#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, when it is missing,
# then configures and builds everything into build/. Sourced by run.sh and
# test.sh; quick when everything is already there.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libasound2-dev nlohmann-json3-dev libgtest-dev
    fonts-liberation fonts-liberation2 poppler-utils chromium
    libmspack-dev mscompress desktop-file-utils appstream shared-mime-info
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$top" -B "$top/build" -DKVB_WERROR=ON >/dev/null
cmake --build "$top/build" -j "$(nproc)"
