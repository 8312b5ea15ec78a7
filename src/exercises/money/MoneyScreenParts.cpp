/*
 * Places controls given in twips and builds the plus/minus switch of the payment screens. `build`
 * makes a grey rounded frame with a "+" caption on it, the clickable picture below it and two hint
 * labels beside it. A click on the picture calls `setPlus` and a double click calls `setMinus`.
 * The mode is kept only as the caption's text: `setPlus` and `setMinus` rewrite it with its
 * colour, and `plusMode` reads it back. So `build` must run before any other member.
 */
#include "exercises/money/MoneyScreenParts.h"

#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>

namespace MoneyScreenParts {

// A null control is skipped. Otherwise the rectangle's four twips values are turned into a widget
// geometry by `Twips::rect`.
void place(QWidget* control, const QRect& twips) {
    if (control)
        control->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
}

namespace {
// The caption text is the switch's whole state, so the text and its colour always change together
// here.
void paintMode(QLabel* label, const QString& mode, const QColor& colour) {
    label->setText(mode);
    setTextColour(label, colour);
}
} // namespace

void PlusMinusSwitch::build(QWidget* screen) {
    auto* shape1 =
        new ShapeControl(screen, QStringLiteral("Shape1"), ShapeControl::Kind::RoundedRectangle);
    place(shape1, {4320, 6960, 615, 615});
    shape1->setNoFill();
    shape1->setBorder(QColor(0x80, 0x80, 0x80), 2);
    // The label takes the frame's exact rectangle, so the centred caption sits inside the rounded
    // frame.
    lblPlusMin = makeLabel(screen, QStringLiteral("lblPlusMin"), QStringLiteral("+"),
                           {4320, 6960, 615, 615}, {36, true}, {kBlue}, Qt::AlignCenter);
    imgPlusMin = new ImageControl(screen, QStringLiteral("imgPlusMin"));
    place(imgPlusMin, {4320, 7560, 630, 630});
    imgPlusMin->setToolTip(QStringLiteral("1 x klikken: PLUS, 2 x klikken: MIN"));
    // The stand-in says the two words the hints beside it point at.
    imgPlusMin->setPressedPicture(FixedFiles::load(kPicture), QStringLiteral("PLUS\nMIN"));
    lblPlusMin2 =
        makeLabel(screen, QStringLiteral("lblPlusMin2"), QStringLiteral("<<  1 x klikken is  PLUS"),
                  {5040, 7560, 3375, 375}, {14.25, true}, {kDarkBlue});
    lblPlusMin3 =
        makeLabel(screen, QStringLiteral("lblPlusMin3"), QStringLiteral("<<  2 x klikken is  MIN"),
                  {5040, 7920, 3255, 375}, {14.25, true}, {kRed});
    // The lambdas capture `this`, so this switch must live as long as `screen`, which is the
    // connection's context object.
    QObject::connect(imgPlusMin, &ImageControl::Click, screen, [this] { setPlus(); });
    QObject::connect(imgPlusMin, &ImageControl::DblClick, screen, [this] { setMinus(); });
}

bool PlusMinusSwitch::plusMode() const {
    // Only the exact text "+" counts as plus. "-" or any other caption reads as minus.
    return lblPlusMin->text() == QLatin1String("+");
}

void PlusMinusSwitch::setPlus() {
    paintMode(lblPlusMin, QStringLiteral("+"), kBlue);
}

void PlusMinusSwitch::setMinus() {
    paintMode(lblPlusMin, QStringLiteral("-"), kRed);
}

// Both hints are shown or hidden together.
void PlusMinusSwitch::showHints(bool shown) {
    lblPlusMin2->setVisible(shown);
    lblPlusMin3->setVisible(shown);
}

} // namespace MoneyScreenParts
