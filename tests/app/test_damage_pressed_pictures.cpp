// Every picture the child presses (the tool bars' icons, the information screens' doors, the
// ladder arrows, the balloons, the menu's icons, the arrows that move a block, set a clock or
// page the money and the calendar, and the plus/minus switch), taken away, cut short or zeroed
// in the middle: the screen that shows it names it in one box as it opens, once in a run, and
// "Starten" asks as it did; its control shows a stand-in with its word, on view; and a press on
// it does what a press on the picture did, in a question where it waits for one.
#include "DamageTableTest.h"

int main(int argc, char** argv) {
    return runDamageTable(argc, argv, Damage::pressedPictureTargets, Damage::pictureDamagesFor);
}
