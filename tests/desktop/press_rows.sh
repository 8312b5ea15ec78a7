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

# The calculator opened with one click of its button, or a double click, and in front.
calculator_opened() {
    click "$1" imgRekenen "${2:-1}"
    wait_for 'windows: .*frmRekenapparaat' 5 || failing "the calculator did not come" || return
    settle 0.7
}

# A box came: the key filter's after a letter the box refuses.
key_box_came() {
    type_text "$1"
    wait_for 'box: Even opletten' 5 || failing "no box came"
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
