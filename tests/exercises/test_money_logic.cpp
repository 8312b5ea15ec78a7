// The money arithmetic and the pile draws, apart from any screen.
#include "exercises/money/FewestCount.h"
#include "exercises/money/MoneyAmounts.h"
#include "exercises/money/PileDraw.h"

#include <QtTest>

// Each slot with a _data twin runs once for every row added there, and QFETCH reads a row's
// columns by the names given to addColumn, so the names and types in the two must match.
class TestMoneyLogic : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void formatAmount_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        // Amounts are written with a comma and always two decimals, so zero is "0,00" and 12.5 is
        // "12,50".
        QTest::newRow("zero") << 0.0 << "0,00";
        QTest::newRow("five cents") << 0.05 << "0,05";
        QTest::newRow("half") << 12.5 << "12,50";
        QTest::newRow("no thousands point") << 1715.75 << "1715,75";
        // In double arithmetic 0.1 + 0.2 is slightly above 0.3, so this row checks that the text
        // is rounded to whole cents and shows no stray digits.
        QTest::newRow("double error") << 0.1 + 0.2 << "0,30";
    }
    void formatAmount() {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(Money::FormatAmount(amount), text);
    }

    void shortestText_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        // The shortest text drops trailing zeros and the comma itself when the number is whole.
        QTest::newRow("whole") << 3.0 << "3";
        QTest::newRow("one decimal") << 1.5 << "1,5";
        QTest::newRow("negative") << -0.5 << "-0,5";
        // A negative zero must come out as plain "0", not "-0".
        QTest::newRow("minus zero") << -0.0 << "0";
        // The sum goes through roundCents before shortestText, so this row expects the rounded 0,3
        // and not the raw double.
        QTest::newRow("rounded sum") << Money::roundCents(0.1 + 0.2) << "0,3";
    }
    void shortestText() {
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(Money::shortestText(number), text);
    }

    // Ten 10 cent coins one by one end at one euro exactly, ten pieces in the row.
    void steppingStaysOnWholeCents() {
        // The row starts in its cleared form "0" rather than "0,00". Each pass parses the text,
        // adds 10 cents and formats it again, so ten round trips must land exactly on 1,00.
        QString row = QStringLiteral("0");
        for (int i = 0; i < 10; ++i)
            row = Money::FormatAmount(Money::StepAmount(row, 0.1));
        QCOMPARE(row, QStringLiteral("1,00"));
        // The row's amount is divided by the piece's value, 1,00 / 0,1 = 10, and the count comes
        // back as text.
        QCOMPARE(Money::RowPieceCount(row, 0.1), QStringLiteral("10"));
        // One cent stepped down by one cent must reach "0,00".
        row = Money::FormatAmount(Money::StepAmount(QStringLiteral("0,01"), -0.01));
        QCOMPARE(row, QStringLiteral("0,00"));
    }

    void rowPieceCount_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("count");
        QTest::newRow("three dimes") << "0,30" << 0.1 << "3";
        QTest::newRow("seven cents") << "0,07" << 0.01 << "7";
        // 1500,00 / 500 = 3, so large notes count the same way as cents.
        QTest::newRow("three big notes") << "1500,00" << 500.0 << "3";
        // An empty row "0,00" and a cleared row "0" both count zero pieces.
        QTest::newRow("empty row") << "0,00" << 0.05 << "0";
        QTest::newRow("cleared row") << "0" << 2.0 << "0";
    }
    void rowPieceCount() {
        QFETCH(QString, row);
        QFETCH(double, value);
        QFETCH(QString, count);
        QCOMPARE(Money::RowPieceCount(row, value), count);
    }

    void denominations() {
        // The fifteen pieces are numbered from 1 (500 euro) down to 15 (1 cent). Numbers outside 1
        // to 15, such as 0 and 16, give 0.0.
        QCOMPARE(Money::denominationValue(1), 500.0);
        QCOMPARE(Money::denominationValue(10), 0.5);
        QCOMPARE(Money::denominationValue(15), 0.01);
        QCOMPARE(Money::denominationValue(0), 0.0);
        QCOMPARE(Money::denominationValue(16), 0.0);
        // Pieces 1 to 7 are the notes 500 down to 5 euro; piece 8 (2 euro) is the first coin.
        QVERIFY(Money::isNote(7) && !Money::isNote(8));
        // The caption table is indexed from 0, so index 9 is piece 10, the 50 cent coin.
        QCOMPARE(QString::fromLatin1(Money::EuroDenominations()[9].caption),
                 QStringLiteral("x 50 eurocent ="));
    }

    // Each piece owns its own row number as a draw and a run above; every draw gives a piece.
    void pileDraws_data() {
        // Table 0 is the easy coins, 1 the difficult coins and 2 the notes, in the order of the
        // tables array in pileDraws.
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("draw");
        QTest::addColumn<double>("value");
        // Draws 0 to 7 are the eight easy coins' own draws in table order, so 0 is 2 euro and 7 is
        // 1 cent. The runs lie above them: 8 is already a 1 euro draw, 10 ends the 50 cent run,
        // and 34, the last, is 1 cent.
        QTest::newRow("easy 2 euro") << 0 << 0 << 2.0;
        QTest::newRow("easy 1 euro run") << 0 << 8 << 1.0;
        QTest::newRow("easy 50 cent run end") << 0 << 10 << 0.5;
        QTest::newRow("easy 1 cent own") << 0 << 7 << 0.01;
        QTest::newRow("easy last") << 0 << 34 << 0.01;
        QTest::newRow("difficult 50 cent") << 1 << 11 << 0.5;
        QTest::newRow("difficult 2 cent") << 1 << 31 << 0.02;
        QTest::newRow("difficult last") << 1 << 37 << 0.01;
        // The notes table gives draw 0 to 500 euro and draw 6 to its own 5 euro; draw 7 already
        // falls in the 200 euro run, and 29 is its last draw.
        QTest::newRow("note 500") << 2 << 0 << 500.0;
        QTest::newRow("note 200 run") << 2 << 7 << 200.0;
        QTest::newRow("note 5 own") << 2 << 6 << 5.0;
        QTest::newRow("note last") << 2 << 29 << 5.0;
    }
    void pileDraws() {
        QFETCH(int, table);
        QFETCH(int, draw);
        QFETCH(double, value);
        const PileTable* tables[] = {&PileDraw::easyCoins(), &PileDraw::difficultCoins(),
                                     &PileDraw::notes()};
        QCOMPARE(PileDraw::pieceFor(*tables[table], draw).value, value);
    }

    // The chances of the tables: every draw belongs to exactly one piece.
    void pileRunsCoverEveryDraw() {
        for (const PileTable* t :
             {&PileDraw::easyCoins(), &PileDraw::difficultCoins(), &PileDraw::notes()}) {
            // Each piece counts one draw of its own plus its run's length, and a run with runFirst
            // above runLast adds nothing. The total must equal the table's draws.
            int covered = int(t->pieces.size());
            for (const PilePiece& p : t->pieces)
                covered += p.runFirst <= p.runLast ? p.runLast - p.runFirst + 1 : 0;
            QCOMPARE(covered, t->draws);
            // drawFor maps a random value in [0, 1) to a draw: 0.0 gives the first draw and
            // 0.99999 the last, draws − 1.
            QCOMPARE(PileDraw::drawFor(*t, 0.0), 0);
            QCOMPARE(PileDraw::drawFor(*t, 0.99999), t->draws - 1);
        }
    }

    // A pile holds what the child sees: a piece whose picture cannot be shown leaves its slot
    // blank and counts for nothing; a pile that would show nothing is dealt from the pieces that
    // show, each slot from its own draw on.
    void shownPile_data() {
        QTest::addColumn<QList<int>>("draws"); // of the easy coins
        QTest::addColumn<QStringList>("unreadable");
        QTest::addColumn<QStringList>("shown"); // "" for a blank slot
        QTest::addColumn<QString>("worth");
        const QStringList everyCoin{"2e2.gif",  "1e2.gif", "50c2.gif", "20c2.gif",
                                    "10c2.gif", "5c2.gif", "2c2.gif",  "1c2.gif"};
        // Draws 0, 8, 11 and 29 give 2 euro, 1 euro, 20 cent and 1 cent: 2 + 1 + 0,20 + 0,01 =
        // 3,21.
        QTest::newRow("every picture")
            << QList<int>{0, 8, 11, 29} << QStringList()
            << QStringList{"2e2.gif", "1e2.gif", "20c2.gif", "1c2.gif"} << "3,21";
        // Only the 2 euro coin can be shown. The other four slots stay blank and add nothing, so
        // the worth is just 2,00.
        QTest::newRow("two coins unseen")
            << QList<int>{0, 29, 7, 23, 6} << QStringList{"1c2.gif", "2c2.gif"}
            << QStringList{"2e2.gif", "", "", "", ""} << "2,00";
        // All three draws land on the 1 cent coin, whose picture cannot be read. The pile would
        // show nothing, so it is dealt again from coins that show: 1 + 2 + 2 = 5,00.
        QTest::newRow("nothing on view, dealt again")
            << QList<int>{7, 29, 34} << QStringList{"1c2.gif"}
            << QStringList{"1e2.gif", "2e2.gif", "2e2.gif"} << "5,00";
        // With no coin that can be shown, nothing can be dealt again: both slots stay blank and
        // the worth is 0,00.
        QTest::newRow("no piece shows")
            << QList<int>{0, 8} << everyCoin << QStringList{"", ""} << "0,00";
    }
    void shownPile() {
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, unreadable);
        QFETCH(QStringList, shown);
        QFETCH(QString, worth);
        std::vector<PileDraw::SlotDraw> slots;
        for (int draw : draws)
            slots.push_back({&PileDraw::easyCoins(), draw});
        // The predicate says whether a piece's picture can be shown; here it is false for every
        // picture named in unreadable.
        const auto pile = PileDraw::dealShown(slots, [&](const PilePiece& piece) {
            return !unreadable.contains(QString::fromLatin1(piece.picture));
        });
        QStringList pictures;
        // A null piece is a blank slot, written as an empty string to match "" in the shown
        // column.
        for (const PilePiece* piece : pile)
            pictures << (piece ? QString::fromLatin1(piece->picture) : QString());
        QCOMPARE(pictures, shown);
        QCOMPARE(PileDraw::worth(pile), worth);
    }

    // Notes that show make a pile on view although no coin does.
    void notesWithoutCoins() {
        // Difficult coin draw 0 is next to notes draw 6, the 5 euro note. Only pieces worth 5 or
        // more count as showing, so the coin slot is blank, and the note alone keeps the pile on
        // view without a new deal.
        const std::vector<PileDraw::SlotDraw> slots{{&PileDraw::difficultCoins(), 0},
                                                    {&PileDraw::notes(), 6}};
        const auto pile =
            PileDraw::dealShown(slots, [](const PilePiece& piece) { return piece.value >= 5; });
        QVERIFY(!pile[0]);
        QCOMPARE(PileDraw::worth(pile), QStringLiteral("5,00"));
    }

    // The fewest pieces that pay an amount exactly, counted exactly: where paying the largest
    // piece first gets stuck or takes too many, and far beyond any table; none where the pieces
    // cannot pay it.
    void fewestPieces_data() {
        // Piece values and amounts are whole cents, so no double rounding comes in.
        QTest::addColumn<QList<int>>("pieces"); // cents
        QTest::addColumn<qlonglong>("amount");
        QTest::addColumn<qlonglong>("fewest"); // -1: not paid
        const QList<int> all{1,   2,    5,    10,   20,    50,    100,  200,
                             500, 1000, 2000, 5000, 10000, 20000, 50000};
        const QList<int> coins{1, 2, 5, 10, 20, 50, 100, 200};
        const QList<int> noFifty{1, 2, 5, 10, 20, 100, 200};
        const QList<int> noCent{2, 5, 10, 20, 50, 100, 200};
        const QList<int> noCopper{5, 10, 20, 50, 100, 200, 500, 50000};
        const QList<int> noFive{1,   2,    5,    10,   20,    50,    100,
                                200, 1000, 2000, 5000, 10000, 20000, 50000};
        const QList<int> twentyAndFifty{20, 50};
        const QList<int> bigNotes{20000, 50000};
        QTest::newRow("every piece, nothing") << all << 0LL << 0LL;
        // 3215,75 is 6 × 500 + 200 + 10 + 5 euro plus 50 + 20 + 5 cent, which is 12 pieces.
        QTest::newRow("every piece, 3215,75") << all << 321575LL << 12LL;
        QTest::newRow("every piece, 500 euro") << all << 50000LL << 1LL;
        // 499,99 is 200 + 200 + 50 + 20 + 20 + 5 + 2 + 2 euro and 50 + 20 + 20 + 5 + 2 + 2 cent,
        // which is 14 pieces.
        QTest::newRow("every piece, 499,99") << all << 49999LL << 14LL;
        // 1234567,89 euro is 2469 notes of 500, then 50 + 10 + 5 + 2 euro and 6 coins for the 89
        // cent: 2479 pieces.
        QTest::newRow("every piece, far beyond") << all << 123456789LL << 2479LL;
        QTest::newRow("coins, 3,88") << coins << 388LL << 8LL;
        QTest::newRow("coins, far beyond") << coins << 1234567LL << 6177LL;
        // Without the 50 cent, 3,88 needs four 20 cent coins where 50 + 20 + 10 would do: 9 pieces
        // instead of 8.
        QTest::newRow("without 50 cent, 3,88") << noFifty << 388LL << 9LL;
        // Largest first takes 5 and is stuck at 1: three 2s pay 6.
        QTest::newRow("without the cent, 6 cent") << noCent << 6LL << 3LL;
        // With only even pieces and 5 cent, 3 cent cannot be paid, so the expected count is -1.
        QTest::newRow("without the cent, 3 cent") << noCent << 3LL << -1LL;
        QTest::newRow("without the cent, 2,53") << noCent << 253LL << 8LL;
        QTest::newRow("without the cent, far beyond") << noCent << 1234567LL << 6177LL;
        // Without 1 and 2 cent, every payable amount is a multiple of 5 cent, and 3,51 is not.
        QTest::newRow("without copper, 3,51") << noCopper << 351LL << -1LL;
        // 503,50 is 500 + 2 + 1 euro and 50 cent: 4 pieces.
        QTest::newRow("without copper, 503,50") << noCopper << 50350LL << 4LL;
        // 5,00 as 2 + 2 + 1, and what the 5 euro note paid in 14 of the 25 lines.
        QTest::newRow("without 5 euro, 5 euro") << noFive << 500LL << 3LL;
        QTest::newRow("without 5 euro, 148,60") << noFive << 14860LL << 9LL;
        QTest::newRow("without 5 euro, 3215,75") << noFive << 321575LL << 14LL;
        // Largest first takes 50 and is stuck at 10: three 20s pay 60.
        QTest::newRow("20 and 50 cent, 60 cent") << twentyAndFifty << 60LL << 3LL;
        QTest::newRow("20 and 50 cent, 30 cent") << twentyAndFifty << 30LL << -1LL;
        // 60 cent is paid as three 20s and the remaining 100000000 cent as 2000000 coins of 50:
        // 2000003 pieces.
        QTest::newRow("20 and 50 cent, far beyond") << twentyAndFifty << 100000060LL << 2000003LL;
        QTest::newRow("200 and 500 euro, 600") << bigNotes << 60000LL << 3LL;
        QTest::newRow("200 and 500 euro, 800") << bigNotes << 80000LL << 4LL;
        QTest::newRow("200 and 500 euro, 1300") << bigNotes << 130000LL << 5LL;
        QTest::newRow("200 and 500 euro, 300") << bigNotes << 30000LL << -1LL;
        // The amount is too large for a 32-bit int, which is why amounts are qlonglong. 600 euro
        // is three 200s, and the rest is 200000 notes of 500.
        QTest::newRow("200 and 500 euro, far beyond") << bigNotes << 10000060000LL << 200003LL;
        // With no pieces at all only the amount zero can be paid, with zero pieces.
        QTest::newRow("no money, nothing") << QList<int>{} << 0LL << 0LL;
        QTest::newRow("no money, 5 cent") << QList<int>{} << 5LL << -1LL;
        QTest::newRow("no money, far beyond") << QList<int>{} << 10000000LL << -1LL;
    }
    void fewestPieces() {
        QFETCH(QList<int>, pieces);
        QFETCH(qlonglong, amount);
        QFETCH(qlonglong, fewest);
        // of returns an empty optional when the amount cannot be paid, which value_or turns into
        // -1, and pays must agree with it.
        const Money::FewestCount count({pieces.begin(), pieces.end()});
        QCOMPARE(count.of(amount).value_or(-1), fewest);
        QCOMPARE(count.pays(amount), fewest >= 0);
    }

    // With every piece, paying the largest first is the fewest: up to 500 euro each amount, and
    // beyond in steps that cross every note.
    void everyPieceCountsAsLargestFirst() {
        const std::vector<int> values{50000, 20000, 10000, 5000, 2000, 1000, 500, 200,
                                      100,   50,    20,    10,   5,    2,    1};
        // The reference count pays greedily from the largest value down, taking amount / v pieces
        // of each and carrying the remainder on.
        const auto largestFirst = [&values](long long amount) {
            long long pieces = 0;
            for (int v : values) {
                pieces += amount / v;
                amount %= v;
            }
            return pieces;
        };
        const Money::FewestCount count(values);
        // Every amount up to 500 euro is checked. Above that the step of 9973 cent is odd and not
        // a multiple of 5, so the remainders keep changing.
        for (long long amount = 0; amount <= 50000; ++amount)
            QCOMPARE(count.of(amount).value_or(-1), largestFirst(amount));
        for (long long amount = 50000; amount <= 10000000; amount += 9973)
            QCOMPARE(count.of(amount).value_or(-1), largestFirst(amount));
    }

    // Beyond its table the count goes on as a count of every amount would: set against one
    // worked out amount by amount, for sets whose largest piece alone cannot reach the rest.
    void beyondTheTableAsAmountByAmount_data() {
        QTest::addColumn<QList<int>>("pieces");
        // These sets are chosen so that paying largest first is not always fewest, which makes the
        // comparison meaningful.
        QTest::newRow("the worst euro set")
            << QList<int>{1, 2, 5, 20, 50, 200, 500, 2000, 5000, 20000, 50000};
        // With only 2 cent and 500 euro, every odd amount is unpayable and must stay -1 at every
        // size.
        QTest::newRow("2 cent and 500 euro") << QList<int>{2, 50000};
        QTest::newRow("5, 20 cent and 200, 500 euro") << QList<int>{5, 20, 20000, 50000};
    }
    void beyondTheTableAsAmountByAmount() {
        QFETCH(QList<int>, pieces);
        // The reference is the plain dynamic count over every amount up to 4000 euro.
        const int reach = 400000;
        std::vector<int> plain(size_t(reach) + 1, -1);
        // -1 marks an amount not yet known to be payable. The count for n becomes one more than
        // the best count for n − v over every piece v that fits.
        plain[0] = 0;
        for (int n = 1; n <= reach; ++n)
            for (int v : pieces)
                if (v <= n && plain[size_t(n - v)] >= 0 &&
                    (plain[size_t(n)] < 0 || plain[size_t(n - v)] + 1 < plain[size_t(n)]))
                    plain[size_t(n)] = plain[size_t(n - v)] + 1;
        const Money::FewestCount count({pieces.begin(), pieces.end()});
        // Each amount is compared, and the first mismatch fails with the amount, the count found
        // and the one expected.
        for (int n = 0; n <= reach; ++n)
            if (count.of(n).value_or(-1) != plain[size_t(n)])
                QFAIL(qPrintable(QStringLiteral("%1 cent: %2, not %3")
                                     .arg(n)
                                     .arg(count.of(n).value_or(-1))
                                     .arg(plain[size_t(n)])));
    }

    void unseenMessages() {
        // One picture gives the singular "plaatje ... ontbreekt". Several are quoted, joined with
        // commas and a final "en", and take the plural verb.
        QCOMPARE(PileDraw::unseenMessage({"Beeld6/1c2.gif"}, false),
                 QStringLiteral("Het plaatje \"Beeld6/1c2.gif\" ontbreekt of is beschadigd. Dat "
                                "geld komt niet op het scherm en telt niet mee. Vraag je juf of "
                                "meester om hulp."));
        QVERIFY(PileDraw::unseenMessage({"a", "b", "c"}, false)
                    .startsWith(QStringLiteral(
                        "De plaatjes \"a\", \"b\" en \"c\" ontbreken of zijn beschadigd.")));
        // With the flag set, the message ends by saying there is nothing to count.
        QVERIFY(PileDraw::unseenMessage({"a", "b"}, true)
                    .contains(QStringLiteral("\"a\" en \"b\". Er is dus niets om te tellen.")));
    }
};

// These tests create no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestMoneyLogic)
#include "test_money_logic.moc"
