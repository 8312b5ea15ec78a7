// Screen code: frmProcent1
#include "exercises/percent/PercentPictureExercise.h"

#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Phrases.h"
#include "ui/Twips.h"

#include <QLabel>

namespace {
const QColor kNavy(0, 0, 0x80);
const QColor kChoice(0, 0, 0xC0);
const QColor kChosen(0, 0x40, 0);
const QColor kDarkRed(0xC0, 0, 0);
// The empty field before the first question, and the faces under the choices: they decorate.
constexpr const char* kFields = "Beeld4/procentA%1.gif";
constexpr FixedFile kEmptyField = FixedFiles::run(FixedFiles::decoration(kFields), 0, 0, 2);
constexpr FixedFile kChoiceFace = FixedFiles::decoration("Beeld/design/keuzeknop.png");

FrameLayout screenLayout() {
    FrameLayout l;
    l.actionPlace = {360, 6480};
    l.markPlace = {2520, 6480};
    l.countdownTop = 4935;
    l.scorePlace = {3600, 6360};
    l.decoration = {6120, 960, 5775, 7215};
    l.decorationPicture = QStringLiteral("kind13.wmf");
    return l;
}

// The number of the field picture, then the right choice and three wrong ones.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::named("het nummer van het plaatje", BankFields::integer(0, 1, 50)),
    BankFields::read(1, 4, BankFields::Role::Choice)};

// The field picture of the line's count: its blocks are what the child reads the share from.
constexpr LineFile kLineFiles[] = {LineFiles::numbered(0, kFields, 1, 50)};

BankSpec screenBank() {
    BankSpec b;
    b.level1File = QStringLiteral("procent1a.txt");
    b.level2File = QStringLiteral("procent1b.txt");
    b.fields = 5;
    b.rules = kLineRules;
    b.lineFiles = kLineFiles;
    b.fixedFiles = {kEmptyField, kChoiceFace};
    return b;
}

} // namespace

PercentPictureExercise::PercentPictureExercise(const ExerciseEntry& entry,
                                               const FrameOptions& options)
    : PercentFieldExercise(entry, options, screenLayout(), screenBank()) {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt 20 oefeningen. Het veld wordt opgevuld met blokjes."),
              {360, 120, 11895, 495}, text, {kNavy});
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Klik op de knop (... %) met het juiste percentage blokjes in het veld."),
        {360, 480, 11895, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("Daarna klik je op de knop 'Juist ?'."), {360, 840, 11895, 495}, text,
              {kNavy});

    img2 = new ImageControl(this, QStringLiteral("img2"));
    img2->setGeometry(Twips::rect(360, 1320, 3375, 3495));
    const char* faces[] = {"imgAntwoord", "Image1", "Image2", "Image3"};
    for (int k = 0; k < 4; ++k) {
        auto* face = new ImageControl(this, QString::fromLatin1(faces[k]));
        face->setGeometry(Twips::rect(3960, 1440 + 840 * k, 1815, 750));
        face->setPicture(FixedFiles::load(kChoiceFace));
        face->setAttribute(Qt::WA_TransparentForMouseEvents);
        addChoiceControls({face}); // greyed with the choice that lies on it
        markHoldsText(face);       // the choice stands on it
    }
    for (int k = 0; k < 4; ++k)
        lblKeuzeN[k] =
            makeLabel(this, QStringLiteral("lblKeuze%1").arg(k + 1), QString(),
                      {3960, 1440 + 840 * k, 1815, 735}, {27.75, true}, {kChoice}, Qt::AlignCenter);
    listenToChoices();

    lblKeuze5 =
        makeLabel(this, QStringLiteral("lblKeuze5"), QStringLiteral("Je hebt gekozen voor :"),
                  {360, 5400, 3615, 495}, text, {kChoice});
    lblKeuze5->hide();
    // The choice and the answer take "100 %" whole; the answer stands a blank clear of its heading.
    lblKeuze = makeLabel(this, QStringLiteral("lblKeuze"), QString(), {3960, 5280, 1335, 510},
                         {21.75, true}, {kDarkRed});
    lblAntwoord2 =
        makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Het juiste antwoord was :"),
                  {360, 5880, 3855, 495}, text, {kChoice});
    lblAntwoord2->hide();
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), {4380, 5760, 1335, 510},
                            {21.75, true}, {kDarkRed});
    lblAntwoord->hide();
    declarePhrase({lblKeuze5, lblKeuze});
    declarePhrase({lblAntwoord2, lblAntwoord});
}

void PercentPictureExercise::kindReset() {
    img2->setPicture(FixedFiles::load(kEmptyField));
    PercentFieldExercise::kindReset();
}

void PercentPictureExercise::kindNext() {
    PercentFieldExercise::kindNext();
    ResetChoiceColours();
}

// The picture the line's count names: a line whose picture cannot be shown was refused with the
// bank.
void PercentPictureExercise::ShowFieldPicture() {
    img2->setPicture(linePicture(0, QuestionFields));
}

void PercentPictureExercise::ResetChoiceColours() {
    for (QLabel* label : lblKeuzeN)
        setTextColour(label, kChoice);
}

void PercentPictureExercise::colourChoice(int n) {
    ResetChoiceColours();
    setTextColour(lblKeuzeN[n - 1], kChosen);
}

const Picture& PercentPictureExercise::img2Picture() const {
    return img2->picture();
}
