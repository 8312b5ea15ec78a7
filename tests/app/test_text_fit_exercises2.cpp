// Every text a child can read on the exercise screens is whole: each screen is opened, its
// settings shown, and every line of the banks of both levels shown as a question and answered,
// dragged answers included; the check fails too when a bank line was never shown. The screens are
// split over three programs that run side by side; this one checks part 2.
#include "TextFitExercisesTest.h"

int main(int argc, char** argv) {
    return runTextFitExercises(argc, argv, 1, 3);
}
