#pragma once
#include <QString>

// The pictures of the money exercises: the coins and notes in Beeld6 (the coins to click and to
// drag, the pieces of the piles to count), the euro pictures and the till man in Beeld, and the
// plus/minus switch among the design pictures.
bool writeMoneyExercisePictures(const QString& stage);
