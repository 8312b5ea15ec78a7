// While a question is open, nothing on view gives its answer away: not at the first "Starten",
// not after "Volgende", not in a new series after a time-out, the settings and "Sluiten", nor
// after a finished series, a level change, or the way back from the information screen, the
// cheat sheet or the calculator. The answer is what the line shows at its verdict; on an ordering
// screen the ladder of the right order or the slots coloured by the verdict.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "TextFitWalk.h"
#include "app/frmMenu.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/ordering/QuantityOrderExercise.h"
#include "exercises/ordering/UnitOrderExercise.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/ImageControl.h"
#include "ui/TextRooms.h"

#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

namespace {

// Screens whose answer is not a text its line shows at the frame's verdict: the coin count works
// it out itself, a grid shows each button's answer after that button's own verdict, the content
// sort says "een" or "geen" inhoud. The control that shows it.
struct AnswerControl {
    const char* screen;
    const char* control;
};
constexpr AnswerControl kAnswerControls[] = {
    {"frmGeld3", "lblAntwoord"},   {"frmGeld3b", "lblAntwoord"},   {"frmLengte4", "lblAntwoord"},
    {"frmMassa5", "lblAntwoord"},  {"frmInhoudL5", "lblAntwoord"}, {"frmInhoudK3", "lblAntwoord"},
    {"frmVlakte3", "lblAntwoord"}, {"frmInhoudK1", "lblAntwoord"},
};

// Kinds whose verdict shows no text that gives the answer: the order is marked on the blocks or
// slots themselves, the till takes money until nothing is left to pay, the balance shows the
// right order in pictures, the thermometers are marked right or wrong and a missed setting is
// named in a message after its verdict.
constexpr const char* kNoAnswerText[] = {"UnitOrderExercise",          "QuantityOrderExercise",
                                         "CashRegisterExercise",       "BalanceOrderingExercise",
                                         "ThermometerSettingExercise", "ThermometerChoiceExercise"};

bool showsNoAnswerText(const ExerciseForm* s) {
    for (const char* kind : kNoAnswerText)
        if (qstrcmp(s->metaObject()->className(), kind) == 0)
            return true;
    return false;
}

const AnswerControl* answerControlOf(const QString& screen) {
    for (const AnswerControl& a : kAnswerControls)
        if (screen == QLatin1String(a.screen))
            return &a;
    return nullptr;
}

QString flat(const QString& text) {
    return text.simplified();
}

// The answer texts of the open question: the controls that show them and what they show.
struct Answer {
    QWidget* control;
    QString text;
};

std::vector<Answer> answersOf(ExerciseForm* s, QStringList* withQuestion) {
    std::vector<Answer> answers;
    const FileTexts texts = s->openLineTexts();
    for (const FileText& t : texts.items()) {
        const QString text = flat(t.text(t.control->font()));
        if (t.when == FileText::When::AtVerdict)
            answers.push_back({t.control, text});
        else
            *withQuestion << text;
    }
    if (const AnswerControl* a = answerControlOf(s->objectName()))
        answers.push_back({TestHelpers::control(s, QLatin1String(a->control)), QString()});
    return answers;
}

// What each control of a screen shows before any question: its own captions, which give nothing
// away even where one reads as an answer (the weekday buttons).
using Captions = QHash<const QWidget*, QString>;
Captions captionsOf(QWidget* s) {
    Captions captions;
    for (QWidget* w : s->findChildren<QWidget*>())
        captions.insert(w, flat(shownTextOf(w)));
    return captions;
}

// What an ordering screen shows as its answer at the verdict: the ladder of the right order on a
// unit-order screen; the slots coloured by whether they hold their block, and the count of blocks
// placed right, on a quantity-order screen. Empty where none of it is on view.
QStringList orderOnView(ExerciseForm* s) {
    QStringList faults;
    if (qobject_cast<UnitOrderExercise*>(s) &&
        TestHelpers::control(s, QStringLiteral("fraOplossing"))->isVisibleTo(s))
        faults << QStringLiteral("the ladder of the right order is on view");
    if (!qobject_cast<QuantityOrderExercise*>(s))
        return faults;
    const QColor slotColour(0xFF, 0xFF, 0xC0);
    for (int k = 1; k <= OrderRules::kPlaces; ++k) {
        QWidget* slot = TestHelpers::control(s, QStringLiteral("shpBlokjeB%1").arg(k));
        const QColor fill =
            slot->grab().toImage().pixelColor(slot->width() / 2, slot->height() / 2);
        if (fill != slotColour)
            faults << QStringLiteral("slot %1 is coloured %2").arg(k).arg(fill.name());
    }
    if (TestHelpers::control(s, QStringLiteral("lblAntwoord"))->isVisibleTo(s))
        faults << QStringLiteral("the count of blocks placed right is on view");
    return faults;
}

// What on view gives the open question's answer away: an answer's control that shows a text,
// or any other control that shows an answer the question itself does not show; on an ordering
// screen what its verdict shows as the answer.
QStringList answerOnView(ExerciseForm* s, const Captions& captions) {
    if (!s->isVisible() || !s->questionOpen())
        return {QStringLiteral("no question is open")};
    QStringList withQuestion;
    const std::vector<Answer> answers = answersOf(s, &withQuestion);
    QStringList faults = orderOnView(s);
    for (const Answer& a : answers) {
        if (a.control->isVisibleTo(s) && !flat(shownTextOf(a.control)).isEmpty())
            faults << QStringLiteral("%1 shows \"%2\"")
                          .arg(a.control->objectName(), flat(shownTextOf(a.control)));
        if (a.text.isEmpty() || withQuestion.contains(a.text))
            continue;
        for (QWidget* w : s->findChildren<QWidget*>())
            if (w != a.control && w->isVisibleTo(s) && flat(shownTextOf(w)) == a.text &&
                captions.value(w) != a.text)
                faults << QStringLiteral("%1 shows the answer \"%2\"").arg(w->objectName(), a.text);
    }
    return faults;
}

// The texts on view, by control.
Captions onView(QWidget* s) {
    Captions texts;
    for (QWidget* w : s->findChildren<QWidget*>())
        if (w->isVisibleTo(s) && !flat(shownTextOf(w)).isEmpty())
            texts.insert(w, flat(shownTextOf(w)));
    return texts;
}

// The frame's counters: the score and the seconds left change at every verdict.
bool isCounter(const QWidget* w) {
    static const QStringList counters{QStringLiteral("lblScore"), QStringLiteral("lblMaxScore"),
                                      QStringLiteral("lblTijd"), QStringLiteral("lblTijd2")};
    return counters.contains(w->objectName());
}

// A count the verdict writes, as "0 blokjes juist geplaatst" does: no answer of a line.
bool isCount(const QString& text) {
    static const QRegularExpression count(QStringLiteral("^[0-9]{1,2}$"));
    return count.match(text).hasMatch();
}

// Whether a text the verdict shows says something of the line: one of its fields, where the
// screen reads a line; a verdict's own words ("betaal gepast !") say nothing of it.
bool fromTheLine(const QString& text, const QStringList& line) {
    if (line.isEmpty())
        return true;
    return std::any_of(line.begin(), line.end(), [&](const QString& field) {
        return field.simplified().size() >= 2 && text.contains(field.simplified());
    });
}

// What the verdict brought on view that was on view before it already, elsewhere: an answer
// given away, whatever the kind says of its texts. The line's own question texts may move (a
// block dragged into a slot), and counts may repeat.
QStringList shownBeforeItsVerdict(const Captions& before, const Captions& after,
                                  const Captions& captions, const QStringList& questionTexts) {
    QStringList faults;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const QString& text = it.value();
        if (isCounter(it.key()) || before.value(it.key()) == text ||
            captions.value(it.key()) == text || questionTexts.contains(text) || isCount(text))
            continue;
        for (auto was = before.begin(); was != before.end(); ++was)
            if (was.value() == text && was.key() != it.key() && captions.value(was.key()) != text)
                faults << QStringLiteral("%1 showed \"%2\" before the verdict put it in %3")
                              .arg(was.key()->objectName(), text, it.key()->objectName());
    }
    return faults;
}

