#!/usr/bin/env bash
# Sets up what is missing, builds Zorvali with its tests (under the address and undefined-behaviour
# sanitizers) and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVALI_TESTS=ON \
    -DZORVALI_SANITIZE=ON >/dev/null
ninja -C build-test

cd build-test
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    ctest --output-on-failure --timeout 600 -j "$(nproc)"
