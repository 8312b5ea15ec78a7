#pragma once
#include <QImage>
#include <QString>

// The screens' own design pictures, written as PNG into Beeld/design.
QImage drawMenuBackground(); // 1042 x 745: sky, clouds, sun and grassy hills
QImage drawLogo();           // 233 x 145: the word "Zorvali" over a ruler

// The tool bar icons, 42 x 42, for a light yellow bar.
QImage drawInfoIcon();         // over.png
QImage drawMusicChoiceIcon();  // muziekkeuze.png
QImage drawMusicIcon();        // muziek.png
QImage drawSoundOnIcon();      // geluid_aan.png
QImage drawSoundOffIcon();     // geluid_uit.png
QImage drawExitIcon();         // sluiten.png
QImage drawTipsIcon(bool lit); // tips1.png lit, tips2.png dark

bool writeDesignPictures(const QString& folder);

// The exercise screens' design pictures, also into Beeld/design.
// The background, oefening_achtergrond.png: pale and calm, drawn unscaled from the window's
// top-left corner, its right and bottom edges fading into the window's grey #E0E0E0.
constexpr int kExerciseBackgroundWidth = 850;
constexpr int kExerciseBackgroundHeight = 580;
QImage drawExerciseBackground();

// The exercise screens' tool bar icons, 42 x 42.
QImage drawHelpIcon();         // help.png: an open book
QImage drawCalculatorIcon();   // rekenen.png: a pocket calculator
QImage drawMeasuresInfoIcon(); // informatie.png: a ruler with an "i"
QImage drawPeekIcon();         // spieken.png: an eye peeking over a paper
QImage drawToolsIcon();        // instellingen.png: a spanner and a screwdriver
QImage drawNextIcon();         // verder.png: a green arrow to the right
QImage drawBackIcon();         // terug.png: a curved arrow back to a house

// The marks of a verdict, 49 x 49 on transparent.
QImage drawRightMark(); // goed.png: a green tick
QImage drawWrongMark(); // fout.png: a red cross

// The watching eyes, 97 x 49: the whites on grey behind everything, the four blink frames
// (0 open, 3 shut: only the upper lids, transparent elsewhere) and the 25 x 25 pupil.
QImage drawEyesBehind();       // ogen_achter.png
QImage drawEyeLids(int frame); // ogen0.png to ogen3.png
QImage drawPupil();            // pupil.png

bool writeExerciseDesignPictures(const QString& folder);
