// The balance ordering screen in a whole program: weighing pairs on the pans, dragging the
// blocks into the boxes, the verdict with its coloured boxes, and the series.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/instruments/BalanceOrderingExercise.h"
#include "screens/ScreenRegistry.h"
#include "services/SoundClips.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>

using TestHelpers::control;
using TestHelpers::shows;
using TestHelpers::text;

namespace {

// Every line: block 3 heaviest, then 0, 5, 1, 4 and block 2 lightest.
class BalanceBank : public DataFolder {
  public:
    BalanceBank() {
        QByteArray bank;
        for (int n = 1; n <= 15; ++n)
            bank += "3|0|5|1|4|2\n";
        write(QStringLiteral("massa6.txt"), bank);
    }
};
const int kOrder[] = {3, 0, 5, 1, 4, 2};

QString value(QWidget* s, const QString& name) {
    return control<QLineEdit>(s, name)->text();
}

QImage imageOf(QWidget* s, const QString& name) {
    return control<ImageControl>(s, name)->picture().toImage();
}

QImage beeld(const char* file) {
    return Pictures::fromBeeld(QString::fromLatin1(file)).toImage();
}

void putInBox(BalanceOrderingExercise* s, int block, int box) {
    s->imgBlokje_MouseDown(block);
    s->imgBlokjeBox_DragDrop(box);
}

// A drag as the window system delivers it: the press on the block, moves, the release over the
// target. `meanwhile` runs while the button is still down over the target.
void dragThroughWindow(BalanceOrderingExercise* s, int block, const QString& target,
                       const std::function<void()>& meanwhile = {}) {
    QWindow* window = s->windowHandle();
    QWidget* source = control<QWidget>(s, QStringLiteral("imgBlokje_%1").arg(block));
    const QPoint from = source->mapTo(s, QPoint(5, 5));
    const QPoint to = control<QWidget>(s, target)->geometry().center();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, to);
    if (meanwhile)
        meanwhile();
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    AppFixture::settle();
}

} // namespace

class TestInstrumentsBalance : public QObject {
    Q_OBJECT

    BalanceOrderingExercise* start(AppFixture& app, double line, double shift = 0.0) {
        app.fakes.random.values = {line, shift};
        auto* s =
            qobject_cast<BalanceOrderingExercise*>(screens().show(QStringLiteral("frmMassa2")));
        if (!s)
            qFatal("frmMassa2 is not the balance screen");
        control<QPushButton>(s, "cmdStarten")->click();
        return s;
    }

  private Q_SLOTS:
    // The settings frame shows "seconden" whole and clear of "Sluiten".
    void timeLimitWordsReadWhole() {
        AppFixture app;
        auto* s =
            qobject_cast<BalanceOrderingExercise*>(screens().show(QStringLiteral("frmMassa2")));
        QVERIFY(s);
        auto* seconds = control<QLabel>(s, "Label5");
        QVERIFY(showsTextWhole(seconds));
        QVERIFY(
            !seconds->geometry().intersects(control<QPushButton>(s, "cmdInstellen")->geometry()));
    }

    void weighingTiltsTowardsTheHeavierPan() {
        AppFixture app;
        BalanceBank bank;
        BalanceOrderingExercise* s = start(app, 0.0);
        auto top = [s](const char* pan) { return control<QWidget>(s, pan)->y(); };
        s->imgBlokje_MouseDown(3); // weight 6
        QCOMPARE(value(s, "txtPositie"), QStringLiteral("6"));
        s->imgLinks_DragDrop();
        QCOMPARE(top("imgBlokjeLinks"), Twips::px(3260));
        QCOMPARE(top("imgBlokjeRechts"), Twips::px(2860));
        QCOMPARE(imageOf(s, "imgWeegschaal"), beeld("weegschaal3.gif"));
        s->imgBlokje_MouseDown(2); // weight 1 on the right: still the left
        s->imgRechts_DragDrop();
        QCOMPARE(imageOf(s, "imgWeegschaal"), beeld("weegschaal3.gif"));
        s->imgBlokje_MouseDown(3); // the same block on both pans
        s->imgRechts_DragDrop();
        QCOMPARE(top("imgBlokjeLinks"), Twips::px(3060));
        QCOMPARE(imageOf(s, "imgWeegschaal"), beeld("weegschaal1.gif"));
        QCOMPARE(imageOf(s, "imgBlokjeRechts"), imageOf(s, "imgBlokje_3"));
    }

