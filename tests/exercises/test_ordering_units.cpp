// The unit-order screens: the row of seven unit blocks, moved with the arrows and judged by the
// order of their rank digits, a series of ten lines, the ladder, the countdown and leaving.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/ordering/OrderRules.h"
#include "exercises/ordering/UnitOrderExercise.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "services/AnimatedGifPlayer.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using TestHelpers::control;

namespace {

const QStringList kMixed{"km", "hm", "m", "dam", "dm", "cm", "mm"};
const QStringList kMixedRanks{"6", "5", "3", "4", "2", "1", "0"};

// Every line: "km" "hm" "m" "dam" "dm" "cm" "mm" with their ranks, one move from right.
class UnitBank : public DataFolder {
  public:
    UnitBank(const QStringList& captions = kMixed, const QStringList& ranks = kMixedRanks) {
        QByteArray bank;
        for (int n = 1; n <= 10; ++n)
            bank += (captions + ranks).join(QLatin1Char('|')).toUtf8() + '\n';
        write(QStringLiteral("lengte1.txt"), bank);
    }
};

QColor centreColour(QWidget* w) {
    return w->grab().toImage().pixelColor(w->width() / 2, w->height() * 3 / 4);
}
QColor borderColour(QWidget* w) {
    return w->grab().toImage().pixelColor(1, w->height() / 2);
}
QString caption(QWidget* s, int k) {
    return control<QLabel>(s, QStringLiteral("lblBlokje_%1").arg(k))->text();
}
QString answer(QWidget* s) {
    return control<QLineEdit>(s, QStringLiteral("txtAntwoord"))->text();
}
QWidget* block(QWidget* s, int k) {
    return control(s, QStringLiteral("shpBlokje_%1").arg(k));
}
void click(QWidget* s, const char* button) {
    control<QPushButton>(s, QString::fromLatin1(button))->click();
}
bool shown(QWidget* s, const char* name) {
    return TestHelpers::shows(s, QString::fromLatin1(name));
}

const QColor kRed(0xFF, 0, 0);
const QColor kDarkBlue(0, 0, 0xC0);

} // namespace

class TestOrderingUnits : public QObject {
    Q_OBJECT

    UnitOrderExercise* open(AppFixture& app, const char* name = "frmLengte1",
                            std::deque<double> draws = {0.0}) {
        app.fakes.random.values = draws;
        return qobject_cast<UnitOrderExercise*>(screens().show(QString::fromLatin1(name)));
    }

