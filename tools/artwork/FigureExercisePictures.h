#pragma once
#include <QString>

// The pictures of the figure exercises: the blocks and flat figures whose volume or area the
// child works out, drawn with their measures, and the children beside those screens.
bool writeFigureExercisePictures(const QString& folder);
// The objects of the content sort, the bin and the child beside them.
bool writeContentSortPictures(const QString& folder);
