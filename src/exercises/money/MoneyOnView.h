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
    // Counts a piece the screen shows elsewhere; one not on view names `unseenPicture` when its
    // picture is why (empty when something else keeps it away).
    void add(int denomination, bool shown, const QString& unseenPicture = {});
    // The pictures that cannot be shown, and what that means to the child.
    UnseenPictures unseen() const;
    // Refuses in `bank` every good line whose amount, in field `field` as `rules` read it, the
    // money on view cannot pay exactly.
    void refuseUnpayable(CheckedBank& bank, int lastLine, int field, BankFields::Rules rules) const;
    // Refuses in `bank` every good line whose amount, in field `amountField`, the money on view
    // pays only with more pieces than all the screen's money would: the fewest pieces the line
    // names in `countField` are then more than a child can match.
    void refuseBeyondFewest(CheckedBank& bank, int lastLine, int amountField, int countField,
                            BankFields::Rules rules) const;

  private:
    struct Piece {
        int denomination;
        QString picture;
        bool shown;
    };
    bool allShown() const;
    // The values in cents of the pieces, of those on view only or of all.
    std::vector<int> centsOf(bool onViewOnly) const;
    std::vector<Piece> pieces_;
};
