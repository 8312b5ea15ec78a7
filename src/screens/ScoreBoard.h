#pragma once
#include <QString>

// The run's score board: a screen writes its own cell when the child leaves it.
namespace ScoreBoard {
// The first write of the run creates the board, hidden; later writes find it as it is.
void write(const QString& cell, const QString& text);
} // namespace ScoreBoard
