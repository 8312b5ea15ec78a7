// The quantity-order screens: blocks dragged into slots, the slot order string, the marking of
// the slots with the count, the levels and their banks, and leaving with the warning.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/ordering/OrderRules.h"
#include "exercises/ordering/QuantityOrderExercise.h"
#include "screens/ScreenRegistry.h"
#include "ui/Controls.h"
#include "ui/DragDrop.h"
#include "ui/ImageControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <iterator>

using TestHelpers::control;

namespace {

const char* const kQuantityBanks[] = {"vlakte3a.txt", "vlakte3b.txt", "lengte3a.txt"};

// Block 0 of line n of a bank: a length that names the bank and the line.
QString firstBlock(const char* bank, int n) {
    const int file = int(std::find(std::begin(kQuantityBanks), std::end(kQuantityBanks), bank) -
                         std::begin(kQuantityBanks));
    return QStringLiteral("%1 m").arg(1000 * (file + 1) + n);
}

// Line n of each bank: block 0 names the file and the line; block 2 is "3888 cm" and belongs in
// slot 5; block i belongs in slot digits[i] + 1, the largest length in slot 1.
class QuantityBanks : public DataFolder {
  public:
    QuantityBanks() {
        for (const char* name : kQuantityBanks) {
            QByteArray bank;
            for (int n = 1; n <= 15; ++n)
                bank += QStringLiteral("%1|500 m|3888 cm|9 km|400 m|5 m|1 m|1|2|4|0|3|5|6\n")
                            .arg(firstBlock(name, n))
                            .toUtf8();
            // Every name is written, so the three banks exist whichever level or screen a test
            // opens.
            write(QString::fromLatin1(name), bank);
        }
    }
};
// The slot where block i belongs.
constexpr int kSlotOf[7] = {2, 3, 5, 1, 4, 6, 7};

QString text(QWidget* s, const QString& name) {
    return TestHelpers::text(s, name);
}
// A slot's box holds the rank digit of the block dropped there: block 2 sits at place 2 of the
// digits 1|2|4|0|3|5|6, so dropping it gives "4".
QString slotValue(QWidget* s, int k) {
    return control<QLineEdit>(s, QStringLiteral("txtBlokjeB%1").arg(k))->text();
}
// The order string joins the slot digits from slot 1 to slot 7 and leaves out empty slots, so a
// lone drop in slot 5 reads "4".
QString answer(QWidget* s) {
    return control<QLineEdit>(s, QStringLiteral("txtAntwoord"))->text();
}
// Grabs the shape as drawn and samples its middle pixel, so the colour checked is the one the
// child sees, not a stored property.
QColor slotFill(QWidget* s, int k) {
    QWidget* w = control(s, QStringLiteral("shpBlokjeB%1").arg(k));
    return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2);
}
void click(QWidget* s, const char* button) {
    control<QPushButton>(s, QString::fromLatin1(button))->click();
}
bool shown(QWidget* s, const char* name) {
    return TestHelpers::shows(s, QString::fromLatin1(name));
}

// A slot holding its own block is marked green after judging; any other slot, empty ones included,
// is marked light red.
const QColor kGreen(0, 0xFF, 0);
const QColor kLightRed(0xFF, 0x80, 0x80);
// The fill the slots return to once "Volgende" clears the board.
const QColor kLightYellow(0xFF, 0xFF, 0xC0);

} // namespace

class TestOrderingQuantities : public QObject {
    Q_OBJECT

    QuantityOrderExercise* open(AppFixture& app, const char* name = "frmVlakte2",
                                std::deque<double> draws = {0.0}) {
        // The queued draws are what the fake random source hands out, one per draw, so the start
        // line and any later choices are fixed by the caller.
        app.fakes.random.values = draws;
        return qobject_cast<QuantityOrderExercise*>(screens().show(QString::fromLatin1(name)));
    }
    // Picks block i up and lets go over slot k (0: over the green row).
    void drop(QuantityOrderExercise* s, int block, int slot) {
        QWidget* from = control(s, QStringLiteral("lblBlokje_%1").arg(block));
        // The block is picked up directly at a point just inside it, so the drag starts without a
        // mouse press.
        s->PickUpBlock(block, from->mapToGlobal(QPoint(5, 5)));
        // Slot 0 releases over lblBlokje_6, which is in the source row and not a slot, to test a
        // release that lands on nothing.
        QWidget* to = slot ? control(s, QStringLiteral("lblBlokjeB%1").arg(slot))
                           : control(s, QStringLiteral("lblBlokje_6"));
        s->drag().pointerReleased(to->mapToGlobal(QPoint(20, 20)));
    }

