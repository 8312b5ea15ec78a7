// The money arithmetic and the pile draws, apart from any screen.
#include "exercises/money/MoneyAmounts.h"
#include "exercises/money/PileDraw.h"

#include <QtTest>

class TestMoneyLogic : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void formatAmount_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0,00";
        QTest::newRow("five cents") << 0.05 << "0,05";
        QTest::newRow("half") << 12.5 << "12,50";
        QTest::newRow("no thousands point") << 1715.75 << "1715,75";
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
        QTest::newRow("whole") << 3.0 << "3";
        QTest::newRow("one decimal") << 1.5 << "1,5";
        QTest::newRow("negative") << -0.5 << "-0,5";
        QTest::newRow("minus zero") << -0.0 << "0";
        QTest::newRow("rounded sum") << Money::roundCents(0.1 + 0.2) << "0,3";
    }
    void shortestText() {
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(Money::shortestText(number), text);
    }

    // Ten 10 cent coins one by one end at one euro exactly, ten pieces in the row.
    void steppingStaysOnWholeCents() {
        QString row = QStringLiteral("0");
        for (int i = 0; i < 10; ++i)
            row = Money::FormatAmount(Money::StepAmount(row, 0.1));
        QCOMPARE(row, QStringLiteral("1,00"));
        QCOMPARE(Money::RowPieceCount(row, 0.1), QStringLiteral("10"));
        row = Money::FormatAmount(Money::StepAmount(QStringLiteral("0,01"), -0.01));
        QCOMPARE(row, QStringLiteral("0,00"));
    }

    void rowPieceCount_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("count");
        QTest::newRow("three dimes") << "0,30" << 0.1 << "3";
        QTest::newRow("seven cents") << "0,07" << 0.01 << "7";
        QTest::newRow("three big notes") << "1500,00" << 500.0 << "3";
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
        QCOMPARE(Money::denominationValue(1), 500.0);
        QCOMPARE(Money::denominationValue(10), 0.5);
        QCOMPARE(Money::denominationValue(15), 0.01);
        QCOMPARE(Money::denominationValue(0), 0.0);
        QCOMPARE(Money::denominationValue(16), 0.0);
        QVERIFY(Money::isNote(7) && !Money::isNote(8));
        QCOMPARE(QString::fromLatin1(Money::EuroDenominations()[9].caption),
                 QStringLiteral("x 50 eurocent ="));
    }

    // Each piece owns its own row number as a draw and a run above; every draw gives a piece.
    void pileDraws_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("draw");
        QTest::addColumn<double>("value");
        QTest::newRow("easy 2 euro") << 0 << 0 << 2.0;
        QTest::newRow("easy 1 euro run") << 0 << 8 << 1.0;
        QTest::newRow("easy 50 cent run end") << 0 << 10 << 0.5;
        QTest::newRow("easy 1 cent own") << 0 << 7 << 0.01;
        QTest::newRow("easy last") << 0 << 34 << 0.01;
        QTest::newRow("difficult 50 cent") << 1 << 11 << 0.5;
        QTest::newRow("difficult 2 cent") << 1 << 31 << 0.02;
        QTest::newRow("difficult last") << 1 << 37 << 0.01;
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
            int covered = int(t->pieces.size());
            for (const PilePiece& p : t->pieces)
                covered += p.runFirst <= p.runLast ? p.runLast - p.runFirst + 1 : 0;
            QCOMPARE(covered, t->draws);
            QCOMPARE(PileDraw::drawFor(*t, 0.0), 0);
            QCOMPARE(PileDraw::drawFor(*t, 0.99999), t->draws - 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestMoneyLogic)
#include "test_money_logic.moc"
