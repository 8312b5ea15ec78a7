#pragma once
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QWidget;

// The plain face a control the child presses shows where its picture cannot be shown: a framed
// button face with the word that says what the control does, so that it never looks like nothing.
namespace PressedFace {

// How the word is laid out on the face.
inline constexpr int kWordFlags = Qt::AlignCenter | Qt::TextWordWrap;
// The smallest text the program shows a child anywhere: no word on a face stands smaller.
inline constexpr double kReadablePoints = 7.5;

// The word on the stand-in of an arrow: the arrow as a sign ("\u25B2").
enum class Arrow { Up, Down, Left, Right };
QString arrowWord(Arrow arrow);

// The word a control's tool tip gives: what stands before its " : " ("HELP" of "HELP : Uitleg"),
// else the whole tip.
QString wordOfToolTip(const QString& toolTip);
// Where the word stands on the face of a control of that size: within the frame.
QRect wordRoom(QSize size);
// The short word a child knows for a control whose own word may not stand readable on its face
// ("REKENEN" for "REKENAPPARAATJE"); empty where it has none.
QString shortWordOf(const QString& word);
// The word as the face shows it on a control of that size, and its font: bold, at the face's own
// size or stepped down by the least that shows it whole within the frame, never below the
// readable size. Where the word stands whole no larger than that, it breaks over lines where a
// teacher breaks it ("INSTEL-" "LINGEN"); where it cannot stand readable even so, the face shows
// its short word, whole or broken likewise.
struct Fitted {
    QString text;
    QFont font;
    bool whole = true; // false: nothing of it stands readable and whole there; shown cut
};
Fitted fit(const QString& word, QSize size);
// Draws the face over the whole control: raised, or sunk while it is held down; greyed while the
// control is disabled.
void draw(QPainter& painter, const QWidget* control, const Fitted& word, bool held);

} // namespace PressedFace
