// The two thermometer screens in a whole program: moving the thermometer with the arrows and
// judging its index, and choosing among three thermometers with the marks after every answer.
#include "AppFixture.h"
#include "ChildAnswers.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/instruments/ThermometerChoiceExercise.h"
#include "exercises/instruments/ThermometerSettingExercise.h"
#include "screens/ScreenRegistry.h"
#include "services/SoundClips.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using TestHelpers::control;
using TestHelpers::shows;
using TestHelpers::text;

namespace {

// Line n of the setting bank asks for index n + 15 (written "n" degrees); line n of the choice
// bank shows pictures n, n + 1 and 1, with the right thermometer 1, 2, 3, 1, ...
class ThermoBanks : public DataFolder {
  public:
    ThermoBanks() {
        QByteArray setting, choice;
        for (int n = 1; n <= 25; ++n) {
            setting += QStringLiteral("Vraag %1|%1|%2\n").arg(n).arg(n + 15).toUtf8();
            choice += QStringLiteral("Keuze %1|%1|%2|1|%3\n")
                          .arg(n)
                          .arg(n + 1)
                          .arg((n - 1) % 3 + 1)
                          .toUtf8();
        }
        write(QStringLiteral("temperatuur3.txt"), setting);
        write(QStringLiteral("temperatuur1.txt"), choice);
    }
};

QString index(QWidget* s) {
    return control<QLineEdit>(s, QStringLiteral("txtAntwoord"))->text();
}

QImage imageOf(QWidget* s, const QString& name) {
    return control<ImageControl>(s, name)->picture().toImage();
}

// What is amiss with the stand the thermometer stands on: empty where its picture is on view.
QString standNotOnView(QWidget* s, const QList<int>& unseen) {
    const int stand = index(s).toInt();
    const QImage shown = imageOf(s, "imgTemp1");
    if (unseen.contains(stand) || shown.isNull() ||
        shown != FixedFiles::load(ThermometerSettingExercise::kSettingPictures, stand).toImage())
        return QStringLiteral("the thermometer stands on %1, which is not on view").arg(stand);
    return {};
}

QString scoreCell(const char* cell) {
    return screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QString::fromLatin1(cell));
}

} // namespace

class TestInstrumentsThermo : public QObject {
    Q_OBJECT

    template <class T> T* open(AppFixture& app, const char* name, double draw) {
        app.fakes.random.values = {draw};
        return qobject_cast<T*>(screens().show(QString::fromLatin1(name)));
    }

  private Q_SLOTS:
    void heldArrowMovesOneStepATickAndStopsAtTheTop() {
        AppFixture app;
        ThermoBanks banks;
        auto* s = open<ThermometerSettingExercise>(app, "frmTemperatuur1", 0.0);
        QVERIFY(s && shows(s, "img02") && !shows(s, "imgB1") && shows(s, "cmdStarten"));
        control<QPushButton>(s, "cmdStarten")->click();
        QCOMPARE(s->currentLine(), 2);
        QCOMPARE(text(s, "lblVraag"), QStringLiteral("Vraag 2"));
        QVERIFY(shows(s, "imgB1") && shows(s, "imgO1") && !shows(s, "img02"));

        auto* timer = s->findChild<QTimer*>(QStringLiteral("tmrBewegen"));
        QTest::mousePress(control<QWidget>(s, "imgB1"), Qt::RightButton); // any button
        QVERIFY(timer->isActive());
        QCOMPARE(index(s), QStringLiteral("16")); // the first step comes with the press
        QCOMPARE(app.fakes.sound.synced.size(), 1);
        for (int tick = 0; tick < 50; ++tick)
            s->tmrBewegen_Timer();
        QCOMPARE(index(s), QStringLiteral("63"));
        QCOMPARE(app.fakes.sound.synced.size(), 51); // a click at every tick, also at the top
        QCOMPARE(imageOf(s, "imgTemp1"), Pictures::fromBeeld("thermom63.gif", "Beeld3").toImage());
        QTest::mouseRelease(control<QWidget>(s, "imgB1"), Qt::RightButton);
        QVERIFY(!timer->isActive());

        // Released far from the arrow, through the window: the arrow that took the press stops.
        QWindow* window = s->windowHandle();
        QVERIFY(window);
        QTest::mousePress(window, Qt::LeftButton, {},
                          control<QWidget>(s, "imgB1")->geometry().center());
        QVERIFY(timer->isActive());
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(700, 700));
        QVERIFY(!timer->isActive());

