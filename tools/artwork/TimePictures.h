#pragma once
#include <QImage>
#include <QString>

// The pictures of the time exercises: the question clocks at every five minutes, the start
// pictures, the parts of the day, the objects of the word problems, the blinking information
// icon, the calendar's arrows and the children beside the screens.
QImage drawQuestionClock(int hours, int minutes); // Beeld5/klok_HHMM.gif, 200 x 200
QImage drawGrandfatherClock();                    // Beeld/klok03.gif, 177 x 345
// A colour emoji; pictures larger than 150 pixels get a light round plate behind it.
QImage drawEmojiPicture(const QString& emoji, int size);

bool writeTimePictures(const QString& stage);
