#pragma once
#include <QColor>
#include <QRect>
#include <QString>

class QFontMetrics;

// The grid of twenty question buttons of the conversion-grid screens, apart from widgets.
namespace ConversionGrid {

constexpr int kButtons = 20;
constexpr int kColumns = 4;
constexpr int kAnimals = 12; // dier1.jpg to dier12.jpg

// Button k stands in column k mod 4 and row k div 4; neighbours overlap by 15 twips.
QRect buttonPlace(int k);
// The rectangle the twenty buttons cover, where the animal picture lies beneath them.
QRect gridPlace();

enum class ButtonState { Empty, Open, Chosen, Right, Wrong };
QColor colourOf(ButtonState state);
bool enabledIn(ButtonState state);
bool visibleIn(ButtonState state);
// A choice: the chosen button turns grey, every other one that is not red turns blue again.
ButtonState afterChoice(ButtonState state, bool chosenOne);

// The number of the animal drawn from a random number in [0, 1): 1 to 12.
int animalNumber(double random);

// A question's caption broken at blanks into lines that fit the width (pixels).
QString wrapCaption(const QString& text, const QFontMetrics& metrics, int width);

} // namespace ConversionGrid
