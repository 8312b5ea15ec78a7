// Screen code: frmSchaal6
#include "info/MoneyLadderScreen.h"

#include "platform/Paths.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QDir>
#include <QLabel>

namespace MoneyLadder {
// Example: a field "pics\euro.gif" becomes "pics/euro.gif" and is then taken from the current
// directory; an absolute name is kept as it stands after the separator change.
QString picturePath(const QString& field) {
    if (field.isEmpty())
        return {};
    QString name = field;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::isAbsolutePath(name) ? name : Paths::underCurrent(name);
}
} // namespace MoneyLadder

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kBlue(0x00, 0x00, 0xC0);

// One box of the unit rows: its label text, its fill as 0xRRGGBB for QColor::fromRgb, and its
// label's point size.
struct Piece {
    const char* name;
    QRgb fill;
    double points;
};
// clang-format off
constexpr Piece kNotes[] = {
    {"500 €", 0xC0C0FF, 20.25}, {"200 €", 0xFFFF80, 20.25}, {"100 €", 0x80FF80, 20.25},
    {"50 €", 0xFFE0C0, 20.25},  {"20 €", 0xC0FFFF, 20.25},  {"10 €", 0xFFC0C0, 20.25},
    {"5 €", 0xE0E0E0, 20.25}};
constexpr Piece kCoins[] = {
    {"2 €", 0xFFFFC0, 20.25},    {"1  €", 0xFFFFC0, 20.25},   {"50 cent", 0xFFFF80, 17.25},
    {"20 cent", 0xFFFF80, 17.25},   {"10 cent", 0xFFFF80, 17.25},   {"5 cent", 0xFFC080, 17.25},
    {"2 cent", 0xFFC080, 17.25},    {"1 cent", 0xFFC080, 17.25}};
// clang-format on

// An empty name leaves the frame without a picture.
Picture piecePicture(const QString& field) {
    const QString path = MoneyLadder::picturePath(field);
    return path.isEmpty() ? Picture() : Picture::load(path);
}

// An empty picture frame placed by a twips rectangle; showFields gives it a picture for each line
// shown.
ImageControl* frame(QWidget* parent, const QString& name, const QRect& twips) {
    auto* picture = new ImageControl(parent, name);
    picture->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    return picture;
}
} // namespace

MoneyLadderScreen::MoneyLadderScreen()
    : LadderScreen(
          QStringLiteral("frmSchaal6"), QStringLiteral("  ZORVALI : GELDWAARDEN"),
          BackLook::ToExercise,
          {QStringLiteral("schaal6.txt"), MoneyLadder::kPieces, 5, MoneyLadder::kStartLine, -1}) {
    buildRows();
    // The coin's small frame stands centred over the note's large one.
    img01 = frame(this, QStringLiteral("img01"), {2520, 2760, 4965, 2865});
    img02 = frame(this, QStringLiteral("img02"), {4080, 3360, 1650, 1665});
    // The up arrow stands 360 twips above the down arrow, both at left 4800.
    placeArrows(4800, 1920, 4800, 2280);
    lblMaat1 =
        ladderLabel(this, QStringLiteral("lblMaat1"), {}, {5400, 1920, 6495, 735}, 27.75, kNavy);
    // The "=" between the pictures and lblMaat3; the down arrow's handler hides it on the last
    // line.
    lblGelijk = ladderLabel(this, QStringLiteral("lblGelijk"), QStringLiteral("="),
                            {7800, 3000, 615, 495}, 21.75, kNavy, true);
    // Wide enough for the longest line of the ladder, "is de kleinste munt".
    lblMaat3 =
        ladderLabel(this, QStringLiteral("lblMaat3"), {}, {8520, 3000, 3975, 615}, 21.75, kNavy);
    buildTexts();
    // Field 1 goes to lblMaat1 and field 2 to lblMaat3; fields 3 and 4, the picture names, go
    // through showFields instead.
    showsField(1, lblMaat1, QStringLiteral("het geld met zijn naam"));
    showsField(2, lblMaat3, QStringLiteral("de waarde in kleiner geld"));
}

// One counter runs across both rows, so the names go from Shape_0 and lblMunt_0 to Shape_14 and
// lblMunt_14 without repeats. Boxes are 1335 wide at steps of 1320, so neighbours overlap by 15
// twips; the coin row at 960 overlaps the 735-high note row at 240 by 15 as well. Example: the
// eighth coin, 1 cent, lies at left 360 + 7 × 1320 = 9600.
void MoneyLadderScreen::buildRows() {
    int n = 0;
    // Generic over the array type, so the seven notes and the eight coins pass through the same
    // code.
    auto row = [this, &n](const auto& pieces, int top) {
        int left = 360;
        for (const Piece& piece : pieces) {
            auto* shape = new ShapeControl(this, QStringLiteral("Shape_%1").arg(n));
            shape->setGeometry(Twips::rect(left, top, 1335, 735));
            shape->setFill(QColor::fromRgb(piece.fill));
            ladderLabel(this, QStringLiteral("lblMunt_%1").arg(n), QString::fromUtf8(piece.name),
                        {left, top + 120, 1335, 495}, piece.points, kNavy, true);
            left += 1320;
            ++n;
        }
    };
    row(kNotes, 240);
    row(kCoins, 960);
    ladderLabel(this, QStringLiteral("Label11"), QStringLiteral("eenheden"), {9840, 360, 2175, 495},
                21.75, kNavy);
}

void MoneyLadderScreen::buildTexts() {
    ladderLabel(this, QStringLiteral("Label16"), QStringLiteral("(gebruik de pijltjes)"),
                {1800, 2040, 2895, 495}, 15.75, kBlue);
    ladderLabel(
        this, QStringLiteral("Label17"),
        QStringLiteral("(de afmetingen zijn verschillend bij de echte munten en biljetten)"),
        {7800, 3840, 3735, 1215}, 15.75, kBlue);
    ladderLabel(this, QStringLiteral("Label10"),
                QStringLiteral("Bij geldwaarden spreken we over biljetten (van papier) of over "
                               "munten (van metaal). De geldwaarde kan in verschillende eenheden "
                               "worden uitgedrukt."),
                {360, 5760, 11535, 735}, 15.75, kBlue);
    ladderLabel(this, QStringLiteral("Label13"),
                QStringLiteral("Je kunt bijvoorbeeld de prijs van een blikje frisdrank uitdrukken "
                               "in euro maar ook in cent."),
                {360, 6480, 11535, 735}, 15.75, QColor(0x80, 0x00, 0x00));
    ladderLabel(this, QStringLiteral("Label14"),
                QStringLiteral(" ( je mag ook eurocent tegen een cent zeggen )"),
                {3120, 6840, 7215, 495}, 15.75, QColor(0x00, 0x40, 0x40));
}

// Field 3 names the large picture and field 4 the small one; both frames are set again at every
// line, and an empty field leaves a frame with no picture.
void MoneyLadderScreen::showFields(const LadderFile::Line& line) {
    img01->setPicture(piecePicture(line.field(3)));
    img02->setPicture(piecePicture(line.field(4)));
}

// A step up always leaves the last line, so "=" is shown again before the base class moves.
void MoneyLadderScreen::imgB1_Click() {
    lblGelijk->show();
    LadderScreen::imgB1_Click();
}

void MoneyLadderScreen::imgO1_Click() {
    lblGelijk->show();
    LadderScreen::imgO1_Click();
    if (ladderPosition() >= MoneyLadder::kPieces)
        lblGelijk->hide();
}
