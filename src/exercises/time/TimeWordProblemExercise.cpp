// Screen code: frmTijd2
#include "exercises/time/TimeWordProblemExercise.h"

#include "services/KeyFilter.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Phrases.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {
const QColor kNavy(0, 0, 0x80);
const QColor kBlue(0, 0, 0xFF);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);
const QColor kBrown(0x80, 0, 0);

FrameLayout screenLayout() {
    FrameLayout l;
    l.actionPlace = {3720, 4320};
    l.markPlace = {4320, 5160};
    l.decoration = {5760, 840, 6015, 6615};
    l.decorationPicture = QStringLiteral("kind17.wmf");
    return l;
}

// The hours and the minutes are typed in boxes of two digits each: 99 at most.
constexpr int kBoxLength = 2;
constexpr int kLargestTyped = 99;

// The picture, the question, then the hours and the minutes: whole numbers the child can type in
// the boxes ("07" and " 7 " are 7, as the child may type 7 or 07).
constexpr BankFields::Rule kLineRules[] = {
    BankFields::text(0, 0), BankFields::read(1, 1, BankFields::Role::Question),
    BankFields::as(BankFields::Role::Answer, BankFields::integers(2, 3, 0, kLargestTyped))};

// The clock before the first question: it decorates.
constexpr FixedFile kStartClock = FixedFiles::decoration("Beeld/klok03.gif");

// The picture beside the question only shows what it tells.
constexpr LineFile kLineFiles[] = {LineFiles::path(0, LineFile::Part::Decoration)};

// Four fields per line match the rules, which read columns 0 to 3; the start clock is named as a
// fixed file of the bank, the same file kindReset loads.
BankSpec screenBank() {
    BankSpec b;
    b.level1File = QStringLiteral("tijd3.txt");
    b.a = 10;
    b.b = 2;
    b.lastLine = 20;
    b.fields = 4;
    b.rules = kLineRules;
    b.lineFiles = kLineFiles;
    b.fixedFiles = {kStartClock};
    return b;
}
} // namespace

// Returns the key code for a digit, Backspace (8) or Enter (13) and 0 for any other key: '7' (55)
// gives 55, 'a' (97) gives 0.
int digitKeyDecision(int code) {
    constexpr int kBackspace = 8;
    constexpr int kEnter = 13;
    return (code >= '0' && code <= '9') || code == kBackspace || code == kEnter ? code : 0;
}

// A function-local static, so both boxes share the one rule and the returned reference stays
// valid.
const KeyRule& digitKeys() {
    static constexpr KeyRule rule{digitKeyDecision, "Je mag enkel cijfers invullen !",
                                  "Fout - berichtje.", BoxIcon::None};
    return rule;
}

TimeWordProblemExercise::TimeWordProblemExercise(const ExerciseEntry& entry,
                                                 const FrameOptions& options)
    : TimeExercise(entry, options, screenLayout(), screenBank()) {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Je krijgt 20 oefeningen. Lees eerst goed de opgave."),
              {360, 120, 11895, 375}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Tik je antwoord in de GELE vakjes."),
              {360, 480, 5295, 375}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Klik daarna op de knop 'Juist ?'."),
              {360, 840, 5055, 375}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label4"),
              QStringLiteral("Bijvoorbeeld : 14 (uur) 20 (minuten)."), {6600, 480, 7095, 375}, text,
              {QColor(0, 0x40, 0)});

    lblVraag2 = makeLabel(this, QStringLiteral("lblVraag2"), QStringLiteral("Dit is de opgave :"),
                          {360, 1320, 3615, 495}, {15.75, true, true}, {kDarkBlue});
    lblVraag = makeLabel(this, QStringLiteral("lblVraag"), QString(), {360, 1680, 7095, 855}, text,
                         {kBrown});
    const Colours boxColours{kBlue, QColor(0xFF, 0xFF, 0xC0)};
    txtUren = makeTextBox(this, QStringLiteral("txtUren"), {600, 2520, 495, 375}, text, boxColours,
                          Qt::AlignHCenter);
    lblVraag3 = makeLabel(this, QStringLiteral("lblVraag3"), QStringLiteral("uur"),
                          {1200, 2520, 615, 375}, text, {kBlue});
    txtMinuten = makeTextBox(this, QStringLiteral("txtMinuten"), {1800, 2520, 495, 375}, text,
                             boxColours, Qt::AlignHCenter);
    lblVraag4 = makeLabel(this, QStringLiteral("lblVraag4"), QStringLiteral("minuten"),
                          {2400, 2520, 1335, 375}, text, {kBlue});
    // Two characters at most and digits only, so a box holds 0 to 99, the range the line rules
    // accept.
    for (QLineEdit* box : {txtUren, txtMinuten}) {
        box->setMaxLength(kBoxLength);
        installKeyFilter(box, digitKeys());
    }
    addAnswerBoxes({txtUren, txtMinuten});
    imgTijd = new ImageControl(this, QStringLiteral("imgTijd"));
    imgTijd->setGeometry(Twips::rect(360, 3120, 3255, 3135));
    // The clock stands two pixels higher than designed: its base then keeps clear of "JE SCORE IS".
    img2 = new ImageControl(this, QStringLiteral("img2"));
    img2->setGeometry(Twips::rect(720, 1170, 2655, 5175));

    lblAntwoord2 =
        makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Het juiste antwoord was :"),
                  {5760, 7440, 3855, 495}, text, {kDarkBlue});
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), {5760, 7800, 5295, 510},
                            {21.75, true}, {kDarkRed});
    // The two solution labels are joined as one phrase, such as "Het juiste antwoord was : 14 uren
    // 20 minuten".
    declarePhrase({lblAntwoord2, lblAntwoord});
    // Hidden boxes that keep the line's hours and minutes for cmdControle_Click to compare
    // against.
    txtVraag1 = makeHiddenValue(this, QStringLiteral("txtVraag1"), QString());
    txtVraag2 = makeHiddenValue(this, QStringLiteral("txtVraag2"), QString());
    // The countdown goes at the bottom left, 360 in and 8520 down.
    placeCountdown(360, 8520);
}

