#pragma once
#include "ui/FixedFiles.h"
#include <QColor>
#include <QRect>
#include <QString>

class ImageControl;
class QLabel;
class QWidget;

// Pieces that the money screens share: placing the frame's controls where a money screen wants
// them, and the plus/minus switch of the payment screens.
namespace MoneyScreenParts {

const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);
const QColor kRed(0xFF, 0, 0);
const QColor kBlue(0, 0, 0xFF);
const QColor kDarkGreen(0, 0x40, 0);
const QColor kPaleGreen(0xC0, 0xFF, 0xC0);

// Moves a control to a place in twips.
void place(QWidget* control, const QRect& twips);

// The plus/minus switch: the mode label above the switch picture, with its two hints.
struct PlusMinusSwitch {
    // The switch's picture, which the child presses: where it cannot be shown the switch shows a
    // stand-in that switches as it did.
    static constexpr FixedFile kPicture = FixedFiles::pressed("Beeld/design/plusmin.png");

    QLabel* lblPlusMin = nullptr;
    ImageControl* imgPlusMin = nullptr;
    QLabel* lblPlusMin2 = nullptr;
    QLabel* lblPlusMin3 = nullptr;

    void build(QWidget* screen);
    bool plusMode() const; // the caption is exactly "+"
    void setPlus();        // Click: "+" in blue
    void setMinus();       // DblClick: "-" in red
    void showHints(bool shown);
};

} // namespace MoneyScreenParts
