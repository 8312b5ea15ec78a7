#pragma once
#include "Synth.h"

#include <QString>

// The six sound clips, made from tones and noise.
Samples rightAnswerClip();  // goed.wav: a rising chime
Samples wrongAnswerClip();  // fout.wav: two gentle falling tones
Samples clickClip();        // klik.wav
Samples blipClip();         // blip.wav
Samples whooshClip();       // whoosh.wav: a noise sweep
Samples cashRegisterClip(); // kassa.wav: rattle and bell

// Writes all six into `folder` (the Geluid folder). False when one cannot be written.
bool writeClips(const QString& folder);
