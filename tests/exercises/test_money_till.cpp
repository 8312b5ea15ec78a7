// The cash register: money dragged onto the till, the exact payment judged, time-outs, leaving.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/money/CashRegisterExercise.h"
#include "screens/ScreenRegistry.h"
#include "services/SoundSetting.h"
#include "ui/DragDrop.h"
#include "ui/ImageControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using TestHelpers::control;
using TestHelpers::shows;
using TestHelpers::text;

namespace {

// Both banks sell "boek" for 3,5 on every line.
class TillBanks : public DataFolder {
  public:
    TillBanks() {
        QByteArray bank;
        for (int n = 1; n <= 25; ++n)
            bank += "boek|3,5\n";
        write(QStringLiteral("geld4a.txt"), bank);
        write(QStringLiteral("geld4b.txt"), bank);
    }
};

QPoint centreOf(QWidget* form, const char* name) {
    QWidget* w = control(form, QString::fromLatin1(name));
    return w->mapToGlobal(w->rect().center());
}

// Piece n picked up and carried onto the till.
void pay(CashRegisterExercise* s, int n) {
    s->imgMunt_MouseDown(n, centreOf(s, "lblVraag2"));
    s->drag()->pointerMoved(centreOf(s, "imgKassa"));
    s->drag()->pointerReleased(centreOf(s, "imgKassa"));
}

// The mouse pressed where piece n lies, on whatever the window system finds there, and carried
// onto the till.
void dragFromThePlaceOf(CashRegisterExercise* s, int n) {
    const QPoint place = control(s, QStringLiteral("imgMunt%1").arg(n))->geometry().center();
    QWidget* under = s->childAt(place);
    under = under ? under : s;
    const QPoint till = under->mapFromGlobal(centreOf(s, "imgKassa"));
    QTest::mousePress(under, Qt::LeftButton, {}, under->mapFrom(s, place));
    QTest::mouseMove(under, till);
    QTest::mouseRelease(under, Qt::LeftButton, {}, till);
}

} // namespace

class TestMoneyTill : public QObject {
    Q_OBJECT

    CashRegisterExercise* start(AppFixture& app, const char* name = "frmGeld4") {
        app.fakes.random.values = {0.0};
        auto* s = qobject_cast<CashRegisterExercise*>(screens().show(QString::fromLatin1(name)));
        if (s)
            control<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        return s;
    }

  private Q_SLOTS:
    void cleanup() { SoundSetting::setSource({}); }

