#include "TextFitWalk.h"

#include "AppFixture.h"
#include "ChildAnswers.h"
#include "FakeSeams.h"
#include "TestHelpers.h"
#include "exercises/choice/ConversionGridExercise.h"
#include "exercises/figures/ContentSortExercise.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/frame/QuestionOrder.h"
#include "exercises/money/CashRegisterExercise.h"
#include "exercises/money/MoneyAmounts.h"
#include "exercises/ordering/OrderRules.h"
#include "exercises/ordering/QuantityOrderExercise.h"
#include "exercises/time/ClockPhraseExercise.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/DragDrop.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyleFactory>
#include <QTest>

namespace {

// The random number that makes "Starten" begin at `line`.
double drawFor(int line, const BankSpec& bank) {
    return (line - bank.b + 0.5) / bank.a;
}

bool shown(QWidget* form, const char* name) {
    auto* button = form->findChild<QPushButton*>(QLatin1String(name));
    return button && button->isVisibleTo(form) && button->isEnabled();
}

QPoint centreOf(QWidget* form, const QString& name) {
    QWidget* w = form->findChild<QWidget*>(name);
    return w ? w->mapToGlobal(w->rect().center()) : QPoint();
}

// Every block dragged into the slot of its own number, then "Juist ?": the captions in the slots,
// then the slots judged.
void dropEveryBlock(QuantityOrderExercise* form, TextFitCheck* check, const QString& where) {
    for (int block = 0; block < OrderRules::kPlaces; ++block) {
        form->PickUpBlock(block, centreOf(form, QStringLiteral("lblBlokje_%1").arg(block)));
        form->drag().pointerReleased(centreOf(form, QStringLiteral("lblBlokjeB%1").arg(block + 1)));
    }
    if (check)
        check->check(form, where + QStringLiteral(", alle blokjes geplaatst"));
    if (shown(form, "cmdControle"))
        form->findChild<QPushButton*>(QStringLiteral("cmdControle"))->click();
}

double amountIn(QWidget* form, const char* box) {
    auto* b = form->findChild<QLineEdit*>(QLatin1String(box));
    return b ? Money::parseAmount(b->text()) : 0.0;
}

// Piece n (1: the smallest) carried onto the till.
void pay(CashRegisterExercise* form, int n) {
    form->imgMunt_MouseDown(n, centreOf(form, QStringLiteral("lblVraag2")));
    form->drag()->pointerMoved(centreOf(form, QStringLiteral("imgKassa")));
    form->drag()->pointerReleased(centreOf(form, QStringLiteral("imgKassa")));
}

// The price paid piece by piece, each amount still to pay read: one cent first, then the largest
// piece that fits (exact), or, on every other question, the largest piece there is (too much).
void payAtTheTill(CashRegisterExercise* form, TextFitCheck* check, const QString& where,
                  bool tooMuch) {
    int pieces = 0;
    while (form->findChild<QWidget*>(QStringLiteral("imgMunt%1").arg(pieces + 1)))
        ++pieces;
    pay(form, 1);
    for (int i = 0; i < 500 && form->questionOpen() && amountIn(form, "txtTotaal") > 0; ++i) {
        if (check)
            check->check(form, where + QStringLiteral(", deels betaald"));
        int n = pieces;
        const double left = amountIn(form, "txtTotaal");
        while (!tooMuch && n > 1 && Money::denominationValue(16 - n) > left + 1e-9)
            --n;
        pay(form, n);
    }
}

// Answers the open question the way that shows the solution, checking the states on the way
// where a check is given.
void answer(ExerciseForm* form, TextFitCheck* check, const QString& where, int question) {
    if (auto* order = qobject_cast<QuantityOrderExercise*>(form))
        dropEveryBlock(order, check, where);
    else if (auto* sort = qobject_cast<ContentSortExercise*>(form))
        sort->imgLijst_DragDrop(); // the name is written in the list where it has a place
    else if (auto* till = qobject_cast<CashRegisterExercise*>(form))
        payAtTheTill(till, check, where, question % 2 == 1);
    else if (form->timeLimit() > 0 && form->findChild<QObject*>(QStringLiteral("tmrTijd")))
        form->TimeOutAnswer();
    else if (shown(form, "cmdControle"))
        form->findChild<QPushButton*>(QStringLiteral("cmdControle"))->click();
}

// How the walk answers each question: in the way that shows the solution, or as a child does
// who makes a choice and presses "Juist ?".
enum class Answering { ShowingTheSolution, AsAChild };

// One series from `start`, every question shown and answered; gives the lines it showed. A child's
// walk looks at the question once it is chosen and once it is judged: shown, it looks as it did.
QSet<int> walkSeries(ExerciseForm* form, FakeSeams& fakes, int start, TextFitCheck& check,
                     const QString& level, Answering answering) {
    QSet<int> lines;
    fakes.random.values = {drawFor(start, form->bankSpec())};
    form->cmdStarten_Click();
    for (int question = 0; question < form->options().seriesLength; ++question) {
        // A screen that draws each question afresh from the walk's one draw asks one line over.
        if (lines.contains(form->currentLine()))
            break;
        const QString where = QStringLiteral("%1, regel %2").arg(level).arg(form->currentLine());
        lines.insert(form->currentLine());
        if (answering == Answering::AsAChild) {
            chooseAsChild(form, question + start);
            check.check(form, where + QStringLiteral(", gekozen"));
            pressJuist(form);
        } else {
            check.check(form, where);
            answer(form, &check, where, question);
        }
        check.check(form, where + QStringLiteral(", na het antwoord"));
        if (!shown(form, "cmdVolgende"))
            break;
        form->cmdVolgende_Click();
    }
    return lines;
}

// The grid shows a whole bank line at once, a question in each button; each button is chosen
// and answered wrong, so that its solution shows.
QSet<int> walkGrid(ConversionGridExercise* form, FakeSeams& fakes, TextFitCheck& check,
                   const QString& level) {
    QSet<int> lines;
    const BankSpec& bank = form->bankSpec();
    for (int line = 1; line <= bank.lastLine; ++line) {
        fakes.random.values = {drawFor(line, bank), 0.0};
        form->cmdStarten_Click();
        const QString where = QStringLiteral("%1, regel %2").arg(level).arg(form->currentLine());
        lines.insert(form->currentLine());
        check.check(form, where);
        for (int k = 0; k < ConversionGrid::kButtons; ++k) {
            form->ChooseQuestionButton(k);
            form->answerBox()->setText(QStringLiteral("-1"));
            form->cmdControle_Click();
            check.check(form, where + QStringLiteral(", knop %1 beantwoord").arg(k + 1));
        }
    }
    return lines;
}

// How many questions on from `start` a series shows `line`; -1 where it never does.
int stepsTo(int start, int line, int lastLine, int seriesLength) {
    int at = start;
    for (int step = 0; step < seriesLength; ++step, at = QuestionOrder::nextLine(at, lastLine))
        if (at == line)
            return step;
    return -1;
}

// The start line from which a series reaches `line` soonest; 0 where none does.
int startFor(int line, const BankSpec& bank, int seriesLength) {
    int best = 0, bestSteps = seriesLength;
    for (int start = bank.b; start <= bank.a + bank.b - 1; ++start) {
        const int steps = stepsTo(start, line, bank.lastLine, seriesLength);
        if (steps >= 0 && steps < bestSteps) {
            best = start;
            bestSteps = steps;
        }
    }
    return best;
}

// Every line of the level's bank that a series can show, each in a series that shows it; on
// screens where the child chooses, each also answered as a child does.
QStringList walkLevel(ExerciseForm* form, FakeSeams& fakes, TextFitCheck& check,
                      const QString& level) {
    const BankSpec& bank = form->bankSpec();
    auto* grid = qobject_cast<ConversionGridExercise*>(form);
    QSet<int> seen = grid ? walkGrid(grid, fakes, check, level) : QSet<int>();
    QStringList unreached;
    QList<int> starts;
    for (int line = 1; line <= bank.lastLine; ++line) {
        if (seen.contains(line))
            continue;
        const int start = grid ? 0 : startFor(line, bank, form->options().seriesLength);
        if (start > 0) {
            seen |= walkSeries(form, fakes, start, check, level, Answering::ShowingTheSolution);
            starts << start;
        }
        if (!seen.contains(line))
            unreached << QStringLiteral("%1 %2 regel %3 van %4 nooit getoond")
                             .arg(form->objectName(), level)
                             .arg(line)
                             .arg(bank.lastLine);
    }
    if (offersChoices(form))
        for (int start : starts)
            walkSeries(form, fakes, start, check, level, Answering::AsAChild);
    return unreached;
}

// Where a screen's design lays a picture over a text on purpose.
struct Overlap {
    const char* screen;
    const char* upper;
    const char* lower;
};
constexpr Overlap kIntendedOverlaps[] = {
    // The example button stands in the instruction in place of its dots: "( bijv.  ..  )".
    {"frmProcent2", "Image1", "Label1"},
};

} // namespace

