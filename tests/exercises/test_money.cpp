// The money screens: exact payment with eight coins, and counting a pile on the twin screens.
#include "AppFixture.h"
#include "ChildHands.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/CoinCountExercise.h"
#include "exercises/money/EightCoinPayment.h"
#include "screens/ScreenRegistry.h"
#include "ui/ImageControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using TestHelpers::control;
using TestHelpers::shows;
using TestHelpers::text;

namespace {

// A bank whose every line asks `amount` and names `fewest` pieces.
class PaymentBank : public DataFolder {
  public:
    explicit PaymentBank(const QString& amount = QStringLiteral("2,00"), int fewest = 1) {
        QByteArray bank;
        for (int n = 1; n <= 25; ++n)
            bank += QStringLiteral("%1|%2\n").arg(amount).arg(fewest).toUtf8();
        write(QStringLiteral("geld1.txt"), bank);
    }
};

QString value(QWidget* form, const char* name) {
    return control<QLineEdit>(form, QString::fromLatin1(name))->text();
}

void click(QWidget* form, const char* name) {
    control<QPushButton>(form, QString::fromLatin1(name))->click();
}

QString cell(const char* name) {
    screens().load(QStringLiteral("frmScore"));
    return screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QString::fromLatin1(name));
}

} // namespace

class TestMoney : public QObject {
    Q_OBJECT

    EightCoinPayment* openGeld1(AppFixture& app) {
        app.fakes.random.values = {0.0};
        auto* s = qobject_cast<EightCoinPayment*>(screens().show(QStringLiteral("frmGeld1")));
        if (s)
            click(s, "cmdStarten");
        return s;
    }

