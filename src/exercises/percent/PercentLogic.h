#pragma once
#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The arithmetic behind the percent screens, apart from any widget.
namespace PercentLogic {

// The four choices of a question, rotated: the label k (0 to 3) shows text ((k + r - 1) mod 4)
// of the line, for a rotation r from 1 to 4.
int choiceRotation(double random); // Int(Rnd * 4 + 1)
std::array<QString, 4> rotatedChoices(const std::array<QString, 4>& texts, int rotation);

// The grid of the second percent screen: 25 cells, 20 at level 1.
constexpr int kGridCells = 25;
int visibleCells(int level);
// Column and row (from 0, top left) of a cell; -1, -1 outside the grid.
QPoint cellPosition(int cell);
// The cells that stay green for a count: 0 to count - 1, kept within the grid.
int greenCells(int count);

// A vat's cover hangs from its top over the liquid: 2415 twips is an empty vat, 15 a full one,
// and each 120 twips is 5 % of the vat.
constexpr int kEmptyCover = 2415;
constexpr int kFullCover = 15;
constexpr int kFillStep = 120;
// The cover after one tick of the fill animation.
int filledCover(int cover);
// The share of the vat that is filled, in percent, for a cover on the grid of steps.
std::optional<int> filledPercent(int cover);
int coverFor(int percent);
// A cover height as the bank writes it: whole steps from full to empty.
bool validCover(int cover);

// The start screen of the sale: the colours of "Kopen ?" and "Betalen ?" at a step from 1 to 6.
struct ColourPair {
    QColor kopen;
    QColor betalen;
};
ColourPair startScreenColours(int step);
int nextColourStep(int step);

// Amounts in cents, written as the sale's texts write them: "1.400,00 €" or "1050".
std::optional<long long> parseEuro(const QString& text);
// What a price costs after a discount of whole percents, rounded to the cent.
long long discounted(long long cents, int percent);
// An amount as the child types it: "1050" for whole euros, "1050,5" or "1050,55" otherwise.
QString typedAmount(long long cents);
// The amount with two decimals and a thousands point: "1.050,00 €".
QString writtenAmount(long long cents);

} // namespace PercentLogic
