#pragma once
#include "info/InfoForm.h"
#include "info/LadderFile.h"

#include <QByteArray>

class QLabel;
class ShapeControl;

// An information screen that shows one line of its ladder file at a time; the child steps
// through the lines with an up and a down arrow and hears the click at every step. The file
// is read afresh at every step. A missing or incomplete file is reported once, and the screen
// stays usable: what the file lacks shows empty.
class LadderScreen : public InfoForm {
    Q_OBJECT
  public:
    struct Ladder {
        QString file;  // below the Data folder of the current directory, e.g. "schaal1.txt"
        int lines;     // the lines the screen uses
        int fields;    // the fields it reads of each
        int startLine; // the line shown when the screen opens
        int upStep =
            +1; // the line step of the up arrow: +1, or -1 where the larger units come first
    };

    LadderScreen(const QString& name, const QString& caption, BackLook look, const Ladder& ladder);

    void Form_Load() override;
    int ladderPosition() const { return ladderPosition_; }
    const QString& ladderFile() const { return ladder_.file; }

    virtual void imgB1_Click(); // one line up (towards the larger units)
    virtual void imgO1_Click(); // one line down

  protected:
    // Places the two arrows; done by every screen in its constructor.
    void placeArrows(int upLeft, int upTop, int downLeft, int downTop);
    // Plays the click, moves by `delta` within the ladder, shows the line and sets the arrows.
    void step(int delta);
    // Reads the line at the ladder position into txtNummer and the screen's labels.
    void LoadLadderLine();
    // Hides and disables the arrow that would leave the ladder.
    void UpdateLadderArrows();
    // The unit number of the line shown (txtNummer), or 0 when it is no unit of the ladder.
    int unitNumber() const;
    // Shows field `field` of the line in its label, fitted to it. A text that is not read whole
    // even at the label's smallest size shows nothing, and the file is reported once.
    void showLineText(QLabel* label, const LadderFile::Line& line, int field);

    // What the screen shows of a line besides txtNummer.
    virtual void showFields(const LadderFile::Line& line) = 0;
    // The colours and notes that follow from the unit number, at opening and after a step.
    virtual void showUnit() = 0;

    QLineEdit* txtNummer;
    ImageControl* imgB1;
    ImageControl* imgO1;

  private:
    void report(const LadderFile::Fault& fault);

    Ladder ladder_;
    QString ladderFile_;
    int ladderPosition_ = 0;
    QByteArray clickSound_;
    bool faultReported_ = false;
};

// Shared look of the ladder screens' texts: Arial bold, transparent.
QLabel* ladderLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twips,
                    double points, const QColor& colour, bool centred = false);
// A box filled with one colour, as the ladder screens draw their units and bands.
ShapeControl* filledBox(QWidget* parent, const QString& name, const QRect& twips,
                        const QColor& fill);
