// Screen code: frmTijd5
#include "exercises/time/DigitalClockExercise.h"

#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Phrases.h"
#include "ui/PressedFace.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);
const QColor kPaleYellow(0xFF, 0xFF, 0xC0);

FrameLayout screenLayout() {
    FrameLayout l;
    l.actionPlace = {4560, 4440};
    l.markPlace = {4800, 5280};
    l.decoration = {5520, 960, 6375, 7215};
    l.decorationPicture = QStringLiteral("kind36.wmf");
    return l;
}

// The clock picture, the time as the clock writes it (four digits, five-minute steps), then
// what is shown.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::named("het plaatje van de klok",
                      BankFields::read(0, 0, BankFields::Role::Question)),
    BankFields::as(BankFields::Role::Answer, BankFields::clockTime(1, 5)), BankFields::text(2, 2),
    BankFields::as(BankFields::Role::Solution, BankFields::text(3, 3)),
    BankFields::named("het dagdeel", BankFields::read(4, 4, BankFields::Role::Question))};

// The clock the child reads, and the picture of the part of the day beside it.
constexpr LineFile kLineFiles[] = {LineFiles::path(0),
                                   LineFiles::path(2, LineFile::Part::Decoration)};

// The arrows that set the hours and the minutes, which the child presses.
constexpr FixedFile kArrowUp = FixedFiles::pressed("Beeld/design/pijl_omhoog.png");
constexpr FixedFile kArrowDown = FixedFiles::pressed("Beeld/design/pijl_omlaag.png");

BankSpec screenBank() {
    BankSpec b;
    b.level1File = QStringLiteral("tijd5.txt");
    b.a = 288; // every question draws a line from 1 to 288
    b.b = 1;
    b.lastLine = 288;
    // Five fields for each line, one for each index 0 to 4 used by kLineRules.
    b.fields = 5;
    b.rules = kLineRules;
    b.lineFiles = kLineFiles;
    b.fixedFiles = {kArrowUp, kArrowDown};
    return b;
}

// Draws a filled frame with a border from twips. lower() puts it beneath its sibling controls, so
// the controls placed on it stay visible whatever order they were made in.
ShapeControl* panel(QWidget* parent, const QString& name, const QRect& twips, const QColor& fill,
                    const QColor& border) {
    auto* s = new ShapeControl(parent, name);
    s->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    s->setFill(fill);
    s->setBorder(border, 3);
    s->lower();
    return s;
}
} // namespace

DigitalClockExercise::DigitalClockExercise(const ExerciseEntry& entry, const FrameOptions& options)
    : TimeExercise(entry, options, screenLayout(), screenBank()) {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Je krijgt 20 oefeningen. Zet de klok gelijk. Let op of het dag of "
                             "nacht of ... is."),
              {360, 120, 11895, 375}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Gebruik de PIJLTJES (voor de uren en voor de minuten) om te "
                             "veranderen."),
              {360, 480, 11895, 375}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Klik daarna op de knop 'Juist ?'."),
              {360, 840, 5055, 375}, text, {kNavy});

    panel(this, QStringLiteral("Shape1"), {1080, 1440, 2655, 2535}, QColor(0xC0, 0xC0, 0xFF),
          kDarkBlue);
    imgAnaloog = new ImageControl(this, QStringLiteral("imgAnaloog"));
    imgAnaloog->setGeometry(Twips::rect(1200, 1560, 2415, 2355));
    imgTijd = new ImageControl(this, QStringLiteral("imgTijd"));
    imgTijd->setGeometry(Twips::rect(3840, 1440, 1455, 1395));
    lblTijdstip = makeLabel(this, QStringLiteral("lblTijdstip"), QString(), {3840, 2880, 1455, 375},
                            text, {kDarkBlue}, Qt::AlignHCenter);
    lblTijdstip->hide();

    // The digital clock on its yellow frame; places inside the frame are taken from 600, 4320.
    panel(this, QStringLiteral("Shape2"), {480, 4200, 3975, 1695}, kPaleYellow, kDarkBlue);
    // The places below are offsets from this corner inside Shape2. Example: lblUur's left edge is
    // 600 + 840 = 1440 twips.
    const int fx = 600;
    const int fy = 4320;
    const FontSpec digits(36, true);
    lblUur = makeLabel(this, QStringLiteral("lblUur"), QStringLiteral("00"),
                       {fx + 840, fy + 240, 855, 735}, digits, {kDarkBlue}, Qt::AlignHCenter);
    makeLabel(this, QStringLiteral("lblDubbelpunt"), QStringLiteral(":"),
              {fx + 1680, fy + 240, 255, 735}, digits, {kDarkBlue}, Qt::AlignHCenter);
    lblMinuten = makeLabel(this, QStringLiteral("lblMinuten"), QStringLiteral("00"),
                           {fx + 1920, fy + 240, 855, 735}, digits, {kDarkBlue}, Qt::AlignHCenter);
    makeLabel(this, QStringLiteral("lblUren"), QStringLiteral("UREN"), {fx, fy + 1080, 975, 375},
              text, {kDarkBlue}, Qt::AlignHCenter);
    makeLabel(this, QStringLiteral("lblMinutenWoord"), QStringLiteral("MINUTEN"),
              {fx + 2280, fy + 1080, 1575, 375}, text, {kDarkBlue}, Qt::AlignHCenter);
    // One row per arrow: its name, its offset from the frame corner, its picture, the arrow word
    // for its pressed face, and its handler. The hour arrows stand on the left at 240 and the
    // minute arrows on the right at 2880, with up above down.
    const struct {
        const char* name;
        int x;
        int y;
        const FixedFile& picture;
        PressedFace::Arrow way;
        void (DigitalClockExercise::*click)();
    } arrows[] = {
        {"imgU1", 240, 120, kArrowUp, PressedFace::Arrow::Up, &DigitalClockExercise::imgU1_Click},
        {"imgU2", 240, 600, kArrowDown, PressedFace::Arrow::Down,
         &DigitalClockExercise::imgU2_Click},
        {"imgM1", 2880, 120, kArrowUp, PressedFace::Arrow::Up, &DigitalClockExercise::imgM1_Click},
        {"imgM2", 2880, 600, kArrowDown, PressedFace::Arrow::Down,
         &DigitalClockExercise::imgM2_Click},
    };
    for (const auto& a : arrows) {
        auto* arrow = new ImageControl(this, QString::fromLatin1(a.name));
        arrow->setGeometry(Twips::rect(fx + a.x, fy + a.y, 465, 435));
        arrow->setPressedPicture(FixedFiles::load(a.picture), PressedFace::arrowWord(a.way));
        connect(arrow, &ImageControl::Click, this, a.click);
        addChoiceControls({arrow}); // the clock is set only while a question is open
    }
    // txtDigitaal starts at "0000" to match clock_ at 00:00. txtAnaloog gets the bank's four
    // digits and txtTijd the written-out answer.
    txtDigitaal = makeHiddenValue(this, QStringLiteral("txtDigitaal"), QStringLiteral("0000"));
    txtAnaloog = makeHiddenValue(this, QStringLiteral("txtAnaloog"), QString());
    txtTijd = makeHiddenValue(this, QStringLiteral("txtTijd"), QString());

    lblAntwoord2 =
        makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Het juiste antwoord is :"),
                  {3840, 7440, 3615, 375}, {15.75, true, true}, {kDarkBlue});
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), {5160, 7800, 855, 375},
                            text, {kDarkRed});
    lblAntwoord2->hide();
    lblAntwoord->hide();
    declarePhrase({lblAntwoord2, lblAntwoord});
    placeCountdown(360, 8520);
}

