#!/usr/bin/env bash
# Sets up what is missing, builds Zorvali with its tests (under the address and undefined-behaviour
# sanitizers) and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVALI_TESTS=ON \
    -DZORVALI_SANITIZE=ON >/dev/null
ninja -C build-test

# Every test has its own time limit (tests/CMakeLists.txt); the longest of them holds for any
# test that had none.
cd build-test
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    ctest --output-on-failure --timeout 300 -j "$(nproc)"