void pickAQuestion(ExerciseForm* form) {
    if (auto* grid = qobject_cast<ConversionGridExercise*>(form))
        grid->ChooseQuestionButton(form->questionsAsked());
}

void answerShowingTheSolution(ExerciseForm* form, int question) {
    if (auto* grid = qobject_cast<ConversionGridExercise*>(form)) {
        grid->answerBox()->setText(QStringLiteral("-1"));
        grid->cmdControle_Click();
        return;
    }
    answer(form, nullptr, QString(), question);
}

void useProgramLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
}

TextFitCheck checkFor(const QString& screen) {
    TextFitCheck check;
    check.keepMarksClear(QStringLiteral("imgControle"));
    for (const Overlap& o : kIntendedOverlaps)
        if (screen == QLatin1String(o.screen))
            check.allowOverlap(QLatin1String(o.upper), QLatin1String(o.lower));
    return check;
}

QString faultList(const TextFitCheck& check) {
    for (const QString& fault : check.faults())
        qInfo().noquote() << fault;
    return QStringLiteral("%1 texts are not read whole (listed above)").arg(check.faults().size());
}

QStringList walkExercise(ExerciseForm* form, FakeSeams& fakes, TextFitCheck& check) {
    check.check(form, QStringLiteral("geopend"));
    if (form->options().settings) {
        form->imgInstellen_Click();
        check.check(form, QStringLiteral("instellingen"));
        form->cmdInstellen_Click();
    }
    QStringList unreached = walkLevel(form, fakes, check, QStringLiteral("niveau 1"));
    if (form->options().levels) {
        form->imgInstellen_Click();
        form->opt2_Click();
        form->cmdInstellen_Click();
        unreached += walkLevel(form, fakes, check, QStringLiteral("niveau 2"));
    }
    // The highest score: every question of a series right.
    if (QWidget* score = form->findChild<QWidget*>(QStringLiteral("lblScore")))
        check.checkText(form, score, QString::number(form->options().seriesLength),
                        QStringLiteral("hoogste score"));
    return unreached;
}

