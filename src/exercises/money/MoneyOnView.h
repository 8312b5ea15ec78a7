#pragma once
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/FewestCount.h"
#include "platform/Picture.h"

#include <QString>
#include <vector>

class CheckedBank;
class ImageControl;

// The money a screen pays with or counts, as the child sees it: each piece (a denomination, 1
// for 500 euro to 15 for 1 cent) is on view only when what names it is whole (on the
// fifteen-piece screen its line of the list) and its picture decodes whole. Nothing else pays or
// counts: whether an amount can be paid, and in how many pieces at fewest, is asked of the money
// on view alone, on every money screen.
class MoneyOnView {
  public:
    void clear();
    // Reads the picture `file` of Beeld6 for a piece, afresh: the piece is on view when it
    // decodes whole. Gives the picture, empty when it cannot be shown.
    Picture load(int denomination, const QString& file);
    // The same, shown in `control`, which is hidden when the picture cannot be shown.
    void show(ImageControl* control, int denomination, const QString& file);
    // Counts a piece the screen shows elsewhere; one not on view names `unseenPicture` when its
    // picture is why (empty when something else keeps it away).
    void add(int denomination, bool shown, const QString& unseenPicture = {});

    bool onView(int denomination) const;
    // The picture of a piece on view; empty for any other.
    Picture picture(int denomination) const;
    // The pictures that cannot be shown, each once, and what that means to the child.
    UnseenPictures unseen() const;
    // How the money on view pays amounts.
    Money::FewestCount payments() const;

    // Where a bank writes its amounts: the amount to pay, and the fewest pieces that pay it
    // (-1: the line names no count).
    struct AmountFields {
        int lastLine;
        int amount;
        int fewest = -1;
    };
    // Refuses in `bank` every good line whose amount, as `rules` read the fields, the money on
    // view cannot pay exactly, or not in as few pieces as the line names.
    void refuseWhatItCannotPay(CheckedBank& bank, const AmountFields& fields,
                               BankFields::Rules rules) const;

  private:
    struct Piece {
        int denomination;
        Picture picture;
        QString unseenPicture; // named when the piece is not on view for its picture
        bool shown;
    };
    std::vector<Piece> pieces_;
};
