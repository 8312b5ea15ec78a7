#pragma once
#include "info/InfoForm.h"
#include "info/LadderFile.h"

#include <QByteArray>
#include <vector>

class QLabel;
class ShapeControl;

// An information screen that shows one line of its ladder file at a time; the child steps
// through the lines with an up and a down arrow and hears the click at every step. The file is
// checked whole when the screen opens, before anything of it shows: its broken lines are named
// together in one message, once in a run of the program, and a broken line shows empty. The
// file is read afresh at every step, as far as the screen's last line, and a step never raises a
// message. A missing file, or one that is not text, is reported at every opening; nothing of it
// shows, and the screen stays usable.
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
    // The panel's pictures and the two arrows, which the child presses.
    std::vector<FixedPicture> fixedPictures() const override;
    int ladderPosition() const { return ladderPosition_; }
    const QString& ladderFile() const { return ladder_.file; }
    // The label that shows field `field` of a line, or nothing when no label shows it; and what
    // the field is, in a teacher's words.
    QLabel* fieldLabel(int field) const;
    QString fieldWords(int field) const;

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
    // Declares that field `field` of a line shows in `label`, fitted to it; `words` name it for a
    // teacher ("het opschrift naast de balk"). Done by every screen in its constructor.
    void showsField(int field, QLabel* label, const QString& words);
    // The same for a field that is one quantity ("10 dam"), read as the program writes it, also
    // where a teacher left no blank ("10dam"): checked and shown alike.
    void showsQuantity(int field, QLabel* label, const QString& words);
    // Whether the label of `field` shows at a line of unit number `unit` (0: no unit).
    virtual bool fieldShownAt(int field, int unit) const;

    // What the screen shows of a line besides txtNummer and the declared fields: nothing, or
    // what the line names (pictures). A broken line comes with no fields.
    virtual void showFields(const LadderFile::Line& line);
    // The colours and notes that follow from the unit number, at opening and after a step.
    virtual void showUnit() = 0;

    QLineEdit* txtNummer;
    ImageControl* imgB1;
    ImageControl* imgO1;

  private:
    struct ShownField {
        int field;
        QLabel* label;
        QString words;
        bool quantity = false;
    };
    // The text a declared field shows of a line.
    static QString shownText(const ShownField& shown, const QStringList& fields);
    // Reads the whole file and names its broken lines in one message.
    void checkLadderFile();
    // The declared fields of a line that show at its unit and are not read whole in their label.
    QList<int> misfits(const QStringList& fields) const;
    const ShownField* shownField(int field) const;

    Ladder ladder_;
    QString ladderFile_;
    int ladderPosition_ = 0;
    QByteArray clickSound_;
    std::vector<ShownField> shownFields_;
};

// The top (in twips) and size of the note between the bar and the boxes below it ("is de
// grootste eenheid"): the gap holds its letters, from the top of a "d" to the foot of a "g", with
// two clear pixels to either border only a half point below the design's 21.75 and two pixels
// above the design's place.
constexpr int kKleinstTop = 2610;
constexpr double kKleinstPoints = 21.25;

// Shared look of the ladder screens' texts: Arial bold, transparent.
QLabel* ladderLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twips,
                    double points, const QColor& colour, bool centred = false);
// A box filled with one colour, as the ladder screens draw their units and bands.
ShapeControl* filledBox(QWidget* parent, const QString& name, const QRect& twips,
                        const QColor& fill);
