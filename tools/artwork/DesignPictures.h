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
