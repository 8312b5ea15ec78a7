// The answer stays hidden until the verdict on the percent screens: at every moment a question
// opens, no control on view shows a text the line keeps for the verdict, save the choices that
// offer it among others.
#include "AppFixture.h"
#include "ChildAnswers.h"
#include "TestHelpers.h"
#include "app/frmMenu.h"
#include "exercises/frame/ExerciseForm.h"
#include "screens/ScreenRegistry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {

// Banks of every percent screen whose answers no other text on the screens holds: line n of the
// field screens is right with 50 + n, of the vats with "vak nr. 4", of the sale with the worked
// lines "oplossing n.1" to "oplossing n.5".
class PercentBanks : public DataFolder {
  public:
    PercentBanks() {
        QByteArray picture, grid, vats, sale, key;
        for (int n = 1; n <= 25; ++n) {
            picture += QStringLiteral("%1|%2 %|1 %|2 %|3 %\n").arg(n).arg(50 + n).toUtf8();
            grid += QStringLiteral("%1|%2|1|2|3\n").arg(n % 21).arg(50 + n).toUtf8();
            vats += QStringLiteral("Welk vak %1?|1215|1815|615|2415|2175|2055|4|vak nr. 4\n")
                        .arg(n)
                        .toUtf8();
            sale += QStringLiteral("ding %1|%1,00 €|10%|iets|1,00 €|0%").arg(n).toUtf8();
            for (int k = 1; k <= 5; ++k)
                sale += QStringLiteral("|oplossing %1.%2").arg(n).arg(k).toUtf8();
            sale += '\n';
            key += QStringLiteral("%1|1|%2|%1,00|1,00|%2,00\n").arg(n).arg(n + 1).toUtf8();
        }
        for (const char* level : {"a", "b"}) {
            const QString l = QString::fromLatin1(level);
            write(QStringLiteral("procent1%1.txt").arg(l), picture);
            write(QStringLiteral("procent4%1.txt").arg(l), grid);
            write(QStringLiteral("procent5%1.txt").arg(l), sale);
            write(QStringLiteral("procent5") + l + QStringLiteral("2.txt"), key);
        }
        write(QStringLiteral("procent3.txt"), vats);
        write(QStringLiteral("inhoudL3.txt"), vats);
    }
};

bool usable(QWidget* s, const QString& name) {
    auto* w = s->findChild<QWidget*>(name);
    return w && w->isVisibleTo(s) && w->isEnabled();
}

void click(QWidget* s, const char* name) {
    QVERIFY2(usable(s, QString::fromLatin1(name)), name);
    s->findChild<QAbstractButton*>(QLatin1String(name))->click();
}

// Ends the open question as a child does: "Juist ?", else a click on a choice; a right vat
// fills to the brim.
void judge(ExerciseForm* s) {
    if (usable(s, QStringLiteral("cmdControle")))
        click(s, "cmdControle");
    else
        chooseAsChild(s, 0);
    pressJuist(s);
}

// Runs the countdown out, on a screen that has one; judges otherwise.
void runOut(ExerciseForm* s) {
    if (s->timeLimit() <= 0) {
        judge(s);
        return;
    }
    for (int tick = 0; tick < 100 && s->questionOpen(); ++tick)
        s->tmrTijd_Timer();
}

void openSettingsAndClose(ExerciseForm* s, bool levelTwo) {
    s->imgInstellen_Click();
    if (levelTwo)
        TestHelpers::control<QRadioButton>(s, QStringLiteral("opt2"))->click();
    s->cmdInstellen_Click();
}

// The moments a question opens, each from a screen just opened.
using Moment = std::function<void(ExerciseForm*)>;

void firstStart(ExerciseForm* s) {
    click(s, "cmdStarten");
}

void volgende(ExerciseForm* s) {
    click(s, "cmdStarten");
    judge(s);
    click(s, "cmdVolgende");
}

void startAfterAFinishedSeries(ExerciseForm* s) {
    click(s, "cmdStarten");
    for (int q = 0; q < 100 && !usable(s, QStringLiteral("cmdStarten")); ++q) {
        judge(s);
        if (usable(s, QStringLiteral("cmdVolgende")))
            click(s, "cmdVolgende");
    }
    click(s, "cmdStarten");
}

void startAfterTimeOutAndSettings(ExerciseForm* s) {
    click(s, "cmdStarten");
    runOut(s);
    openSettingsAndClose(s, false);
    click(s, "cmdStarten");
}

