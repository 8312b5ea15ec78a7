/*
 * Checks, without any window, the logic the exercise screens stand on. It covers how a series
 * draws its start line and walks the bank with wrap-around, and how a checked bank passes over
 * broken or missing lines. It also covers how the Dutch message to the teacher groups, names and
 * counts those lines, plus the bonus factors, countdown word, eyes geometry, blink timing and
 * frame options. Most checks come in pairs: a _data slot fills rows that its twin fetches and runs
 * through one function. The tests need no screen or fixture, and the file runs under
 * QTEST_GUILESS_MAIN.
 */
#include "exercises/frame/BankReport.h"
#include "exercises/frame/CheckedBank.h"
#include "exercises/frame/CountdownText.h"
#include "exercises/frame/EyesGeometry.h"
#include "exercises/frame/QuestionOrder.h"
#include "screens/FrameOptions.h"
#include "screens/ScreenTable.h"

#include <QPoint>
#include <QTest>

class TestFrameLogic : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void questionOrder_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("lastLine");
        QTest::addColumn<int>("series");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("drills, lowest start")
            << 0.0 << 15 << 2 << 25 << 20
            << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
        QTest::newRow("drills, highest start wraps")
            << 0.9999 << 15 << 2 << 25 << 20
            << QList<int>{16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("start 7 reads line 1 last")
            << 5.0 / 15 << 15 << 2 << 25 << 20 << QList<int>{7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                             17, 18, 19, 20, 21, 22, 23, 24, 25, 1};
        // 0.99 × 3 = 2.97 gives start 1 + 2 = 3, and a series of one asks only that line.
        QTest::newRow("grid: one line") << 0.99 << 3 << 1 << 3 << 1 << QList<int>{3};
        QTest::newRow("short bank of 10")
            << 0.5 << 5 << 1 << 10 << 10 << QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 1, 2};
    }
    void questionOrder() {
        QFETCH(double, r);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, lastLine);
        QFETCH(int, series);
        QFETCH(QList<int>, lines);
        QList<int> walked{QuestionOrder::startLine(r, a, b)};
        while (walked.size() < series)
            walked << QuestionOrder::nextLine(walked.last(), lastLine);
        QCOMPARE(walked, lines);
    }

    // A series walks the good lines of its bank only, in the bank's order from its start line.
    void goodLinesInTheBanksOrder_data() {
        QTest::addColumn<int>("lines"); // lines in the file
        QTest::addColumn<QList<int>>("broken");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("walked");
        QTest::newRow("every second line broken")
            << 10 << QList<int>{2, 4, 6, 8, 10} << 4 << QList<int>{5, 7, 9, 1, 3, 5};
        QTest::newRow("the last lines broken wrap to line 1")
            << 10 << QList<int>{9, 10} << 8 << QList<int>{8, 1, 2};
        QTest::newRow("a short file: the missing lines are broken")
            << 3 << QList<int>{} << 2 << QList<int>{2, 3, 1, 2};
        QTest::newRow("one good line asked again and again")
            << 4 << QList<int>{1, 2, 4} << 1 << QList<int>{3, 3, 3};
        QTest::newRow("no good line") << 2 << QList<int>{1, 2} << 1 << QList<int>{0};
    }
    void goodLinesInTheBanksOrder() {
        QFETCH(int, lines);
        QFETCH(QList<int>, broken);
        QFETCH(int, start);
        QFETCH(QList<int>, walked);
        QStringList file;
        for (int n = 1; n <= lines; ++n)
            file << QStringLiteral("regel %1|%1").arg(n);
        // The checker gets each line number with its fields and returns a fault for the lines
        // listed as broken; 10 is the number of lines the bank should have.
        const CheckedBank bank =
            CheckedBank::fromLines(QStringLiteral("/x/Data/bank.txt"), file, 10,
                                   [&](int line, QStringList&) -> std::optional<LineFault> {
                                       if (broken.contains(line))
                                           return LineFault{QStringLiteral("bank.txt"), line};
                                       return std::nullopt;
                                   });
        QList<int> order{bank.firstGoodFrom(start)};
        while (order.size() < walked.size())
            order << bank.nextGoodAfter(order.last());
        QCOMPARE(order, walked);
        // Each file line reads "regel n|n", so field 1 of a good line holds its own number, which
        // shows the fields are kept per line.
        if (walked.first() != 0)
            QCOMPARE(bank.fields(walked.first()).value(1), QString::number(walked.first()));
        // There is one fault per broken line plus one per missing line: the short file of 3 lines
        // gives 0 + 7 = 7.
        QCOMPARE(int(bank.faults().size()), int(broken.size()) + std::max(0, 10 - lines));
        QVERIFY(!bank.missing());
        // A file that could not be read, passed as nullopt, marks the bank missing, unlike a file
        // that has broken lines.
        QVERIFY(CheckedBank::fromLines(QStringLiteral("x"), std::nullopt, 10, {}).missing());
    }

    // The teacher reads the broken lines together, grouped by what is wrong with them.
    void theMessageNamesTheBrokenLines() {
        using What = LineFault::What;
        using Role = BankFields::Role;
        using Problem = BankFields::Problem;
        // One line takes the singular and two lines are joined with "en". A run of three or more,
        // here 7 to 9, is shortened to "tot en met".
        QCOMPARE(BankReport::lineList({4}), QStringLiteral("regel 4"));
        QCOMPARE(BankReport::lineList({3, 4}), QStringLiteral("regels 3 en 4"));
        QCOMPARE(BankReport::lineList({2, 5, 7, 8, 9, 12}),
                 QStringLiteral("regels 2, 5, 7 tot en met 9 en 12"));
        std::vector<int> everySecond;
        for (int line = 1; line <= 288; line += 2)
            everySecond.push_back(line);
        // 288 lines in steps of two give 144 odd lines; twelve are named and the other 144 − 12 =
        // 132 are counted.
        QCOMPARE(
            BankReport::lineList(everySecond),
            QStringLiteral("regels 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23 en nog 132 andere"));
        const QString bank = QStringLiteral("lengte2a.txt");
        // Field indices count from 0, but the teacher reads them from 1, so field 2 appears as
        // "gegeven 3". A Value field with a name such as "het plaatje" is called by that name; one
        // without a name is called only by its number.
        const std::vector<LineFault> faults{
            {bank, 2, What::Unanswerable, 2, Role::Answer, nullptr, Problem::NotTypable},
            {bank, 4, What::TooLong, 0, Role::Question},
            {bank, 6, What::Unanswerable, 2, Role::Answer, nullptr, Problem::NotTypable},
            {bank, 7, What::BadField, 0, Role::Question, nullptr, Problem::Empty},
            {bank, 8, What::BadField, 1, Role::Value, "het plaatje", Problem::OutOfRange, 1, 50},
            {bank, 10, What::BadField, 3, Role::Value, nullptr, Problem::NotANumber},
            {bank, 9, What::TooFewFields},
            {QStringLiteral("procent5a2.txt"), 3, What::Missing},
        };
        QCOMPARE(
            BankReport::message(faults, BankReport::Outcome::Skipped),
            QStringLiteral("Het vragenbestand \"lengte2a.txt\" heeft regels die niet kloppen:\n"
                           "\u2022 regels 2 en 6: het antwoord (gegeven 3) kan een kind niet "
                           "intypen\n"
                           "\u2022 regel 4: de vraag (gegeven 1) is te lang voor het scherm\n"
                           "\u2022 regel 7: de vraag (gegeven 1) is leeg\n"
                           "\u2022 regel 8: het plaatje (gegeven 2) moet een getal van 1 tot 50 "
                           "zijn\n"
                           "\u2022 regel 10: gegeven 4 is geen getal\n"
                           "\u2022 regel 9: heeft te weinig gegevens\n"
                           "Het vragenbestand \"procent5a2.txt\" heeft een regel die niet klopt:\n"
                           "\u2022 regel 3: ontbreekt\n"
                           "De oefening slaat ze over. Vraag je juf of meester om hulp."));
        // A number named for its sign, not as no number at all.
        QCOMPARE(BankReport::faultWords(
                     {bank, 5, What::BadField, 5, Role::Value, nullptr, Problem::PlusSign}),
                 QStringLiteral("gegeven 6 heeft een plusteken: schrijf het getal zonder +"));
        QCOMPARE(BankReport::faultWords(
                     {bank, 5, What::BadField, 2, Role::Answer, nullptr, Problem::MinusSign}),
                 QStringLiteral("het antwoord (gegeven 3) heeft een minteken, en een getal onder "
                                "nul kan hier niet"));
        // A field as the teacher knows it, and a form refused for its blank.
        QCOMPARE(BankReport::faultWords({bank, 3, What::Unanswerable, 5, Role::Rank, nullptr,
                                         Problem::RanksAgainstSizes}),
                 QStringLiteral("een rangnummer (gegeven 6) past niet bij de groottes op de "
                                "blokjes"));
        // EqualSizes names two fields, the field and otherField, both read from 1: fields 0 and 3
        // become "gegeven 1 en 4".
        LineFault equal{bank,          3,       What::Unanswerable, 0,
                        Role::Caption, nullptr, Problem::EqualSizes};
        equal.otherField = 3;
        QCOMPARE(BankReport::faultWords(equal),
                 QStringLiteral("twee blokjes (gegeven 1 en 4) zijn even groot"));
        QCOMPARE(BankReport::faultWords({bank, 3, What::Unanswerable, 2, Role::Answer, nullptr,
                                         Problem::BlankNotTypable}),
                 QStringLiteral("het antwoord (gegeven 3) heeft een spatie, en die kan een kind "
                                "hier niet intypen"));
        QCOMPARE(BankReport::faultWords(
                     {bank, 3, What::TooLong, 1, Role::Solution, "het kleinste aantal stukken"}),
                 QStringLiteral("het kleinste aantal stukken (gegeven 2) is te lang voor het "
                                "scherm"));
        // A file read beside the bank that has no line at all.
        std::vector<LineFault> noKey{{bank, 4, What::TooFewFields}};
        for (int line = 1; line <= 25; ++line)
            noKey.push_back({QStringLiteral("procent5a2.txt"), line, What::Missing});
        QVERIFY(BankReport::message(noKey, BankReport::Outcome::NoLineLeft)
                    .contains(QStringLiteral("\"procent5a2.txt\" ontbreekt of is leeg.\n")));
        // A bank broken every way is named in a message that still fits a screen.
        std::vector<LineFault> many;
        // These 288 too-long lines are spread over twenty different fields. The message must still
        // stay under twelve line breaks and end with the sentence for a bank with no line left.
        for (int line = 1; line <= 288; ++line)
            many.push_back({bank, line, What::TooLong, line % 20, Role::Caption});
        const QString all = BankReport::message(many, BankReport::Outcome::NoLineLeft);
        QVERIFY(all.count(QLatin1Char('\n')) < 12);
        QVERIFY(all.endsWith(QStringLiteral(
            "Er blijft geen regel over om mee te oefenen. Vraag je juf of meester om hulp.")));
    }

    // The message says only what is true of the lines it does not name one by one, and of how
    // many lines are broken.
    void theMessageSaysOnlyWhatIsTrue_data() {
        QTest::addColumn<QList<QPoint>>("bank"); // a fault per point: line, field
        QTest::addColumn<QList<QPoint>>("answerKey");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("unsaid");
        const int skipped = int(BankReport::Outcome::Skipped);
        const int shownEmpty = int(BankReport::Outcome::ShownEmpty);
        // diagonal(count, first) gives lines first, first + 1 and so on, each on its own field 0,
        // 1 and so on, so no two faults share a bullet.
        const auto diagonal = [](int count, int first = 1) {
            QList<QPoint> faults;
            for (int k = 0; k < count; ++k)
                faults << QPoint(first + k, k);
            return faults;
        };
        // With one line, both the bullet and the closing sentence speak of "die regel", never
        // "ze".
        QTest::newRow("one line skipped")
            << QList<QPoint>{{4, 2}} << QList<QPoint>{} << skipped
            << "\u2022 regel 4: gegeven 3 is leeg\nDe oefening slaat die regel over."
            << "slaat ze";
        QTest::newRow("one line shown empty")
            << QList<QPoint>{{4, 2}} << QList<QPoint>{} << shownEmpty
            << "Die regel blijft leeg op het scherm."
            << "regels";
        QTest::newRow("two lines with one fault")
            << QList<QPoint>{{4, 2}, {6, 2}} << QList<QPoint>{} << skipped
            << "De oefening slaat ze over."
            << "die regel";
        QTest::newRow("one line in the answer key")
            << QList<QPoint>{} << QList<QPoint>{{4, 2}} << skipped
            << "De oefening slaat die regel over."
            << "slaat ze";
        QTest::newRow("ten faults, two counted")
            << diagonal(10) << QList<QPoint>{} << skipped
            << "\u2022 regel 8: gegeven 8 is leeg\n\u2022 en nog 2 regels met andere fouten\n"
            << "regel 9:";
        // Nine faults leave one line to count, and it is counted in the singular.
        QTest::newRow("nine faults, one counted")
            << diagonal(9) << QList<QPoint>{} << skipped
            << "\u2022 en nog 1 regel met een andere fout\nDe oefening"
            << "1 regels";
        // The eight bank lines are all named, so the answer key's one fault gets its own singular
        // heading and nothing is left to count.
        QTest::newRow("a named fault again in the answer key")
            << diagonal(8) << QList<QPoint>{{12, 0}} << skipped
            << "\"prijzen2.txt\" heeft een regel die niet klopt:\n\u2022 regel 12: gegeven 1 is "
               "leeg\nDe oefening"
            << "andere fout";
        QTest::newRow("a named line with a fault not named")
            << diagonal(8) + QList<QPoint>{{3, 9}} << QList<QPoint>{} << skipped
            << "\u2022 regel 8: gegeven 8 is leeg\nDe oefening"
            << "andere fout";
        QTest::newRow("the answer key's own faults counted under it")
            << diagonal(8) << diagonal(3, 20) << skipped
            << "\u2022 regel 20: gegeven 1 is leeg\n\u2022 en nog 2 regels met andere fouten\nDe "
               "oefening"
            << "regel 21:";
    }
    void theMessageSaysOnlyWhatIsTrue() {
        QFETCH(QList<QPoint>, bank);
        QFETCH(QList<QPoint>, answerKey);
        QFETCH(int, outcome);
        QFETCH(QString, said);
        QFETCH(QString, unsaid);
        std::vector<LineFault> faults;
        // Every point becomes an empty Value field of the given file; the bank and the answer key
        // are told apart only by file name.
        const auto add = [&faults](const QString& file, const QList<QPoint>& points) {
            for (const QPoint& p : points)
                faults.push_back({file, p.x(), LineFault::What::BadField, p.y(),
                                  BankFields::Role::Value, nullptr, BankFields::Problem::Empty});
        };
        add(QStringLiteral("prijzen.txt"), bank);
        add(QStringLiteral("prijzen2.txt"), answerKey);
        const QString text = BankReport::message(faults, BankReport::Outcome(outcome));
        QVERIFY2(text.contains(said), qPrintable(text));
        QVERIFY2(!text.contains(unsaid), qPrintable(text));
    }

    // Each screen's bonus from the exercise table turns a time limit and level 2 into a factor.
    // frmMassa6 counts both, and frmLand2 gives 2 even with both set. frmGeld3b triples with the
    // time limit alone, and frmTemperatuur1 stays at 1.
    void bonusFactors_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<bool>("levelTwo");
        QTest::addColumn<int>("factor");
        QTest::newRow("massa6 both") << "frmMassa6" << true << true << 3;
        QTest::newRow("massa6 limit") << "frmMassa6" << true << false << 2;
        QTest::newRow("massa6 level") << "frmMassa6" << false << true << 2;
        QTest::newRow("massa6 none") << "frmMassa6" << false << false << 1;
        QTest::newRow("land2 limit only") << "frmLand2" << true << true << 2;
        QTest::newRow("geld3b triple") << "frmGeld3b" << true << false << 3;
        QTest::newRow("geld3b untimed") << "frmGeld3b" << false << false << 1;
        QTest::newRow("lengte4 level") << "frmLengte4" << true << true << 2;
        QTest::newRow("temperatuur1 never") << "frmTemperatuur1" << true << true << 1;
    }
    void bonusFactors() {
        QFETCH(QString, screen);
        QFETCH(bool, limit);
        QFETCH(bool, levelTwo);
        QFETCH(int, factor);
        QCOMPARE(bonusFactor(findExercise(screen)->bonus, limit, levelTwo), factor);
    }

    // Only 1 takes the singular; 0 reads as plural, like 2 or 20.
    void countdownWord() {
        QCOMPARE(CountdownText::secondsWord(1), QStringLiteral("seconde over"));
        for (int n : {0, 2, 15, 20})
            QCOMPARE(CountdownText::secondsWord(n), QStringLiteral("seconden over"));
    }

    // On a 1280 × 1024 screen each pupil moves 227.5 across the screen's full width or height. The
    // left pupil runs from (92.5, 62.5) at the top left to (320, 290) at the bottom right, so the
    // middle gives 92.5 + 227.5 / 2 = 206.25. The right pupil sits 667.5 further right, at the
    // same height.
    void eyesFollowThePointer_data() {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QPointF>("left");
        QTest::addColumn<QPointF>("right");
        QTest::newRow("top left") << QPointF(0, 0) << QPointF(92.5, 62.5) << QPointF(760, 62.5);
        QTest::newRow("middle") << QPointF(640, 512) << QPointF(206.25, 176.25)
                                << QPointF(873.75, 176.25);
        QTest::newRow("bottom right")
            << QPointF(1280, 1024) << QPointF(320, 290) << QPointF(987.5, 290);
        // A pointer at x = 2560, twice the screen width, is not held at the edge: the left pupil
        // goes to 92.5 + 2 × 227.5 = 547.5.
        QTest::newRow("second monitor")
            << QPointF(2560, 0) << QPointF(547.5, 62.5) << QPointF(1215, 62.5);
    }
    void eyesFollowThePointer() {
        QFETCH(QPointF, pointer);
        QFETCH(QPointF, left);
        QFETCH(QPointF, right);
        const EyesGeometry g = EyesGeometry::compute({0, 0}, {1455, 735}, {375, 375}, {1280, 1024});
        QCOMPARE(g.leftPupil(pointer), left);
        QCOMPARE(g.rightPupil(pointer), right);
    }

    // Over eight ticks the frames rise to 3 and fall back to 0, then start again. Every frame
    // waits 100, except frame 0, which waits 3000 before the next blink.
    void blinkSequence() {
        Blink blink;
        QList<int> frames;
        QList<int> intervals;
        for (int i = 0; i < 8; ++i) {
            frames << blink.tick();
            intervals << blink.interval();
        }
        QCOMPARE(frames, (QList<int>{1, 2, 3, 2, 1, 0, 1, 2}));
        QCOMPARE(intervals, (QList<int>{100, 100, 100, 100, 100, 3000, 100, 100}));
    }

    // Every screen in the exercise table must have frame options with a series of 10 or 20, and
    // the calculator flag must match the table. For frmProcent5, the table must give a calculator
    // whatever its options say. An information screen is set exactly when the table's infoScreen
    // name is not empty.
    void optionsCoverEveryExerciseScreen() {
        int tens = 0;
        int withEyes = 0;
        for (const ExerciseScreen& row : exerciseScreens()) {
            const ExerciseEntry& e = row.entry;
            const FrameOptions* o = frameOptions(QString::fromLatin1(e.name));
            QVERIFY2(o, e.name);
            QVERIFY(o->seriesLength == 10 || o->seriesLength == 20);
            QCOMPARE(o->calculator || QLatin1String(e.name) == QLatin1String("frmProcent5"),
                     e.calculator);
            QCOMPARE(o->information, e.infoScreen[0] != '\0');
            tens += o->seriesLength == 10;
            withEyes += o->eyes;
        }
        // Twelve screens run series of ten, and 38 show the eyes.
        QCOMPARE(tens, 12);
        QCOMPARE(withEyes, 38);
        QCOMPARE(frameOptions(QStringLiteral("frmVlakte5"))->eyesPlace, QPoint(4260, 4200));
        QCOMPARE(frameOptions(QStringLiteral("frmVlakte6"))->eyesPlace, QPoint(4080, 3960));
    }
};

QTEST_GUILESS_MAIN(TestFrameLogic)
#include "test_frame_logic.moc"
