#include "exercises/typed/TypedAnswerExercise.h"

#include "screens/ScreenTable.h"
#include "services/NumberKeyFilter.h"
#include "ui/Controls.h"
#include "ui/KeyKinds.h"
#include "ui/Phrases.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);

FrameLayout layoutOf(const TypedScreen& s) {
    FrameLayout layout;
    layout.actionPlace = {1560, 3600 + s.shiftDown};
    layout.markPlace = {3720, 3600 + s.shiftDown};
    layout.countdownTop = 3120 + s.shiftDown;
    layout.decorationPicture = QString::fromLatin1(s.picture);
    return layout;
}

// The question and its explanation, two accepted forms of the answer as the child types them
// (through the screen's key filter, where it has one), then the unit beside the box. One form
// the child can type is enough: "4,67|4.67" is answered by typing 4,67.
constexpr BankFields::Rule kFiltered[] = {
    BankFields::read(0, 0, BankFields::Role::Question),
    BankFields::as(BankFields::Role::Solution, BankFields::text(1, 1)),
    BankFields::typedForms(2, 3, ExerciseForm::kAnswerBoxLength, numberKeyDecision),
    BankFields::named("de eenheid", BankFields::read(4, 4, BankFields::Role::Caption))};
constexpr BankFields::Rule kUnfiltered[] = {
    BankFields::read(0, 0, BankFields::Role::Question),
    BankFields::as(BankFields::Role::Solution, BankFields::text(1, 1)),
    BankFields::typedForms(2, 3, ExerciseForm::kAnswerBoxLength, nullptr),
    BankFields::named("de eenheid", BankFields::read(4, 4, BankFields::Role::Caption))};

BankFields::Rules rulesOf(const TypedScreen& s) {
    const BankFields::Rules rules = s.keyFilter ? kFiltered : kUnfiltered;
    return s.unitLabel ? rules : rules.first(3); // without a unit the line ends at its answers
}

// The key filter the answers' forms are read through: the child's answer is read the same way.
BankFields::KeyFilter answerFilterOf(const TypedScreen& s) {
    return rulesOf(s)[2].keyFilter;
}

constexpr int kAnswerBoxTop = 2400;

// The question reads on down to what lies beneath it, the answer box or the eyes beside it: a
// longer one wraps onto a second line there.
QRect questionRoom(const TypedScreen& s, const FrameOptions& options) {
    const QRect& q = s.question;
    int below = kAnswerBoxTop + s.shiftDown;
    if (options.eyes)
        below = std::min(below, options.eyesPlace.y());
    return {q.x(), q.y(), q.width(), std::max(q.height(), below - q.y())};
}

BankSpec bankOf(const TypedScreen& s) {
    BankSpec bank;
    bank.level1File = QString::fromLatin1(s.bank1);
    bank.level2File = QString::fromLatin1(s.bank2);
    bank.rules = rulesOf(s);
    return bank;
}
} // namespace

TypedAnswerExercise::TypedAnswerExercise(const ExerciseEntry& entry, const FrameOptions& options,
                                         const TypedScreen& screen)
    : ExerciseForm(entry, options, layoutOf(screen), bankOf(screen)), screen_(screen) {
    const FontSpec text(15.75, true);
    const FontSpec heading(15.75, true, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt %1 oefeningen. Lees eerst goed de opgave.")
                  .arg(options.seriesLength),
              {360, 120, 11895, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Tik je antwoord in het GELE vakje."),
              {360, 480, screen.label1Width, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Klik daarna op de knop 'Juist ?'."),
              {360, 840, 5055, 495}, text, {kNavy});
    lblVraag2 = makeLabel(this, QStringLiteral("lblVraag2"), QStringLiteral("Dit is de opgave :"),
                          {360, 1320, 3615, 495}, heading, {kDarkBlue});
    lblVraag = makeLabel(this, QStringLiteral("lblVraag"), QString(), questionRoom(screen, options),
                         text, {kDarkRed});
    const int shift = screen.shiftDown;
    txtAntwoord =
        makeTextBox(this, QStringLiteral("txtAntwoord"), {1560, kAnswerBoxTop + shift, 1935, 615},
                    {21.75, true}, {kNavy, QColor(0xFF, 0xFF, 0xC0)}, Qt::AlignHCenter);
    txtAntwoord->setMaxLength(kAnswerBoxLength);
    if (screen.keyFilter)
        installNumberKeyFilter(txtAntwoord);
    txtAntwoord->installEventFilter(this);
    addAnswerBoxes({txtAntwoord});
    // The unit label reaches from just right of the box to the eyes, so "dagen" and "weken" fit.
    if (screen.unitLabel)
        lblVraag3 = makeLabel(this, QStringLiteral("lblVraag3"), QString(),
                              {3555, 2520 + shift, 1125, 495}, {18, true}, {kNavy});
    lblAntwoord2 =
        makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Het juiste antwoord is :"),
                  {360, screen.explanationHeadingTop, 3615, 495}, heading, {kDarkBlue});
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), screen.explanation,
                            text, {kDarkRed});
    declarePhrase({lblAntwoord2, lblAntwoord});
    for (int i = 0; i < (screen.unitLabel ? 5 : 4); ++i)
        txtWoordA[i] = makeHiddenValue(this, QStringLiteral("txtWoordA%1").arg(i + 1), QString());
}

void TypedAnswerExercise::kindReset() {
    txtAntwoord->clear();
    for (QLabel* l : {lblVraag2, lblVraag, lblVraag3, lblAntwoord2, lblAntwoord})
        if (l)
            l->hide();
    if (options().levels)
        txtAntwoord->setEnabled(false);
}

void TypedAnswerExercise::kindLoadQuestion(const QStringList& fields) {
    for (int i = 0; i < int(txtWoordA.size()); ++i)
        if (txtWoordA[i])
            txtWoordA[i]->setText(fields.value(i));
}

FileTexts TypedAnswerExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    texts.question(lblVraag, fields.value(0), 0);
    texts.atVerdict(lblAntwoord, fields.value(1), 1);
    if (lblVraag3)
        texts.question(lblVraag3, fields.value(4), 4, BankFields::Role::Caption); // the unit
    return texts;
}

void TypedAnswerExercise::kindStart() {
    for (QLabel* l : {lblVraag, lblVraag2, lblVraag3})
        if (l)
            l->show();
    txtAntwoord->setEnabled(true);
}

void TypedAnswerExercise::kindNext() {
    txtAntwoord->clear();
    lblAntwoord->hide();
    lblAntwoord2->hide();
}

void TypedAnswerExercise::kindShowSolution() {
    lblAntwoord2->show();
    lblAntwoord->show();
}

void TypedAnswerExercise::cmdControle_Click() {
    const QString typed = BankFields::answerAsJudged(txtAntwoord->text(), answerFilterOf(screen_));
    const bool right = BankFields::isAccepted(typed, {txtWoordA[2]->text(), txtWoordA[3]->text()});
    RecordVerdict(right);
}

// Where no button takes Enter, it reaches the key filter like any other key.
bool TypedAnswerExercise::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtAntwoord && event->type() == QEvent::KeyPress && screen_.keyFilter &&
        !defaultButton()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (KeyKinds::isEnter(key->key())) {
            FilterNumberKey('\r');
            return true;
        }
    }
    return ExerciseForm::eventFilter(watched, event);
}
