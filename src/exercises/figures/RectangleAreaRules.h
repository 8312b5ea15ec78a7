#pragma once
#include <QColor>
#include <QString>
#include <optional>

// The rules of the rectangle area choice: which lines show a square, which lines give the
// conversion hint, the figure's colour, the tool bar by level and the answer line.
namespace RectangleAreaRules {

// A square on lines 7 and 14 at level 1, on lines 9 and 16 at level 2; a rectangle elsewhere.
bool isSquareLine(int level, int line);
// The level-2 lines where a miss also shows "Soms moet je eerst herleiden ( x 100 of : 100 )".
bool isHintLine(int line);
// The colour draw: the integer part of 9 × r + 1 for r in [0, 1), so 1 to 9.
int colourDraw(double r);
// The figure's fill for a draw by r mod 5: red, green, magenta, cyan, blue.
QColor figureColour(int draw);

// Where the tool bar's icons stand (twips): the calculator only at level 2.
struct ToolBarPlaces {
    bool calculator;
    int info, settings, next, stripWidth;
};
ToolBarPlaces toolBarForLevel(int level);

// The answer under "Het juiste antwoord is :". Level 1 works it out: "6 cm x 4 cm = 24" after
// "Juist ?", "6 x 4 = 24" after a time-out; level 2 gives the bare answer.
QString answerLine(int level, bool withUnits, const QString& side1, const QString& unit1,
                   const QString& side2, const QString& unit2, const QString& answer);

// The area of a rectangle with sides in length units (mm to km) in an area unit (mm² to km²);
// nothing for an unknown unit.
std::optional<double> areaIn(double side1, const QString& unit1, double side2, const QString& unit2,
                             const QString& areaUnit);

} // namespace RectangleAreaRules