bool usable(QWidget* s, const char* name) {
    auto* b = s->findChild<QPushButton*>(QLatin1String(name));
    return b && b->isVisibleTo(s) && b->isEnabled();
}

void press(QWidget* s, const char* name) {
    if (usable(s, name))
        QTest::mouseClick(s->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

bool has(QWidget* s, const char* name) {
    QWidget* w = s->findChild<QWidget*>(QLatin1String(name));
    return w && w->isVisibleTo(s);
}

// Opens the settings, lets `choose` act in them, and closes them again with "Sluiten".
template <class Choose> void throughTheSettings(ExerciseForm* s, Choose choose) {
    TestHelpers::clickPicture(s, "imgInstellen");
    choose();
    press(s, "cmdInstellen");
}

// Answers questions until the series ends; false when it does not.
bool finishTheSeries(ExerciseForm* s) {
    for (int question = 0; question < 100 && s->questionOpen(); ++question) {
        answerShowingTheSolution(s, question);
        press(s, "cmdVolgende");
        pickAQuestion(s);
    }
    return !s->questionOpen() && usable(s, "cmdStarten");
}

// Answers the open question so that its verdict shows the answer: "Juist ?" on a unit-order
// screen, whose ladder a time-out never shows; elsewhere as the walk shows the solution.
void answerShowingTheAnswer(ExerciseForm* s, int question) {
    if (qobject_cast<UnitOrderExercise*>(s))
        press(s, "cmdControle");
    else
        answerShowingTheSolution(s, question);
}

// Leaves for the page a tool-bar picture opens and comes back the way a child does.
void leaveAndComeBack(ExerciseForm* s, const char* picture) {
    TestHelpers::clickPicture(s, picture);
    for (int page = 0; page < 5 && !s->isVisible(); ++page)
        if (Form* shown = TestHelpers::shownScreen())
            TestHelpers::clickPicture(shown, "imgVerder");
}

} // namespace

class TestAnswerHidden : public QObject {
    Q_OBJECT

  private:
    QStringList faults_;
    Captions captions_;
    int answered_ = 0;
    QList<const QWidget*> verdictControls_; // what the first verdict brought on view

    // The open question at `moment`: nothing on view gives its answer away, neither a text the
    // screen names as its answer nor one its verdict brings on view. Then it is answered.
    void lookAndAnswer(ExerciseForm* s, const QString& moment) {
        QStringList faults = answerOnView(s, captions_);
        QStringList questionTexts;
        answersOf(s, &questionTexts);
        const QStringList line = s->checkedBank().fields(s->currentLine());
        const Captions before = onView(s);
        // What the first verdict showed stays away from every later question.
        for (const QWidget* w : std::as_const(verdictControls_))
            if (before.contains(w) && !isCount(before.value(w)))
                faults << QStringLiteral("%1 still shows \"%2\" from a verdict")
                              .arg(w->objectName(), before.value(w));
        answerShowingTheAnswer(s, answered_++);
        const Captions after = onView(s);
        // An ordering screen's verdict shows its answer: the check above can see it.
        if ((qobject_cast<UnitOrderExercise*>(s) || qobject_cast<QuantityOrderExercise*>(s)) &&
            orderOnView(s).isEmpty())
            faults << QStringLiteral("the verdict shows no order");
        faults += shownBeforeItsVerdict(before, after, captions_, questionTexts);
        if (answered_ == 1)
            for (auto it = after.begin(); it != after.end(); ++it)
                if (!isCounter(it.key()) && before.value(it.key()) != it.value() &&
                    captions_.value(it.key()) != it.value() && !isCount(it.value()) &&
                    fromTheLine(it.value(), line))
                    verdictControls_ << it.key();
        for (const QString& fault : faults)
            faults_ << QStringLiteral("%1, %2: %3").arg(s->objectName(), moment, fault);
    }

    void next(ExerciseForm* s) {
        press(s, "cmdVolgende");
        pickAQuestion(s);
    }

  private Q_SLOTS:
    void everyMomentAQuestionOpens_data() {
        QTest::addColumn<QString>("screen");
        for (const ExerciseScreen& row : exerciseScreens())
            QTest::newRow(row.entry.name) << QString::fromLatin1(row.entry.name);
    }

    void everyMomentAQuestionOpens() {
        QFETCH(QString, screen);
        AppFixture app;
        app.openMenu()->hide();
        auto* s = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(s);
        faults_.clear();
        answered_ = 0;
        verdictControls_.clear();
        captions_ = captionsOf(s);
        if (s->bankSpec().level1File.isEmpty() && !answerControlOf(screen))
            QSKIP("this screen shows no answer of its own");

        press(s, "cmdStarten");
        pickAQuestion(s);
        QStringList withQuestion;
        QVERIFY2(!answersOf(s, &withQuestion).empty() || showsNoAnswerText(s),
                 "the screen names no text that gives its answer");
        lookAndAnswer(s, QStringLiteral("the first \"Starten\""));
        next(s);
        lookAndAnswer(s, QStringLiteral("\"Volgende\""));
        for (const char* page : {"imgInfo", "imgSpieken"}) {
            if (!has(s, page))
                continue;
            next(s);
            leaveAndComeBack(s, page);
            lookAndAnswer(s, QStringLiteral("back from ") + QLatin1String(page));
        }
        if (has(s, "imgRekenen")) {
            next(s);
            TestHelpers::clickPicture(s, "imgRekenen");
            Form* calculator = screens().find(QStringLiteral("frmRekenapparaat"));
            QVERIFY(calculator);
            press(calculator, "cmdSluiten2");
            AppFixture::settle();
            lookAndAnswer(s, QStringLiteral("back from the calculator"));
        }
        if (s->timeLimit() > 0) {
            next(s);
            s->TimeOutAnswer();
            throughTheSettings(s, [] {});
            press(s, "cmdStarten");
            pickAQuestion(s);
            lookAndAnswer(s, QStringLiteral("a time-out, the settings, \"Sluiten\", \"Starten\""));
        }
        next(s);
        QVERIFY2(finishTheSeries(s), "the series does not end");
        press(s, "cmdStarten");
        pickAQuestion(s);
        lookAndAnswer(s, QStringLiteral("\"Starten\" after a finished series"));
        if (s->options().levels) {
            throughTheSettings(s, [s] {
                QTest::mouseClick(TestHelpers::control<QRadioButton>(s, QStringLiteral("opt2")),
                                  Qt::LeftButton);
            });
            press(s, "cmdStarten");
            pickAQuestion(s);
            lookAndAnswer(s, QStringLiteral("level 2"));
            next(s);
            lookAndAnswer(s, QStringLiteral("\"Volgende\" at level 2"));
        }
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestAnswerHidden)
#include "test_answer_hidden.moc"