    // 2 euro, 1 euro and 50 cent pay 3,5 exactly; the till rings even with the sound off.
    void exactPayment() {
        AppFixture app;
        TillBanks banks;
        SoundSetting::setSource([] { return QStringLiteral("0"); });
        CashRegisterExercise* s = start(app);
        QVERIFY(s);
        QVERIFY(!shows(s, "img1") && shows(s, "lblPrijs") && shows(s, "img3"));
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("3,5"));
        QCOMPARE(text(s, "lblBetalen2"), QStringLiteral("betaal gepast !"));
        pay(s, 8);
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("1,5"));
        QCOMPARE(text(s, "lblBetalen2"), QStringLiteral("je moet nog 1,5 € betalen"));
        pay(s, 7);
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("0,5"));
        pay(s, 6);
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("prima"));
        QCOMPARE(text(s, "lblBetalen2"), QStringLiteral("je hebt volledig JUIST betaald"));
        QCOMPARE(text(s, "lblScore"), QStringLiteral("1"));
        QCOMPARE(app.fakes.sound.asynced.size(), 3);
        QVERIFY(app.fakes.sound.synced.isEmpty());
        QVERIFY(!control<ImageControl>(s, QStringLiteral("imgWagen"))->picture().isNull());
        QVERIFY(control<ImageControl>(s, QStringLiteral("imgArtikel"))->picture().isNull());
        QVERIFY(!control(s, QStringLiteral("imgMunt1"))->isEnabled());
        QVERIFY(shows(s, "cmdVolgende"));
    }

    // Too much paid: "sorry" and how much too much, counted wrong; the next question is empty.
    void paidTooMuch() {
        AppFixture app;
        TillBanks banks;
        CashRegisterExercise* s = start(app);
        QVERIFY(s);
        pay(s, 8);
        pay(s, 8);
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("sorry"));
        QCOMPARE(text(s, "lblBetalen2"), QStringLiteral("je hebt 0,5 € TEVEEL betaald"));
        QCOMPARE(text(s, "lblScore"), QStringLiteral("0"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("1"));
        pay(s, 1); // the money is closed
        QCOMPARE(app.fakes.sound.asynced.size(), 2);
        control<QPushButton>(s, QStringLiteral("cmdVolgende"))->click();
        QCOMPARE(text(s, "lblBetalen2"), QString());
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("3,5"));
        QVERIFY(control(s, QStringLiteral("imgMunt1"))->isEnabled());
    }

    // A piece released beside the till pays nothing.
    void releasedElsewherePaysNothing() {
        AppFixture app;
        TillBanks banks;
        CashRegisterExercise* s = start(app);
        QVERIFY(s);
        s->imgMunt_MouseDown(8, centreOf(s, "lblVraag2"));
        s->drag()->pointerMoved(centreOf(s, "lblVraag"));
        s->drag()->pointerReleased(centreOf(s, "lblVraag"));
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("3,5"));
        QVERIFY(app.fakes.sound.asynced.isEmpty());
    }

    // While the settings are open the money is greyed and takes no drag, on both twins: a piece
    // carried onto the till is not even picked up. "Sluiten" and "Starten" open it again.
    void noMoneyWhileTheSettingsAreOpen_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("frmGeld4") << QStringLiteral("frmGeld4");
        QTest::newRow("frmGeld4b") << QStringLiteral("frmGeld4b");
    }
    void noMoneyWhileTheSettingsAreOpen() {
        QFETCH(QString, screen);
        AppFixture app;
        TillBanks banks;
        CashRegisterExercise* s = start(app, qPrintable(screen));
        QVERIFY(s);
        QWidget* coin = control(s, QStringLiteral("imgMunt8")); // 2 euro
        QWidget* till = control(s, QStringLiteral("imgKassa"));
        TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
        const auto money =
            s->findChildren<ImageControl*>(QRegularExpression(QStringLiteral("^imgMunt[0-9]+$")));
        QVERIFY(money.size() >= 8);
        for (const ImageControl* piece : money)
            QVERIFY(!piece->isEnabled()); // greyed
        TestHelpers::dragWithMouse(coin, till);
        QCOMPARE(control<QLineEdit>(s, QStringLiteral("txtDrag"))->text(), QStringLiteral("0"));
        QCOMPARE(control<QLineEdit>(s, QStringLiteral("txtBetaald"))->text(), QStringLiteral("0"));
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("3,5"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("0"));
        QVERIFY(app.fakes.sound.asynced.isEmpty());

        control<QPushButton>(s, QStringLiteral("cmdInstellen"))->click();
        QVERIFY(!coin->isEnabled());
        control<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        QVERIFY(coin->isEnabled());
        TestHelpers::dragWithMouse(coin, till);
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("1,5"));
        QCOMPARE(app.fakes.sound.asynced.size(), 1);
    }

    // Money whose picture is missing or cut short: "Starten" names it in one box; it is not on
    // the screen, a drag from where it lies pays nothing, and the other money still pays.
    void unseenMoneyNeitherShowsNorPays() {
        AppFixture app;
        TillBanks banks;
        PictureFolders pictures({QStringLiteral("Beeld"), QStringLiteral("Beeld6")});
        pictures.remove(QStringLiteral("Beeld6/2ev.gif"));     // piece 8
        pictures.cutInHalf(QStringLiteral("Beeld6/50cv.gif")); // piece 6
        CashRegisterExercise* s = start(app);
        QVERIFY(s && s->questionOpen());
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("De plaatjes \"Beeld6/50cv.gif\" en \"Beeld6/2ev.gif\" ontbreken of "
                           "zijn beschadigd. Dat geld komt niet op het scherm en je kunt er niet "
                           "mee betalen. Vraag je juf of meester om hulp."));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (int n : {6, 8})
            QVERIFY(!shows(s, QStringLiteral("imgMunt%1").arg(n)));
        for (int n : {1, 2, 3, 4, 5, 7})
            QVERIFY(shows(s, QStringLiteral("imgMunt%1").arg(n)));

        for (int n : {6, 8}) {
            dragFromThePlaceOf(s, n);
            TestHelpers::dragWithMouse(control(s, QStringLiteral("imgMunt%1").arg(n)),
                                       control(s, QStringLiteral("imgKassa")));
            pay(s, n);
        }
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("3,5"));
        QCOMPARE(control<QLineEdit>(s, QStringLiteral("txtDrag"))->text(), QStringLiteral("0"));
        QVERIFY(app.fakes.sound.asynced.isEmpty());

        // 3 euro, 40 and 10 cent, from pieces that lie inside the test's smaller window.
        for (int n : {7, 7, 7, 5, 5, 3, 3})
            dragFromThePlaceOf(s, n);
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("prima"));
        QCOMPARE(text(s, "lblScore"), QStringLiteral("1"));
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
    }

    // A price the money on view cannot pay exactly is a line no child can answer: it is named
    // with the pictures in the same box and skipped. Without any money nothing is asked.
    void pricesTheMoneyOnViewCannotPay() {
        AppFixture app;
        TillBanks banks;
        banks.write(QStringLiteral("geld4a.txt"),
                    "boek|3,51\n" + QByteArray("pen|3,5\n").repeated(24));
        PictureFolders pictures({QStringLiteral("Beeld"), QStringLiteral("Beeld6")});
        pictures.remove(QStringLiteral("Beeld6/1cv.gif"));
        pictures.cutInHalf(QStringLiteral("Beeld6/2cv.gif"));
        CashRegisterExercise* s = start(app);
        QVERIFY(s && s->questionOpen());
        QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral(
                "mee betalen.\nHet vragenbestand \"geld4a.txt\" heeft een regel die "
                "niet klopt:\n\u2022 regel 1: de prijs (gegeven 2) kan een kind met het "
                "geld op het scherm niet gepast betalen\nDe oefening slaat die regel over."));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(text(s, "lblVraag"), QStringLiteral("pen"));

        screens().closeAll();
        AppFixture::settle();
        for (const char* file :
             {"2ev.gif", "1ev.gif", "50cv.gif", "20cv.gif", "10cv.gif", "5cv.gif"})
            pictures.remove(QStringLiteral("Beeld6/") + QLatin1String(file));
        s = start(app);
        QVERIFY(s && !s->questionOpen() && shows(s, "cmdStarten"));
        fault = TestHelpers::oneDataWarning(app.fakes.boxes.shown, 1,
                                            QStringLiteral("Er blijft geen regel over"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A time-out with nothing paid: "sorry", the wrong clip, and the money closed.
    void timeOutWithNothingPaid() {
        AppFixture app;
        TillBanks banks;
        CashRegisterExercise* s = start(app);
        QVERIFY(s);
        for (int i = 0; i < 12; ++i)
            s->tmrTijd_Timer();
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("sorry"));
        QCOMPARE(text(s, "lblBetalen2"), QStringLiteral("je hebt NIETS betaald"));
        QCOMPARE(app.fakes.sound.synced.size(), 1);
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("1"));
        QVERIFY(!control(s, QStringLiteral("imgMunt8"))->isEnabled());
    }

    // The difficult twin pays with notes, starts with the cardboard box, and triples its score.
    void difficultTwin() {
        AppFixture app;
        TillBanks banks;
        CashRegisterExercise* s = start(app, "frmGeld4b");
        QVERIFY(s);
        QVERIFY(!control<ImageControl>(s, QStringLiteral("imgArtikel"))->picture().isNull());
        pay(s, 9); // 5 euro
        QCOMPARE(text(s, "lblBetaald"), QStringLiteral("sorry"));
        control<QPushButton>(s, QStringLiteral("cmdVolgende"))->click();
        pay(s, 8);
        pay(s, 7);
        pay(s, 6);
        QCOMPARE(text(s, "lblScore"), QStringLiteral("1"));
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        screens().load(QStringLiteral("frmScore"));
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt32")),
            QStringLiteral("3"));
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("Even opletten !"));
        QCOMPARE(AppFixture::visibleScreens(), QStringList{QStringLiteral("frmGeld5")});
    }
};

QTEST_MAIN(TestMoneyTill)
#include "test_money_till.moc"
