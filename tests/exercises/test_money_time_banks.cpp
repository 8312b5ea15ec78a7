// The money and time screens and their banks: a broken line is named when the series starts and
// the series plays the good lines to their end, its score whole.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/CashRegisterExercise.h"
#include "exercises/money/CoinCountExercise.h"
#include "exercises/money/EightCoinPayment.h"
#include "exercises/money/FifteenDenominationPayment.h"
#include "exercises/time/ClockPhraseExercise.h"
#include "exercises/time/DigitalClockExercise.h"
#include "exercises/time/TimeWordProblemExercise.h"
#include "exercises/time/WeekdayCalendarExercise.h"
#include "screens/ScreenRegistry.h"
#include "ui/DragDrop.h"
#include "ui/ImageControl.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using TestHelpers::control;

namespace {

using Answer = std::function<void(ExerciseForm*)>;

void press(QWidget* form, const char* name) {
    control<QPushButton>(form, QString::fromLatin1(name))->click();
}

QPoint centreOf(QWidget* form, const char* name) {
    QWidget* w = control(form, QString::fromLatin1(name));
    return w->mapToGlobal(w->rect().center());
}

// A screen's bank, written with a good line on every even line and a broken one on every odd
// line, and how a child answers a good line right.
struct BankScreen {
    const char* screen;
    const char* bank;
    int lines;
    QString good;
    QString broken;
    Answer answerRight;
};

const QString kLong = QStringLiteral("lang ").repeated(80);

// A clock the child can read: its picture must be there.
QString clock() {
    return qEnvironmentVariable("ZORVALI_STAGE") + QStringLiteral("/Beeld5/klok_0300.gif");
}

// A 1 cent coin carried onto the till, which judges the payment when nothing is left to pay.
void payOneCent(ExerciseForm* s) {
    auto* till = qobject_cast<CashRegisterExercise*>(s);
    till->imgMunt_MouseDown(1, centreOf(s, "lblVraag2"));
    till->drag()->pointerMoved(centreOf(s, "imgKassa"));
    till->drag()->pointerReleased(centreOf(s, "imgKassa"));
}

const std::vector<BankScreen>& bankScreens() {
    static const std::vector<BankScreen> rows{
        {"frmGeld1", "geld1.txt", 25, "0,01|1", "3,5|2", // an amount no total prints
         [](ExerciseForm* s) {
             qobject_cast<EightCoinPayment*>(s)->imgGeld_Click(8); // 1 cent
             press(s, "cmdControle");
         }},
        {"frmGeld2", "geld3a.txt", 25, "1,00|1", "3,5|2",
         [](ExerciseForm* s) {
             qobject_cast<FifteenDenominationPayment*>(s)->imgGeld_Click(); // 1 euro, on show
             press(s, "cmdControle");
         }},
        {"frmGeld4", "geld4a.txt", 25, "fles water|0,01", kLong + "|0,01", payOneCent},
        {"frmGeld4b", "geld4b.txt", 25, "fiets|0,01", "fiets|123456789,5", // no bill holds it
         payOneCent},
        {"frmTijd1", "tijd1.txt", 25, clock() + "|3 uur", clock() + "|3 uren",
         [](ExerciseForm* s) {
             auto* clock = qobject_cast<ClockPhraseExercise*>(s);
             clock->cmdTijd1_Click(2); // "3"
             clock->cmdTijd2_Click(3); // "... uur"
             press(s, "cmdControle");
         }},
        // Leading zeros, as a school may write the time, break no line.
        {"frmTijd2", "tijd3.txt", 20, "p.gif|Hoe laat is het dan ?|07|05",
         "p.gif|" + kLong + "|07|05",
         [](ExerciseForm* s) {
             auto* problem = qobject_cast<TimeWordProblemExercise*>(s);
             problem->hoursBox()->setText(QStringLiteral("7"));
             problem->minutesBox()->setText(QStringLiteral("5"));
             press(s, "cmdControle");
         }},
        {"frmTijd3", "tijd4.txt", 25, "1 mei 2030|woensdag", kLong + "|woensdag",
         [](ExerciseForm* s) {
             qobject_cast<WeekdayCalendarExercise*>(s)->lblWeekdag_Click(3);
             press(s, "cmdControle");
         }},
        {"frmTijd5", "tijd5.txt", 288, clock() + "|0000|b.gif|00:00|nacht",
         clock() + "|0000|b.gif|00:00|" + kLong,
         [](ExerciseForm* s) { press(s, "cmdControle"); }}, // the clock stands at 00:00
    };
    return rows;
}

const BankScreen* bankScreen(const QString& screen) {
    for (const BankScreen& row : bankScreens())
        if (screen == QLatin1String(row.screen))
            return &row;
    return nullptr;
}

// Every bank of the rows, broken on every odd line, and the list of pieces the viewer and the
// money ladder read.
class MixedBanks : public DataFolder {
  public:
    MixedBanks() {
        for (const BankScreen& row : bankScreens()) {
            QByteArray bank;
            for (int n = 1; n <= row.lines; ++n)
                bank += ((n % 2 ? row.broken : row.good) + QLatin1Char('\n')).toUtf8();
            write(QString::fromLatin1(row.bank), bank);
            if (QLatin1String(row.bank) == QLatin1String("geld3a.txt"))
                write(QStringLiteral("geld3b.txt"), bank); // frmGeld2's other level
        }
        QFile list(qEnvironmentVariable("ZORVALI_SOURCE") + QStringLiteral("/data/schaal6.txt"));
        if (list.open(QIODevice::ReadOnly))
            write(QStringLiteral("schaal6.txt"), list.readAll());
        showStagedPictures(); // the list names its pictures from the current folder
    }
};

// Answers the open question right: from its bank row, or a pile's worth on the coin-count twins.
void answerRight(ExerciseForm* s) {
    if (auto* pile = qobject_cast<CoinCountExercise*>(s)) {
        pile->answerBox()->setText(pile->total());
        pile->cmdControle_Click();
    } else {
        bankScreen(s->objectName())->answerRight(s);
    }
}

} // namespace

