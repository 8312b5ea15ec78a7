#!/usr/bin/env bash
# The child's presses as a real desktop delivers them: the program on an X server (Xvfb), pressed
# with real input (xdotool) as a child presses: double clicks, Enter held and pressed twice,
# digits typed at once. Every row runs twice: under a click-to-raise window manager (openbox),
# and on the bare X server with no window manager at all, as a kiosk or a plain session runs the
# program. A slow machine is the program stopped while the presses come, so that they wait for
# it as on a busy school computer.
#
#   presses.sh STAGE [ROW ...]     runs the rows named (all when none), from the stage folder
#   PRESS_MODES="bare"             runs only those modes (default: "openbox bare")
#
# Each row starts the program afresh; the program tells what is on view on its standard input
# (StateReport.cpp). Prints one line a row and mode and exits non-zero when a row failed.
set -uo pipefail

stage=$(cd "$1" && pwd)
shift
program=zorvali_observed
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'stop_program; stop_desktop; rm -rf "$work"' EXIT

# --- the desktop --------------------------------------------------------------------------

# The X server stamps each press with the time it takes it in: on a busy machine (the rest of
# the test suite beside these rows) the hand and the server must not lag, or two presses meant
# as quick as a child makes them come apart. They run before everything else where the machine
# lets them. Presses meant to come at set times apart are given to one xdotool, which keeps
# the times itself.
first=()
nice -n -15 true 2>/dev/null && first=(nice -n -15)
hand=$(command -v xdotool)
xdotool() {
    "${first[@]}" "$hand" "$@"
}

# Waits without starting a process: on a busy machine a process takes long to start, and the
# rows wait often. Reads from a pipe that never speaks, for as long as told.
exec {never}<> <(:)
sleep() {
    read -rt "$1" -u "$never" || true
}

