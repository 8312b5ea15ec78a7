#pragma once
#include "ui/FixedFiles.h"

// The pictures the frame shows on every exercise screen, beside its tool bar and its eyes.
namespace FramePictures {

inline constexpr FixedFile kBackground =
    FixedFiles::decoration("Beeld/design/oefening_achtergrond.png");

// The right and the wrong mark: without them the verdict shows only in the score.
inline constexpr const char* kWithoutMarks =
    "Of je antwoord juist of fout is, zie je dan alleen aan je score.";
inline constexpr FixedFile kRightMark =
    FixedFiles::question("Beeld/design/goed.png", kWithoutMarks);
inline constexpr FixedFile kWrongMark =
    FixedFiles::question("Beeld/design/fout.png", kWithoutMarks);

} // namespace FramePictures
