// Screen code: frmSchaal0
#pragma once
#include "info/InfoForm.h"

class AnimatedGifPlayer;
class QLineEdit;

// The cheat sheet: every unit ladder of the program side by side, each unit in its coloured box
// with the factor of one step, and a small animated picture. A drill opens it with its
// cheat-sheet code; the back button brings that drill back as it was.
class CheatSheetScreen : public InfoForm {
    Q_OBJECT
  public:
    CheatSheetScreen();
    void Form_Load() override;

    AnimatedGifPlayer* animation() const { return animation_; }

  private:
    void buildLadders();

    QLineEdit* txtAnimGif;
    AnimatedGifPlayer* animation_; // imgAnimGif and tmrAnimGif
};

// Tells the registry how to make the cheat sheet.
void registerCheatSheet();