mode=
xvfb=
openbox=
# The X server, as a school desktop has it (keys repeat after 660 ms, 25 a second), and in the
# openbox mode the window manager on it.
start_desktop() {
    mode=$1
    local n
    for ((n = 40; n < 100; n++)); do
        [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
        "${first[@]}" Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp -ardelay 660 -arinterval 40 \
            >"$work/xvfb.log" 2>&1 &
        xvfb=$!
        for ((i = 0; i < 50; i++)); do
            [ -e /tmp/.X11-unix/X$n ] && break
            sleep 0.1
        done
        if kill -0 $xvfb 2>/dev/null; then
            export DISPLAY=:$n
            break
        fi
        xvfb=
    done
    [ -n "$xvfb" ] || { echo "no X server could start"; exit 1; }
    root=$(($(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')))
    if [ "$mode" = openbox ]; then
        window_manager_settings >"$work/rc.xml"
        openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
        openbox=$!
        for ((i = 0; i < 50; i++)); do
            window_manager_on && return
            sleep 0.1
        done
        echo "the window manager did not start"
        exit 1
    fi
    if window_manager_on; then
        echo "a window manager runs on the bare X server"
        exit 1
    fi
}

# Openbox as it comes, but another program's window that a row puts beside the program (xev,
# "Event Tester") lies in front of the program's windows, and does not take the keys as it shows.
window_manager_settings() {
    sed 's|^<applications>$|&\
  <application title="Event Tester"><layer>above</layer><focus>no</focus></application>|' \
        /etc/xdg/openbox/rc.xml
}

window_manager_on() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

stop_desktop() {
    [ -n "$openbox" ] && kill "$openbox" 2>/dev/null && wait "$openbox" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    openbox=
    xvfb=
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

# The state, and the window X gives the keys to.
look() {
    ask state || return 1
    local said=$reply
    reply=$said"x keys: $(x_keys)"$'\n'
}

# The window that has the keys as X tells it: a window of the program by its name, another
# program's window by its title; "pointer" where X gives the keys to the window under the pointer
# (its focus on the pointer's root, or on the root window itself), "none" where to no window.
x_keys() {
    local id said=$reply name= line
    id=$("$hand" getwindowfocus -f 2>/dev/null)
    ask ids
    while IFS= read -r line; do
        [ "${line##* }" = "$id" ] && name=${line% *}
    done <<<"$reply"
    reply=$said
    case "$id" in
    0 | "") echo none ;;
    1 | "$root") echo pointer ;;
    *) [ -n "$name" ] && echo "$name" || "$hand" getwindowname "$id" 2>/dev/null ;;
    esac
}

# Waits until the state shows a line matching the pattern (grep -E), at most $2 seconds.
wait_for() {
    local i tries=$((${2:-10} * 10))
    for ((i = 0; i < tries; i++)); do
        ask state && said "$1" && return 0
        sleep 0.1
    done
    return 1
}

# Whether a line of the reply matches the pattern (grep -E).
said() {
    local line
    while IFS= read -r line; do
        [[ $line =~ $1 ]] && return 0
    done <<<"$reply"
    return 1
}

# Lets whatever is on its way arrive and be handled, and looks.
settle() {
    sleep "${1:-0.8}"
    look
}

# The pointer to the middle of a control, as a child moves it there, and a pause.
point_at() {
    where "$1" "$2" || return 1
    xdotool mousemove "$x" "$y"
    sleep 0.3
}

# The middle of a control on the screen, in $x and $y.
where() {
    ask "at $1 $2" && [ "${reply%$'\n'}" != none ] || {
        row_failed+="    $2 of $1 is not on view"$'\n'
        return 1
    }
    read -r x y <<<"$reply"
}

# Clicks a control (twice, three times: as quickly as a double click).
click() {
    point_at "$1" "$2" || return 1
    xdotool click --repeat "${3:-1}" --delay 120 1
}

type_text() {
    xdotool type --delay "${2:-150}" -- "$1"
}

# Enter pressed as a child holds it: down 80 ms, up; again 150 ms later when told twice.
enter_held() {
    local times=${1:-1} n presses=()
    for ((n = 1; n <= times; n++)); do
        ((n > 1)) && presses+=(sleep 0.15)
        presses+=(keydown Return sleep 0.08 keyup Return)
    done
    xdotool "${presses[@]}"
}

# Enter held down for a second: past the X server's wait before it repeats the key, so that
# repeats follow the first press.
enter_held_long() {
    xdotool keydown Return sleep 1 keyup Return
}

# The program stops, as a busy machine stops it, while the presses between come; then it goes
# on and finds them all waiting.
while_busy() {
    kill -STOP "$pid"
    "$@"
    sleep 0.3
    kill -CONT "$pid"
}

# The steps run while every core of the machine is busy with other work, as on a school computer
# that is doing much else.
under_load() {
    local hogs=() n
    for ((n = 0; n < 2 * $(nproc); n++)); do
        (while :; do :; done) &
        hogs+=($!)
    done
    sleep 0.5
    "$@"
    sleep 0.3
    kill "${hogs[@]}" 2>/dev/null
    wait "${hogs[@]}" 2>/dev/null
}

# --- checks -------------------------------------------------------------------------------

failed=0
passed=0
row_failed=
# What runs after every row, whatever became of it: rows add their own clearing up.
after_row=()

expect() {
    said "$1" && return 0
    row_failed+="    expected /$1/ in:"$'\n'"$(sed 's/^/      /' <<<"$reply")"$'\n'
}

expect_not() {
    said "$1" || return 0
    row_failed+="    did not expect /$1/ in:"$'\n'"$(sed 's/^/      /' <<<"$reply")"$'\n'
}

# Fails the row with a sentence when the command before failed: `wait_for ... || failing "..."`.
failing() {
    row_failed+="    $1"$'\n'
    return 1
}

run_row() {
    local row=$1 started_at=$SECONDS
    row_failed=
    local folder=
    # A row may run on data of its own: data_<row> makes it in the folder it is given.
    if declare -F "data_$row" >/dev/null; then
        folder="$work/$row"
        rm -rf "$folder"
        mkdir -p "$folder"
        cp -r "$stage/Data" "$folder/"
        "data_$row" "$folder/Data"
    fi
    start_program $folder || row_failed="    the program did not come up"$'\n'
    ask heard
    [ -z "$row_failed" ] && "row_$row"
    if [ -n "$row_failed" ] && ask heard; then
        row_failed+="    the program heard:"$'\n'"$(tail -n 30 <<<"$reply" | sed 's/^/      /')"$'\n'
    fi
    stop_program
    local step
    for step in "${after_row[@]}"; do
        "$step"
    done
    local took="$((SECONDS - started_at)) s"
    if [ -n "$row_failed" ]; then
        echo "FAIL $row ($mode, $took)"
        printf '%s' "$row_failed"
        failed=$((failed + 1))
    else
        echo "ok   $row ($mode, $took)"
        passed=$((passed + 1))
    fi
}

# Opens an exercise screen and starts its series with a click on "Starten".
started() {
    opened "$1" || return 1
    click "$1" cmdStarten || return 1
    wait_for "question open" 10 || failing "no question opened on $1" || return 1
    sleep 0.5 # the child reads the question
}

# Opens a screen as the menu would.
opened() {
    ask "open $1"
    wait_for "windows: .*$1" 10 || failing "$1 did not open"
}

source "$here/press_rows.sh"

# --- the run ------------------------------------------------------------------------------

rows=("$@")
((${#rows[@]})) || mapfile -t rows < <(declare -F | sed -n 's/^declare -f row_//p')
read -ra modes <<<"${PRESS_MODES:-openbox bare}"
for m in "${modes[@]}"; do
    start_desktop "$m"
    for row in "${rows[@]}"; do
        run_row "$row"
    done
    stop_desktop
done
if ((failed)); then
    echo "--- the program said:"
    grep -v QStandardPaths "$work/program.log" | tail -n 60
fi
echo "$passed passed, $failed failed"
((failed == 0))