  private Q_SLOTS:
    // Coins paid and taken back: row labels, total, piece count, and the verdict on the total.
    void eightCoinPayment() {
        AppFixture app;
        PaymentBank bank;
        EightCoinPayment* s = openGeld1(app);
        QVERIFY(s);
        QCOMPARE(s->currentLine(), 2);
        QCOMPARE(text(s, "lblVraag"), QStringLiteral("2,00 €"));
        QVERIFY(shows(s, "lblVraag3") && shows(s, "lblPlusMin2"));
        const int clicksBefore = app.fakes.sound.synced.size();
        for (int i = 0; i < 3; ++i)
            s->imgGeld_Click(5); // 10 cent
        QCOMPARE(text(s, "lblGeld5"), QStringLiteral("0,30"));
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("0,30"));
        s->imgGeld_Click(2);
        s->imgGeld_Click(2);
        QCOMPARE(value(s, "txtAantalMunten"), QStringLiteral("5"));
        // Minus mode: a double click on the switch. An empty row gives nothing back but clicks.
        control<ImageControl>(s, QStringLiteral("imgPlusMin"))->Click();
        control<ImageControl>(s, QStringLiteral("imgPlusMin"))->DblClick();
        QCOMPARE(text(s, "lblPlusMin"), QStringLiteral("-"));
        s->imgGeld_Click(8);
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("2,30"));
        QCOMPARE(value(s, "txtAantalMunten"), QStringLiteral("5"));
        QCOMPARE(text(s, "lblGeld8"), QString());
        for (int i = 0; i < 3; ++i)
            s->imgGeld_Click(5);
        QCOMPARE(text(s, "lblGeld5"), QString()); // blank once the row is empty
        QCOMPARE(value(s, "txtGeld5"), QStringLiteral("0,00"));
        QCOMPARE(value(s, "txtAantalMunten"), QStringLiteral("2"));
        QCOMPARE(app.fakes.sound.synced.size() - clicksBefore, 9);

        const int soundsBefore = app.fakes.sound.synced.size();
        click(s, "cmdControle");
        QCOMPARE(text(s, "lblScore"), QStringLiteral("1"));
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("2,00 €"));
        QCOMPARE(text(s, "lblAntwoord2"), QStringLiteral("1"));
        QCOMPARE(text(s, "lblAntwoord3"), QStringLiteral("2"));
        QVERIFY(!shows(s, "lblPlusMin2") && !shows(s, "img1") && shows(s, "lblAntwoord5"));
        QCOMPARE(app.fakes.sound.synced.size(), soundsBefore); // the verdict is silent
        QVERIFY(!control<ImageControl>(s, QStringLiteral("imgGeld1"))->isEnabled());

        // The next question starts empty; the mode stays.
        click(s, "cmdVolgende");
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("0"));
        QCOMPARE(text(s, "lblPlusMin"), QStringLiteral("-"));
        QVERIFY(shows(s, "img1") && !shows(s, "lblAntwoord"));
        click(s, "cmdControle"); // nothing paid
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("0 €"));
        QCOMPARE(text(s, "lblScore"), QStringLiteral("1"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("2"));
    }

    // Coins whose pictures are missing or cut short are named in one box at "Starten", are not
    // on the screen and pay nothing, whether clicked where they lie or asked straight.
    void unseenCoinsPayNothing() {
        AppFixture app;
        PaymentBank bank(QStringLiteral("1,00"), 1);
        PictureFolders pictures(
            {QStringLiteral("Beeld"), QStringLiteral("Beeld2"), QStringLiteral("Beeld6")});
        pictures.cutInHalf(QStringLiteral("Beeld6/2ev.gif")); // coin 1
        pictures.remove(QStringLiteral("Beeld6/50cv.gif"));   // coin 3
        EightCoinPayment* s = openGeld1(app);
        QVERIFY(s && s->questionOpen());
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("De plaatjes \"Beeld6/2ev.gif\" en \"Beeld6/50cv.gif\" ontbreken of "
                           "zijn beschadigd. Dat geld komt niet op het scherm en je kunt er niet "
                           "mee betalen."));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (int n : {1, 3}) {
            QWidget* coin = control(s, QStringLiteral("imgGeld%1").arg(n));
            QVERIFY(!shows(s, coin->objectName()));
            QTest::mouseClick(s->windowHandle(), Qt::LeftButton, {}, coin->geometry().center());
            s->imgGeld_Click(n);
        }
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("0"));
        s->imgGeld_Click(2);
        click(s, "cmdControle");
        QCOMPARE(text(s, "lblScore"), QStringLiteral("1"));
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
    }

    // With a coin hidden, a line whose fewest coins need it is named with the picture and
    // skipped, though the coins on view pay it: "Het kon met" shows a count the child can match.
    void fewestCoinsOnView() {
        AppFixture app;
        DataFolder folder;
        // Line 2 takes one 50 cent, line 3 three coins with it; a series starts at line 2.
        QByteArray bank = "0,30|2\n0,50|1\n2,70|3\n";
        for (int n = 4; n <= 25; ++n)
            bank += "1,30|3\n";
        folder.write(QStringLiteral("geld1.txt"), bank);
        PictureFolders pictures(
            {QStringLiteral("Beeld"), QStringLiteral("Beeld2"), QStringLiteral("Beeld6")});
        pictures.remove(QStringLiteral("Beeld6/50cv.gif"));
        EightCoinPayment* s = openGeld1(app);
        QVERIFY(s && s->questionOpen());
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("Het plaatje \"Beeld6/50cv.gif\" ontbreekt of is beschadigd. Dat geld "
                           "komt niet op het scherm en je kunt er niet mee betalen.\nHet "
                           "vragenbestand \"geld1.txt\" heeft regels die niet kloppen:\n\u2022 "
                           "regels 2 en 3: het kleinste aantal stukken (gegeven 2) kan een kind "
                           "met het geld op het scherm niet halen\nDe oefening slaat ze over."));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(s->currentLine(), 4);
        for (int coin : {2, 4, 5}) // 1 euro, 20 and 10 cent
            s->imgGeld_Click(coin);
        click(s, "cmdControle");
        QCOMPARE(text(s, "lblScore"), QStringLiteral("1"));
        QCOMPARE(text(s, "lblAntwoord2"), text(s, "lblAntwoord3"));
    }

    // The fewest coins are read as a number when the line is checked: a count that is no
    // number, or fewer than any coins pay, is named with its line and skipped; one written with
    // blanks and leading zeros is shown plain.
    void fewestReadAsANumber_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("named"); // empty: the line is asked
        QTest::newRow("a no-break space") << "\u00A0"
                                          << "is leeg";
        QTest::newRow("a sign") << "+7"
                                << "heeft een plusteken";
        QTest::newRow("no coin") << "0"
                                 << "moet een getal van 1 tot 999 zijn";
        QTest::newRow("fewer than can be") << "6"
                                           << "kan een kind met het geld op het scherm niet halen";
        QTest::newRow("blanks and zeros") << " 007 "
                                          << "";
    }
    void fewestReadAsANumber() {
        QFETCH(QString, count);
        QFETCH(QString, named);
        AppFixture app;
        DataFolder folder;
        // A series starts at line 2: 1,88 is one coin of each but the 2 euro, seven coins.
        QByteArray bank = "2,00|1\n1,88|" + count.toUtf8() + "\n";
        for (int n = 3; n <= 25; ++n)
            bank += "2,00|1\n";
        folder.write(QStringLiteral("geld1.txt"), bank);
        EightCoinPayment* s = openGeld1(app);
        QVERIFY(s && s->questionOpen());
        if (!named.isEmpty()) {
            const QString fault = TestHelpers::oneDataWarning(
                app.fakes.boxes.shown, 0,
                QStringLiteral("regel 2: het kleinste aantal stukken (gegeven 2) ") + named);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QCOMPARE(s->currentLine(), 3);
            return;
        }
        QVERIFY(app.fakes.boxes.shown.isEmpty());
        QCOMPARE(s->currentLine(), 2);
        for (int coin = 2; coin <= 8; ++coin)
            s->imgGeld_Click(coin);
        click(s, "cmdControle");
        QCOMPARE(text(s, "lblScore"), QStringLiteral("1"));
        QCOMPARE(text(s, "lblAntwoord2"), QStringLiteral("7"));
    }

    // What we ship is paid by the money on view with every picture whole: no money screen
    // names or skips a line, at either level.
    void shippedMoneySkipsNothing_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("level");
        QTest::newRow("eight coins") << "frmGeld1" << 1;
        QTest::newRow("fifteen pieces, coins") << "frmGeld2" << 1;
        QTest::newRow("fifteen pieces, notes and coins") << "frmGeld2" << 2;
        QTest::newRow("the easy pile") << "frmGeld3" << 1;
        QTest::newRow("the difficult pile") << "frmGeld3b" << 1;
        QTest::newRow("the easy till") << "frmGeld4" << 1;
        QTest::newRow("the difficult till") << "frmGeld4b" << 1;
    }
    void shippedMoneySkipsNothing() {
        QFETCH(QString, screen);
        QFETCH(int, level);
        AppFixture app;
        auto* s = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(s);
        if (level == 2) {
            TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
            control<QRadioButton>(s, QStringLiteral("opt2"))->click();
            click(s, "cmdInstellen");
        }
        click(s, "cmdStarten");
        QVERIFY(s->questionOpen());
        QCOMPARE(app.fakes.boxes.shown.size(), 0);
        QVERIFY(s->checkedBank().faults().empty());
    }

    // A time-out shows what was paid so far, silently, and leaves the countdown at 0.
    void timeOutAfterPartPayment() {
        AppFixture app;
        PaymentBank bank(QStringLiteral("3,50"), 3);
        EightCoinPayment* s = openGeld1(app);
        QVERIFY(s);
        s->imgGeld_Click(1);
        const int sounds = app.fakes.sound.synced.size();
        for (int i = 0; i < 15; ++i)
            s->tmrTijd_Timer();
        QCOMPARE(app.fakes.sound.synced.size(), sounds);
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("0"));
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("2,00 €"));
        QCOMPARE(text(s, "lblAntwoord3"), QStringLiteral("1"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("1"));
        QVERIFY(shows(s, "cmdVolgende"));
        s->imgGeld_Click(1); // the coins are closed until "Volgende"
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("2,00"));
    }

    void leavingGeld1_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<QString>("score");
        QTest::newRow("nothing asked") << -1 << true << "-";
        QTest::newRow("doubled") << 1 << true << "2";
        QTest::newRow("no limit") << 1 << false << "1";
    }
    void leavingGeld1() {
        QFETCH(int, right);
        QFETCH(bool, limit);
        QFETCH(QString, score);
        AppFixture app;
        PaymentBank bank;
        EightCoinPayment* s = openGeld1(app);
        QVERIFY(s);
        if (right >= 0) {
            s->imgGeld_Click(1);
            click(s, "cmdControle");
        }
        control<QCheckBox>(s, QStringLiteral("chkTijd"))->setChecked(limit);
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(cell("txt29"), score);
        QCOMPARE(AppFixture::visibleScreens(), QStringList{QStringLiteral("frmGeld2")});
    }

    // The pile is dealt piece by piece from the draws; only its exact text is right.
    void countingThePile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("exact") << "3,37" << true;
        QTest::newRow("no comma") << "337" << false;
        QTest::newRow("extra zero") << "3,370" << false;
        QTest::newRow("empty") << "" << false;
    }
    void countingThePile() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        AppFixture app;
        auto* s = qobject_cast<CoinCountExercise*>(screens().show(QStringLiteral("frmGeld3")));
        QVERIFY(s);
        QVERIFY(!s->answerBox()->isEnabled());
        QVERIFY(!s->total().isEmpty() && !shows(s, "lblAntwoord"));
        // Draws 0 (2 euro), 8 (1 euro), 11 (20 cent), 29 (1 cent) and seven of 7 (1 cent).
        app.fakes.random.values = {0.0, 8.5 / 35, 11.5 / 35, 29.5 / 35, 7.5 / 35};
        click(s, "cmdStarten");
        QCOMPARE(s->total(), QStringLiteral("3,28"));
        QVERIFY(s->answerBox()->isEnabled());
        app.fakes.random.values = {0.0, 8.5 / 35, 11.5 / 35, 4.5 / 35, 7.5 / 35};
        for (int i = 0; i < 20; ++i)
            s->tmrTijd_Timer();
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("20")); // back to the full limit at once
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("3,28 €"));
        click(s, "cmdVolgende");
        QCOMPARE(s->total(), QStringLiteral("3,37"));
        QVERIFY(!shows(s, "lblAntwoord"));
        s->answerBox()->setText(typed);
        const int sounds = app.fakes.sound.synced.size();
        s->cmdControle_Click();
        QCOMPARE(text(s, "lblScore"), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("2"));
        QCOMPARE(app.fakes.sound.synced.size(), sounds + 1);
        QCOMPARE(s->answerBox()->text(), typed);
    }

    // Coins whose pictures are missing or damaged leave their slots blank and count for
    // nothing: the child types the worth of what is on view and is right. "Starten" names the
    // pictures in one box, once in a run of the program: no pile and no series says it again.
    void unseenCoinsNeitherShowNorCount_data() {
        QTest::addColumn<bool>("cut");
        QTest::newRow("the cent's picture missing") << false;
        QTest::newRow("the cent's picture cut in half") << true;
    }
    void unseenCoinsNeitherShowNorCount() {
        QFETCH(bool, cut);
        AppFixture app;
        PictureFolders pictures({QStringLiteral("Beeld6")});
        if (cut)
            pictures.cutInHalf(QStringLiteral("Beeld6/1c2.gif"));
        else
            pictures.remove(QStringLiteral("Beeld6/1c2.gif"));
        pictures.write(QStringLiteral("Beeld6/2c2.gif"), "GIF89a, but no picture");
        auto* s = qobject_cast<CoinCountExercise*>(screens().show(QStringLiteral("frmGeld3")));
        QVERIFY(s);
        QVERIFY(app.fakes.boxes.shown.isEmpty()); // the pile before "Starten" is only on show
        // Draws 0 (2 euro), 8 (1 euro), 29 (1 cent), 23 (2 cent), 11 (20 cent), then 1 cent.
        const std::deque<double> draws{0.0, 8.5 / 35, 29.5 / 35, 23.5 / 35, 11.5 / 35, 7.5 / 35};
        app.fakes.random.values = draws;
        click(s, "cmdStarten");
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("De plaatjes \"Beeld6/2c2.gif\" en \"Beeld6/1c2.gif\" ontbreken"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(s->total(), QStringLiteral("3,20"));
        for (int slot : {0, 1, 4})
            QVERIFY(!control<ImageControl>(s, QStringLiteral("imgGeld_%1").arg(slot))
                         ->picture()
                         .isNull());
        for (int slot : {2, 3, 5, 10})
            QVERIFY(control<ImageControl>(s, QStringLiteral("imgGeld_%1").arg(slot))
                        ->picture()
                        .isNull());
        s->answerBox()->setText(QStringLiteral("3,20"));
        s->cmdControle_Click();
        QCOMPARE(text(s, "lblScore"), QStringLiteral("1"));
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("3,20 €"));
        app.fakes.random.values = draws;
        click(s, "cmdVolgende");
        QCOMPARE(s->total(), QStringLiteral("3,20"));
        screens().closeAll();
        AppFixture::settle();
        s = qobject_cast<CoinCountExercise*>(screens().show(QStringLiteral("frmGeld3")));
        click(s, "cmdStarten");
        QVERIFY(s->questionOpen());
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
    }

    // A switch whose picture cannot be shown is named as the screen opens, and "Starten" names
    // nothing and asks; its stand-in switches as the picture did: a double click is MIN, a click
    // PLUS.
    void aSwitchThatCannotBeShownSwitchesByItsStandIn() {
        AppFixture app;
        PaymentBank bank;
        PictureFolders pictures({QStringLiteral("Beeld2"), QStringLiteral("Beeld6")});
        pictures.remove(QStringLiteral("Beeld/design/plusmin.png"));
        EightCoinPayment* s = openGeld1(app);
        QVERIFY(s && s->questionOpen());
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("Het plaatje \"Beeld/design/plusmin.png\" ontbreekt of is beschadigd. "
                           "Op zijn plaats staat nu een knop met een woord: die doet hetzelfde."));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        auto* plusMin = control<ImageControl>(s, QStringLiteral("imgPlusMin"));
        QVERIFY(plusMin->showsStandIn());
        ChildHands::doubleClick(plusMin);
        QCOMPARE(text(s, "lblPlusMin"), QStringLiteral("-"));
        ChildHands::click(plusMin);
        QCOMPARE(text(s, "lblPlusMin"), QStringLiteral("+"));
    }

    // Without a single picture of money there is nothing to count: one box at every
    // "Starten", and the screen stays ready for it.
    void noPictureOfMoneyAsksNothing() {
        AppFixture app;
        PictureFolders pictures({QStringLiteral("Beeld6")});
        for (const char* file : {"2e2.gif", "1e2.gif", "50c2.gif", "20c2.gif", "10c2.gif",
                                 "5c2.gif", "2c2.gif", "1c2.gif"})
            pictures.remove(QStringLiteral("Beeld6/") + QLatin1String(file));
        auto* s = qobject_cast<CoinCountExercise*>(screens().show(QStringLiteral("frmGeld3")));
        QCOMPARE(s->total(), QStringLiteral("0,00"));
        click(s, "cmdStarten");
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0, QStringLiteral("Er is dus niets om te tellen."));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(!s->questionOpen() && shows(s, "cmdStarten") && !s->answerBox()->isEnabled());
        click(s, "cmdStarten");
        QCOMPARE(app.fakes.boxes.shown.size(), 2);
    }

    // The third note decides where the coin beside it stands.
    void difficultPileHasNotesAndCoins() {
        AppFixture app;
        app.fakes.random.values = {0.0};
        auto* s = qobject_cast<CoinCountExercise*>(screens().show(QStringLiteral("frmGeld3b")));
        QVERIFY(s);
        // Eight 2 euro coins and four 500 euro notes: the largest pile.
        QCOMPARE(s->total(), QStringLiteral("2016,00"));
        QWidget* note = control(s, QStringLiteral("imgGeld2_2"));
        QWidget* coin = control(s, QStringLiteral("imgGeld_6"));
        QCOMPARE(coin->x(), note->x() + note->width() + 8);
        QVERIFY(control<QRadioButton>(s, QStringLiteral("opt2"))->isChecked());
    }

    // The other level's option leads to the twin after OK, and nothing reaches the score board.
    void levelSwitchBetweenTwins() {
        AppFixture app;
        auto* s = qobject_cast<CoinCountExercise*>(screens().show(QStringLiteral("frmGeld3")));
        QVERIFY(s);
        click(s, "cmdStarten");
        s->cmdControle_Click();
        TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
        control<QCheckBox>(s, QStringLiteral("chkTijd"))->setChecked(false);

        // Its own level: nothing happens.
        control<QRadioButton>(s, QStringLiteral("opt1"))->click();
        QVERIFY(app.fakes.boxes.shown.isEmpty());
        // Cancel: the screen stays as it was, its own level chosen again.
        control<QRadioButton>(s, QStringLiteral("opt2"))->click();
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        const MessageBoxRequest box = app.fakes.boxes.shown.first();
        QCOMPARE(box.title, QStringLiteral("Even opletten !"));
        QCOMPARE(box.text, QStringLiteral("Je wil veranderen van moeilijkheidsgraad.\r\nDe huidige "
                                          "score wordt niet bewaard !\r\n\r\nKlik op 'Annuleren' "
                                          "als je\r\nmet de huidige oefening verder wil doen."));
        QVERIFY(box.buttons == BoxButtons::OkCancel && box.icon == BoxIcon::None);
        QVERIFY(control<QRadioButton>(s, QStringLiteral("opt1"))->isChecked());
        QVERIFY(shows(s, "fraInstellen3"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("1"));

        // OK: the difficult twin opens afresh, with the time limit ticked again.
        app.fakes.boxes.answerNext(BoxAnswer::Ok);
        control<QRadioButton>(s, QStringLiteral("opt2"))->click();
        AppFixture::settle();
        QCOMPARE(AppFixture::visibleScreens(), QStringList{QStringLiteral("frmGeld3b")});
        Form* twin = screens().find(QStringLiteral("frmGeld3b"));
        QCOMPARE(text(twin, "lblMaxScore"), QStringLiteral("0"));
        QVERIFY(control<QCheckBox>(twin, QStringLiteral("chkTijd"))->isChecked());
        QVERIFY(!shows(twin, "fraInstellen3"));
        QCOMPARE(cell("txt31"), QStringLiteral("-"));
    }

    void leavingThePlace_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<QString>("score");
        QTest::newRow("easy, limit") << "frmGeld3" << true << "2";
        QTest::newRow("difficult, limit") << "frmGeld3b" << true << "3";
        QTest::newRow("difficult, none") << "frmGeld3b" << false << "1";
    }
    void leavingThePlace() {
        QFETCH(QString, screen);
        QFETCH(bool, limit);
        QFETCH(QString, score);
        AppFixture app;
        auto* s = qobject_cast<CoinCountExercise*>(screens().show(screen));
        QVERIFY(s);
        click(s, "cmdStarten");
        s->answerBox()->setText(s->total());
        s->cmdControle_Click();
        control<QCheckBox>(s, QStringLiteral("chkTijd"))->setChecked(limit);
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(cell("txt31"), score);
        QVERIFY(app.fakes.boxes.shown.isEmpty()); // no warning before the cash register
        QCOMPARE(AppFixture::visibleScreens(), QStringList{QStringLiteral("frmGeld4")});
    }
};

QTEST_MAIN(TestMoney)
#include "test_money.moc"
