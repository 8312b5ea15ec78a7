// The fifteen-piece payment screen: paging through the pieces, the levels, paying and leaving.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/money/FifteenDenominationPayment.h"
#include "screens/ScreenRegistry.h"
#include "ui/ImageControl.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

using TestHelpers::control;
using TestHelpers::shows;
using TestHelpers::text;

namespace {

// Both banks ask 2,50 on every line; the list of pieces is the one we ship.
class PiecesFolder : public DataFolder {
  public:
    PiecesFolder() {
        QByteArray bank;
        for (int n = 1; n <= 25; ++n)
            bank += "2,50|2\n";
        write(QStringLiteral("geld3a.txt"), bank);
        write(QStringLiteral("geld3b.txt"), bank);
        QFile list(qEnvironmentVariable("ZORVALI_SOURCE") + QStringLiteral("/data/schaal6.txt"));
        if (list.open(QIODevice::ReadOnly))
            write(QStringLiteral("schaal6.txt"), list.readAll());
        showStagedPictures(); // the list names its pictures from the current folder
    }
};

QString value(QWidget* form, const char* name) {
    return control<QLineEdit>(form, QString::fromLatin1(name))->text();
}

void click(QWidget* form, const char* name) {
    control<QPushButton>(form, QString::fromLatin1(name))->click();
}

// A click of the child's mouse through the screen's window, at a place in twips or on the middle
// of a control.
void clickAt(QWidget* form, int x, int y) {
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, Twips::point(x, y));
    AppFixture::settle();
}

void clickOn(QWidget* form, const char* name) {
    QWidget* w = control(form, QString::fromLatin1(name));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, w->mapTo(form, w->rect().center()));
    AppFixture::settle();
}

// The staged Beeld folder beside Data as a copy of the test's own, for a test to damage.
QDir ownBeeldBesideData(const DataFolder& folder) {
    const QDir stage(qEnvironmentVariable("ZORVALI_STAGE") + QStringLiteral("/Beeld"));
    const QDir beeld(folder.path() + QStringLiteral("/Beeld"));
    QFile::remove(beeld.path()); // the link to the staged folder
    QDir(folder.path()).mkdir(QStringLiteral("Beeld"));
    for (const QString& file : stage.entryList(QDir::Files))
        QFile::copy(stage.filePath(file), beeld.filePath(file));
    return beeld;
}

// The same with one picture cut in half.
void cutInHalfBesideData(const DataFolder& folder, const QString& picture) {
    const QDir beeld = ownBeeldBesideData(folder);
    QFile file(beeld.filePath(picture));
    if (!file.open(QIODevice::ReadWrite))
        qFatal("cannot cut %s", qPrintable(picture));
    file.resize(file.size() / 2);
}

// The same with pictures taken away.
void removeBesideData(const DataFolder& folder, const QStringList& pictures) {
    const QDir beeld = ownBeeldBesideData(folder);
    for (const QString& picture : pictures)
        QFile::remove(beeld.filePath(picture));
}

// The list we ship with the lines given (from 1) numbered with a word.
void breakListLines(DataFolder& folder, const QList<int>& broken) {
    QFile list(qEnvironmentVariable("ZORVALI_SOURCE") + QStringLiteral("/data/schaal6.txt"));
    if (!list.open(QIODevice::ReadOnly))
        qFatal("cannot read the list");
    QList<QByteArray> lines = list.readAll().split('\n');
    for (int line : broken)
        lines[line - 1] = "een" + lines[line - 1].mid(lines[line - 1].indexOf('|'));
    folder.write(QStringLiteral("schaal6.txt"), lines.join('\n'));
}

// The bank of the level, its first lines `head` and every further line up to 25 `rest`; gives
// its name.
QString writeBank(DataFolder& folder, int level, const QByteArray& head, const QByteArray& rest) {
    QByteArray bank = head;
    for (int n = int(head.count('\n')) + 1; n <= 25; ++n)
        bank += rest;
    const QString file = level == 1 ? QStringLiteral("geld3a.txt") : QStringLiteral("geld3b.txt");
    folder.write(file, bank);
    return file;
}

bool arrow(QWidget* form, const char* name) {
    return shows(form, QString::fromLatin1(name)) &&
           control(form, QString::fromLatin1(name))->isEnabled();
}

} // namespace

class TestMoneyPieces : public QObject {
    Q_OBJECT

