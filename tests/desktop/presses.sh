#!/usr/bin/env bash
# The child's presses as a real desktop delivers them: the program on an X server (Xvfb) with a
# click-to-raise window manager (openbox), pressed with real input (xdotool), as a child presses:
# double clicks, Enter held and pressed twice, digits typed at once. A slow machine is the
# program stopped while the presses come, so that they wait for it as on a busy school computer.
#
#   presses.sh STAGE [ROW ...]     runs the rows named (all when none), from the stage folder
#
# Each row starts the program afresh; the program tells what is on view on its standard input
# (StateReport.cpp). Prints one line a row and exits non-zero when a row failed.
set -uo pipefail

stage=$(cd "$1" && pwd)
shift
program=zorvali_observed
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'stop_program; kill $openbox $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

# --- the desktop --------------------------------------------------------------------------

# The X server stamps each press with the time it takes it in: on a busy machine (the rest of
# the test suite beside these rows) the hand and the server must not lag, or two presses meant
# as quick as a child makes them come apart. They run before everything else where the machine
# lets them.
first=()
nice -n -15 true 2>/dev/null && first=(nice -n -15)
hand=$(command -v xdotool)
xdotool() {
    "${first[@]}" "$hand" "$@"
}

start_desktop() {
    local n
    for n in $(seq 40 99); do
        [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
        "${first[@]}" Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb=$!
        for _ in $(seq 50); do
            [ -e /tmp/.X11-unix/X$n ] && break
            sleep 0.1
        done
        if kill -0 $xvfb 2>/dev/null; then
            export DISPLAY=:$n
            break
        fi
    done
    [ -n "${DISPLAY:-}" ] || { echo "no X server could start"; exit 1; }
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    openbox=$!
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
        sleep 0.1
    done
    echo "the window manager did not start"
    exit 1
}

# --- the program --------------------------------------------------------------------------

pid=
# The program reads its data below the folder it runs in: the stage, or a row's own copy.
start_program() {
    coproc PROGRAM { cd "${1:-$stage}" && exec env ASAN_OPTIONS=detect_leaks=0 \
        SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$stage/$program" 2>>"$work/program.log"; }
    pid=$PROGRAM_PID
    wait_for 'windows: frmMenu$' 30
}

stop_program() {
    [ -n "$pid" ] || return 0
    kill -CONT "$pid" 2>/dev/null
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}

# Asks the program a question; its answer is left in $reply.
ask() {
    reply=
    echo "$1" >&"${PROGRAM[1]}" || return 1
    local line
    while IFS= read -r -t 20 line <&"${PROGRAM[0]}"; do
        [ "$line" = . ] && return 0
        reply+="$line"$'\n'
    done
    return 1
}

# Waits until the state shows a line matching the pattern (grep -E), at most $2 seconds.
wait_for() {
    local tries=$((${2:-10} * 5))
    for _ in $(seq "$tries"); do
        ask state && grep -Eq "$1" <<<"$reply" && return 0
        sleep 0.2
    done
    return 1
}

# Lets whatever is on its way arrive and be handled.
settle() {
    sleep "${1:-0.8}"
    ask state
}

# The pointer to the middle of a control, as a child moves it there, and a pause.
point_at() {
    ask "at $1 $2" && [ "${reply%$'\n'}" != none ] || return 1
    read -r x y <<<"$reply"
    xdotool mousemove "$x" "$y"
    sleep 0.3
}

# Clicks a control (twice, three times: as quickly as a double click).
click() {
    point_at "$1" "$2" || return 1
    xdotool click --repeat "${3:-1}" --delay 120 1
}

type_text() {
    xdotool type --delay "${2:-150}" "$1"
}

# Enter pressed as a child holds it: down 80 ms, up; again 150 ms later when told twice.
enter_held() {
    local times=${1:-1} n
    for n in $(seq "$times"); do
        ((n > 1)) && sleep 0.15
        xdotool keydown Return sleep 0.08 keyup Return
    done
}

# The program stops, as a busy machine stops it, while the presses between come; then it goes
# on and finds them all waiting.
while_busy() {
    kill -STOP "$pid"
    "$@"
    sleep 0.3
    kill -CONT "$pid"
}

# --- checks -------------------------------------------------------------------------------

failed=0
row_failed=

expect() {
    grep -Eq "$1" <<<"$reply" && return 0
    row_failed+="    expected /$1/ in:"$'\n'"$(sed 's/^/      /' <<<"$reply")"$'\n'
}

expect_not() {
    grep -Eq "$1" <<<"$reply" || return 0
    row_failed+="    did not expect /$1/ in:"$'\n'"$(sed 's/^/      /' <<<"$reply")"$'\n'
}

run_row() {
    local row=$1
    row_failed=
    local folder=
    # A row may run on data of its own: data_<row> makes it in the folder it is given.
    if declare -F "data_$row" >/dev/null; then
        folder="$work/$row"
        mkdir -p "$folder"
        cp -r "$stage/Data" "$folder/"
        "data_$row" "$folder/Data"
    fi
    start_program $folder || row_failed="    the program did not come up"$'\n'
    [ -z "$row_failed" ] && "row_$row"
    stop_program
    if [ -n "$row_failed" ]; then
        echo "FAIL $row"
        printf '%s' "$row_failed"
        failed=1
    else
        echo "ok   $row"
    fi
}

# Opens an exercise screen and starts its series with a click on "Starten".
started() {
    ask "open $1"
    wait_for "screen $1" 10 || { row_failed+="    $1 did not open"$'\n'; return 1; }
    click "$1" cmdStarten
    wait_for "question open" 10 || { row_failed+="    no question opened on $1"$'\n'; return 1; }
    sleep 0.5 # the child reads the question
}

source "$here/press_rows.sh"

# --- the run ------------------------------------------------------------------------------

rows=("$@")
((${#rows[@]})) || mapfile -t rows < <(declare -F | sed -n 's/^declare -f row_//p')
start_desktop
for row in "${rows[@]}"; do
    run_row "$row"
done
if ((failed)); then
    echo "--- the program said:"
    grep -v QStandardPaths "$work/program.log" | tail -n 60
fi
exit $failed
