#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The balance board without its widgets: the weights of the six blocks by their rank in the
// bank line, the weighing of two pans, the dealing of the block pictures, the answer row and
// the marking of the six boxes.
namespace BalanceBoard {

constexpr int kBlocks = 6;

// The weight ("6" heaviest down to "1") of block `block` by the six fields of the line: the
// last field that names the block decides; nothing when no field names it.
std::optional<QString> weightOf(const QStringList& fields, int block);

enum class Tilt { Level, RightHeavier, LeftHeavier };
// Compares the weights on the pans as texts; an empty pan is the lighter one.
Tilt weigh(const QString& left, const QString& right);
struct PanTops {
    int left;
    int right;
};
PanTops panTops(Tilt tilt); // twips
// The number of the balance picture that shows the tilt: 1 level, 2 right pan down, 3 left.
int balancePicture(Tilt tilt);

// The picture number (1 to 6, "blokjeN.gif") that block `block` shows at rotation `shift` (1 to 6).
int blockPicture(int block, int shift);
// For each place of the answer row, heaviest first: the block whose picture it shows; nothing
// where the field names no block 0 to 5.
std::array<std::optional<int>, kBlocks> answerRow(const QStringList& fields);

// Which boxes hold the block that the line puts there, compared as texts.
std::array<bool, kBlocks> rightBoxes(const QStringList& fields, const QStringList& boxes);
int countRight(const std::array<bool, kBlocks>& right);

} // namespace BalanceBoard
