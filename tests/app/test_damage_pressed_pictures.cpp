// Every picture the child presses (the tool bars' icons, the information screens' doors, the
// ladder arrows, the balloons and the menu's icons), taken away, cut short or zeroed in the
// middle: the screen that shows it names it in one box as it opens, once in a run; its control
// shows a stand-in with its word, on view; and a press on it does what a press on the picture
// did.
#include "DamageTableTest.h"

int main(int argc, char** argv) {
    return runDamageTable(argc, argv, Damage::pressedPictureTargets, Damage::pictureDamagesFor);
}