void TimeWordProblemExercise::setBoxesEnabled(bool enabled) {
    txtUren->setEnabled(enabled);
    txtMinuten->setEnabled(enabled);
}

// Before the first question only the decorating clock shows; the question picture, boxes, question
// and solution labels stay hidden until kindStart and kindShowSolution show them.
void TimeWordProblemExercise::kindReset() {
    img2->setPicture(FixedFiles::load(kStartClock));
    img2->show();
    imgTijd->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtUren, txtMinuten, lblVraag, lblVraag2, lblVraag3,
                                         lblVraag4, lblAntwoord, lblAntwoord2})
        w->hide();
}

// Joins the two fields as given: "14" and "20" give "14 uren 20 minuten".
QString TimeWordProblemExercise::answerWords(const QString& hours, const QString& minutes) {
    return hours + QStringLiteral(" uren ") + minutes + QStringLiteral(" minuten");
}

void TimeWordProblemExercise::kindLoadQuestion(const QStringList& fields) {
    // Field 0 names the picture beside the question; fields 2 and 3 are the expected hours and
    // minutes.
    imgTijd->setPicture(linePicture(0, fields));
    txtVraag1->setText(fields.value(2));
    txtVraag2->setText(fields.value(3));
}

FileTexts TimeWordProblemExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    // The question text comes from field 1, and the solution, built from fields 2 and 3, is shown
    // only at the verdict.
    texts.question(lblVraag, fields.value(1), 1);
    texts.atVerdict(lblAntwoord, answerWords(fields.value(2), fields.value(3)), 2,
                    BankFields::Role::Answer);
    return texts;
}

void TimeWordProblemExercise::kindStart() {
    // Each box starts empty and enabled, and the start clock gives way to the question picture.
    for (QLineEdit* box : {txtUren, txtMinuten}) {
        box->clear();
        box->show();
        box->setEnabled(true);
    }
    for (QLabel* l : {lblVraag, lblVraag2, lblVraag3, lblVraag4})
        l->show();
    img2->hide();
    imgTijd->show();
}

// Clearing and re-enabling the boxes undoes kindShowSolution, which disabled them so the typed
// answer cannot change after the verdict.
void TimeWordProblemExercise::kindNext() {
    lblAntwoord->hide();
    lblAntwoord2->hide();
    txtUren->clear();
    txtMinuten->clear();
    setBoxesEnabled(true);
}

void TimeWordProblemExercise::kindShowSolution() {
    lblAntwoord->show();
    lblAntwoord2->show();
    setBoxesEnabled(false);
}

// Does nothing while no question is open. Both parts must match as whole numbers for a right
// answer; one wrong part makes the whole answer wrong.
void TimeWordProblemExercise::cmdControle_Click() {
    if (!questionOpen())
        return;
    const bool right = BankFields::sameWholeNumber(txtUren->text(), txtVraag1->text()) &&
                       BankFields::sameWholeNumber(txtMinuten->text(), txtVraag2->text());
    RecordVerdict(right);
}