    // The screen in a running series, at the level given.
    FifteenDenominationPayment* start(AppFixture& app, int level) {
        app.fakes.random.values = {0.0};
        auto* s =
            qobject_cast<FifteenDenominationPayment*>(screens().show(QStringLiteral("frmGeld2")));
        if (!s)
            return nullptr;
        if (level == 2) {
            TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
            control<QRadioButton>(s, QStringLiteral("opt2"))->click();
            click(s, "cmdInstellen");
        }
        click(s, "cmdStarten");
        return s;
    }

  private Q_SLOTS:
    // Level 1 pages among the coins only; the forward arrow stops at 1 cent.
    void easyLevelPagesTheCoins() {
        AppFixture app;
        PiecesFolder folder;
        FifteenDenominationPayment* s = start(app, 1);
        QVERIFY(s);
        QCOMPARE(s->denominationIndex(), 9);
        QCOMPARE(value(s, "txtNummer"), QStringLiteral("9"));
        QVERIFY(shows(s, "img1") && !shows(s, "lblGeld1") && !shows(s, "line03"));
        s->imgVorige_Click();
        QCOMPARE(s->denominationIndex(), 8);
        QVERIFY(!arrow(s, "imgVorige"));
        for (int i = 0; i < 7; ++i)
            s->imgVolgende_Click();
        QCOMPARE(s->denominationIndex(), 15);
        QVERIFY(!arrow(s, "imgVolgende") && arrow(s, "imgVorige"));
        s->imgVorige_Click();
        QVERIFY(arrow(s, "imgVolgende"));
        QCOMPARE(value(s, "txtNummer"), QStringLiteral("14"));
        // "Volgende" keeps the page, "Starten" goes back to page 9.
        click(s, "cmdControle");
        click(s, "cmdVolgende");
        QCOMPARE(s->denominationIndex(), 14);
    }

