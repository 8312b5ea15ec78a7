/*
 * Builds the score board as a ruled grid with column numbers 1 to 6, one row label per topic and
 * one text box per distinct score cell name, placed by the topic's score row and the exercise's
 * place. The boxes start as "-" and are kept in cells_ under their names; setCell, cell and
 * ScoreBoard::write reach them through that name. The close button asks the registry for the
 * goodbye screen before the board itself closes.
 */
#include "app/frmScore.h"

#include "app/frmEinde.h"
#include "screens/ScoreBoard.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
constexpr int kColumnLeft = 4560;
constexpr int kColumnStep = 720;
constexpr int kRowTop = 1440;
constexpr int kRowStep = 600;
} // namespace

frmScore::frmScore() : Form(QStringLiteral("frmScore"), 15630, 12510) {
    setCaption(QStringLiteral("  ZORVALI - HET SCOREBORD"));
    makeLabel(this, QStringLiteral("Label14"), QStringLiteral("Je behaalde deze resultaten :"),
              {4080, 120, 5175, 495}, {18, true, true}, {QColor(0xFF, 0, 0)});

    // The grid of lines around headers and cells.
    for (int k = 0; k <= 6; ++k)
        new LineControl(this, QStringLiteral("LineV_%1").arg(k), 4440 + 720 * k, 720,
                        4440 + 720 * k, 7320, kNavy);
    for (int k = 0; k <= 10; ++k)
        new LineControl(this, QStringLiteral("LineH_%1").arg(k), 600, 1320 + 600 * k, 8760,
                        1320 + 600 * k, kNavy);
    new LineControl(this, QStringLiteral("LineBottom"), 600, 7350, 8760, 7350, kNavy);
    new LineControl(this, QStringLiteral("LineTop"), 4440, 720, 8760, 720, kNavy);
    new LineControl(this, QStringLiteral("LineLeft"), 600, 1320, 600, 7320, kNavy);

    for (int c = 1; c <= 6; ++c)
        makeLabel(this, QStringLiteral("lblKolom_%1").arg(c), QString::number(c),
                  {kColumnLeft + kColumnStep * (c - 1), 840, 495, 495}, {18, true}, {kNavy},
                  Qt::AlignHCenter | Qt::AlignTop);

    for (const TopicEntry& topic : topicTable()) {
        const int r = topic.scoreRow;
        // Rows 4 to 6 get a wider label, 3615 against 3495.
        const int width = (r >= 4 && r <= 6) ? 3615 : 3495;
        makeLabel(this, QStringLiteral("lblRij_%1").arg(r), QString::fromLatin1(topic.rowLabel),
                  {720, kRowTop + kRowStep * (r - 1), width, 495}, {18, true}, {kNavy});
    }
    for (const ExerciseScreen& row : exerciseScreens()) {
        const ExerciseEntry& e = row.entry;
        const QString name = QString::fromLatin1(e.scoreCell);
        if (cells_.contains(name))
            continue; // the money twins share a cell
        // Every exercise's topic must be in the topic table, since the row comes from its entry.
        const int r = findTopic(QString::fromLatin1(e.topic))->scoreRow;
        QLineEdit* box = makeTextBox(
            this, name,
            {kColumnLeft + kColumnStep * (e.place - 1), kRowTop + kRowStep * (r - 1), 495, 480},
            {20.25, true}, {QColor(0x80, 0, 0), QColor(0xE0, 0xE0, 0xE0)}, Qt::AlignHCenter);
        box->setFrame(false);
        box->setText(QStringLiteral("-"));
        // Only the first exercise with a name makes its box, so setCell reaches one box for both
        // twins.
        cells_.insert(name, box);
    }

    imgMenu2 = new ImageControl(this, QStringLiteral("imgMenu2"));
    imgMenu2->setGeometry(Twips::rect(8880, 840, 2700, 6315));

    cmdSluiten = makeButton(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"),
                            {5400, 7560, 1695, 720}, {20.25});
    setDefaultButton(cmdSluiten);
    connect(cmdSluiten, &QPushButton::clicked, this, &frmScore::cmdSluiten_Click);
}

void frmScore::Form_Load() {
    imgMenu2->setPicture(Pictures::fromBeeld(QStringLiteral("boertje.gif")));
    cmdSluiten->setFocus();
}

void frmScore::setCell(const QString& cell, const QString& text) {
    // An unknown cell name finds no box and writes nothing.
    if (QLineEdit* box = cells_.value(cell))
        box->setText(text);
}

QString frmScore::cell(const QString& cell) const {
    QLineEdit* box = cells_.value(cell);
    // An unknown name gives an empty text.
    return box ? box->text() : QString();
}

void frmScore::cmdSluiten_Click() {
    if (auto* einde = screens().loadAs<frmEinde>(QStringLiteral("frmEinde")))
        einde->showGoodbye();
    closeScreen();
}

namespace ScoreBoard {
void write(const QString& cell, const QString& text) {
    // The board is reached through the screen registry and written only when loadAs yields one.
    if (auto* board = screens().loadAs<frmScore>(QStringLiteral("frmScore")))
        board->setCell(cell, text);
}
} // namespace ScoreBoard