    void rightOrderGreensEveryBox() {
        AppFixture app;
        BalanceBank bank;
        BalanceOrderingExercise* s = start(app, 0.0);
        for (int box = 1; box <= 6; ++box)
            putInBox(s, kOrder[box - 1], box);
        control<QPushButton>(s, "cmdControle")->click();
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("6"));
        QVERIFY(shows(s, "lblAntwoord3") && shows(s, "lblAntwoord2") && shows(s, "fraAntwoord"));
        QCOMPARE(imageOf(s, "imgControle"), Pictures::design("goed.png").toImage());
        QCOMPARE(app.fakes.sound.synced, QList<QByteArray>{LoadSoundFile("goed.wav")});
        // The answer row shows the blocks heaviest first.
        for (int place = 0; place < 6; ++place)
            QCOMPARE(imageOf(s, QStringLiteral("imgBlokjeJuist_%1").arg(place)),
                     imageOf(s, QStringLiteral("imgBlokje_%1").arg(kOrder[place])));
    }

    // After the verdict the blocks stay where they were judged: a block dragged onto a box, or
    // one still carried when "Juist ?" is pressed with Enter, is dropped nowhere.
    void noDropAfterTheVerdict() {
        AppFixture app;
        BalanceBank bank;
        BalanceOrderingExercise* s = start(app, 0.0);
        for (int box = 1; box <= 5; ++box)
            dragThroughWindow(s, kOrder[box - 1], QStringLiteral("imgBlokje%1").arg(box));
        QCOMPARE(value(s, "txtBlokjeB5"), QStringLiteral("4"));
        dragThroughWindow(s, 2, QStringLiteral("imgBlokje6"), [s] {
            QTest::keyClick(s->windowHandle(), Qt::Key_Return); // "Juist ?", the block in hand
        });
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 0);
        QCOMPARE(value(s, "txtBlokjeB6"), QString());
        const QImage boxes = s->grab(control<QWidget>(s, "shpBlokjeB1")->geometry()).toImage();
        dragThroughWindow(s, 2, QStringLiteral("imgBlokje1"));
        QCOMPARE(value(s, "txtBlokjeB1"), QStringLiteral("3"));
        QCOMPARE(s->grab(control<QWidget>(s, "shpBlokjeB1")->geometry()).toImage(), boxes);
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("5"));
        QCOMPARE(s->correctAnswers(), 0);
    }

    void wrongBoxesCountAndColour_data() {
        QTest::addColumn<QList<int>>("blocks"); // per box; -1 leaves it empty
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("wrongBox");
        QTest::newRow("all empty") << QList<int>{-1, -1, -1, -1, -1, -1} << "0"
                                   << "shpBlokjeB1";
        QTest::newRow("five and an empty one") << QList<int>{3, 0, 5, 1, 4, -1} << "5"
                                               << "shpBlokjeB6";
        QTest::newRow("one block twice") << QList<int>{3, 3, 5, 1, 4, 2} << "5"
                                         << "shpBlokjeB2";
    }
    void wrongBoxesCountAndColour() {
        QFETCH(QList<int>, blocks);
        QFETCH(QString, count);
        QFETCH(QString, wrongBox);
        AppFixture app;
        BalanceBank bank;
        BalanceOrderingExercise* s = start(app, 0.0);
        for (int box = 1; box <= 6; ++box)
            if (blocks[box - 1] >= 0)
                putInBox(s, blocks[box - 1], box);
        control<QPushButton>(s, "cmdControle")->click();
        QCOMPARE(s->correctAnswers(), 0);
        QCOMPARE(text(s, "lblAntwoord"), count);
        QCOMPARE(app.fakes.sound.synced, QList<QByteArray>{LoadSoundFile("fout.wav")});
        const QImage screen = s->grab().toImage();
        auto colourOf = [&](const QString& box) {
            return screen.pixelColor(control<QWidget>(s, box)->geometry().topLeft() + QPoint(3, 3));
        };
        QCOMPARE(colourOf(wrongBox), QColor(0xFF, 0xC0, 0xC0));
        if (count == QLatin1String("5"))
            QCOMPARE(colourOf(QStringLiteral("shpBlokjeB3")), QColor(0xC0, 0xFF, 0xC0));
    }

    void timeOutIsWrongWithoutSoundButMarksTheBoxes() {
        AppFixture app;
        BalanceBank bank;
        BalanceOrderingExercise* s = start(app, 0.0);
        for (int box = 1; box <= 6; ++box)
            putInBox(s, kOrder[box - 1], box);
        for (int second = 0; second < 120; ++second)
            s->tmrTijd_Timer();
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 0);
        QVERIFY(app.fakes.sound.synced.isEmpty());
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("6"));
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("0"));
        QVERIFY(shows(s, "fraAntwoord") && shows(s, "cmdVolgende"));
    }

    void picturesRotateWithTheDraw() {
        AppFixture app;
        BalanceBank bank;
        BalanceOrderingExercise* s = start(app, 0.0, 0.9999); // shift 6
        QCOMPARE(s->blockPictureShift(), 6);
        QCOMPARE(imageOf(s, "imgBlokje_0"), beeld("blokje2.gif"));
        QCOMPARE(imageOf(s, "imgBlokje_5"), beeld("blokje1.gif"));
    }

    // Every question ranks all six blocks: with one that cannot be shown none is asked. One box
    // names it at every "Starten"; the screen stays ready for "Starten" and can be left.
    void aBlockThatCannotBeShownAsksNothing() {
        AppFixture app;
        BalanceBank bank;
        PictureFolders pictures({QStringLiteral("Beeld")});
        pictures.flipMiddleBytes(QStringLiteral("Beeld/blokje3.gif"), 64);
        auto* s =
            qobject_cast<BalanceOrderingExercise*>(screens().show(QStringLiteral("frmMassa2")));
        QVERIFY(s);
        for (int press = 1; press <= 2; ++press) {
            control<QPushButton>(s, "cmdStarten")->click();
            const QString fault = TestHelpers::oneDataWarning(
                app.fakes.boxes.shown, press - 1,
                QStringLiteral("Het plaatje \"Beeld/blokje3.gif\" ontbreekt of is beschadigd. "
                               "Zonder alle blokjes kun je ze niet van zwaar naar licht leggen. "
                               "Daarom kan de oefening niet beginnen."));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QVERIFY(!s->questionOpen() && s->questionsAsked() == 0);
            QVERIFY(shows(s, "cmdStarten") && control<QPushButton>(s, "cmdStarten")->isEnabled());
            QVERIFY(!shows(s, "cmdControle"));
            for (int b = 0; b < 6; ++b)
                QVERIFY(!control<QWidget>(s, QStringLiteral("imgBlokje_%1").arg(b))->isEnabled());
        }
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QVERIFY(AppFixture::visibleScreens().contains(QStringLiteral("frmMassa3")));
    }

    // The balance picture of a tilt that cannot be shown is named; the questions are asked, the
    // pans' blocks still rise and sink.
    void aBalanceThatCannotBeShownIsNamedAndAsksOn() {
        AppFixture app;
        BalanceBank bank;
        PictureFolders pictures({QStringLiteral("Beeld")});
        pictures.remove(QStringLiteral("Beeld/weegschaal3.gif"));
        BalanceOrderingExercise* s = start(app, 0.0);
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0, QStringLiteral("\"Beeld/weegschaal3.gif\" ontbreekt"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(s->questionOpen());
        s->imgBlokje_MouseDown(3); // the heaviest, on the left pan
        s->imgLinks_DragDrop();
        QVERIFY(imageOf(s, "imgWeegschaal").isNull());
        QCOMPARE(control<QWidget>(s, "imgBlokjeLinks")->y(), Twips::px(3260));
        for (int box = 1; box <= 6; ++box)
            putInBox(s, kOrder[box - 1], box);
        s->cmdControle_Click();
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
    }

    void seriesOfTenWrapsAndEndsWithAClearBoard() {
        AppFixture app;
        BalanceBank bank;
        BalanceOrderingExercise* s = start(app, 0.9999); // line 11
        QList<int> lines;
        for (int q = 1; q <= 10; ++q) {
            lines << s->currentLine();
            if (q <= 3)
                for (int box = 1; box <= 6; ++box)
                    putInBox(s, kOrder[box - 1], box);
            control<QPushButton>(s, "cmdControle")->click();
            if (q < 10) {
                control<QPushButton>(s, "cmdVolgende")->click();
                QCOMPARE(value(s, "txtBlokjeB1"), QString()); // cleared for the next question
                QVERIFY(!shows(s, "fraAntwoord"));
            }
        }
        QCOMPARE(lines, (QList<int>{11, 12, 13, 14, 15, 1, 2, 3, 4, 5}));
        QCOMPARE(app.fakes.boxes.shown.last().text,
                 QStringLiteral("De 10 oefeningen werden gemaakt.\r\n"
                                "Klik op 'Starten' of ga verder naar de volgende oefening."));
        QVERIFY(shows(s, "cmdStarten") && !shows(s, "fraAntwoord") && !shows(s, "lblAntwoord"));
        QVERIFY(!control<QWidget>(s, "imgBlokje_0")->isEnabled());
        QVERIFY(!imageOf(s, "imgBlokje_0").isNull()); // the last blocks stay in view

        TestHelpers::clickPicture(s, QStringLiteral("imgVerder")); // 3 right, time limit on
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt6")),
            QStringLiteral("6"));
        QVERIFY(AppFixture::visibleScreens().contains(QStringLiteral("frmMassa3")));
    }

    // A real drag: the press on a block, the release over a box or a pan, or over nothing.
    void draggingWithTheMouse() {
        AppFixture app;
        BalanceBank bank;
        BalanceOrderingExercise* s = start(app, 0.0);
        QWidget* block = control<QWidget>(s, "imgBlokje_2");
        auto releaseOver = [s, block](const char* target) {
            const QPoint at = control<QWidget>(s, target)->geometry().center();
            QTest::mousePress(block, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseMove(block, block->mapFrom(s, at));
            QTest::mouseRelease(block, Qt::LeftButton, {}, block->mapFrom(s, at));
        };
        releaseOver("imgBlokje3");
        QCOMPARE(value(s, "txtBlokjeB3"), QStringLiteral("2"));
        QCOMPARE(imageOf(s, "imgBlokje3"), imageOf(s, "imgBlokje_2"));
        releaseOver("imgRechts");
        QCOMPARE(value(s, "txtRechts"), QStringLiteral("1"));
        releaseOver("imgBlokje_4"); // over the row: nothing
        QCOMPARE(value(s, "txtKeuze"), QStringLiteral("2"));
        QCOMPARE(value(s, "txtBlokjeB5"), QString());

        // Through the window, as the window system delivers it: the block keeps the mouse from
        // its press to the release, and the release lands on the pan under the pointer.
        dragThroughWindow(s, 2, QStringLiteral("imgLinks"));
        QCOMPARE(value(s, "txtLinks"), QStringLiteral("1"));
        QCOMPARE(imageOf(s, "imgBlokjeLinks"), imageOf(s, "imgBlokje_2"));
    }
};

QTEST_MAIN(TestInstrumentsBalance)
#include "test_instruments_balance.moc"
