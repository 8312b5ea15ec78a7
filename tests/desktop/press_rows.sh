# The rows of presses.sh: each is a function row_<name> that brings the program somewhere with the
# child's presses and checks what is on view (expect, expect_not). Every row runs under the window
# manager and on the bare X server.

# --- shared steps -------------------------------------------------------------------------

# Nothing was judged: no box is up, the question is still open, and the answer box holds what the
# child typed.
expect_nothing_judged() {
    look
    expect_no_box
    expect "screen $1: score 0 op 0, question open"
    expect "box txtAntwoord = \"$2\""
}

expect_no_box() {
    expect_not '^box( coming)?:'
}

# The answer box holds what was typed, the cursor after it and nothing selected.
expect_typed() {
    look
    expect "screen $1: .*question open"
    expect "box ${3:-txtAntwoord} = \"$2\" selected \"\" cursor ${#2}"
}

# The calculator opened with one click of its button, or a double click, and in front; the button
# is imgRekenen unless named.
calculator_opened() {
    click "$1" "${3:-imgRekenen}" "${2:-1}"
    wait_for 'windows: .*frmRekenapparaat' 5 || failing "the calculator did not come" || return
    settle 0.7
}

# A box came: the key filter's after a letter the box refuses.
key_box_came() {
    type_text "$1"
    wait_for 'box: Even opletten' 5 || failing "no box came"
}

# Half an answer typed, a window opened over the screen and left again, the rest typed: every
# digit is kept, in order. `digits_kept_across SCREEN STEP...` runs the steps between.
digits_kept_across() {
    local screen=$1
    shift
    started "$screen" || return
    type_text 12
    "$@" || return
    settle 0.3
    expect_typed "$screen" 12
    type_text 34
    settle 0.5
    expect_typed "$screen" 1234
}

# Clicks a control of a window that is about to show, once it shows.
click_when_shown() {
    wait_for "windows: .*$1" 5 || failing "$1 did not show" || return
    sleep 0.3
    click "$1" "$2"
}

# --- a second press that comes quickly ----------------------------------------------------

# The calculator double-clicked beside a half-typed answer: the second press lands on the screen,
# which the window manager raises over the calculator; the calculator must still end in front
# with the keys, and the one Enter that follows closes it and judges nothing.
row_calculator_double_clicked() {
    started frmLand2 || return
    type_text 3
    calculator_opened frmLand2 2 || return
    expect 'active: frmRekenapparaat'
    xdotool key Return
    settle
    expect_not 'frmRekenapparaat'
    expect_nothing_judged frmLand2 3
}

# The help book double-clicked, the second press after help has come: help ends in front, with
# the keys.
row_help_double_clicked() {
    started frmLengte5 || return
    point_at frmLengte5 imgHelp || return
    xdotool click --repeat 2 --delay 300 1
    settle 1.5
    expect 'active: helpViewer'
}

# A double click on a next arrow whose screen warns before it goes: the second press lands on the
# bare desktop, and the warning must still have the keys: Enter goes on.
row_next_arrow_double_clicked_before_its_box() {
    opened frmLengte3 || return
    click frmLengte3 imgVerder 2
    wait_for 'box: Even opletten' 5 || failing "no box came" || return
    settle 1
    expect 'active: Even opletten'
    xdotool key Return
    wait_for 'screen frmLengte4' 5
    expect 'windows: frmLengte4$'
}

# On a busy machine: two clicks on the next arrow come while the program is still at work, the
# second after the first has closed the screen. It goes nowhere: one screen further, no more.
row_next_arrow_twice_on_a_busy_machine() {
    opened frmMassa1 || return
    point_at frmMassa1 imgVerder || return
    while_busy xdotool click --repeat 2 --delay 250 1
    settle 1.5
    expect 'windows: frmMassa2$'
}

