// The thermometer and balance rules without their screens.
#include "exercises/instruments/BalanceBoard.h"
#include "exercises/instruments/BalanceOrderingExercise.h"
#include "exercises/instruments/ThermometerSettingExercise.h"
#include "exercises/instruments/Thermometers.h"

#include <QtTest>

using namespace BalanceBoard;
using OptInt = std::optional<int>;
// Registering std::optional<int> and Tilt as metatypes lets them serve as addColumn and QFETCH
// column types; without the declarations these data tables would not compile.
Q_DECLARE_METATYPE(OptInt)
Q_DECLARE_METATYPE(BalanceBoard::Tilt)

class TestInstrumentsLogic : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // stepIndex moves one stand at a time within 0 to 63 and passes over the stands the shown
    // predicate rejects. When no shown stand lies in that direction, it keeps the index. For
    // example, from 19 going down with 18 and 17 unseen, it lands on 16.
    void thermometerSteps_data() {
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("unseen"); // indices whose thermometer cannot be shown
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << "15" << 1 << QList<int>{} << "16";
        QTest::newRow("down") << "15" << -1 << QList<int>{} << "14";
        QTest::newRow("to the top") << "62" << 1 << QList<int>{} << "63";
        QTest::newRow("stays at the top") << "63" << 1 << QList<int>{} << "63";
        QTest::newRow("stays at the bottom") << "0" << -1 << QList<int>{} << "0";
        QTest::newRow("over one unseen") << "16" << 1 << QList<int>{17} << "18";
        QTest::newRow("over two, down") << "19" << -1 << QList<int>{18, 17} << "16";
        // Starting on an unseen stand is allowed: the step still goes to the next shown one, so 17
        // goes to 18.
        QTest::newRow("from an unseen one") << "17" << 1 << QList<int>{17} << "18";
        // From 61 going up with 62 and 63 both unseen, there is nowhere to land, so the index
        // stays at 61. It neither lands on an unseen stand nor goes past 63.
        QTest::newRow("none seen above: stays") << "61" << 1 << QList<int>{62, 63} << "61";
        QTest::newRow("none seen below: stays") << "1" << -1 << QList<int>{0} << "1";
    }
    void thermometerSteps() {
        QFETCH(QString, index);
        QFETCH(int, step);
        QFETCH(QList<int>, unseen);
        QFETCH(QString, after);
        // Every index not in unseen counts as shown. The lambda captures the fetched list by
        // reference, and it is used only inside this QCOMPARE.
        const auto shown = [&unseen](int i) { return !unseen.contains(i); };
        QCOMPARE(Thermometers::stepIndex(index, step, shown), after);
    }

    // nearestShownIndex keeps a shown index; otherwise it looks outward one distance at a time.
    // When both sides are equally near, the lower (colder) stand wins. For example, from 15 with
    // 13, 14 and 15 unseen, distance 1 finds 16 shown and 14 not, so the result is 16.
    void thermometerOpensOnTheNearestShownStand_data() {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QList<int>>("unseen");
        QTest::addColumn<QString>("opensOn");
        QTest::newRow("shown: stays") << "15" << QList<int>{14, 16} << "15";
        QTest::newRow("of two as near, the colder") << "15" << QList<int>{15} << "14";
        QTest::newRow("nearer above") << "15" << QList<int>{13, 14, 15} << "16";
        QTest::newRow("nearer below") << "15" << QList<int>{15, 16} << "14";
        // At 0 there is no lower side, so with 0 and 1 unseen the search can only go up, reaching
        // 2.
        QTest::newRow("at the bottom: above") << "0" << QList<int>{0, 1} << "2";
        QTest::newRow("at the top: below") << "63" << QList<int>{63} << "62";
        // Every stand from 0 to 63 is unseen here, so the search finds nothing and the index is
        // kept.
        QList<int> all;
        for (int i = 0; i <= 63; ++i)
            all << i;
        QTest::newRow("none shown: stays") << "15" << all << "15";
    }
    void thermometerOpensOnTheNearestShownStand() {
        QFETCH(QString, index);
        QFETCH(QList<int>, unseen);
        QFETCH(QString, opensOn);
        const auto shown = [&unseen](int i) { return !unseen.contains(i); };
        QCOMPARE(Thermometers::nearestShownIndex(index, shown), opensOn);
    }

    // settingIndex yields a value only for a whole number from 0 to 63. A leading blank is read
    // past. A decimal comma, a sign, 64, a letter or an empty text all give no value.
    void settingIndexOnlyForWholeNumbersInRange_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptInt>("setting");
        QTest::newRow("0") << "0" << OptInt(0);
        QTest::newRow("1") << "1" << OptInt(1);
        QTest::newRow("27") << "27" << OptInt(27);
        QTest::newRow("28") << "28" << OptInt(28);
        QTest::newRow("63") << "63" << OptInt(63);
        QTest::newRow("64") << "64" << OptInt();
        QTest::newRow("-1") << "-1" << OptInt();
        QTest::newRow("fraction") << "3,5" << OptInt();
        QTest::newRow("blank before") << " 5" << OptInt(5);
        QTest::newRow("no number") << "x" << OptInt();
        QTest::newRow("empty") << "" << OptInt();
    }
    void settingIndexOnlyForWholeNumbersInRange() {
        QFETCH(QString, text);
        QFETCH(OptInt, setting);
        QCOMPARE(Thermometers::settingIndex(text), setting);
    }

    void pictureFileNames() {
        // The setting pictures live in Beeld3 and are numbered with two digits, so 7 becomes
        // thermom07. Because 0 to 63 are all named, there are 64 pictures.
        const FixedFile& setting = ThermometerSettingExercise::kSettingPictures;
        QCOMPARE(FixedFiles::nameOf(setting, 7), QStringLiteral("Beeld3/thermom07.gif"));
        QCOMPARE(FixedFiles::nameOf(setting, 63), QStringLiteral("Beeld3/thermom63.gif"));
        QCOMPARE(FixedFiles::picturesOf(setting).size(), size_t(64));
        QCOMPARE(FixedFiles::nameOf(BalanceOrderingExercise::kBlockPictures, 3),
                 QStringLiteral("Beeld/blokje3.gif"));
    }

    // The field is read as a number, and a leading blank is allowed. Both "4" and a non-number
    // give 0.
    void greenMarkFollowsTheFieldAsANumber() {
        QCOMPARE(Thermometers::markedThermometer("2"), 2);
        QCOMPARE(Thermometers::markedThermometer(" 2"), 2);
        QCOMPARE(Thermometers::markedThermometer("4"), 0);
        QCOMPARE(Thermometers::markedThermometer("x"), 0);
    }

    // The fields are block weights as text. One empty pan loses to any block, two empty pans
    // balance, and equal weights balance. The heavier pan's block sits low at 3260, the lighter
    // one high at 2860, and level pans at 3060. Each tilt picks one of weegschaal1 to 3.
    void weighing_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<Tilt>("tilt");
        QTest::addColumn<int>("leftTop");
        QTest::addColumn<int>("rightTop");
        QTest::addColumn<QString>("picture");
        QTest::newRow("heaviest left, right empty")
            << "6"
            << "" << Tilt::LeftHeavier << 3260 << 2860 << "weegschaal3.gif";
        QTest::newRow("right only")
            << ""
            << "3" << Tilt::RightHeavier << 2860 << 3260 << "weegschaal2.gif";
        QTest::newRow("2 against 5")
            << "2"
            << "5" << Tilt::RightHeavier << 2860 << 3260 << "weegschaal2.gif";
        QTest::newRow("same block") << "4"
                                    << "4" << Tilt::Level << 3060 << 3060 << "weegschaal1.gif";
        QTest::newRow("both empty") << ""
                                    << "" << Tilt::Level << 3060 << 3060 << "weegschaal1.gif";
    }
    void weighing() {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(Tilt, tilt);
        QFETCH(int, leftTop);
        QFETCH(int, rightTop);
        QFETCH(QString, picture);
        QCOMPARE(weigh(left, right), tilt);
        QCOMPARE(panTops(tilt).left, leftTop);
        QCOMPARE(panTops(tilt).right, rightTop);
        QCOMPARE(
            FixedFiles::nameOf(BalanceOrderingExercise::kBalancePictures, balancePicture(tilt)),
            QStringLiteral("Beeld/") + picture);
    }

    // Each shift rotates the six pictures right by one: picture = (block − (shift − 1)) mod 6 + 1.
    // For example, shift 6 and block 0 give (0 − 5) mod 6 + 1 = 2, which is blokje2.
    void blockPicturesRotate() {
        const int rows[6][6] = {{1, 2, 3, 4, 5, 6}, {6, 1, 2, 3, 4, 5}, {5, 6, 1, 2, 3, 4},
                                {4, 5, 6, 1, 2, 3}, {3, 4, 5, 6, 1, 2}, {2, 3, 4, 5, 6, 1}};
        for (int shift = 1; shift <= 6; ++shift)
            for (int block = 0; block < 6; ++block)
                QCOMPARE(blockPicture(block, shift), rows[shift - 1][block]);
    }

    // The fields list the block numbers heaviest first, so a block's weight is 6 minus its place.
    // Block 3 at place 0 weighs 6, and block 5 at place 2 weighs 4. answerRow reads each place's
    // field as a number.
    void weightsAndAnswerRowFollowTheLine() {
        const QStringList fields{"3", "0", "5", "1", "4", "2"};
        const char* weights[] = {"5", "3", "1", "6", "2", "4"}; // of blocks 0 to 5
        for (int block = 0; block < 6; ++block)
            QCOMPARE(weightOf(fields, block), std::optional<QString>(weights[block]));
        const auto row = answerRow(fields);
        for (int place = 0; place < 6; ++place)
            QCOMPARE(row[place], OptInt(fields[place].toInt()));
        // A blank around a field: read as the number, but no box can match it.
        const QStringList blank{" 3", "0", "5", "1", "4", "x"};
        QCOMPARE(answerRow(blank)[0], OptInt(3));
        QCOMPARE(answerRow(blank)[5], OptInt());
        QCOMPARE(weightOf(blank, 2), std::optional<QString>());
        QVERIFY(!rightBoxes(blank, {"3", "0", "5", "1", "4", "x"})[0]);
    }

    // rightBoxes compares each box with the field at the same place, as text, and countRight
    // counts the matches. An empty box or a repeated block fails only at its own place. For
    // example, "3" twice loses only box 2 and scores 5.
    void boxesAreComparedAsTexts_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("right");
        QTest::newRow("all right") << QStringList{"3", "0", "5", "1", "4", "2"} << 6;
        QTest::newRow("all empty") << QStringList{"", "", "", "", "", ""} << 0;
        QTest::newRow("five and an empty box") << QStringList{"3", "0", "5", "1", "4", ""} << 5;
        QTest::newRow("one block twice") << QStringList{"3", "3", "5", "1", "4", "2"} << 5;
        QTest::newRow("reversed") << QStringList{"2", "4", "1", "5", "0", "3"} << 0;
    }
    void boxesAreComparedAsTexts() {
        QFETCH(QStringList, boxes);
        QFETCH(int, right);
        QCOMPARE(countRight(rightBoxes({"3", "0", "5", "1", "4", "2"}, boxes)), right);
    }
};

// These rules need no widgets, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestInstrumentsLogic)
#include "test_instruments_logic.moc"
