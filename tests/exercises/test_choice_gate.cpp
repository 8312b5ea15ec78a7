// A choice is a choice only while a question is open. The percent, clock phrase and weekday
// screens are driven with the mouse as a child drives them; before "Starten", after a verdict,
// after a time-out and while the settings are open a click on a choice changes nothing the
// screen shows, while a question is open it chooses as before. A closed choice looks closed.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "exercises/frame/ExerciseForm.h"
#include "screens/ScreenRegistry.h"
#include "ui/Form.h"
#include "ui/ImageControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

enum class Moment { BeforeStart, QuestionOpen, AfterVerdict, AfterTimeOut, SettingsOpen };

// A click on a control at a place within it; without a place, at its middle.
struct Click {
    QString control;
    QPoint at;
};

// What each screen shows as chosen, and where the child clicks to choose.
struct ScreenChoices {
    QStringList shown;   // labels and hidden values that say what was chosen
    QList<Click> clicks; // the choices clicked at each moment
    QList<Click> answer; // a wrong or right answer and its judging
};

ScreenChoices choicesOf(const QString& screen) {
    if (screen.startsWith(QLatin1String("frmProcent"))) {
        ScreenChoices c{{"lblKeuze", "lblKeuze5", "txtActief"},
                        {{"lblKeuze1", {}}, {"lblKeuze3", {}}},
                        {{"lblKeuze2", {}}}};
        if (screen == QLatin1String("frmProcent2")) {
            c.shown << "lblKeuze6";
            c.clicks << Click{"imgKeuze4", {4, 4}}; // the rim of a round button, beside its label
        }
        return c;
    }
    if (screen == QLatin1String("frmTijd1"))
        return {{"lblKeuze", "txtKnop", "txtKnop2", "txtAntwoord"},
                {{"cmdTijd1_2", {}}, {"cmdTijd2_5", {}}, {"cmdWissen", {}}},
                {{"cmdTijd1_6", {}}, {"cmdTijd2_2", {}}}};
    return {{"txtAntwoord"}, {{"lblWeekdag_3", {}}, {"lblWeekdag_6", {}}}, {{"lblWeekdag_0", {}}}};
}

void click(QWidget* screen, const Click& c) {
    QWidget* w = TestHelpers::control(screen, c.control);
    QTest::mouseClick(w, Qt::LeftButton, {}, c.at.isNull() ? w->rect().center() : c.at);
    AppFixture::settle();
}

void click(QWidget* screen, const QString& name) {
    click(screen, Click{name, {}});
}

// What the screen says was chosen: the named texts and whether they show, and the whole
// screen as drawn.
struct Shown {
    QStringList values;
    QImage image;
};

Shown shownOn(ExerciseForm* s, const QStringList& names) {
    Shown shown;
    for (const QString& name : names) {
        QWidget* w = TestHelpers::control(s, name);
        if (auto* label = qobject_cast<QLabel*>(w))
            shown.values << name + QLatin1Char('=') +
                                (label->isHidden() ? "(hidden)" : label->text());
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            shown.values << name + QLatin1Char('=') + box->text();
    }
    shown.image = s->grab().toImage();
    return shown;
}

bool onlyClosedChoices(ExerciseForm* s, const ScreenChoices& c) {
    for (const Click& k : c.clicks)
        if (TestHelpers::control(s, k.control)->isEnabled())
            return false;
    return true;
}

void chooseLevelTwo(ExerciseForm* s) {
    TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
    click(s, QStringLiteral("opt2"));
    click(s, QStringLiteral("cmdInstellen"));
}

