/*
 * Builds the fixed contents of explanation pages. Texts and boxes are made at once, in twips, and
 * each arrow is made as three lines. Picture frames are only recorded with their file here;
 * Form_Load fills them. addPicture and addDesignPicture push entries onto pictures_, so a frame
 * added after Form_Load has run stays empty until Form_Load runs again. Text and line names come
 * from running counters, so their numbers follow the order of the calls.
 */
#include "info/ExplanationPage.h"

#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>

void ExplanationPage::Form_Load() {
    // Each frame gets its picture here: from the design folder when its entry is marked design,
    // else from the Beeld folder.
    for (const PendingPicture& p : pictures_)
        p.control->setPicture(p.design ? Pictures::design(p.file) : Pictures::fromBeeld(p.file));
}

void ExplanationPage::addTexts(std::span<const PageText> texts) {
    // The counter keeps rising from one call to the next, so a second addTexts goes on from the
    // last lblTekst_ number instead of starting again at 0.
    for (const PageText& text : texts)
        addText(QStringLiteral("lblTekst_%1").arg(textCount_++), text);
}

QLabel* ExplanationPage::addText(const QString& name, const PageText& text) {
    const Qt::Alignment alignment =
        (text.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    return makeLabel(this, name, QString::fromUtf8(text.text), text.twips,
                     {text.points, true, text.underlined}, {QColor::fromRgb(text.colour)},
                     alignment);
}

ImageControl* ExplanationPage::addPicture(const QString& name, const QRect& twips,
                                          const QString& file) {
    auto* picture = new ImageControl(this, name);
    picture->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    pictures_.push_back({picture, file, false});
    return picture;
}

ImageControl* ExplanationPage::addDesignPicture(const QString& name, const QRect& twips,
                                                const QString& file) {
    ImageControl* picture = addPicture(name, twips, file);
    // addPicture has just pushed this frame's entry, so back() is that entry; the flag switches
    // its folder at load.
    pictures_.back().design = true;
    return picture;
}

void ExplanationPage::addArrow(QLine shaft, QPoint tip, std::array<QPoint, 2> wings,
                               const QColor& colour, int width) {
    // Both wing strokes run from their wing point to the tip, and each of the three lines takes
    // the next Line_ number.
    const QLine lines[] = {shaft, {wings[0], tip}, {wings[1], tip}};
    for (const QLine& l : lines)
        new LineControl(this, QStringLiteral("Line_%1").arg(lineCount_++), l.x1(), l.y1(), l.x2(),
                        l.y2(), colour, width);
}

ShapeControl* ExplanationPage::addBox(const QString& name, const QRect& twips, const QColor& fill) {
    auto* box = new ShapeControl(this, name);
    box->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    box->setFill(fill);
    return box;
}
