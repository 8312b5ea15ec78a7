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