// Brings the screen to the moment as a child does.
void reach(ExerciseForm* s, const ScreenChoices& c, Moment moment) {
    if (moment == Moment::BeforeStart)
        return;
    click(s, QStringLiteral("cmdStarten"));
    QVERIFY(s->questionOpen());
    switch (moment) {
    case Moment::AfterVerdict:
        for (const Click& k : c.answer)
            click(s, k);
        if (s->questionOpen())
            click(s, QStringLiteral("cmdControle"));
        break;
    case Moment::AfterTimeOut:
        for (int tick = 0; tick < 60 && s->questionOpen(); ++tick)
            s->tmrTijd_Timer();
        break;
    case Moment::SettingsOpen:
        click(s, c.answer.first());
        TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
        break;
    default:
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Moment)

class TestChoiceGate : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aClickChoosesOnlyWhileAQuestionIsOpen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("levelTwo");
        QTest::addColumn<Moment>("moment");
        const QList<QPair<const char*, Moment>> moments{{"before Starten", Moment::BeforeStart},
                                                        {"question open", Moment::QuestionOpen},
                                                        {"after the verdict", Moment::AfterVerdict},
                                                        {"after a time-out", Moment::AfterTimeOut},
                                                        {"settings open", Moment::SettingsOpen}};
        const QList<QPair<const char*, bool>> screens{{"frmProcent1", false}, {"frmProcent1", true},
                                                      {"frmProcent2", false}, {"frmProcent2", true},
                                                      {"frmTijd1", false},    {"frmTijd3", false}};
        for (const auto& [screen, levelTwo] : screens)
            for (const auto& [name, moment] : moments)
                QTest::addRow("%s%s, %s", screen, levelTwo ? " level 2" : "", name)
                    << QString::fromLatin1(screen) << levelTwo << moment;
    }
    void aClickChoosesOnlyWhileAQuestionIsOpen() {
        QFETCH(QString, screen);
        QFETCH(bool, levelTwo);
        QFETCH(Moment, moment);
        AppFixture app;
        app.fakes.random.values = {0.0, 0.0};
        auto* s = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(s);
        if (levelTwo)
            chooseLevelTwo(s);
        const ScreenChoices c = choicesOf(screen);
        reach(s, c, moment);
        const int asked = s->questionsAsked();
        s->grab(); // the month calendar writes its title when it is first drawn

        if (moment == Moment::QuestionOpen) {
            // The intended behaviour: a click shows the choice (at level 2 it also judges it).
            const Shown before = shownOn(s, c.shown);
            click(s, c.clicks.first());
            QVERIFY(shownOn(s, c.shown).values != before.values);
            return;
        }
        for (const Click& k : c.clicks) {
            const Shown before = shownOn(s, c.shown);
            click(s, k);
            const Shown after = shownOn(s, c.shown);
            QCOMPARE(after.values, before.values);
            QVERIFY2(after.image == before.image, qPrintable(k.control + " changed the screen"));
            QCOMPARE(s->questionsAsked(), asked);
        }
        QVERIFY2(onlyClosedChoices(s, c), "a closed choice looks open");
    }

    // A closed choice looks closed: frmGeld1's coins are greyed before "Starten" and after the
    // verdict, in their colours while a question is open. A thermometer to choose looks the
    // same either way.
    void closedPicturesLookClosed() {
        AppFixture app;
        Form* coins = screens().show(QStringLiteral("frmGeld1"));
        auto* coin = TestHelpers::control<ImageControl>(coins, QStringLiteral("imgGeld1"));
        QVERIFY(!coin->isEnabled());
        const QImage greyed = coin->grab().toImage();
        click(coins, QStringLiteral("cmdStarten"));
        QVERIFY(coin->isEnabled());
        const QImage live = coin->grab().toImage();
        QVERIFY(greyed != live);
        QVERIFY(TestHelpers::colourfulness(live) > 60);
        QVERIFY(TestHelpers::colourfulness(greyed) <= 8);
        click(coins, QStringLiteral("cmdControle")); // nothing paid: wrong
        QVERIFY(!coin->isEnabled());
        QCOMPARE(coin->grab().toImage(), greyed);

        Form* choice = screens().show(QStringLiteral("frmTemperatuur2"));
        auto* thermometer = TestHelpers::control<ImageControl>(choice, QStringLiteral("imgTemp1"));
        QVERIFY(!thermometer->isEnabled());
        const QImage closed = thermometer->grab().toImage();
        thermometer->setEnabled(true);
        QCOMPARE(thermometer->grab().toImage(), closed);
        QVERIFY(TestHelpers::colourfulness(closed) > 60);
    }
};

QTEST_MAIN(TestChoiceGate)
#include "test_choice_gate.moc"
