#!/usr/bin/env bash
# Sets up what is missing, builds Zorvali with its tests (under the address and undefined-behaviour
# sanitizers) and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."

# The presses on a real desktop need an X server, a window manager and a hand to press with;
# LLVM's linker links the many test programs faster.
bash scripts/setup.sh xvfb openbox xdotool x11-utils lld

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVALI_TESTS=ON \
    -DZORVALI_SANITIZE=ON >/dev/null
ninja -C build-test

# Every test has its own time limit (tests/CMakeLists.txt); the longest of them holds for any
# test that had none.
# As many tests run at once as there are cores, but a test starts only while the machine has room
# for it: on a machine that is busy already (a build beside this one), ctest holds the next test
# back until the load has come down, so that no test runs out of its time for want of a core. A
# load far beyond what this machine's cores can make is not its own (a container is told its
# host's): then the cores alone set the pace.
cores=$(nproc)
room=()
if awk -v load="$(cut -d' ' -f1 /proc/loadavg)" -v cores="$cores" \
    'BEGIN { exit !(load < 8 * cores) }'; then
    room=(--test-load $((2 * cores)))
fi
cd build-test
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    ctest --output-on-failure --timeout 300 -j "$cores" "${room[@]}"