void startAfterALevelChange(ExerciseForm* s) {
    click(s, "cmdStarten");
    judge(s);
    openSettingsAndClose(s, true);
    click(s, "cmdStarten");
}

void backFromTheInformationScreen(ExerciseForm* s) {
    volgende(s);
    TestHelpers::clickPicture(s, QStringLiteral("imgInfo"));
    Form* info = TestHelpers::shownScreen();
    QVERIFY(info && info != s);
    TestHelpers::clickPicture(info, QStringLiteral("imgVerder"));
    AppFixture::settle();
    QCOMPARE(TestHelpers::shownScreen(), s);
}

void backFromTheCalculator(ExerciseForm* s) {
    volgende(s);
    TestHelpers::clickPicture(s, QStringLiteral("imgRekenapparaat"));
    Form* calculator = screens().find(QStringLiteral("frmRekenapparaat"));
    QVERIFY(calculator && calculator->isVisible());
    click(calculator, "cmdSluiten2");
    QVERIFY(!calculator->isVisible());
}

// What the banks above give away of the open line's answer.
QStringList answersOf(const ExerciseForm* s) {
    const int n = s->currentLine();
    const QString screen = s->objectName();
    if (screen == QLatin1String("frmProcent1"))
        return {QStringLiteral("%1 %").arg(50 + n)};
    if (screen == QLatin1String("frmProcent2"))
        return {QString::number(50 + n)};
    if (screen == QLatin1String("frmProcent5"))
        return {QStringLiteral("oplossing %1.").arg(n)};
    return {QStringLiteral("vak nr. 4")};
}

QString shownText(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text();
    return {};
}

// The controls on view that show one of `answers`, but for the choices.
QStringList givingAway(ExerciseForm* s, const QStringList& answers) {
    QStringList found;
    // lblKeuze1 to lblKeuze4 offer the right answer among the wrong ones.
    const QStringList choices{"lblKeuze1", "lblKeuze2", "lblKeuze3", "lblKeuze4"};
    for (QWidget* w : s->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(s) || choices.contains(w->objectName()))
            continue;
        for (const QString& answer : answers)
            if (!answer.isEmpty() && shownText(w).contains(answer))
                found << w->objectName() + QStringLiteral(" \"") + shownText(w) + '"';
    }
    return found;
}

} // namespace

class TestPercentAnswerHidden : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void nothingGivesTheAnswerAwayWhileTheQuestionIsOpen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("moment");
        const QList<std::pair<const char*, const char*>> moments{
            {"first Starten", ""},
            {"Volgende", ""},
            {"Starten after a finished series", ""},
            {"Starten after a time-out and the settings", ""},
            {"Starten after a level change", "opt2"},
            {"back from the information screen", "imgInfo"},
            {"back from the calculator", "imgRekenapparaat"}};
        for (const char* screen :
             {"frmProcent1", "frmProcent2", "frmProcent3", "frmInhoudL2", "frmProcent5"}) {
            AppFixture app;
            Form* s = screens().load(QString::fromLatin1(screen));
            for (const auto& [moment, needs] : moments)
                if (!*needs || s->findChild<QWidget*>(QString::fromLatin1(needs)))
                    QTest::addRow("%s, %s", screen, moment) << screen << moment;
        }
    }
    void nothingGivesTheAnswerAwayWhileTheQuestionIsOpen() {
        QFETCH(QString, screen);
        QFETCH(QString, moment);
        const std::map<QString, Moment> moments{
            {"first Starten", firstStart},
            {"Volgende", volgende},
            {"Starten after a finished series", startAfterAFinishedSeries},
            {"Starten after a time-out and the settings", startAfterTimeOutAndSettings},
            {"Starten after a level change", startAfterALevelChange},
            {"back from the information screen", backFromTheInformationScreen},
            {"back from the calculator", backFromTheCalculator}};
        AppFixture app;
        app.openMenu()->hide();
        PercentBanks banks;
        app.fakes.random.values = {0.0};
        auto* s = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(s);
        moments.at(moment)(s);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(s->isVisible() && s->questionOpen());
        QVERIFY(app.fakes.boxes.shown.size() <= 1); // the end of a series, and nothing else
        const QStringList answers = answersOf(s);
        const QStringList shown = givingAway(s, answers);
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u", ")));
        // The verdict shows them: nothing above passed for want of looking.
        runOut(s);
        QVERIFY(!givingAway(s, answers).isEmpty());
    }
};

QTEST_MAIN(TestPercentAnswerHidden)
#include "test_percent_answer_hidden.moc"