# A quick click on another program's window after "Starten": that window has the keys, and the
# program does not take them back. The other window is kept in front of the screen beside its
# work. Without a window manager a click moves no keys by itself: there the other program takes
# them as it is clicked, as one that wants the keys does.
row_another_program_clicked_after_starten() {
    opened frmLand2 || return
    other_program_beside || return
    where frmLand2 cmdStarten || return
    local take=()
    [ "$mode" = bare ] && take=(windowfocus "$other")
    xdotool mousemove "$x" "$y" sleep 0.3 click 1 sleep 0.25 \
        mousemove "$other_x" "$other_y" click 1 "${take[@]}"
    wait_for 'question open' 5 || failing "no question opened" || return
    sleep 1 # what the program might do once it lost the keys
    type_text 12
    settle 0.5
    expect 'x keys: Event Tester'
    expect 'box txtAntwoord = ""'
    grep -q ButtonPress "$work/other.log" || failing "the click did not reach the other program"
    grep -q KeyPress "$work/other.log" || failing "the other program heard no key"
}

# Another program's small window on the screen, in front, beside the screen's work: its X window
# in $other, its middle in $other_x $other_y; it writes what it hears to other.log.
other_program_beside() {
    xev -geometry 240x160+960+760 -event keyboard -event button >"$work/other.log" 2>&1 &
    other_pid=$!
    local i
    for ((i = 0; i < 50; i++)); do
        other=$("$hand" search --onlyvisible --name '^Event Tester$' 2>/dev/null | head -1)
        [ -n "$other" ] && break
        sleep 0.1
    done
    [ -n "$other" ] || failing "the other program did not show" || return
    other_x=1080
    other_y=840
}
other_pid=
stop_other_program() {
    [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null && wait "$other_pid" 2>/dev/null
    other_pid=
}
after_row+=(stop_other_program)

# --- Enter pressed twice, as a child holds it ---------------------------------------------

# Enter held twice after the key filter's box: the first closes the box, the second judges
# nothing.
row_enter_held_twice_after_the_key_box() {
    started frmVlakte6 || return
    key_box_came 4a || return
    enter_held 2
    settle
    expect_nothing_judged frmVlakte6 4
}

# The calculator opened with one click beside a half-typed answer, or with a double click, and
# Enter held twice: the first closes the calculator, the second judges nothing.
row_enter_held_twice_after_the_calculator() {
    enter_twice_after_the_calculator 1
}
row_enter_held_twice_after_the_calculator_double_clicked() {
    enter_twice_after_the_calculator 2
}
enter_twice_after_the_calculator() {
    started frmMassa6 || return
    type_text 7
    calculator_opened frmMassa6 "$1" || return
    expect 'windows: .*frmRekenapparaat'
    enter_held 2
    settle
    expect_not 'frmRekenapparaat'
    expect_nothing_judged frmMassa6 7
}

# On a busy machine: the key filter's box closed with Enter and a digit typed right after, both
# waiting for the program: the box closes and the digit lands in the answer box.
row_digit_after_the_key_box_on_a_busy_machine() {
    started frmLand2 || return
    type_text 30
    key_box_came a || return
    while_busy xdotool key --delay 120 Return 0
    settle
    expect_nothing_judged frmLand2 300
}

# On a busy machine: Enter held twice after the key filter's box, both waiting for the program.
row_enter_twice_after_the_key_box_on_a_busy_machine() {
    started frmVlakte6 || return
    key_box_came 4a || return
    while_busy enter_held 2
    settle
    expect_nothing_judged frmVlakte6 4
}

# Enter held twice after the box that names a broken line at "Starten": the first closes it and
# the series starts, the second judges nothing, on a quiet machine and on a busy one.
data_enter_held_twice_after_the_bank_box() {
    broken_bank_line "$@"
}
row_enter_held_twice_after_the_bank_box() {
    bank_box_then enter_held 2
}
data_enter_twice_after_the_bank_box_on_a_busy_machine() {
    broken_bank_line "$@"
}
row_enter_twice_after_the_bank_box_on_a_busy_machine() {
    bank_box_then while_busy enter_held 2
}
broken_bank_line() {
    sed -i '3s/.*/kapot/' "$1/lengte2a.txt"
}
bank_box_then() {
    opened frmLengte5 || return
    click frmLengte5 cmdStarten
    wait_for 'box: Zorvali' 10 || failing "no box came" || return
    sleep 0.5
    "$@"
    settle
    expect_nothing_judged frmLengte5 ""
}

# --- Enter held down for a second: its repeats press nothing ------------------------------

# After the key filter's box: the first press closes it, the repeats judge nothing.
row_enter_held_long_after_the_key_box() {
    started frmLand2 || return
    key_box_came 4a || return
    enter_held_long
    settle
    expect_nothing_judged frmLand2 4
}

# After the calculator: the first press closes it, the repeats judge nothing.
row_enter_held_long_after_the_calculator() {
    started frmMassa6 || return
    type_text 7
    calculator_opened frmMassa6 || return
    enter_held_long
    settle
    expect_not 'frmRekenapparaat'
    expect_nothing_judged frmMassa6 7
}

# After the box that names a broken bank line at "Starten": the first press closes it and the
# series starts, the repeats judge nothing.
data_enter_held_long_after_the_bank_box() {
    broken_bank_line "$@"
}
row_enter_held_long_after_the_bank_box() {
    bank_box_then enter_held_long
}

# After the menu's question whether to see the scores: the first press says "Ja" and the score
# board shows; the repeats do not close it.
row_enter_held_long_after_the_results_box() {
    click frmMenu imgSluiten || return
    wait_for 'box: RESULTATEN' 5 || failing "no box came" || return
    sleep 0.5
    enter_held_long
    settle 1
    expect_no_box
    expect 'windows: frmScore$'
}

# After the box that ends a series: the first press closes it, the repeats start nothing and
# judge nothing. A screen of ten questions, each answered with Enter on an empty box, with the
# sound off so that no verdict waits for its clip.
row_enter_held_long_after_the_end_box() {
    click frmMenu imgGeluid || return
    wait_for 'windows: frmMenu$' 5
    started frmVlakte6 || return
    local n volgende
    for ((n = 1; n <= 10; n++)); do
        if ((n > 1)); then
            [ -n "${volgende:-}" ] || { where frmVlakte6 cmdVolgende && volgende="$x $y"; } ||
                return
            # Neither the click nor Enter comes within the double-click interval of the press
            # before: no quick second press.
            xdotool sleep 0.45 mousemove $volgende click 1 sleep 0.45
            wait_for 'question open' 5 || failing "question $n did not open" || return
        fi
        xdotool key Return
        wait_for 'button cmdVolgende|box: EINDE' 5 || failing "question $n was not judged" ||
            return
    done
    wait_for 'box: EINDE VAN DE OEFENING' 5 || failing "the series did not end" || return
    sleep 0.5
    enter_held_long
    settle
    expect_no_box
    expect 'screen frmVlakte6: score 0 op 10, question closed'
    expect 'button cmdStarten'
}

# --- typed keys are always taken ----------------------------------------------------------

# Digits typed at once after a click that gives the answer box the keys, 150 ms a key: none is
# lost.
row_typed_at_once_after_a_grid_button() {
    started frmVlakte3 || return
    point_at frmVlakte3 cmdKnop_1 || return
    xdotool click 1 sleep 0.15 type --delay 150 6000
    settle
    expect 'box txtAntwoord = "6000"'
}

# The same after "Volgende".
row_typed_at_once_after_volgende() {
    started frmLengte5 || return
    type_text 1
    click frmLengte5 cmdControle
    wait_for 'button cmdVolgende' 5
    point_at frmLengte5 cmdVolgende || return
    xdotool click 1 sleep 0.15 type --delay 150 25
    settle
    expect 'screen frmLengte5: score . op 1, question open'
    expect 'box txtAntwoord = "25"'
}

# Half an answer typed, then help with its pause, the information screen, the cheat sheet or the
# calculator, then the rest: all four digits are in the box.
row_digits_kept_across_help() {
    digits_kept_across frmMassa6 help_and_back
}
help_and_back() {
    click frmMassa6 imgHelp || return
    wait_for 'windows: .*helpViewer' 5 || failing "help did not show" || return
    wait_for 'button cmdPauze' 5 || failing "no pause" || return
    sleep 0.5
    click frmMassa6 cmdPauze || return
    wait_for 'button cmdControle' 5 || failing "the question did not come back"
}
row_digits_kept_across_the_information_screen() {
    digits_kept_across frmMassa6 away_and_back imgInfo frmSchaal3
}
row_digits_kept_across_the_cheat_sheet() {
    digits_kept_across frmMassa6 away_and_back imgSpieken frmSchaal0
}
away_and_back() {
    click frmMassa6 "$1" || return
    click_when_shown "$2" imgVerder || return
    back_alone frmMassa6
}
row_digits_kept_across_the_calculator() {
    digits_kept_across frmMassa6 calculator_and_back
}
calculator_and_back() {
    calculator_opened frmMassa6 || return
    click frmRekenapparaat cmdSluiten2 || return
    back_alone frmMassa6
}
back_alone() {
    wait_for "windows: $1\$" 5 || failing "$1 did not come back alone"
}

# On the screen whose box takes keys before "Starten": what was typed stays, and the first key
# after "Starten" lands after it.
row_typed_before_starten_kept() {
    opened frmTemperatuur3 || return
    click frmTemperatuur3 txtAntwoord || return
    type_text -1
    click frmTemperatuur3 cmdStarten || return
    wait_for 'question open' 5 || failing "no question opened" || return
    settle 0.3
    expect_typed frmTemperatuur3 -1
    type_text 2
    settle 0.5
    expect_typed frmTemperatuur3 -12
}

# Tab between the three boxes of the sale screen, keys 100 ms apart: each box holds its own part.
row_tab_between_the_sale_boxes() {
    started frmProcent5 || return
    xdotool key --delay 100 1 2 0 Tab 3 0 Tab 1 6 0 period 0 0
    settle 0.5
    expect 'box txtAntwoord = "120"'
    expect 'box txtAntwoord2 = "30"'
    expect 'box txtAntwoord3 = "160,00"'
}

# --- the program keeps its own windows ----------------------------------------------------

# Help opened with one click beside a half-typed answer: help stands in front with the keys, and
# Enter a while later judges nothing. Escape closes help, and the answer box has the keys again.
row_help_opened_with_one_click_then_enter() {
    started frmMassa6 || return
    type_text 7
    click frmMassa6 imgHelp || return
    wait_for 'windows: .*helpViewer' 5 || failing "help did not show" || return
    sleep 2
    xdotool key Return
    settle
    expect 'active: helpViewer'
    expect_nothing_judged frmMassa6 7
    xdotool key Escape
    wait_for 'windows: frmMassa6$' 5 || failing "Escape did not close help" || return
    sleep 0.3
    type_text 8
    settle 0.5
    expect_typed frmMassa6 78
}

# Help left open when the child goes home: the menu comes in front of it, and a balloon that
# help stood over opens its topic.
row_balloon_under_help_opens_its_topic() {
    opened frmMassa6 || return
    click frmMassa6 imgHelp || return
    wait_for 'windows: .*helpViewer' 5 || failing "help did not show" || return
    sleep 0.5
    click frmMassa6 imgVerder || return
    wait_for 'windows: .*frmMenu' 5 || failing "the menu did not come back" || return
    settle 0.5
    expect 'active: frmMenu'
    click frmMenu imgOefening8 || return
    wait_for 'windows: .*frmLand1' 5 || failing "the balloon did not open its topic"
}

# Four trips to the information screen or the cheat sheet, a digit typed after each: every digit
# is in the box.
row_digits_kept_across_four_information_trips() {
    digits_kept_across_trips imgInfo frmSchaal3
}
row_digits_kept_across_four_cheat_sheet_trips() {
    digits_kept_across_trips imgSpieken frmSchaal0
}
digits_kept_across_trips() {
    started frmMassa6 || return
    local n typed=
    for n in 1 2 3 4; do
        type_text $n
        typed+=$n
        away_and_back "$1" "$2" || return
        sleep 0.3
    done
    type_text 5
    settle 0.5
    expect_typed frmMassa6 "${typed}5"
}

# The calculator left open, the information screen and back: the answer box has the keys.
row_digit_after_the_information_screen_with_the_calculator_open() {
    started frmMassa6 || return
    type_text 5
    calculator_opened frmMassa6 || return
    click frmMassa6 imgInfo || return
    click_when_shown frmSchaal3 imgVerder || return
    wait_for 'windows: .*frmMassa6' 5 || failing "frmMassa6 did not come back" || return
    sleep 0.3
    type_text 7
    settle 0.5
    expect_typed frmMassa6 57
}

# The key filter's box closed by a click on its OK, with the calculator under the pointer: the
# digits after it land in the answer box.
row_digits_after_the_key_box_closed_over_the_calculator() {
    started frmVlakte6 || return
    type_text 6
    calculator_opened frmVlakte6 || return
    click frmVlakte6 txtAntwoord || return
    key_box_came a || return
    sleep 0.5
    click "Even opletten !" OK || return
    settle 0.5
    expect_no_box
    type_text 07
    settle 0.5
    expect_typed frmVlakte6 607
}

# A screen opened by a next arrow has the keys: Space on its "Starten" starts one series.
row_space_on_starten_after_a_next_arrow() {
    opened frmMassa1 || return
    click frmMassa1 imgVerder || return
    wait_for 'windows: frmMassa2$' 5 || failing "frmMassa2 did not open" || return
    settle 0.5
    expect 'active: frmMassa2'
    xdotool key space
    settle
    expect 'screen frmMassa2: score 0 op 0, question open'
}

# Escape at the menu's question whether to see the scores answers nothing: the box waits.
row_escape_at_the_results_box() {
    click frmMenu imgSluiten || return
    wait_for 'box: RESULTATEN' 5 || failing "no box came" || return
    sleep 0.5
    xdotool key Escape
    settle 1
    expect 'box: RESULTATEN'
    expect 'windows: .*frmMenu'
}

# --- typing on past a box, a held Space, a box's close button ------------------------------

# Typed on at once past a letter the key filter refuses, 120 ms a key: the box comes for the
# letter, and the digits typed while it comes land in the answer box once it is closed.
row_typed_on_past_a_refused_key() {
    started frmMassa6 || return
    typed_on_past_the_key_box frmMassa6 3a45 txtAntwoord 345
}
row_typed_on_past_a_refused_blank() {
    started frmProcent5 || return
    typed_on_past_the_key_box frmProcent5 "4 500" txtAntwoord 4500
}
# The hours box of the time word problems refuses a letter with a box of its own.
row_typed_on_past_a_refused_key_in_the_hours() {
    started frmTijd2 || return
    typed_on_past_the_key_box frmTijd2 2a3 txtUren 23 "Fout - berichtje"
}
typed_on_past_the_key_box() {
    type_text "$2" 120
    wait_for "box: ${5:-Even opletten}" 5 || failing "no box came" || return
    sleep 0.5
    xdotool key Return
    settle
    expect_no_box
    expect_typed "$1" "$4" "$3"
}

# The sale screen with the calculator left open: three trips to the information screen, a digit
# typed after each: all three are in the first box, the one the child was typing in.
row_box_in_use_kept_across_information_trips_with_the_calculator_open() {
    started frmProcent5 || return
    type_text 1
    calculator_opened frmProcent5 1 imgRekenapparaat || return
    local n
    for n in 2 3 4; do
        click frmProcent5 imgInfo || return
        click_when_shown frmSchaal8 imgVerder || return
        wait_for 'windows: .*frmProcent5' 5 || failing "frmProcent5 did not come back" || return
        sleep 0.3
        type_text $n
    done
    settle 0.5
    expect_typed frmProcent5 1234
    expect 'box txtAntwoord2 = ""'
}

# Two boxes of the sale screen typed in, the second reached with Tab, help left open and the
# information screen visited: the second box still has the keys.
row_box_in_use_kept_across_the_information_with_help_open() {
    started frmProcent5 || return
    xdotool key --delay 100 1 0 Tab 2 1
    click frmProcent5 imgHelp || return
    wait_for 'windows: .*helpViewer' 5 || failing "help did not show" || return
    sleep 1
    click frmProcent5 imgInfo || return
    click_when_shown frmSchaal8 imgVerder || return
    wait_for 'windows: .*frmProcent5' 5 || failing "frmProcent5 did not come back" || return
    sleep 0.3
    type_text 6
    settle 0.5
    expect 'box txtAntwoord = "10"'
    expect 'box txtAntwoord2 = "216"'
    expect 'box txtAntwoord3 = ""'
}

# Space held a second to close a box on a loaded machine: the box closes, and the key's repeats
# type no blanks into what lies beneath.
row_space_held_after_the_tips_box_on_a_loaded_machine() {
    # The tips picture blinks: one of its two faces is on view.
    local face=imgInfo1
    ask "at frmMenu imgInfo1" && [ "${reply%$'\n'}" = none ] && face=imgInfo2
    click frmMenu $face || return
    wait_for 'box: BELANGRIJKE INFORMATIE' 5 || failing "no box came" || return
    sleep 0.5
    under_load space_held_long
    settle
    expect_no_box
    expect 'box txtNaam = ""'
}
row_space_held_after_the_key_box_on_a_loaded_machine() {
    started frmLand2 || return
    key_box_came 4a || return
    sleep 0.5
    under_load space_held_long
    settle
    expect_nothing_judged frmLand2 4
}
space_held_long() {
    xdotool keydown space sleep 1 keyup space
}

# The window manager's close button on the menu's question whether to see the scores answers
# nothing: the box waits for "Ja" or "Nee". Without a window manager the keys reach the box.
row_close_at_the_results_box() {
    click frmMenu imgSluiten || return
    wait_for 'box: RESULTATEN' 5 || failing "no box came" || return
    sleep 0.5
    xdotool key alt+F4
    settle 1
    expect 'box: RESULTATEN'
    expect 'windows: .*frmMenu'
}

# --- the box the child clicks, Backspace at a refused key's box ---------------------------

# The sale screen with the calculator or help left open in front of it: "54" in the first box, a
# click in the second, "50": each box holds its own two digits. On the bare X server the click
# brings the screen forward, and the window system gives it the keys after the press.
row_second_box_clicked_with_the_calculator_open() {
    started frmProcent5 || return
    type_text 54
    calculator_opened frmProcent5 1 imgRekenapparaat || return
    second_box_clicked_then_typed
}
row_second_box_clicked_with_help_open() {
    started frmProcent5 || return
    type_text 54
    help_left_open frmProcent5 || return
    second_box_clicked_then_typed
}
second_box_clicked_then_typed() {
    click frmProcent5 txtAntwoord2 || return
    type_text 50
    settle 0.5
    expect 'box txtAntwoord = "54"'
    expect_typed frmProcent5 50 txtAntwoord2
}
# A click between the digits of the first box with the calculator in front: the digit typed next
# lands where the click put the cursor.
row_click_between_digits_with_the_calculator_open() {
    started frmProcent5 || return
    type_text 54
    calculator_opened frmProcent5 1 imgRekenapparaat || return
    click frmProcent5 txtAntwoord || return
    type_text 0
    settle 0.5
    expect 'box txtAntwoord = "504"'
}
help_left_open() {
    click "$1" imgHelp || return
    wait_for 'windows: .*helpViewer' 5 || failing "help did not show" || return
    sleep 1
}

# The time word problems with help left open: a digit in the hours box, a click in the minutes
# box, a digit: it lands in the minutes box.
row_minutes_box_clicked_with_help_open() {
    started frmTijd2 || return
    type_text 1
    help_left_open frmTijd2 || return
    click frmTijd2 txtMinuten || return
    type_text 5
    settle 0.5
    expect 'box txtUren = "1"'
    expect_typed frmTijd2 5 txtMinuten
}

# Backspace at the key filter's box takes back the letter it came for, not the digit before it.
row_backspace_at_the_key_box() {
    started frmMassa6 || return
    key_box_came 3a || return
    sleep 0.5
    xdotool key BackSpace
    sleep 0.3
    xdotool key Return
    settle
    expect_no_box
    expect_typed frmMassa6 3
}
# The same typed quickly, 120 ms a key, a digit after the Backspace.
row_backspace_typed_on_past_a_refused_key() {
    started frmMassa6 || return
    xdotool key --delay 120 3 a BackSpace 5
    wait_for 'box: Even opletten' 5 || failing "no box came" || return
    sleep 0.5
    xdotool key Return
    settle
    expect_no_box
    expect_typed frmMassa6 35
}
