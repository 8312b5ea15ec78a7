#pragma once
#include "exercises/frame/ExerciseForm.h"

#include <QString>
#include <vector>

class CheckedBank;
class ImageControl;

// The money a screen pays with, as the child sees it: each piece (a denomination, 1 for 500 euro
// to 15 for 1 cent) with its picture, shown or not. A piece whose picture cannot be shown is not
// on the screen and pays nothing: "Starten" names its picture, and a bank line whose amount the
// money on view cannot pay exactly is one no child can answer.
class MoneyOnView {
  public:
    void clear();
    // Shows a piece in `control` with its picture `file` of Beeld6, read afresh; a piece whose
    // picture cannot be shown is hidden, and counted as not on view.
    void show(ImageControl* control, int denomination, const QString& file);
    // The pictures that cannot be shown, and what that means to the child.
    UnseenPictures unseen() const;
    // Refuses in `bank` every good line whose amount, in field `field` as `rules` read it, the
    // money on view cannot pay exactly.
    void refuseUnpayable(CheckedBank& bank, int lastLine, int field, BankFields::Rules rules) const;

  private:
    struct Piece {
        int denomination;
        QString picture;
        bool shown;
    };
    std::vector<Piece> pieces_;
};
