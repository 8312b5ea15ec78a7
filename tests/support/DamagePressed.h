#pragma once
#include <QString>
#include <QStringList>

class FakeSeams;
class Form;

// How the damage table runs a screen whose picture the child presses is whole or damaged, and
// judges what the child meets: the picture named as the screen opens, once in a run, and never
// at "Starten", where the questions are asked as before; a stand-in with its word where it was;
// and a press on it that does what a press on the picture did.
namespace Damage {

struct Target;

// The picture controls of `form` that show the picture at `path`, by name.
QStringList controlsShowing(const Form* form, const QString& path);

// What a control that shows the picture showed, once brought on view.
struct ControlSeen {
    QString name;
    bool picture = false; // it drew the picture
    bool standIn = false; // it drew a stand-in
    QString word;         // the stand-in's word
    bool inked = false;   // anything was drawn there
    bool onView = false;  // on view and on top where it lies
};

// What "Starten" met on an exercise screen.
struct Started {
    bool pressed = false; // "Starten" was pressed
    QStringList texts;    // the boxes it brought
    bool asked = false;   // a question opened
};

struct PressedRun {
    QStringList openTitles; // the boxes as the screen opened
    QStringList openTexts;
    // "Starten", where the controls wait for a question (an arrow that moves a block).
    Started forThePress;
    QStringList againTitles; // the boxes as it opened afresh a second time in the run
    Started again;           // "Starten" then, on an exercise screen
    QList<ControlSeen> controls;
    // What the program showed before and after the press on the first control on view.
    QString before;
    QString after;
    QString failure;
};

// Opens the target's screen, starts a series where its controls wait for a question, brings every
// control of the target on view as a child would (a second passes; else the control that lies in
// its place is pressed), presses the first one on view (twice where it takes double clicks), and
// opens the screen again afresh, to press "Starten" there where it is an exercise.
PressedRun runPressed(const Target& target, FakeSeams& fakes);
QString judgePressed(const PressedRun& whole, const PressedRun& damaged, const Target& target);

} // namespace Damage
