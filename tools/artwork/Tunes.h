#pragma once
#include "Tune.h"

#include <QString>

// The eight background tunes, each our own melody.
TuneSheet irishJig();       // wilucome.mid, "Iers deuntje 1"
TuneSheet littleSymphony(); // ballet.mid, "kleine symfonie"
TuneSheet irishReel();      // highreel.mid, "Iers deuntje 3"
TuneSheet pianoPiece();     // furelise2.mid, "piano-muziek"
TuneSheet waltz();          // duits.mid, "even dansen ?"
TuneSheet rainDance();      // singingrain.mid, "regendansje"
TuneSheet irishPolka();     // pipeswed.mid, "Iers deuntje 2", the tune heard at the start
TuneSheet tiptoe();         // mission.mid, "spannend"

constexpr double kShortestTuneSeconds = 30.0;

// Writes all eight into `folder` (the Geluid folder). False when one fails.
bool writeTunes(const QString& folder);
