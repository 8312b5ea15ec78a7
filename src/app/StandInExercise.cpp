/*
 * Builds a placeholder exercise screen from its ExerciseEntry: a red title from the entry's
 * caption, a fixed notice, two hidden score labels and a tool bar with music, an optional
 * information icon and a next arrow. The icons are placed in the constructor and get their
 * pictures in Form_Load. Leaving writes "-" into the entry's score cell and follows the chain
 * through Navigation. Only a reference to the entry is kept, so the entry must outlive the screen.
 */
#include "app/StandInExercise.h"

#include "app/Navigation.h"
#include "app/ScreenTable.h"
#include "services/Muziek.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kYellow(0xFF, 0xFF, 0xC0);

ImageControl* toolIcon(QWidget* parent, const QString& name, int left, const QString& toolTip) {
    auto* icon = new ImageControl(parent, name);
    // Every icon sits on one row at top 7560 and is 630 twips square, so it lies within the yellow
    // bar, which runs from 7440 to 8295.
    icon->setGeometry(Twips::rect(left, 7560, 630, 630));
    icon->setToolTip(toolTip);
    return icon;
}

void toolBar(QWidget* parent, int width) {
    auto* bar = new ShapeControl(parent, QStringLiteral("shpWerkbalk"));
    bar->setGeometry(Twips::rect(360, 7440, width, 855));
    bar->setFill(kYellow);
    bar->setBorder(kYellow);
}
} // namespace

StandInExercise::StandInExercise(const ExerciseEntry& entry)
    : Form(QString::fromLatin1(entry.name), 15630, 11175), entry_(entry) {
    setCaption(QString::fromLatin1(entry.caption));
    makeLabel(this, QStringLiteral("lblTitel"), caption().trimmed(), {360, 360, 12000, 615},
              {20.25, true}, {QColor(0xFF, 0, 0)});
    makeLabel(this, QStringLiteral("lblUitleg"),
              QStringLiteral("Aan deze oefening wordt nog gewerkt. Klik op de pijl onderaan om "
                             "verder te gaan."),
              {360, 1440, 9000, 975}, {14.25, true}, {kNavy});
    // Both score labels hold "0" and stay hidden; nothing shown here changes them.
    lblScore = makeLabel(this, QStringLiteral("lblScore"), QStringLiteral("0"), {0, 0, 600, 300},
                         {8.25}, {Qt::black});
    lblMaxScore = makeLabel(this, QStringLiteral("lblMaxScore"), QStringLiteral("0"),
                            {0, 0, 600, 300}, {8.25}, {Qt::black});
    lblScore->hide();
    lblMaxScore->hide();

    // An empty information screen name means the exercise has none: no info icon is made and
    // imgInfo stays null.
    const bool hasInfo = entry.infoScreen[0] != '\0';
    toolBar(this, 5055);
    imgMuziek =
        toolIcon(this, QStringLiteral("imgMuziek"), 1200, QStringLiteral("MUZIEK : aan / uit"));
    connect(imgMuziek, &ImageControl::Click, this, &StandInExercise::imgMuziek_Click);
    if (hasInfo) {
        imgInfo = toolIcon(this, QStringLiteral("imgInfo"), 2640,
                           QStringLiteral("INFORMATIE over deze MATEN"));
        connect(imgInfo, &ImageControl::Click, this, &StandInExercise::imgInfo_Click);
    }
    // The last screen of a chain names frmMenu as next, so its arrow says back to the main menu
    // instead of on to the next exercise.
    const bool last = QLatin1String(entry.next) == QLatin1String("frmMenu");
    imgVerder = toolIcon(this, QStringLiteral("imgVerder"), 4800,
                         last ? QStringLiteral("TERUG : naar het HOOFDMENU")
                              : QStringLiteral("VERDER : naar de VOLGENDE oefening"));
    connect(imgVerder, &ImageControl::Click, this, &StandInExercise::imgVerder_Click);
}

void StandInExercise::Form_Load() {
    imgMuziek->setPicture(Pictures::design(QStringLiteral("muziek.png")));
    // The check follows the constructor: imgInfo exists only when the entry names an information
    // screen.
    if (imgInfo)
        imgInfo->setPicture(Pictures::design(QStringLiteral("informatie.png")));
    // Worked out the same way as in the constructor, so the arrow's picture agrees with its tool
    // tip.
    const bool last = QLatin1String(entry_.next) == QLatin1String("frmMenu");
    imgVerder->setPicture(
        Pictures::design(last ? QStringLiteral("terug.png") : QStringLiteral("verder.png")));
}

void StandInExercise::imgVerder_Click() {
    // No question is ever asked here, so the cell gets "-".
    Navigation::leaveExercise(this, entry_, QStringLiteral("-"));
}

void StandInExercise::imgInfo_Click() {
    Navigation::openInformation(this, entry_);
}

void StandInExercise::imgMuziek_Click() {
    Muziek::ToggleMusic();
}