    // Level 2 pays with notes too; the hint goes below page 8 and comes back at 8.
    void difficultLevelPaysNotesAndCoins() {
        AppFixture app;
        PiecesFolder folder;
        FifteenDenominationPayment* s = start(app, 2);
        QVERIFY(s);
        QVERIFY(!shows(s, "img1") && shows(s, "lblGeld1") && shows(s, "line03"));
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("40"));
        const int sounds = app.fakes.sound.synced.size();
        s->imgVorige_Click();
        s->imgVorige_Click(); // 5 euro
        QVERIFY(!shows(s, "lblPijlen"));
        s->imgGeld_Click();
        QCOMPARE(text(s, "lblGeld7"), QStringLiteral("5,00"));
        QCOMPARE(text(s, "lblGeldB7"), QStringLiteral("1"));
        // Minus mode takes it back: the row reads 0,00, the count 0.
        control<ImageControl>(s, QStringLiteral("imgPlusMin"))->DblClick();
        s->imgGeld_Click();
        QCOMPARE(text(s, "lblGeld7"), QStringLiteral("0,00"));
        QCOMPARE(text(s, "lblGeldB7"), QStringLiteral("0"));
        QCOMPARE(value(s, "txtAantalMunten"), QStringLiteral("0"));
        s->imgGeld_Click(); // nothing left to take back: only the blip
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("0,00"));
        control<ImageControl>(s, QStringLiteral("imgPlusMin"))->Click();
        s->imgVolgende_Click();
        s->imgVolgende_Click(); // 1 euro
        QVERIFY(shows(s, "lblPijlen"));
        s->imgGeld_Click();
        s->imgGeld_Click();
        s->imgVolgende_Click(); // 50 cent
        s->imgGeld_Click();
        QCOMPARE(app.fakes.sound.synced.size() - sounds, 4 + 3 + 3 + 1);
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("2,50"));
        QCOMPARE(value(s, "txtAantalMunten"), QStringLiteral("3"));
        click(s, "cmdControle");
        QCOMPARE(text(s, "lblScore"), QStringLiteral("1"));
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("2,50 €"));
        QCOMPARE(text(s, "lblAntwoord2"), QStringLiteral("2"));
        QCOMPARE(text(s, "lblAntwoord3"), QStringLiteral("3"));
        QVERIFY(!control(s, QStringLiteral("imgGeld"))->isEnabled());
    }

    // At level 2 a note pays wherever the child clicks it, along its top too; on a coin page the
    // hint "Gebruik de pijlen" lies along the top and a click on it pays nothing.
    void theWholeNotePays() {
        AppFixture app;
        PiecesFolder folder;
        FifteenDenominationPayment* s = start(app, 2);
        QVERIFY(s);
        const QPoint topBand(3000, 1900), middle(3000, 3000), lowerRight(5100, 4150);
        clickAt(s, topBand.x(), topBand.y()); // 1 euro: on the hint
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("0"));
        clickAt(s, middle.x(), middle.y());
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("1,00"));
        clickOn(s, "imgVorige");
        clickOn(s, "imgVorige"); // 5 euro: the hint is gone
        QCOMPARE(s->denominationIndex(), 7);
        QVERIFY(!shows(s, "lblPijlen"));
        clickAt(s, topBand.x(), topBand.y());
        clickAt(s, lowerRight.x(), lowerRight.y());
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("11,00"));
        QCOMPARE(text(s, "lblGeldB7"), QStringLiteral("2"));
        clickOn(s, "imgVolgende"); // 2 euro: the hint is back
        QVERIFY(shows(s, "lblPijlen"));
        clickAt(s, topBand.x(), topBand.y());
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("11,00"));
    }

    // The piece on show pays and the arrows page only while a question is open; at every other
    // moment the child's clicks on them change nothing, and they look greyed.
    void viewerOnlyWhileAQuestionIsOpen_data() {
        QTest::addColumn<QString>("moment");
        QTest::newRow("before Starten") << "before";
        QTest::newRow("question open") << "open";
        QTest::newRow("after Juist") << "verdict";
        QTest::newRow("after the time-out") << "timeout";
        QTest::newRow("settings open") << "settings";
    }
    void viewerOnlyWhileAQuestionIsOpen() {
        QFETCH(QString, moment);
        AppFixture app;
        PiecesFolder folder;
        app.fakes.random.values = {0.0};
        auto* s =
            qobject_cast<FifteenDenominationPayment*>(screens().show(QStringLiteral("frmGeld2")));
        QVERIFY(s);
        if (moment != QLatin1String("before"))
            clickOn(s, "cmdStarten");
        if (moment == QLatin1String("verdict"))
            clickOn(s, "cmdControle");
        for (int i = 0; moment == QLatin1String("timeout") && i < 25; ++i)
            s->tmrTijd_Timer();
        if (moment == QLatin1String("settings"))
            TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
        const bool open = moment == QLatin1String("open");
        const QString total = value(s, "txtTotaal");
        const qsizetype sounds = app.fakes.sound.synced.size();

        clickAt(s, 3000, 3000);
        clickOn(s, "imgVolgende");
        const int afterForward = s->denominationIndex();
        clickOn(s, "imgVorige");
        QCOMPARE(value(s, "txtTotaal"), open ? QStringLiteral("1,00") : total);
        QCOMPARE(afterForward, open ? 10 : 9);
        QCOMPARE(s->denominationIndex(), 9);
        QCOMPARE(app.fakes.sound.synced.size() - sounds, open ? 3 : 0);
        for (const char* piece : {"imgGeld", "img01", "img02", "imgVorige", "imgVolgende"})
            QVERIFY2(control(s, QString::fromLatin1(piece))->isEnabled() == open, piece);
    }

    // A line of the list without a valid piece number is named at "Starten", in the one box
    // with the bank, once; the page pays nothing, not the piece shown before it.
    void aBrokenPieceNumberPaysNothing() {
        AppFixture app;
        PiecesFolder folder;
        breakListLines(folder, {10}); // 50 cent
        writeBank(folder, 1, {}, "1,20|2\n");
        FifteenDenominationPayment* s = start(app, 1);
        QVERIFY(s && s->questionOpen());
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("\"schaal6.txt\" heeft een regel die niet klopt:\n\u2022 regel 10: "));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        s->imgGeld_Click(); // 1 euro
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("1,00"));
        s->imgVolgende_Click();
        s->imgGeld_Click();
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("1,00"));
        s->imgVolgende_Click(); // 20 cent
        s->imgGeld_Click();
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("1,20"));
        click(s, "cmdControle");
        click(s, "cmdVolgende");
        TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
        click(s, "cmdInstellen");
        click(s, "cmdStarten");
        QCOMPARE(app.fakes.boxes.shown.size(), 1); // not midway, nor at the next "Starten"
    }

    // A piece whose picture is cut short is named at "Starten" in one box, as the other money
    // screens name their money; while it is on show nothing takes a click where it lies, and
    // nothing is paid with it.
    void unseenPiecePaysNothing() {
        AppFixture app;
        PiecesFolder folder;
        cutInHalfBesideData(folder, QStringLiteral("munt1euro.gif"));
        FifteenDenominationPayment* s = start(app, 1);
        QVERIFY(s && s->questionOpen());
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("Het plaatje \"Beeld/munt1euro.gif\" ontbreekt of is beschadigd. Dat "
                           "geld komt niet op het scherm en je kunt er niet mee betalen."));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(s->denominationIndex(), 9); // 1 euro on show
        QVERIFY(!shows(s, "imgGeld"));
        clickAt(s, 2400, 3000);
        s->imgGeld_Click();
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("0"));
        s->imgVolgende_Click(); // 50 cent
        QVERIFY(shows(s, "imgGeld"));
        clickOn(s, "imgGeld");
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("0,50"));
    }

    // Without the 1 and 2 cent pieces only amounts of whole 5 cents can be paid: the others are
    // named with the pictures in one box at "Starten" and skipped, at both levels.
    void amountsNoMoneyOnViewCanPay_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("coins") << 1;
        QTest::newRow("notes and coins") << 2;
    }
    void amountsNoMoneyOnViewCanPay() {
        QFETCH(int, level);
        AppFixture app;
        PiecesFolder folder;
        // Lines 2 to 4 cannot be paid; a series starts at line 2.
        const QString file =
            writeBank(folder, level, "1,05|2\n2,53|4\n0,01|1\n3,99|7\n", "2,55|3\n");
        removeBesideData(folder,
                         {QStringLiteral("munt1cent.gif"), QStringLiteral("munt2cent.gif")});
        FifteenDenominationPayment* s = start(app, level);
        QVERIFY(s && s->questionOpen());
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral(
                "De plaatjes \"Beeld/munt2cent.gif\" en \"Beeld/munt1cent.gif\" "
                "ontbreken of zijn beschadigd. Dat geld komt niet op het scherm en je "
                "kunt er niet mee betalen.\nHet vragenbestand \"%1\" heeft regels "
                "die niet kloppen:\n\u2022 regels 2 tot en met 4: het bedrag (gegeven 1) "
                "kan een kind met het geld op het scherm niet gepast betalen\nDe "
                "oefening slaat ze over.")
                .arg(file));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(s->currentLine(), 5);
        QCOMPARE(value(s, "txtWoordA1"), QStringLiteral("2,55"));
    }

    // A piece the level does not pay with is nothing to the bank: a missing note picture is
    // named only when a series at level 2 starts, and skips nothing that coins pay.
    void aNoteOnlyCountsAtLevelTwo() {
        AppFixture app;
        PiecesFolder folder;
        removeBesideData(folder, {QStringLiteral("biljet5.gif")});
        FifteenDenominationPayment* s = start(app, 1);
        QVERIFY(s && s->questionOpen());
        QVERIFY(app.fakes.boxes.shown.isEmpty());
        screens().closeAll();
        AppFixture::settle();
        s = start(app, 2);
        QVERIFY(s && s->questionOpen());
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("Het plaatje \"Beeld/biljet5.gif\" ontbreekt of is beschadigd. Dat "
                           "geld komt niet op het scherm en je kunt er niet mee betalen."));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A piece whose line of the list is broken is money away as one whose picture is: the bank
    // lines the pieces on view cannot pay, or not in the fewest pieces they name, are named with
    // the list's lines in one box at "Starten" and skipped, at both levels.
    void brokenListLinesTakeMoneyAway_data() {
        QTest::addColumn<QList<int>>("broken");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("skipped");
        const QString unpayable = QStringLiteral(
            "het bedrag (gegeven 1) kan een kind met het geld op het scherm niet gepast betalen");
        const QString beyond = QStringLiteral("het kleinste aantal stukken (gegeven 2) kan een "
                                              "kind met het geld op het scherm niet halen");
        const QString noCopper = QStringLiteral("\u2022 regels 2 en 3: ") + unpayable;
        const QString noOddCents = QStringLiteral("\u2022 regel 2: ") + unpayable +
                                   QStringLiteral("\n\u2022 regel 3: ") + beyond;
        QTest::newRow("1 and 2 cent, coins") << QList<int>{14, 15} << 1 << noCopper;
        QTest::newRow("1 and 2 cent, notes and coins") << QList<int>{14, 15} << 2 << noCopper;
        QTest::newRow("1 and 5 cent, coins") << QList<int>{13, 15} << 1 << noOddCents;
        QTest::newRow("1 and 5 cent, notes and coins") << QList<int>{13, 15} << 2 << noOddCents;
    }
    void brokenListLinesTakeMoneyAway() {
        QFETCH(QList<int>, broken);
        QFETCH(int, level);
        QFETCH(QString, skipped);
        AppFixture app;
        PiecesFolder folder;
        breakListLines(folder, broken);
        // A series starts at line 2: 2,53 wants a cent; 0,06 is three 2 cent coins without the
        // 5 and 1 cent, more than the line's 2.
        const QString file = writeBank(folder, level, "2,70|3\n2,53|4\n0,06|2\n", "2,70|3\n");
        FifteenDenominationPayment* s = start(app, level);
        QVERIFY(s && s->questionOpen());
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral(
                "Het vragenbestand \"schaal6.txt\" heeft regels die niet kloppen:\n"
                "\u2022 regels %1 en %2: het nummer van het geldstuk (gegeven 1) is geen "
                "getal\nHet vragenbestand \"%3\" heeft regels die niet kloppen:\n%4\nDe "
                "oefening slaat ze over.")
                .arg(broken[0])
                .arg(broken[1])
                .arg(file, skipped));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(s->currentLine(), 4);
        QCOMPARE(value(s, "txtWoordA1"), QStringLiteral("2,70"));
    }

    // A note on show after a switch to level 1 is refused, silently.
    void notesRefusedAtLevelOne() {
        AppFixture app;
        PiecesFolder folder;
        FifteenDenominationPayment* s = start(app, 2);
        QVERIFY(s);
        s->imgVorige_Click();
        s->imgVorige_Click(); // 5 euro
        TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
        control<QRadioButton>(s, QStringLiteral("opt1"))->click();
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("25"));
        QVERIFY(shows(s, "img1") && !shows(s, "lblGeld7"));
        const int sounds = app.fakes.sound.synced.size();
        s->imgGeld_Click();
        QCOMPARE(value(s, "txtTotaal"), QStringLiteral("0"));
        QCOMPARE(app.fakes.sound.synced.size(), sounds);
    }

    // A time-out is silent and shows the full limit again with what was paid.
    void timeOut() {
        AppFixture app;
        PiecesFolder folder;
        FifteenDenominationPayment* s = start(app, 1);
        QVERIFY(s);
        s->imgGeld_Click(); // 1 euro
        const int sounds = app.fakes.sound.synced.size();
        for (int i = 0; i < 25; ++i)
            s->tmrTijd_Timer();
        QCOMPARE(app.fakes.sound.synced.size(), sounds);
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("25"));
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("1,00 €"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("1"));
        QVERIFY(shows(s, "cmdVolgende") && !shows(s, "lblPlusMin2"));
    }

    // At level 1 the countdown line stays when the time limit is switched off; at level 2 it goes.
    void countdownLineByLevel() {
        AppFixture app;
        PiecesFolder folder;
        auto* s =
            qobject_cast<FifteenDenominationPayment*>(screens().show(QStringLiteral("frmGeld2")));
        QVERIFY(s);
        TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
        control<QCheckBox>(s, QStringLiteral("chkTijd"))->click();
        QVERIFY(shows(s, "lblTijd"));
        control<QRadioButton>(s, QStringLiteral("opt2"))->click();
        s->ShowTimeLabelsByLevel();
        QVERIFY(!shows(s, "lblTijd"));
    }

    void leaving_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<QString>("score");
        QTest::newRow("level 2, limit") << 2 << true << "3";
        QTest::newRow("level 1, limit") << 1 << true << "2";
        QTest::newRow("level 2, no limit") << 2 << false << "2";
        QTest::newRow("level 1, no limit") << 1 << false << "1";
    }
    void leaving() {
        QFETCH(int, level);
        QFETCH(bool, limit);
        QFETCH(QString, score);
        AppFixture app;
        PiecesFolder folder;
        FifteenDenominationPayment* s = start(app, level);
        QVERIFY(s);
        for (int i = 0; i < 2; ++i)
            s->imgGeld_Click();
        s->imgVolgende_Click();
        s->imgGeld_Click();
        click(s, "cmdControle");
        control<QCheckBox>(s, QStringLiteral("chkTijd"))->setChecked(limit);
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        screens().load(QStringLiteral("frmScore"));
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt30")),
            score);
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("Even opletten !"));
        QCOMPARE(AppFixture::visibleScreens(), QStringList{QStringLiteral("frmGeld3")});
    }
};

QTEST_MAIN(TestMoneyPieces)
#include "test_money_denominations.moc"
