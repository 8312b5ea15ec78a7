#pragma once
#include <QColor>

class QImage;

// The light grey #E0E0E0 of every window, behind its controls and beyond its background picture.
QColor windowGrey();

// Blends the last `band` pixels before the right and bottom edges of a background picture smoothly
// into the window's grey, which the last column and row reach: drawn at its own size from the
// window's top-left corner, the picture meets the grey beyond it without an edge.
void fadeIntoWindowGrey(QImage& image, int band);
