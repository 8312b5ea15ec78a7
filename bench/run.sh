#!/usr/bin/env bash
# Measures Zorvali's budgets on this machine and prints each figure beside its budget:
# process start to first window, resident memory with the menu open and music playing, CPU while
# the menu idles, and a clean build on 2 cores. `--no-build` skips the (slow) clean build.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

measure_build=1
[ "${1:-}" = "--no-build" ] && measure_build=0

bash scripts/setup.sh xvfb >/dev/null
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C build >/dev/null

Xvfb :98 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=:98
sleep 1

row() { printf '%-46s %12s   budget %s\n' "$1" "$2" "$3"; }

cd build/stage
log=$(mktemp)

# Process start to first window shown: the median of five starts.
starts=()
for _ in 1 2 3 4 5; do
    : >"$log"
    begin=$(date +%s%3N)
    ZORVALI_REPORT_START=1 ./zorvali 2>"$log" &
    pid=$!
    for _ in $(seq 200); do
        grep -q first-window-shown "$log" && break
        sleep 0.05
    done
    shown=$(awk '/first-window-shown/ {print $2}' "$log")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$shown" ] && starts+=($((shown - begin)))
done
start_ms=$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p)

# Memory and idle CPU: the menu opens after 3 s and its music plays.
./zorvali 2>/dev/null &
pid=$!
sleep 6
rss_kb=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
ticks() { awk '{print $14 + $15}' /proc/$pid/stat; }
t0=$(ticks)
sleep 10
t1=$(ticks)
hz=$(getconf CLK_TCK)
cpu=$(awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN {printf "%.2f", d / hz / 10 * 100}')
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
rm -f "$log"

screens=$(../bench/zorvali_bench 2>/dev/null)

echo
row "what" "measured" ""
row "process start to first window shown" "${start_ms:-?} ms" "<= 100 ms"
row "resident memory, menu open, music playing" "$((rss_kb / 1024)) MB" "<= 60 MB"
row "CPU while the menu idles" "${cpu} %" "<= 1 % of a core"
row "balloon click to exercise screen shown" "$(echo "$screens" | awk '/balloon/ {print $(NF-1)}') ms" "<= 50 ms"
row "\"Juist ?\" to verdict shown, clip excluded" "$(echo "$screens" | awk '/Juist/ {print $(NF-1)}') ms" "<= 10 ms"

if [ "$measure_build" = 1 ]; then
    dir=$(mktemp -d)
    begin=$(date +%s)
    CCACHE_DISABLE=1 cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    CCACHE_DISABLE=1 ninja -C "$dir" -j 2 >/dev/null
    end=$(date +%s)
    rm -rf "$dir"
    row "clean build on 2 cores" "$((end - begin)) s" "<= 300 s"
fi