namespace {
// Every phrase the clock buttons compose, with numbers of up to six digits.
void clockPhrases(ClockPhraseExercise* clock, TextFitCheck& check) {
    clock->cmdStarten_Click();
    for (int phrase = 0; phrase < 6; ++phrase) {
        clock->cmdWissen_Click();
        clock->cmdTijd2_Click(phrase);
        for (int digits = 1; digits <= 6; ++digits) {
            clock->cmdTijd1_Click(7); // "8": the widest digit
            check.check(clock, QStringLiteral("gekozen zin %1").arg(phrase + 1));
        }
    }
}
} // namespace

QStringList exerciseScreenPart(int part, int parts) {
    QStringList names;
    int i = 0;
    for (const ExerciseScreen& row : exerciseScreens())
        if (QLatin1String(row.entry.name) != QLatin1String(kLongestBankScreen) &&
            i++ % parts == part)
            names << QString::fromLatin1(row.entry.name);
    return names;
}

void checkExerciseScreen(const QString& screen) {
    AppFixture app;
    auto* form = qobject_cast<ExerciseForm*>(screens().show(screen));
    QVERIFY(form);
    TextFitCheck check = checkFor(screen);
    const QStringList unreached = walkExercise(form, app.fakes, check);
    if (auto* clock = qobject_cast<ClockPhraseExercise*>(form))
        clockPhrases(clock, check);
    QVERIFY(check.textsChecked() > 0);
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QLatin1Char('\n'))));
    QVERIFY2(check.faults().isEmpty(), qPrintable(faultList(check)));
}
