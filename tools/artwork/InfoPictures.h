#pragma once
#include <QImage>
#include <QString>

// The buttons of the information screens, written as PNG into Beeld/design.
QImage drawBackThroughDoorIcon(); // info_terug.png, 42 x 42: a green arrow through an open door
QImage drawNextPageIcon();        // info_volgende.png, 42 x 42: a pointing hand above ">>"
QImage drawLadderArrow(bool up);  // pijl_omhoog.png / pijl_omlaag.png, 23 x 23

bool writeInfoPictures(const QString& folder);
