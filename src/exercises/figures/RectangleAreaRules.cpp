/*
 * Pure rules for the rectangle area screen, with no state between calls. They pick the square or
 * rectangle figure and the conversion hint by level and line, turn a random number into a figure
 * colour, place the tool bar, write the answer line, and convert an area between metric units.
 * Each function works only from its arguments.
 */
#include "exercises/figures/RectangleAreaRules.h"

#include <array>
#include <cmath>

namespace RectangleAreaRules {

bool isSquareLine(int level, int line) {
    // Any level other than 1 uses the level-2 line numbers.
    return level == 1 ? (line == 7 || line == 14) : (line == 9 || line == 16);
}

bool isHintLine(int line) {
    constexpr std::array kHintLines{1, 2, 4, 6, 8, 10, 11, 13, 14, 15, 18, 19, 20, 21, 24, 25};
    for (int l : kHintLines)
        if (l == line)
            return true;
    return false;
}

int colourDraw(double r) {
    // The int cast truncates: r = 0.5 gives 5.5, which becomes 5.
    return int(9 * r + 1);
}

QColor figureColour(int draw) {
    // Adding 5 before the second modulo keeps negative draws in 0 to 4: -3 % 5 is -3, then 2,
    // which is magenta.
    switch (((draw % 5) + 5) % 5) {
    case 0:
        return QColor(0xFF, 0, 0);
    case 1:
        return QColor(0, 0xFF, 0);
    case 2:
        return QColor(0xFF, 0, 0xFF);
    case 3:
        return QColor(0, 0xFF, 0xFF);
    default:
        return QColor(0, 0, 0xFF);
    }
}

ToolBarPlaces toolBarForLevel(int level) {
    // At level 2, info, settings and next each move 720 twips right (1920 to 2640), and the strip
    // widens by the same 720 to make room for the calculator.
    if (level == 2)
        return {true, 2640, 3360, 4080, 4455};
    return {false, 1920, 2640, 3360, 3735};
}

QString answerLine(int level, bool withUnits, const QString& side1, const QString& unit1,
                   const QString& side2, const QString& unit2, const QString& answer) {
    if (level != 1)
        return answer;
    if (withUnits)
        return side1 + QLatin1Char(' ') + unit1 + QStringLiteral(" x ") + side2 + QLatin1Char(' ') +
               unit2 + QStringLiteral(" = ") + answer;
    return side1 + QStringLiteral(" x ") + side2 + QStringLiteral(" = ") + answer;
}

namespace {
// A length unit in millimetres; 0 when unknown.
double millimetres(const QString& unit) {
    static const std::array<std::pair<const char*, double>, 7> kUnits{
        {{"mm", 1}, {"cm", 10}, {"dm", 100}, {"m", 1e3}, {"dam", 1e4}, {"hm", 1e5}, {"km", 1e6}}};
    for (const auto& [name, value] : kUnits)
        if (unit == QLatin1String(name))
            return value;
    return 0;
}
} // namespace

std::optional<double> areaIn(double side1, const QString& unit1, double side2, const QString& unit2,
                             const QString& areaUnit) {
    const double u1 = millimetres(unit1), u2 = millimetres(unit2);
    // The area unit must end in ², which is dropped before the lookup: "cm²" becomes "cm".
    if (!areaUnit.endsWith(QChar(0xB2)))
        return std::nullopt;
    const double ua = millimetres(areaUnit.chopped(1));
    if (u1 == 0 || u2 == 0 || ua == 0)
        return std::nullopt;
    // 6 cm by 4 cm in dm² gives 60 × 40 / (100 × 100) = 0.24.
    const double area = side1 * u1 * side2 * u2 / (ua * ua);
    // Rounding to six decimals removes the floating-point noise that the powers of ten leave.
    return std::round(area * 1e6) / 1e6;
}

} // namespace RectangleAreaRules
