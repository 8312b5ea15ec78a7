#!/usr/bin/env bash
# Installs the Debian packages Zorvali needs to build, run and test; does nothing when all are there.
set -euo pipefail

packages=(
    cmake ninja-build ccache g++ pkg-config
    qt6-base-dev qt6-base-private-dev qt6-translations-l10n
    libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
    libgif-dev libjpeg62-turbo-dev libxcb1-dev
    fonts-liberation fonts-noto-color-emoji
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
