// The money and time screens and their banks: a broken line is named when the series starts and
// the series plays the good lines to their end, its score whole; and whenever a question opens,
// nothing on view gives its answer away before the verdict.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmMenu.h"
#include "calculator/frmRekenapparaat.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/CashRegisterExercise.h"
#include "exercises/money/CoinCountExercise.h"
#include "exercises/money/EightCoinPayment.h"
#include "exercises/money/FifteenDenominationPayment.h"
#include "exercises/money/LevelTwins.h"
#include "exercises/time/ClockPhraseExercise.h"
#include "exercises/time/DigitalClockExercise.h"
#include "exercises/time/TimeWordProblemExercise.h"
#include "exercises/time/WeekdayCalendarExercise.h"
#include "screens/ScreenRegistry.h"
#include "ui/DragDrop.h"
#include "ui/ImageControl.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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
        {"frmTijd1", "tijd1.txt", 25, "klok.gif|3 uur", "klok.gif|3 uren",
         [](ExerciseForm* s) {
             auto* clock = qobject_cast<ClockPhraseExercise*>(s);
             clock->cmdTijd1_Click(2); // "3"
             clock->cmdTijd2_Click(3); // "... uur"
             press(s, "cmdControle");
         }},
        {"frmTijd2", "tijd3.txt", 20, "p.gif|Hoe laat is het dan ?|14|20",
         "p.gif|" + kLong + "|14|20",
         [](ExerciseForm* s) {
             auto* problem = qobject_cast<TimeWordProblemExercise*>(s);
             problem->hoursBox()->setText(QStringLiteral("14"));
             problem->minutesBox()->setText(QStringLiteral("20"));
             press(s, "cmdControle");
         }},
        {"frmTijd3", "tijd4.txt", 25, "1 mei 2030|woensdag", kLong + "|woensdag",
         [](ExerciseForm* s) {
             qobject_cast<WeekdayCalendarExercise*>(s)->lblWeekdag_Click(3);
             press(s, "cmdControle");
         }},
        {"frmTijd5", "tijd5.txt", 288, "a.gif|0000|b.gif|00:00|nacht",
         "a.gif|0000|b.gif|00:00|" + kLong,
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

QString shown(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

// What of the open question's answer is on view, or nothing: the texts the frame shows at the
// verdict, and the pile's worth where no bank gives one.
QString answerOnView(ExerciseForm* s) {
    const FileTexts texts = s->openLineTexts();
    for (const FileText& t : texts.items()) {
        const QString text = t.text(t.control->font());
        if (t.when == FileText::When::AtVerdict && t.control->isVisibleTo(s) && !text.isEmpty() &&
            shown(t.control).contains(text))
            return t.control->objectName() + QStringLiteral(" shows \"") + text + '"';
    }
    if (auto* pile = qobject_cast<CoinCountExercise*>(s)) {
        auto* worth = control<QLabel>(s, QStringLiteral("lblAntwoord"));
        if (worth->isVisibleTo(s) && worth->text().contains(pile->total()))
            return QStringLiteral("lblAntwoord shows the pile's worth");
    }
    return {};
}

bool offered(ExerciseForm* s, const char* name) {
    auto* w = s->findChild<QWidget*>(QString::fromLatin1(name));
    return w && w->isVisibleTo(s);
}

void timeOut(ExerciseForm* s) {
    for (int i = 0; i < 100 && s->questionOpen(); ++i)
        s->tmrTijd_Timer();
}

// One way a question comes to be open; false where the screen has no such way.
struct Moment {
    const char* name;
    std::function<bool(ExerciseForm*)> open;
};

const std::vector<Moment>& moments() {
    static const std::vector<Moment> all{
        {"the first Starten",
         [](ExerciseForm* s) {
             press(s, "cmdStarten");
             return true;
         }},
        {"Volgende",
         [](ExerciseForm* s) {
             answerRight(s);
             press(s, "cmdVolgende");
             return true;
         }},
        {"back from the calculator",
         [](ExerciseForm* s) {
             if (!offered(s, "imgRekenen"))
                 return false;
             TestHelpers::clickPicture(s, QStringLiteral("imgRekenen"));
             screens()
                 .findAs<frmRekenapparaat>(QStringLiteral("frmRekenapparaat"))
                 ->cmdSluiten2_Click();
             AppFixture::settle();
             return true;
         }},
        {"back from the information screen",
         [](ExerciseForm* s) {
             if (!offered(s, "imgInfo"))
                 return false;
             TestHelpers::clickPicture(s, QStringLiteral("imgInfo"));
             TestHelpers::clickPicture(TestHelpers::shownScreen(), QStringLiteral("imgVerder"));
             return true;
         }},
        {"a time-out, the settings, Sluiten and Starten",
         [](ExerciseForm* s) {
             timeOut(s);
             TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
             press(s, "cmdInstellen");
             press(s, "cmdStarten");
             return true;
         }},
        {"the other level, Sluiten and Starten",
         [](ExerciseForm* s) {
             // The twins change screens for a level, and open afresh: their first "Starten".
             if (!s->options().levels || !LevelTwins::twinOf(s->objectName()).isEmpty())
                 return false;
             TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
             control<QRadioButton>(s, QStringLiteral("opt2"))->click();
             press(s, "cmdInstellen");
             press(s, "cmdStarten");
             return true;
         }},
        {"Starten after a finished series",
         [](ExerciseForm* s) {
             while (s->questionOpen()) {
                 answerRight(s);
                 if (!offered(s, "cmdVolgende"))
                     break;
                 press(s, "cmdVolgende");
             }
             press(s, "cmdStarten");
             return true;
         }},
    };
    return all;
}

QStringList answerScreens() {
    QStringList names;
    for (const BankScreen& row : bankScreens())
        names << QString::fromLatin1(row.screen);
    return names << QStringLiteral("frmGeld3") << QStringLiteral("frmGeld3b");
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

    void answerHiddenWhileAQuestionIsOpen_data() {
        QTest::addColumn<QString>("screen");
        for (const QString& screen : answerScreens())
            QTest::newRow(qPrintable(screen)) << screen;
    }

    // Each way a question opens, one after the other on one screen: the question is open and
    // nothing on view tells its answer.
    void answerHiddenWhileAQuestionIsOpen() {
        QFETCH(QString, screen);
        AppFixture app;
        MixedBanks banks;
        app.openMenu()->hide();
        app.fakes.random.values = {0.0};
        auto* s = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(s);
        for (const Moment& moment : moments()) {
            if (!moment.open(s))
                continue;
            const QString where = screen + QStringLiteral(", ") + QLatin1String(moment.name);
            QVERIFY2(AppFixture::visibleScreens().contains(screen), qPrintable(where));
            QVERIFY2(s->questionOpen(), qPrintable(where + ": no question open"));
            const QString onView = answerOnView(s);
            QVERIFY2(onView.isEmpty(), qPrintable(where + ": " + onView));
        }
    }
};

QTEST_MAIN(TestMoneyTimeBanks)
#include "test_money_time_banks.moc"