class TestMoneyTimeBanks : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void brokenLinesArePassedOver_data() {
        QTest::addColumn<QString>("screen");
        for (const BankScreen& row : bankScreens())
            QTest::newRow(row.screen) << QString::fromLatin1(row.screen);
    }

    // Every odd line broken: "Starten" names them in one box, and twenty questions from the good
    // lines, each answered right, end with the whole score and the end of the series.
    void brokenLinesArePassedOver() {
        QFETCH(QString, screen);
        AppFixture app;
        MixedBanks banks;
        app.fakes.random.values = {0.07}; // a broken start line on most screens
        auto* s = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(s);
        press(s, "cmdStarten");
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("\"%1\" heeft regels die niet kloppen:\n\u2022 regels 1, 3, 5")
                .arg(QString::fromLatin1(bankScreen(screen)->bank)));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (int q = 1; q <= 20; ++q) {
            QVERIFY2(s->questionOpen(), qPrintable(QStringLiteral("question %1").arg(q)));
            QCOMPARE(s->currentLine() % 2, 0);
            answerRight(s);
            QCOMPARE(s->correctAnswers(), q);
            if (q < 20)
                press(s, "cmdVolgende");
        }
        QCOMPARE(app.fakes.boxes.shown.size(), 2);
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("EINDE VAN DE OEFENING !"));
        QCOMPARE(TestHelpers::text(s, "lblScore"), QStringLiteral("20"));
        QCOMPARE(TestHelpers::text(s, "lblMaxScore"), QStringLiteral("20"));
    }
};

QTEST_MAIN(TestMoneyTimeBanks)
#include "test_money_time_banks.moc"