  private Q_SLOTS:
    // Every caption of the shipped banks stands whole inside a block's border ("dam²", "8,5 dam").
    void captionsReadWholeInTheirBlocks() {
        for (const char* name :
             {"frmLengte3", "frmMassa4", "frmInhoudL4", "frmLand1", "frmInhoudK2", "frmVlakte2"}) {
            AppFixture app;
            QuantityOrderExercise* s = open(app, name);
            // The screen's own table row names its two banks, so the check follows whichever banks
            // the screen really reads.
            const QuantityOrderScreen* screen = quantityOrderScreen(QString::fromLatin1(name));
            QVERIFY(s && screen);
            for (const char* bank : {screen->bank1, screen->bank2}) {
                QStringList lines;
                // An empty string means the shipped bank was read; any other text is the reason it
                // failed, shown by QCOMPARE.
                QCOMPARE(TestHelpers::readShippedData(QString::fromLatin1(bank), &lines),
                         QString());
                for (const QString& line : lines)
                    for (int i = 0; i < OrderRules::kPlaces; ++i)
                        for (const QString& label : {QStringLiteral("lblBlokje_%1").arg(i),
                                                     QStringLiteral("lblBlokjeB%1").arg(i + 1)}) {
                            auto* block = qobject_cast<QLabel*>(control(s, label));
                            // Field i of the line is the caption of block i; each one is tried
                            // both in the source row and in the matching slot, since the two may
                            // differ in width.
                            block->setText(line.section(QLatin1Char('|'), i, i));
                            QVERIFY2(showsTextWhole(block), qPrintable(block->text()));
                        }
            }
        }
    }

