#pragma once
#include <QString>

// The pictures of the ordering screens: the nine children beside the boards (WMF, each showing
// three blocks of its topic from large to small), the two plants beside the unit blocks (GIF)
// and the two arrows that move a block (design PNG).
bool writeOrderingPictures(const QString& pictures);
