#pragma once
#include "ui/TextMeasure.h"

// Whether two texts touch or cover each other: lines of them share rows and lie closer side by
// side than `gap` pixels. Lines that only meet above and below are stacked as text is.
bool textsTouch(const TextFit& a, const TextFit& b, int gap);
