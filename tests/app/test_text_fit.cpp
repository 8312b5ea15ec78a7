// Every text a child can read is whole: each screen is opened and driven through the states that
// show texts, every line of its question bank is shown and answered, and every text on view is
// measured in its control's font and room. A fault names the screen, the control, the text and
// the sizes; texts that touch each other or lie under a picture are faults too.
#include "AppFixture.h"
#include "ScreenTexts.h"
#include "TestHelpers.h"
#include "app/frmEinde.h"
#include "app/frmMenu.h"
#include "calculator/frmRekenapparaat.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/time/ClockPhraseExercise.h"
#include "info/LadderScreen.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

namespace {

// Prints every fault on a line of its own (a test message would cut a long list short).
QString faultList(const TextFitCheck& check) {
    for (const QString& fault : check.faults())
        qInfo().noquote() << fault;
    return QStringLiteral("%1 texts are not read whole (listed above)").arg(check.faults().size());
}

// The random number that makes "Starten" begin at `line`.
double drawFor(int line, const BankSpec& bank) {
    return (line - bank.b + 0.5) / bank.a;
}

bool shown(QWidget* form, const char* name) {
    auto* button = form->findChild<QPushButton*>(QLatin1String(name));
    return button && button->isVisibleTo(form) && button->isEnabled();
}

// Answers the open question the way that shows the solution: it runs out of time, or "Juist ?"
// judges what is there.
void answer(ExerciseForm* form) {
    if (form->timeLimit() > 0 && form->findChild<QObject*>(QStringLiteral("tmrTijd")))
        form->TimeOutAnswer();
    else if (shown(form, "cmdControle"))
        form->findChild<QPushButton*>(QStringLiteral("cmdControle"))->click();
}

// One series from `start`, every question shown and answered; gives the lines it showed.
QSet<int> walkSeries(ExerciseForm* form, FakeSeams& fakes, int start, TextFitCheck& check,
                     const QString& level) {
    QSet<int> lines;
    fakes.random.values = {drawFor(start, form->bankSpec())};
    form->cmdStarten_Click();
    for (int question = 0; question < form->options().seriesLength; ++question) {
        const QString where = QStringLiteral("%1, regel %2").arg(level).arg(form->currentLine());
        lines.insert(form->currentLine());
        check.check(form, where);
        answer(form);
        check.check(form, where + QStringLiteral(", na het antwoord"));
        if (!shown(form, "cmdVolgende"))
            break;
        form->cmdVolgende_Click();
    }
    return lines;
}

// Every line of the level's bank, as far as series from the screen's start lines reach them.
void walkLevel(ExerciseForm* form, FakeSeams& fakes, TextFitCheck& check, const QString& level) {
    const BankSpec& bank = form->bankSpec();
    const int first = bank.b, last = bank.a + bank.b - 1;
    QSet<int> seen;
    for (int start = first; start <= last && seen.size() < bank.lastLine;
         start += form->options().seriesLength)
        seen |= walkSeries(form, fakes, start, check, level);
    if (seen.size() < bank.lastLine)
        walkSeries(form, fakes, last, check, level);
}

void walkExercise(ExerciseForm* form, FakeSeams& fakes, TextFitCheck& check) {
    check.check(form, QStringLiteral("geopend"));
    if (form->options().settings) {
        form->imgInstellen_Click();
        check.check(form, QStringLiteral("instellingen"));
        form->cmdInstellen_Click();
    }
    walkLevel(form, fakes, check, QStringLiteral("niveau 1"));
    if (form->options().levels) {
        form->imgInstellen_Click();
        form->opt2_Click();
        form->cmdInstellen_Click();
        walkLevel(form, fakes, check, QStringLiteral("niveau 2"));
    }
}

// Every line of a ladder, from the top down.
void walkLadder(LadderScreen* ladder, TextFitCheck& check) {
    for (int i = 0; i < 100 && TestHelpers::shows(ladder, QStringLiteral("imgB1")); ++i)
        ladder->imgB1_Click();
    check.check(ladder, QStringLiteral("bovenaan"));
    for (int i = 0; i < 100 && TestHelpers::shows(ladder, QStringLiteral("imgO1")); ++i) {
        ladder->imgO1_Click();
        check.check(ladder, QStringLiteral("regel %1").arg(ladder->ladderPosition()));
    }
}

// The menu with each balloon's hover text, and with the tune panel open.
void menuStates(Form* form, TextFitCheck& check) {
    auto* menu = qobject_cast<frmMenu*>(form);
    for (const TopicEntry& topic : topicTable()) {
        menu->imgOefening_MouseMove(topic.balloon);
        check.check(menu, QString::fromLatin1(topic.topic));
    }
    menu->imgMuziek2_Click();
    check.check(menu, QStringLiteral("muziek"));
}

// Every phrase the clock buttons compose, with numbers of up to six digits.
void clockPhrases(Form* form, TextFitCheck& check) {
    auto* clock = qobject_cast<ClockPhraseExercise*>(form);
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

// The display with every kind of result up to the longest it shows: a long number typed, a
// large product in exponent form, a small negative quotient.
void calculatorResults(Form* form, TextFitCheck& check) {
    auto* calculator = qobject_cast<frmRekenapparaat*>(form);
    auto type = [calculator](const QString& keys) {
        for (QChar key : keys) {
            if (key.isDigit())
                calculator->cmdCijfer_Click(key.digitValue());
            else if (key == QLatin1Char(','))
                calculator->cmdDecimaal_Click();
            else if (key == QLatin1Char('='))
                calculator->cmdUitkomst_Click();
            else
                calculator->cmdOperator_Click(int(QStringLiteral("+-x:").indexOf(key)));
        }
    };
    const QStringList sums{QStringLiteral("88888888888888888888"),
                           QStringLiteral("8888888888,888888888"),
                           QStringLiteral("99999970000003x10000000="),
                           QStringLiteral("0-99999970000003x10000000="),
                           QStringLiteral("0-1,2345678901234:10000="),
                           QStringLiteral("0-1:300000="),
                           QStringLiteral("0-8:7="),
                           QStringLiteral("0-1:3000000000000000000="),
                           QStringLiteral("1:0=")};
    for (const QString& sum : sums) {
        calculator->cmdWissen_Click();
        type(sum);
        check.check(calculator, sum);
    }
}

// The good-bye screen with the longest name that the menu's name box shows whole, in wide
// letters.
void longestName(Form* form, TextFitCheck& check) {
    auto* goodbye = qobject_cast<frmEinde*>(form);
    auto* box =
        screens().load(QStringLiteral("frmMenu"))->findChild<QLineEdit*>(QStringLiteral("txtNaam"));
    QVERIFY(box);
    const QFontMetrics metrics(box->font());
    const int room = box->width() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
    const QString wide = QStringLiteral("Willem Maximiliaan Wouters");
    QString name;
    for (QChar c : wide)
        if (metrics.horizontalAdvance(name + c) <= room)
            name += c;
        else
            break;
    goodbye->setChildName(name);
    check.check(goodbye, QStringLiteral("naam ") + name);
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

// Texts that only a route of the screen's own shows: what the child composes or opens.
const QHash<QString, std::function<void(Form*, TextFitCheck&)>>& extraRoutes() {
    static const QHash<QString, std::function<void(Form*, TextFitCheck&)>> routes{
        {QStringLiteral("frmMenu"), menuStates},
        {QStringLiteral("frmTijd1"), clockPhrases},
        {QStringLiteral("frmRekenapparaat"), calculatorResults},
        {QStringLiteral("frmEinde"), longestName},
    };
    return routes;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        // As the program starts.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
    }

    void everyScreen_data() {
        QTest::addColumn<QString>("screen");
        AppFixture app;
        for (const QString& name : screens().names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyScreen() {
        QFETCH(QString, screen);
        AppFixture app;
        Form* form = screens().show(screen);
        QVERIFY(form);
        TextFitCheck check;
        check.keepApart(QStringLiteral("imgControle")); // the right-or-wrong mark
        for (const Overlap& o : kIntendedOverlaps)
            if (screen == QLatin1String(o.screen))
                check.allowOverlap(QLatin1String(o.upper), QLatin1String(o.lower));
        if (auto* exercise = qobject_cast<ExerciseForm*>(form))
            walkExercise(exercise, app.fakes, check);
        else if (auto* ladder = qobject_cast<LadderScreen*>(form))
            walkLadder(ladder, check);
        else
            check.check(form);
        if (extraRoutes().contains(screen))
            extraRoutes()[screen](form, check);
        QVERIFY(check.textsChecked() > 0);
        QVERIFY2(check.faults().isEmpty(), qPrintable(faultList(check)));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
