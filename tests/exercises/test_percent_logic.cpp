// The arithmetic of the percent screens: choice rotation, field pictures, the grid, the vat
// fill, the colour cycle of the sale and its amounts.
#include "exercises/percent/PercentLogic.h"

#include <QtTest>

using namespace PercentLogic;

// Checks the pure arithmetic of PercentLogic with table-driven Qt Test slots. Each `_data` slot
// declares columns and rows, and QtTest runs the matching slot once per row, reading each value
// through QFETCH. Several checks run a value both ways: coverFor must invert filledPercent, and
// parseEuro must read back exactly what typedAmount and writtenAmount produce. No state is shared
// between slots, so they can run in any order.
class TestPercentLogic : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A draw in [0, 1) picks rotation 1 to 4. The rotation decides the order in which the choices
    // are shown, and rightLabel is the 1-based place where "A", the right choice, ends up. For
    // example, draw 0.25 gives rotation 2, which shows "BCDA" with A fourth.
    void rotation_data() {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QString>("labels");
        QTest::addColumn<int>("rightLabel");
        QTest::newRow("r1") << 0.0 << 1 << "ABCD" << 1;
        QTest::newRow("r2") << 0.25 << 2 << "BCDA" << 4;
        QTest::newRow("r3") << 0.5 << 3 << "CDAB" << 3;
        // A draw just under 1 must still land on rotation 4 and not spill into a fifth.
        QTest::newRow("r4 at the top") << 0.9999 << 4 << "DABC" << 2;
    }
    void rotation() {
        QFETCH(double, draw);
        QFETCH(int, rotation);
        QFETCH(QString, labels);
        QFETCH(int, rightLabel);
        QCOMPARE(choiceRotation(draw), rotation);
        // Rotation r starts the list at index r-1 and wraps round, so rotation 3 gives C, D, A, B.
        const auto shown = rotatedChoices({"A", "B", "C", "D"}, rotation);
        QString joined;
        for (const QString& s : shown)
            joined += s;
        QCOMPARE(joined, labels);
        // rightLabel is counted from 1, so subtracting 1 turns it into a list index.
        QCOMPARE(shown[rightLabel - 1], QStringLiteral("A"));
    }

    // Cells 0 to 15 fill a four-deep block column by column, so cell 4 is (1, 0). Cells 16 to 19
    // take the bottom row y = 4, and 20 to 24 take the fifth column x = 4. Any cell from 25 on is
    // reported as (-1, -1).
    void grid_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("first") << 0 << QPoint(0, 0);
        QTest::newRow("down the first column") << 3 << QPoint(0, 3);
        QTest::newRow("top of the second") << 4 << QPoint(1, 0);
        QTest::newRow("last of the upper block") << 15 << QPoint(3, 3);
        QTest::newRow("bottom row, left") << 16 << QPoint(0, 4);
        QTest::newRow("bottom row, right") << 19 << QPoint(3, 4);
        QTest::newRow("fifth column, top") << 20 << QPoint(4, 0);
        QTest::newRow("corner") << 24 << QPoint(4, 4);
        QTest::newRow("outside") << 25 << QPoint(-1, -1);
    }
    void grid() {
        QFETCH(int, cell);
        QFETCH(QPoint, place);
        QCOMPARE(cellPosition(cell), place);
    }
    // visibleCells gives 20 for argument 1 and 25 for argument 2. greenCells clamps its count into
    // 0..25, so 40 gives 25 and -2 gives 0.
    void gridSizesAndCounts() {
        QCOMPARE(visibleCells(1), 20);
        QCOMPARE(visibleCells(2), 25);
        QCOMPARE(greenCells(17), 17);
        QCOMPARE(greenCells(40), 25);
        QCOMPARE(greenCells(-2), 0);
    }

    // Every percent point is 24 cover units below the empty 2415, and one fill step lowers the
    // cover by 120, which is 5 %. For example, 375 is (2415-375)/24 = 85 %, and one step takes it
    // to 255. The full cover 15 is 100 % and stays at 15.
    void vatFill_data() {
        QTest::addColumn<int>("cover");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("percent");
        QTest::newRow("empty") << 2415 << 2295 << 0;
        QTest::newRow("85 %") << 375 << 255 << 85;
        QTest::newRow("one step left") << 135 << 15 << 95;
        QTest::newRow("full stays") << 15 << 15 << 100;
    }
    void vatFill() {
        QFETCH(int, cover);
        QFETCH(int, after);
        QFETCH(int, percent);
        QCOMPARE(filledCover(cover), after);
        QCOMPARE(filledPercent(cover).value_or(-1), percent);
        QCOMPARE(coverFor(percent), cover);
        int ticks = 0;
        // The loop ends only because each step lands exactly on kFullCover. 2400 units at 120 per
        // step take 20 ticks.
        for (int c = kEmptyCover; c != kFullCover; c = filledCover(c))
            ++ticks;
        QCOMPARE(ticks, 20); // an empty vat is full after 20 ticks
    }
    void coversOffTheSteps() {
        // 16 is off the 120-step grid, 2535 lies one step beyond empty, and 0 is below full.
        // filledPercent returns an empty optional for such covers, as it does for 100.
        QVERIFY(!validCover(16));
        QVERIFY(!validCover(2535));
        QVERIFY(!validCover(0));
        QVERIFY(!filledPercent(100));
    }

    // startScreenColours gives the kopen and betalen colours for a step. nextColourStep runs the
    // steps 1 to 6 and then back to 1.
    void colourCycle() {
        QCOMPARE(startScreenColours(1).kopen, QColor(0x00, 0x80, 0x00));
        QCOMPARE(startScreenColours(1).betalen, QColor(0xFF, 0x00, 0x00));
        QCOMPARE(startScreenColours(2).kopen, QColor(0x80, 0x00, 0x80));
        QCOMPARE(startScreenColours(6).betalen, QColor(0x00, 0x80, 0x80));
        int step = 1;
        QList<int> steps;
        // Each result is fed back in, so the wrap from 6 to 1 shows up as the sixth entry.
        for (int i = 0; i < 7; ++i)
            steps << (step = nextColourStep(step));
        QCOMPARE(steps, (QList<int>{2, 3, 4, 5, 6, 1, 2}));
    }

    // parseEuro returns cents. The comma is the decimal mark, the point separates thousands, and a
    // trailing " €" is allowed. A number without a comma counts as whole euros, so "1050" gives
    // 105000, and a single decimal counts as tenths, so "12,5" gives 1250.
    void amounts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("cents");
        QTest::newRow("with thousands point") << "1.400,00 €" << 140000LL;
        QTest::newRow("as typed") << "1050" << 105000LL;
        QTest::newRow("one decimal") << "12,5" << 1250LL;
        QTest::newRow("cents") << "399,90 €" << 39990LL;
        QTest::newRow("zero") << "0,00 €" << 0LL;
    }
    void amounts() {
        QFETCH(QString, text);
        QFETCH(qlonglong, cents);
        QCOMPARE(parseEuro(text).value_or(-1), cents);
    }
    void notAmounts() {
        // Each text is refused: empty, three decimals, a thousands point in the wrong place,
        // letters, a point used as the decimal mark, and a minus sign.
        for (const char* text : {"", "12,345", "1.40,00 €", "abc", "12.5", "-3"})
            QVERIFY2(!parseEuro(QString::fromUtf8(text)), text);
    }
    // discounted takes percent of price off in cents. For example, 10 % of 3490 is 349, leaving
    // 3141. typedAmount drops ",00" and a trailing zero ("1050", "12,5") and uses no thousands
    // point. writtenAmount always shows two decimals, the thousands point and " €".
    void discounts_data() {
        QTest::addColumn<qlonglong>("price");
        QTest::addColumn<int>("percent");
        QTest::addColumn<qlonglong>("now");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("25 % of 1400") << 140000LL << 25 << 105000LL << "1050"
                                      << "1.050,00 €";
        QTest::newRow("30 % of 399,90") << 39990LL << 30 << 27993LL << "279,93"
                                        << "279,93 €";
        QTest::newRow("10 % of 34,90") << 3490LL << 10 << 3141LL << "31,41"
                                       << "31,41 €";
        QTest::newRow("half of 25") << 2500LL << 50 << 1250LL << "12,5"
                                    << "12,50 €";
        QTest::newRow("nothing off") << 999LL << 0 << 999LL << "9,99"
                                     << "9,99 €";
    }
    void discounts() {
        QFETCH(qlonglong, price);
        QFETCH(int, percent);
        QFETCH(qlonglong, now);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QCOMPARE(discounted(price, percent), now);
        QCOMPARE(typedAmount(now), typed);
        QCOMPARE(writtenAmount(now), written);
        // Both written forms must parse back to the same cents, so the screens can compare what a
        // pupil typed with either form.
        QCOMPARE(parseEuro(typed).value_or(-1), now);
        QCOMPARE(parseEuro(written).value_or(-1), now);
    }
};

// Only logic is tested, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestPercentLogic)
#include "test_percent_logic.moc"