  private Q_SLOTS:
    void neighbourChangesTheEndsWithEachOther_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("neighbour");
        QTest::newRow("left in the row") << 3 << true << 2;
        QTest::newRow("right in the row") << 3 << false << 4;
        QTest::newRow("left of the first") << 0 << true << 6;
        QTest::newRow("right of the last") << 6 << false << 0;
    }
    void neighbourChangesTheEndsWithEachOther() {
        QFETCH(int, place);
        QFETCH(bool, left);
        QFETCH(int, neighbour);
        using D = OrderRules::Direction;
        QCOMPARE(OrderRules::neighbour(place, left ? D::Left : D::Right), neighbour);
    }

    void movesExchangeTwoPlacesAndFollowTheBlock() {
        AppFixture app;
        UnitBank bank;
        UnitOrderExercise* s = open(app);
        QVERIFY(s);
        click(s, "cmdStarten");
        // "m" at place 2 one to the right: the row is in order.
        QTest::mouseClick(control(s, QStringLiteral("lblBlokje_2")), Qt::LeftButton);
        QCOMPARE(borderColour(block(s, 2)), kRed);
        TestHelpers::clickPicture(s, QStringLiteral("imgRechts"));
        QCOMPARE(caption(s, 2), QStringLiteral("dam"));
        QCOMPARE(caption(s, 3), QStringLiteral("m"));
        QCOMPARE(answer(s), QStringLiteral("6543210"));
        QCOMPARE(s->selectedBlock(), 3);
        QCOMPARE(borderColour(block(s, 3)), kRed);
        QCOMPARE(borderColour(block(s, 2)), kDarkBlue);
        // The unit keeps its colour where it goes: "m" is turquoise, "dam" pink.
        QCOMPARE(centreColour(block(s, 3)), QColor(0x00, 0xFF, 0xFF));
        QCOMPARE(centreColour(block(s, 2)), QColor(0xFF, 0xC0, 0xFF));
        // The first block to the left changes places with the last, the rest stays.
        s->lblBlokje_Click(0);
        s->imgLinks_Click();
        QCOMPARE(caption(s, 0), QStringLiteral("mm"));
        QCOMPARE(caption(s, 6), QStringLiteral("km"));
        QCOMPARE(caption(s, 1), QStringLiteral("hm"));
        QCOMPARE(answer(s), QStringLiteral("0543216"));
        QCOMPARE(s->selectedBlock(), 6);
        s->imgRechts_Click(); // and back again over the end
        QCOMPARE(answer(s), QStringLiteral("6543210"));
        QCOMPARE(s->selectedBlock(), 0);
    }

    void aFirstArrowMovesTheBlockAtTheFirstPlace() {
        AppFixture app;
        UnitBank bank;
        UnitOrderExercise* s = open(app);
        click(s, "cmdStarten");
        s->imgRechts_Click();
        QCOMPARE(caption(s, 0), QStringLiteral("hm"));
        QCOMPARE(caption(s, 1), QStringLiteral("km"));
        QCOMPARE(s->selectedBlock(), 1);
    }

    // A school's line of mass units on the length screen can be ordered, but its units have no
    // rung on the ladder: their blocks keep the fill of their places.
    void aCaptionOfNoUnitKeepsTheFillOfItsPlace() {
        AppFixture app;
        UnitBank bank({"kg", "hg", "g", "dag", "dg", "cg", "mg"}, kMixedRanks);
        UnitOrderExercise* s = open(app);
        click(s, "cmdStarten");
        QVERIFY(app.fakes.boxes.shown.isEmpty());
        for (int k : {0, 1, 6})
            QCOMPARE(centreColour(block(s, k)), QColor(0xFF, 0xFF, 0xC0));
    }

    // Ranks against the sizes of the units can never be put right: one message naming the
    // line, and "Starten" again. A caption whose size cannot be read ("Km") keeps its rank.
    void aLineThatCannotBeOrderedIsRefused_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("ranks");
        QTest::addColumn<bool>("refused");
        const QStringList unknown{"Km", "hm", "m", "dam", "dm", "cm", "mm"};
        const QStringList falling{"6", "5", "4", "3", "2", "1", "0"};
        QTest::newRow("two ranks changed places") << kMixed << falling << true;
        QTest::newRow("an unknown unit keeps its rank") << unknown << kMixedRanks << false;
        QTest::newRow("beside it, two ranks changed places") << unknown << falling << true;
    }
    void aLineThatCannotBeOrderedIsRefused() {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, ranks);
        QFETCH(bool, refused);
        AppFixture app;
        UnitBank bank(captions, ranks);
        UnitOrderExercise* s = open(app);
        click(s, "cmdStarten");
        if (!refused) {
            QVERIFY(app.fakes.boxes.shown.isEmpty());
            QVERIFY(s->questionOpen());
            QCOMPARE(caption(s, 0), captions.first());
            return;
        }
        QCOMPARE(TestHelpers::oneDataWarning(app.fakes.boxes.shown, 0,
                                             QStringLiteral("\"lengte1.txt\"")),
                 QString());
        QVERIFY(control<QPushButton>(s, QStringLiteral("cmdStarten"))->isVisible());
    }

    // Lines 8, 9, 10 and then 1 to 7; judged by the order string alone; the ladder after
    // "Juist ?", none after a time-out; the finished score stays on display.
    void aSeriesOfTenLines() {
        AppFixture app;
        UnitBank bank({"km", "hm", "dam", "m", "dm", "cm", "mm"},
                      {"6", "5", "4", "3", "2", "1", "0"});
        UnitOrderExercise* s = open(app, "frmLengte1", {0.9999});
        click(s, "cmdStarten");
        QList<int> lines;
        for (int q = 1; q <= 10; ++q) {
            lines << s->currentLine();
            QCOMPARE(answer(s), QString()); // blocks in order, but no move yet
            if (q == 2) {
                s->imgRechts_Click();
                s->imgLinks_Click(); // moved there and back: in order again
            }
            if (q == 3) {
                s->tmrTijd_Timer();
                QCOMPARE(s->secondsLeft(), 24);
                for (int t = 0; t < 24; ++t)
                    s->tmrTijd_Timer();
                QVERIFY(!shown(s, "fraOplossing"));
                QCOMPARE(control<QLabel>(s, QStringLiteral("lblTijd"))->text(),
                         QStringLiteral("0"));
            } else {
                click(s, "cmdControle");
                QCOMPARE(shown(s, "fraOplossing"), q < 10); // the end of the series resets
            }
            QVERIFY(!shown(s, "cmdControle"));
            if (q < 10) {
                click(s, "cmdVolgende");
                QVERIFY(!shown(s, "fraOplossing"));
            }
        }
        QCOMPARE(lines, (QList<int>{8, 9, 10, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(control<QLabel>(s, QStringLiteral("lblScore"))->text(), QStringLiteral("1"));
        QCOMPARE(control<QLabel>(s, QStringLiteral("lblMaxScore"))->text(), QStringLiteral("10"));
        QCOMPARE(app.fakes.sound.synced.size(), 9); // the time-out is silent
        const MessageBoxRequest end = app.fakes.boxes.shown.last();
        QCOMPARE(end.title, QStringLiteral("EINDE VAN DE OEFENING !"));
        QCOMPARE(end.text,
                 QStringLiteral("De 10 oefeningen werden gemaakt.\r\n"
                                "Klik op 'Starten' of ga verder naar de volgende oefening."));
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdVolgende"));
        QCOMPARE(caption(s, 0), QString());
        QCOMPARE(answer(s), QString());
        QVERIFY(!shown(s, "fraOplossing"));
    }

    void startingClearsTheOrderStringOfMovesBeforeIt() {
        AppFixture app;
        UnitBank bank;
        UnitOrderExercise* s = open(app);
        s->imgRechts_Click(); // the board is live before "Starten" too
        QVERIFY(!answer(s).isEmpty());
        click(s, "cmdStarten");
        QCOMPARE(answer(s), QString());
    }

    void theAnimatedPictureRunsFromTheStart() {
        AppFixture app;
        UnitBank bank;
        UnitOrderExercise* s = open(app, "frmMassa1");
        QVERIFY(s->animation()->tmrAnimGif()->isActive());
        QVERIFY(s->animation()->totalFrames() > 0);
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }

    void leavingHandsOverTheScore_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<QString>("cell");
        QTest::newRow("time limit doubles") << 7 << 9 << true << "14";
        QTest::newRow("without time limit") << 7 << 9 << false << "7";
        QTest::newRow("none right") << 0 << 3 << true << "0";
        QTest::newRow("nothing asked") << 0 << 0 << true << "-";
    }
    void leavingHandsOverTheScore() {
        QFETCH(int, right);
        QFETCH(int, asked);
        QFETCH(bool, limit);
        QFETCH(QString, cell);
        AppFixture app;
        UnitBank bank({"km", "hm", "dam", "m", "dm", "cm", "mm"},
                      {"6", "5", "4", "3", "2", "1", "0"});
        UnitOrderExercise* s = open(app);
        click(s, "cmdStarten");
        for (int q = 1; q <= asked; ++q) {
            if (q <= right) {
                s->imgRechts_Click();
                s->imgLinks_Click();
            }
            click(s, "cmdControle");
            click(s, "cmdVolgende");
        }
        control<QCheckBox>(s, QStringLiteral("chkTijd"))->setChecked(limit);
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QVERIFY(app.fakes.boxes.shown.isEmpty()); // no warning before frmLengte2
        QVERIFY(AppFixture::visibleScreens().contains(QStringLiteral("frmLengte2")));
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt1")),
            cell);
    }
};

QTEST_MAIN(TestOrderingUnits)
#include "test_ordering_units.moc"