// Copies the clock's padded hours and minutes to the labels and joins them into txtDigitaal, the
// value the check compares. Example: 9:05 gives "0905".
void DigitalClockExercise::showClock() {
    lblUur->setText(clock_.hoursText());
    lblMinuten->setText(clock_.minutesText());
    txtDigitaal->setText(lblUur->text() + lblMinuten->text());
}

// Each arrow changes clock_ and then redraws it. The minute arrows can move the hour too: down
// from 10:00 gives 09:55.
void DigitalClockExercise::imgU1_Click() {
    clock_.hoursUp();
    showClock();
}

void DigitalClockExercise::imgU2_Click() {
    clock_.hoursDown();
    showClock();
}

void DigitalClockExercise::imgM1_Click() {
    clock_.minutesUp();
    showClock();
}

void DigitalClockExercise::imgM2_Click() {
    clock_.minutesDown();
    showClock();
}

// The clock, the part of the day and the last question's pictures stay as they are.
void DigitalClockExercise::kindReset() {
    lblAntwoord->hide();
    lblAntwoord2->hide();
}

void DigitalClockExercise::kindLoadQuestion(const QStringList& fields) {
    // Field 0 is the clock picture, field 1 the four-digit answer, field 2 the part-of-day picture
    // and field 3 the answer as written out; field 4 reaches the screen through kindFileTexts.
    imgAnaloog->setPicture(linePicture(0, fields));
    txtAnaloog->setText(fields.value(1));
    imgTijd->setPicture(linePicture(2, fields));
    txtTijd->setText(fields.value(3));
}

// The part of the day with the question; the time as the worked answer writes it at the verdict.
FileTexts DigitalClockExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    // The part of the day is shown with the question; the written-out answer goes to lblAntwoord
    // only at the verdict.
    texts.question(lblTijdstip, fields.value(4), 4);
    texts.atVerdict(lblAntwoord, fields.value(3), 3);
    return texts;
}

void DigitalClockExercise::kindStart() {
    // lblTijdstip stays hidden from construction until the exercise starts.
    lblTijdstip->show();
}

// No next line: every question draws its own, after a fresh seeding.
void DigitalClockExercise::kindNext() {
    lblAntwoord->hide();
    lblAntwoord2->hide();
    OpenQuestionBank();
}

void DigitalClockExercise::kindShowSolution() {
    lblAntwoord->show();
    lblAntwoord2->show();
}

void DigitalClockExercise::cmdControle_Click() {
    // Compares the bank's four digits with txtDigitaal as text, so the set time counts only when
    // its zero-padded digits are the same, such as "0905".
    RecordVerdict(txtAnaloog->text() == txtDigitaal->text());
}