        s->imgO1_MouseDown(); // down after up: the other way
        for (int tick = 0; tick < 70; ++tick)
            s->tmrBewegen_Timer();
        QCOMPARE(index(s), QStringLiteral("0"));
    }

    // As many children click: a press released before the first tick is one step, and each
    // press of a double click is one.
    void aQuickClickIsOneStep() {
        AppFixture app;
        ThermoBanks banks;
        auto* s = open<ThermometerSettingExercise>(app, "frmTemperatuur1", 0.0);
        control<QPushButton>(s, "cmdStarten")->click();
        auto* timer = s->findChild<QTimer*>(QStringLiteral("tmrBewegen"));
        auto* up = control<QWidget>(s, "imgB1");
        auto* down = control<QWidget>(s, "imgO1");
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(index(s), QStringLiteral("16"));
        QVERIFY(!timer->isActive());
        QCOMPARE(app.fakes.sound.synced.size(), 1);
        // A double click as a window system gives it: press, release, double click, release.
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseDClick(up, Qt::LeftButton);
        QTest::mouseRelease(up, Qt::LeftButton);
        QCOMPARE(index(s), QStringLiteral("18"));
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(index(s), QStringLiteral("17"));
        QVERIFY(!timer->isActive());
        QCOMPARE(app.fakes.sound.synced.size(), 4);
    }

    // A thermometer that cannot be shown is named when the series starts; no line asks for it,
    // and the arrows pass over it, so the child never sets what it cannot see.
    void aSettingThermometerThatCannotBeShown_data() {
        QTest::addColumn<bool>("cut");
        QTest::newRow("missing") << false;
        QTest::newRow("cut in half") << true;
    }
    void aSettingThermometerThatCannotBeShown() {
        QFETCH(bool, cut);
        AppFixture app;
        ThermoBanks banks; // line n asks for index n + 15: line 2 for 17
        PictureFolders pictures({QStringLiteral("Beeld"), QStringLiteral("Beeld3")});
        const QString picture = QStringLiteral("Beeld3/thermom17.gif");
        if (cut)
            pictures.cutInHalf(picture);
        else
            pictures.remove(picture);
        auto* s = open<ThermometerSettingExercise>(app, "frmTemperatuur1", 0.0); // line 2
        control<QPushButton>(s, "cmdStarten")->click();
        QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("Het plaatje \"Beeld3/thermom17.gif\" ontbreekt of is beschadigd. "
                           "Die stand van de thermometer slaan de pijltjes over."));
        if (fault.isEmpty())
            fault = TestHelpers::oneDataWarning(
                app.fakes.boxes.shown, 0,
                QStringLiteral("\u2022 regel 2: het plaatje \"Beeld3/thermom17.gif\" ontbreekt"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(s->currentLine(), 3); // index 18
        auto* up = control<QWidget>(s, "imgB1");
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(index(s), QStringLiteral("16"));
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(index(s), QStringLiteral("18"));
        QCOMPARE(imageOf(s, "imgTemp1"), Pictures::fromBeeld("thermom18.gif", "Beeld3").toImage());
        s->cmdControle_Click();
        QCOMPARE(s->correctAnswers(), 1);
        QTest::mouseClick(control<QWidget>(s, "imgO1"), Qt::LeftButton);
        QCOMPARE(index(s), QStringLiteral("18")); // after the verdict the arrows rest
        control<QPushButton>(s, "cmdVolgende")->click();
        QTest::mouseClick(control<QWidget>(s, "imgO1"), Qt::LeftButton);
        QCOMPARE(index(s), QStringLiteral("16"));
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
    }

    // The stand the thermometer starts on (0 °C) unseen: every question opens on the nearest
    // stand that can be shown, so the child sees the thermometer it sets, and the arrows carry
    // it over the unseen stands to each answer.
    void withItsStartStandUnseenEveryQuestionOpensOnAShownStand_data() {
        QTest::addColumn<QList<int>>("unseen");
        QTest::addColumn<int>("opensOn");
        QTest::newRow("0 degrees: of two as near, the colder") << QList<int>{15} << 14;
        QTest::newRow("0 and -1 degrees: the nearer, above") << QList<int>{15, 14} << 16;
    }
    void withItsStartStandUnseenEveryQuestionOpensOnAShownStand() {
        QFETCH(QList<int>, unseen);
        QFETCH(int, opensOn);
        AppFixture app;
        ThermoBanks banks; // line n asks for index n + 15: from 16 up, none unseen
        PictureFolders pictures({QStringLiteral("Beeld"), QStringLiteral("Beeld3")});
        for (int stand : unseen)
            pictures.remove(
                FixedFiles::nameOf(ThermometerSettingExercise::kSettingPictures, stand));
        auto* s = open<ThermometerSettingExercise>(app, "frmTemperatuur1", 0.0); // line 2
        control<QPushButton>(s, "cmdStarten")->click();
        QCOMPARE(index(s), QString::number(opensOn));
        for (int question = 1; question <= 20; ++question) {
            const QString fault = standNotOnView(s, unseen);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QVERIFY(answerRightAsChild(s, shippedFields));
            pressJuist(s);
            QCOMPARE(s->correctAnswers(), question);
            clickIfThere(s, "cmdVolgende");
        }
        QCOMPARE(app.fakes.boxes.shown.size(), 2);      // the unseen stands, the end of the series
        control<QPushButton>(s, "cmdStarten")->click(); // after a finished series
        QCOMPARE(index(s), QString::number(opensOn));
        const QString fault = standNotOnView(s, unseen);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // An arrow that cannot be shown is named as the screen opens; its stand-in sets the
    // thermometer as the arrow did, so "Starten" names nothing and asks.
    void anArrowThatCannotBeShownHasAStandInThatSetsTheThermometer() {
        AppFixture app;
        ThermoBanks banks;
        PictureFolders pictures({QStringLiteral("Beeld"), QStringLiteral("Beeld3")});
        pictures.zeroMiddleThird(QStringLiteral("Beeld/design/pijl_omlaag.png"));
        auto* s = open<ThermometerSettingExercise>(app, "frmTemperatuur1", 0.0);
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("Het plaatje \"Beeld/design/pijl_omlaag.png\" ontbreekt of is "
                           "beschadigd. Op zijn plaats staat nu een knop met een woord: die doet "
                           "hetzelfde."));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        control<QPushButton>(s, "cmdStarten")->click();
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        QVERIFY(s->questionOpen() && shows(s, "imgO1"));
        QVERIFY(control<ImageControl>(s, "imgO1")->showsStandIn());
        QTest::mouseClick(control<QWidget>(s, "imgO1"), Qt::LeftButton);
        QCOMPARE(index(s), QStringLiteral("14"));
    }

    void juistJudgesTheIndexTheThermometerShows() {
        AppFixture app;
        ThermoBanks banks;
        auto* s = open<ThermometerSettingExercise>(app, "frmTemperatuur1", 0.0); // line 2: index 17
        control<QPushButton>(s, "cmdStarten")->click();
        QString countBehindTheBox;
        bool markBehindTheBox = true;
        app.fakes.boxes.whileShown = [&](const MessageBoxRequest&) {
            countBehindTheBox = text(s, "lblScore") + " op " + text(s, "lblMaxScore");
            markBehindTheBox = shows(s, "imgControle");
        };
        s->cmdControle_Click(); // untouched: 15
        // The wrong answer is counted before its message; the mark comes after it.
        QCOMPARE(countBehindTheBox, QStringLiteral("0 op 1"));
        QVERIFY(!markBehindTheBox);
        QCOMPARE(s->correctAnswers(), 0);
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        QCOMPARE(app.fakes.boxes.shown[0].text,
                 QStringLiteral("Sorry ! Je moest 2 °C aanduiden !"));
        QCOMPARE(app.fakes.boxes.shown[0].title, QStringLiteral("Oeps ! Een foutje !"));
        QCOMPARE(index(s), QStringLiteral("15")); // not moved to the right place
        QVERIFY(shows(s, "imgControle") && shows(s, "cmdVolgende") && !shows(s, "cmdControle"));
        // After the verdict the arrows are greyed and move nothing.
        auto* up = control<ImageControl>(s, "imgB1");
        QVERIFY(!up->isEnabled());
        QTest::mousePress(up, Qt::LeftButton);
        s->tmrBewegen_Timer();
        QTest::mouseRelease(up, Qt::LeftButton);
        QCOMPARE(index(s), QStringLiteral("15"));
        QCOMPARE(s->correctAnswers(), 0);

        control<QPushButton>(s, "cmdVolgende")->click(); // line 3: index 18, from 15
        QVERIFY(!shows(s, "imgControle") && up->isEnabled());
        QCOMPARE(index(s), QStringLiteral("15"));
        QTest::mousePress(up, Qt::LeftButton); // 16 at once, then a step at each tick
        for (int step = 0; step < 2; ++step)
            s->tmrBewegen_Timer();
        QTest::mouseRelease(up, Qt::LeftButton);
        s->cmdControle_Click();
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        QCOMPARE(text(s, "lblScore"), QStringLiteral("1"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("2"));
    }

    void seriesWrapsAfterLine25AndLeavingHandsThePlainScore() {
        AppFixture app;
        ThermoBanks banks;
        auto* s = open<ThermometerSettingExercise>(app, "frmTemperatuur1", 0.9999);
        control<QPushButton>(s, "cmdStarten")->click();
        QList<int> lines;
        for (int q = 1; q <= 20; ++q) {
            lines << s->currentLine();
            s->cmdControle_Click();
            if (q < 20)
                control<QPushButton>(s, "cmdVolgende")->click();
        }
        QCOMPARE(lines.first(), 16);
        QCOMPARE(lines.mid(9, 3), (QList<int>{25, 1, 2}));
        QCOMPARE(app.fakes.boxes.shown.last().text,
                 QStringLiteral("De 20 oefeningen werden gemaakt.\r\n"
                                "Klik op 'Starten' of ga verder naar de volgende oefening."));
        // The reset: waiting for "Starten" at index 15, the finished score still on display.
        QVERIFY(shows(s, "img02") && !shows(s, "imgB1") && shows(s, "cmdStarten"));
        QCOMPARE(text(s, "lblVraag"), QString());
        QCOMPARE(index(s), QStringLiteral("15"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("20"));

        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(scoreCell("txt33"), QStringLiteral("0"));
        QVERIFY(AppFixture::visibleScreens().contains(QStringLiteral("frmTemperatuur2")));
    }

    void leavingBeforeAnyAnswerHandsADash() {
        AppFixture app;
        ThermoBanks banks;
        auto* s = open<ThermometerSettingExercise>(app, "frmTemperatuur1", 0.0);
        control<QPushButton>(s, "cmdStarten")->click();
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(scoreCell("txt33"), QStringLiteral("-"));
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }

    void clickOnAThermometerIsTheAnswer() {
        AppFixture app;
        ThermoBanks banks;
        auto* s =
            open<ThermometerChoiceExercise>(app, "frmTemperatuur2", 0.0); // line 2: right is 2
        const QImage empty = Pictures::fromBeeld("thermo00.gif", "Beeld2").toImage();
        QCOMPARE(imageOf(s, "imgTemp1"), empty);
        s->imgTemp_Click(2); // before "Starten": nothing
        QCOMPARE(s->questionsAsked(), 0);

        control<QPushButton>(s, "cmdStarten")->click();
        QCOMPARE(imageOf(s, "imgTemp2"), Pictures::fromBeeld("thermo03.gif", "Beeld2").toImage());
        TestHelpers::clickPicture(s, QStringLiteral("imgTemp2"));
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(imageOf(s, "imgControle"), Pictures::design("gezicht_blij.png").toImage());
        QCOMPARE(imageOf(s, "imgControleer2"), Pictures::design("goed.png").toImage());
        QCOMPARE(imageOf(s, "imgControleer1"), Pictures::design("fout.png").toImage());
        QCOMPARE(imageOf(s, "imgControleer3"), Pictures::design("fout.png").toImage());
        QCOMPARE(app.fakes.sound.synced, QList<QByteArray>{LoadSoundFile("goed.wav")});
        s->imgTemp_Click(2); // judged: no second count
        QCOMPARE(s->questionsAsked(), 1);

        control<QPushButton>(s, "cmdVolgende")->click(); // line 3: right is 3
        QVERIFY(!shows(s, "imgControleer1"));
        s->imgTemp_Click(1);
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(imageOf(s, "imgControle"), Pictures::design("gezicht_droef.png").toImage());
        QCOMPARE(imageOf(s, "imgControleer3"), Pictures::design("goed.png").toImage());
    }

    void timeOutCountsWrongAndShowsTheRightThermometer() {
        AppFixture app;
        ThermoBanks banks;
        auto* s = open<ThermometerChoiceExercise>(app, "frmTemperatuur2", 0.0);
        control<QPushButton>(s, "cmdStarten")->click();
        for (int second = 0; second < 6; ++second)
            s->tmrTijd_Timer();
        QCOMPARE(text(s, "lblTijd2"), QStringLiteral("seconde over"));
        s->tmrTijd_Timer();
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 0);
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("0"));
        QCOMPARE(imageOf(s, "imgControle"), Pictures::design("gezicht_droef.png").toImage());
        QCOMPARE(imageOf(s, "imgControleer2"), Pictures::design("goed.png").toImage());
        QCOMPARE(app.fakes.sound.synced, QList<QByteArray>{LoadSoundFile("fout.wav")});
        QVERIFY(shows(s, "cmdVolgende"));
        s->imgTemp_Click(2);
        QCOMPARE(s->questionsAsked(), 1);
    }

    // A line that names no picture or no thermometer could never be answered right: "Starten"
    // names it in one message and the series passes over it.
    void oddFieldsArePassedOver_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("thermometer 4") << "B|5|6|7|4";
        QTest::newRow("picture not a number") << "B|0|3,5|x|2";
        QTest::newRow("picture 28") << "B|28|6|7|2";
        QTest::newRow("no question") << " |5|6|7|2";
    }
    void oddFieldsArePassedOver() {
        QFETCH(QString, line);
        AppFixture app;
        ThermoBanks banks;
        banks.write(QStringLiteral("temperatuur1.txt"),
                    QStringLiteral("A|5|6|7|1\n%1\n").arg(line).toUtf8());
        auto* s = open<ThermometerChoiceExercise>(app, "frmTemperatuur2", 0.0); // line 2
        control<QPushButton>(s, "cmdStarten")->click();
        const QString fault = TestHelpers::oneDataWarning(app.fakes.boxes.shown, 0,
                                                          QStringLiteral("\"temperatuur1.txt\""));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(app.fakes.boxes.shown.first().text.contains(QStringLiteral("\u2022 regel 2: ")));
        QCOMPARE(s->currentLine(), 1);
        QVERIFY(s->questionOpen());
        s->imgTemp_Click(1);
        QCOMPARE(s->correctAnswers(), 1);
    }

    // A thermometer the child cannot see cannot be chosen: "Starten" names its picture in the
    // one box of broken lines, and the series passes over the lines that show it.
    void aLineWhoseThermometerIsMissingIsPassedOver() {
        AppFixture app;
        ThermoBanks banks; // line n shows pictures n, n + 1 and 1
        PictureFolders pictures({QStringLiteral("Beeld2")});
        pictures.remove(QStringLiteral("Beeld2/thermo05.gif"));
        auto* s = open<ThermometerChoiceExercise>(app, "frmTemperatuur2", 0.0); // line 2
        control<QPushButton>(s, "cmdStarten")->click();
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("\u2022 regels 4 en 5: het plaatje \"Beeld2/thermo05.gif\" ontbreekt "
                           "of is beschadigd"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QList<int> lines;
        for (int q = 0; q < 3; ++q) {
            lines << s->currentLine();
            s->imgTemp_Click(1);
            control<QPushButton>(s, "cmdVolgende")->click();
        }
        QCOMPARE(lines, (QList<int>{2, 3, 6}));
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
    }

    void leavingDoublesForTheTimeLimitAndWarnsAboutTyping() {
        AppFixture app;
        ThermoBanks banks;
        auto* s = open<ThermometerChoiceExercise>(app, "frmTemperatuur2", 0.0);
        control<QPushButton>(s, "cmdStarten")->click();
        s->imgTemp_Click(2); // right
        control<QPushButton>(s, "cmdVolgende")->click();
        s->imgTemp_Click(1); // wrong
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(scoreCell("txt34"), QStringLiteral("2"));
        const MessageBoxRequest warning = app.fakes.boxes.shown.last();
        QCOMPARE(warning.title, QStringLiteral("Even opletten !"));
        QVERIFY(warning.text.contains(
            QStringLiteral("5 of -5 (bij voorkeur) of + 5 of - 5 (mag ook)")));
        QVERIFY(AppFixture::visibleScreens().contains(QStringLiteral("frmTemperatuur3")));
    }
};

QTEST_MAIN(TestInstrumentsThermo)
#include "test_instruments_thermo.moc"
