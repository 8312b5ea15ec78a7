#!/usr/bin/env bash
# Sets up what is missing, builds Zorvali and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

extra=()
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || extra=(xvfb)
bash scripts/setup.sh "${extra[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C build

cd build/stage
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: Zorvali runs on a virtual screen (Xvfb :97)."
    Xvfb :97 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    export DISPLAY=:97
    sleep 1
fi
./zorvali