    void aDropCopiesTheBlockIntoTheSlot() {
        AppFixture app;
        QuantityBanks banks;
        QuantityOrderExercise* s = open(app);
        QVERIFY(s);
        click(s, "cmdStarten");
        // With the mouse: pressed on block 2, released over slot 5.
        QWidget* from = control(s, QStringLiteral("lblBlokje_2"));
        QWidget* to = control(s, QStringLiteral("lblBlokjeB5"));
        // A press alone already starts the drag, as the next check shows, before any move.
        QTest::mousePress(from, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(s->drag().isDragging());
        QTest::mouseMove(to, QPoint(20, 20));
        QTest::mouseRelease(to, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(text(s, QStringLiteral("lblBlokjeB5")), QStringLiteral("3888 cm"));
        QCOMPARE(slotValue(s, 5), QStringLiteral("4"));
        QCOMPARE(answer(s), QStringLiteral("4"));
        // The source block keeps its caption: a drop copies into the slot and does not take the
        // block out of the row.
        QCOMPARE(text(s, QStringLiteral("lblBlokje_2")), QStringLiteral("3888 cm"));
        QCOMPARE(from->cursor().shape(), Qt::PointingHandCursor);
        // The string follows the slots, not the drops; a release elsewhere changes nothing.
        drop(s, 3, 1);
        // Slot 1 now holds block 3, whose digit is 0, and slot 1 comes before slot 5, so "0"
        // leads: "04".
        QCOMPARE(answer(s), QStringLiteral("04"));
        drop(s, 1, 0);
        // Dropping over the source row leaves the order string as it was.
        QCOMPARE(answer(s), QStringLiteral("04"));
        // The same block again replaces what a slot held.
        drop(s, 1, 5);
        // Block 1's digit 2 takes the place of block 2's digit 4 in slot 5, so the string reads
        // "02" and not "042".
        QCOMPARE(answer(s), QStringLiteral("02"));
        QCOMPARE(text(s, QStringLiteral("lblBlokjeB5")), QStringLiteral("500 m"));
    }

    void nothingIsPickedUpBeforeStarten() {
        AppFixture app;
        QuantityBanks banks;
        QuantityOrderExercise* s = open(app);
        // Before "Starten", neither a pick-up nor a release does anything.
        drop(s, 2, 5);
        QVERIFY(!s->drag().isDragging());
        QCOMPARE(slotValue(s, 5), QString());
        QCOMPARE(answer(s), QString());
    }

    void judgingMarksTheSlotsAndCountsThem_data() {
        QTest::addColumn<QList<int>>("blocks"); // the block dropped in slot 1 to 7, -1 none
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("words");
        QTest::newRow("nothing dropped") << QList<int>{-1, -1, -1, -1, -1, -1, -1} << false << "0"
                                         << "blokjes juist geplaatst";
        // Slot k gets the block for which kSlotOf equals k: slot 1 block 3, slot 2 block 0, and so
        // on.
        QTest::newRow("all in place") << QList<int>{3, 0, 1, 4, 2, 5, 6} << true << "7"
                                      << "blokjes juist geplaatst";
        // Block 3 belongs only in slot 1, so just one slot counts, and the label switches to the
        // singular "blokje".
        QTest::newRow("one block everywhere") << QList<int>{3, 3, 3, 3, 3, 3, 3} << false << "1"
                                              << "blokje juist geplaatst";
        // Slot 7 is left empty: six slots count and the empty one is marked light red.
        QTest::newRow("six and one empty") << QList<int>{3, 0, 1, 4, 2, 5, -1} << false << "6"
                                           << "blokjes juist geplaatst";
    }
    void judgingMarksTheSlotsAndCountsThem() {
        QFETCH(QList<int>, blocks);
        QFETCH(bool, right);
        QFETCH(QString, count);
        QFETCH(QString, words);
        AppFixture app;
        QuantityBanks banks;
        QuantityOrderExercise* s = open(app);
        click(s, "cmdStarten");
        for (int k = 1; k <= 7; ++k)
            if (blocks[k - 1] >= 0)
                drop(s, blocks[k - 1], k);
        click(s, "cmdControle");
        QCOMPARE(text(s, QStringLiteral("lblScore")),
                 right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(text(s, QStringLiteral("lblAntwoord")), count);
        QCOMPARE(text(s, QStringLiteral("lblAntwoord3")), words);
        QVERIFY(shown(s, "lblAntwoord2") && shown(s, "lblAntwoord"));
        for (int k = 1; k <= 7; ++k) {
            // An empty slot (-1) is never its own, so it must show light red.
            const bool own = blocks[k - 1] >= 0 && kSlotOf[blocks[k - 1]] == k;
            QCOMPARE(slotFill(s, k), own ? kGreen : kLightRed);
        }
        // A block dragged with the mouse after the verdict is not even picked up: the slots,
        // the order, the colours, the count and the score stay as judged.
        const QString held = slotValue(s, 1);
        const QString shownInSlot = text(s, QStringLiteral("lblBlokjeB1"));
        const QString order = answer(s);
        const QColor fill = slotFill(s, 1);
        // The drag starts on block 6 with the real mouse, so this checks that the pick-up is
        // refused after judging, not only the drop.
        TestHelpers::dragWithMouse(control(s, QStringLiteral("lblBlokje_6")),
                                   control(s, QStringLiteral("lblBlokjeB1")));
        QVERIFY(!s->drag().isDragging());
        QCOMPARE(slotValue(s, 1), held);
        QCOMPARE(text(s, QStringLiteral("lblBlokjeB1")), shownInSlot);
        QCOMPARE(answer(s), order);
        QCOMPARE(slotFill(s, 1), fill);
        QCOMPARE(text(s, QStringLiteral("lblAntwoord")), count);
        QCOMPARE(text(s, QStringLiteral("lblScore")),
                 right ? QStringLiteral("1") : QStringLiteral("0"));
        // "Volgende" empties the order string, turns the slots back to light yellow and hides the
        // count.
        click(s, "cmdVolgende");
        QCOMPARE(answer(s), QString());
        QCOMPARE(slotFill(s, 1), kLightYellow);
        QVERIFY(!shown(s, "lblAntwoord"));
    }

    void aTimeOutIsWrongAndSilentButMarksTheSlots() {
        AppFixture app;
        QuantityBanks banks;
        QuantityOrderExercise* s = open(app);
        click(s, "cmdStarten");
        // The right block for each slot, so any loss of score can only come from the time-out.
        const int order[7] = {3, 0, 1, 4, 2, 5, 6};
        for (int k = 1; k <= 7; ++k)
            drop(s, order[k - 1], k);
        // A block picked up just before the time-out is let go over a slot after it: no drop.
        QWidget* block = control(s, QStringLiteral("lblBlokje_6"));
        QWidget* slot = control(s, QStringLiteral("lblBlokjeB1"));
        QTest::mousePress(block, Qt::LeftButton, {}, block->rect().center());
        QVERIFY(s->drag().isDragging());
        // Thirty ticks run the time out while the block is still held.
        for (int t = 0; t < 30; ++t)
            s->tmrTijd_Timer();
        QTest::mouseMove(slot, slot->rect().center());
        QTest::mouseRelease(slot, Qt::LeftButton, {}, slot->rect().center());
        // Even though the order string is right and all seven slots are counted and marked green,
        // a time-out scores 0 and plays no sound.
        QCOMPARE(answer(s), OrderRules::kQuantityOrderRight);
        QCOMPARE(text(s, QStringLiteral("lblScore")), QStringLiteral("0"));
        QCOMPARE(text(s, QStringLiteral("lblMaxScore")), QStringLiteral("1"));
        QCOMPARE(text(s, QStringLiteral("lblAntwoord")), QStringLiteral("7"));
        QCOMPARE(slotFill(s, 7), kGreen);
        QVERIFY(app.fakes.sound.synced.isEmpty());
        QVERIFY(shown(s, "cmdVolgende") && !shown(s, "cmdControle"));
    }

    // "moeilijk" reads the b bank from a new first line; the level stays through "Sluiten"; a
    // series starting on line 11 wraps after line 15.
    void theLevelChoosesTheBank() {
        AppFixture app;
        QuantityBanks banks;
        // The first draw is fed to the level screen and the next two set the start line to 11;
        // with "moeilijk" the screen reads vlakte3b.txt.
        QuantityOrderExercise* s = open(app, "frmVlakte2", {0.0, 0.9999, 0.9999});
        TestHelpers::clickPicture(s, QStringLiteral("imgInstellen"));
        control<QRadioButton>(s, QStringLiteral("opt2"))->click();
        click(s, "cmdInstellen");
        click(s, "cmdStarten");
        QList<int> lines;
        for (int q = 1; q <= 10; ++q) {
            lines << s->currentLine();
            QCOMPARE(text(s, QStringLiteral("lblBlokje_0")),
                     firstBlock("vlakte3b.txt", s->currentLine()));
            click(s, "cmdControle");
            if (q < 10)
                click(s, "cmdVolgende");
        }
        QCOMPARE(lines, (QList<int>{11, 12, 13, 14, 15, 1, 2, 3, 4, 5}));
        QCOMPARE(control<QLineEdit>(s, QStringLiteral("txtNiveau"))->text(), QStringLiteral("2"));
    }

    // A bank that is missing or whose line is short: one message, and "Starten" again.
    void aBrokenBankLeavesTheScreenReady_data() {
        QTest::addColumn<QByteArray>("bank");
        QTest::newRow("missing") << QByteArray();
        // Thirteen fields, one digit short of the seven captions and seven digits a line needs.
        QTest::newRow("short line") << QByteArray("a|b|c|d|e|f|g|0|1|2|3|4|5\n").repeated(15);
    }
    void aBrokenBankLeavesTheScreenReady() {
        QFETCH(QByteArray, bank);
        AppFixture app;
        QuantityBanks banks;
        if (bank.isEmpty())
            banks.remove(QStringLiteral("vlakte3a.txt"));
        else
            banks.write(QStringLiteral("vlakte3a.txt"), bank);
        QuantityOrderExercise* s = open(app);
        click(s, "cmdStarten");
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        // The one message must name the bank so a school knows which file to fix.
        QVERIFY(app.fakes.boxes.shown[0].text.contains(QStringLiteral("vlakte3a.txt")));
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdControle"));
        // With no line loaded, no block can be picked up, and the order string stays empty.
        drop(s, 0, 1); // nothing to pick up
        QCOMPARE(answer(s), QString());
    }

    void leavingWarnsAndHandsOverTheScore_data() {
        QTest::addColumn<bool>("limit");
        QTest::addColumn<bool>("hard");
        QTest::addColumn<QString>("cell");
        // The cell goes up by one for the time limit and by one for "moeilijk", from 1 with
        // neither to 3 with both.
        QTest::newRow("time limit and moeilijk") << true << true << "3";
        QTest::newRow("time limit") << true << false << "2";
        QTest::newRow("moeilijk") << false << true << "2";
        QTest::newRow("neither") << false << false << "1";
    }
    void leavingWarnsAndHandsOverTheScore() {
        QFETCH(bool, limit);
        QFETCH(bool, hard);
        QFETCH(QString, cell);
        AppFixture app;
        QuantityBanks banks;
        QuantityOrderExercise* s = open(app, "frmLengte3", {0.0, 0.0});
        click(s, "cmdStarten");
        const int order[7] = {3, 0, 1, 4, 2, 5, 6};
        for (int k = 1; k <= 7; ++k)
            drop(s, order[k - 1], k);
        // A right answer is judged first, so the score handed over is not zero.
        click(s, "cmdControle");
        control<QCheckBox>(s, QStringLiteral("chkTijd"))->setChecked(limit);
        if (hard)
            control<QRadioButton>(s, QStringLiteral("opt2"))->click();
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        // Leaving this screen always brings up the warning box, unlike the unit-order screens.
        QCOMPARE(app.fakes.boxes.shown[0].title, QStringLiteral("Even opletten !"));
        // "imgVerder" goes on to frmLengte4 and writes the score into cell txt3 of frmScore.
        QVERIFY(AppFixture::visibleScreens().contains(QStringLiteral("frmLengte4")));
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt3")),
            cell);
    }
};

QTEST_MAIN(TestOrderingQuantities)
#include "test_ordering_quantities.moc"
