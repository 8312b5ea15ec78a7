#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang and libFuzzer under the address and
# undefined-behaviour sanitizers (in build-fuzz) and runs each for SECONDS. New inputs are merged,
# minimised, into the target's corpus in tests/fuzz/corpus/<name>/, which ctest replays; a crash
# or a hang is kept in build-fuzz/finds/<name>/ for repair. Files of the corpus with a name of
# their own (seeds, and the finds kept once repaired) stay; those named by their hash are replaced
# by the merge.
#
#   bench/fuzz.sh SECONDS [target...]     (targets by name: midi_check, wmf, ...; all by default)
#   FUZZ_JOBS=3 bench/fuzz.sh 600         (run up to three targets at once)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=${1:?usage: bench/fuzz.sh SECONDS [target...]}
shift
jobs=${FUZZ_JOBS:-1}

bash scripts/setup.sh clang libclang-rt-14-dev >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
    for src in tests/fuzz/fuzz_*.cpp; do
        name=$(basename "$src" .cpp)
        targets+=("${name#fuzz_}")
    done
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZORVALI_FUZZ=ON >/dev/null
ninja -C build-fuzz -j "${FUZZ_NINJA_JOBS:-4}" "${targets[@]/#/fuzz_}" >/dev/null

export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

# Runs one target for the given time, then merges its finds into the committed corpus.
fuzz_one() {
    local name=$1
    local program=$root/build-fuzz/tests/fuzz/fuzz_$name
    local corpus=$root/tests/fuzz/corpus/$name
    local work=$root/build-fuzz/work/$name
    local finds=$root/build-fuzz/finds/$name
    rm -rf "$work"
    mkdir -p "$work/new" "$work/merged" "$finds" "$corpus"
    "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
        -print_final_stats=1 -artifact_prefix="$finds/" "$work/new" "$corpus" \
        >"$work/log" 2>&1 || true
    "$program" -merge=1 -max_len=8192 "$work/merged" "$corpus" "$work/new" \
        >"$work/merge.log" 2>&1 || true
    if [ -n "$(ls -A "$work/merged")" ]; then
        find "$corpus" -type f -regextype posix-extended -regex '.*/[0-9a-f]{40}' -delete
        find "$corpus" -type f | while read -r named; do
            rm -f "$work/merged/$(sha1sum "$named" | cut -d' ' -f1)"
        done
        cp "$work/merged"/* "$corpus"/ 2>/dev/null || true
    fi
    local runs
    runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$work/log")
    printf '%-20s %12s runs  %4s corpus files  %6s KB  finds: %s\n' "$name" "${runs:-?}" \
        "$(ls "$corpus" | wc -l)" "$(($(du -sb "$corpus" | cut -f1) / 1024))" \
        "$(ls "$finds" | tr '\n' ' ')"
}

running=0
for name in "${targets[@]}"; do
    fuzz_one "$name" &
    running=$((running + 1))
    if ((running >= jobs)); then
        wait -n
        running=$((running - 1))
    fi
done
wait
