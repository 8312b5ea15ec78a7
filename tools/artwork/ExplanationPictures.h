#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// The pictures of the explanation pages of the information screens, each drawn at the size of
// the frame that shows it.

// The information screens' gradient at a height of y pixels (0 to 580): pictures shown on it
// blend their soft edges into this colour.
QColor infoBackgroundAt(double y);

QImage drawMetricLadder(); // ladder.gif, 252 x 353: the length units on the rungs of a ladder

QImage drawAlarmClock();    // klok1.gif, 209 x 225: an alarm clock
QImage drawWallClock();     // klok2.gif, 240 x 240: a clock at seven o'clock, hands labelled
QImage drawStopwatch();     // chrono.gif, 249 x 207: a stopwatch
QImage drawSmallAnalogue(); // klok_analoog.png, 81 x 80: a dial with hands
QImage drawSmallDigital();  // klok_digitaal.png, 81 x 80: a clock with figures

QImage drawTallThermometer();    // thermometer2.gif, 81 x 473: 0 °C at its middle
QByteArray drawThermometerWmf(); // thermometer.wmf, 142 x 335
constexpr int kThermometerWmfWidth = 142;
constexpr int kThermometerWmfHeight = 335;

QImage drawHundredSquares(); // procent01.gif, 297 x 329: a hundred squares, one coloured
QImage drawReportCard();     // procent02.gif, 78 x 71: a school report with a percentage
QImage drawPieChart();       // procent03.gif, 302 x 271: a pie of eleven slices

// Writes the pictures above into the Beeld folder (the two small clocks into Beeld/design).
bool writeExplanationPictures(const QString& folder);
