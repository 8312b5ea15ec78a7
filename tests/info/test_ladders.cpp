// The ladder screens: stepping through the units with the arrows, the colours and notes of
// every unit, the click, and ladder files that are missing, short or written on another system.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmMenu.h"
#include "exercises/frame/ExerciseForm.h"
#include "info/LadderScreen.h"
#include "platform/TextFile.h"
#include "screens/ScreenRegistry.h"
#include "services/SoundClips.h"
#include "services/SoundSetting.h"
#include "ui/ImageControl.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace TestHelpers;

namespace {

// UnitColour by unit number.
const QHash<int, QRgb> kUnit{{7, 0xC0C0FF}, {6, 0x80FF80}, {5, 0xFFC0FF}, {4, 0x00FFFF},
                             {3, 0xFFC0C0}, {2, 0xC0FFC0}, {1, 0xFFFF80}};
constexpr QRgb kDesign = 0xFFFFC0;

// The colour a bar or box is filled with: the commonest colour inside its border that is not
// a black line.
QRgb fillOf(QWidget* form, const QString& name) {
    const QImage image = control(form, name)->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (const QRgb c = image.pixel(x, y) & 0xFFFFFF; c != 0)
                ++counts[c];
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best))
            best = it.key();
    return best;
}

LadderScreen* openLadder(const QString& name) {
    return qobject_cast<LadderScreen*>(screens().show(name));
}

// Seven lines "k|unit k|1 unit k|10 unit k-1", joined by `end`.
QByteArray sevenLines(const QByteArray& end = "\n") {
    QByteArray bytes;
    for (int k = 1; k <= 7; ++k)
        bytes += QByteArray::number(k) + "|eenheid " + QByteArray::number(k) + "|1 e" +
                 QByteArray::number(k) + "|10 e" + QByteArray::number(k - 1) + end;
    return bytes;
}

// `count` lines of `fields` fields: the unit number, then short texts naming line and field.
QStringList ladderLines(int count, int fields) {
    QStringList lines;
    for (int k = 1; k <= count; ++k) {
        QStringList line{QString::number(k)};
        for (int f = 1; f < fields; ++f)
            line << QStringLiteral("r%1 g%2").arg(k).arg(f);
        lines << line.join(QLatin1Char('|'));
    }
    return lines;
}

// The clock screen, whose arrows set the time, pressed "Starten" on: whether it asked a question
// without a box.
bool clockAsks(const FakeSeams& fakes) {
    auto* clock = qobject_cast<ExerciseForm*>(screens().show(QStringLiteral("frmTijd5")));
    if (!clock)
        return false;
    const qsizetype before = fakes.boxes.shown.size();
    control<QPushButton>(clock, QStringLiteral("cmdStarten"))->click();
    const bool asked = clock->questionOpen() && fakes.boxes.shown.size() == before;
    screens().closeAll();
    AppFixture::settle();
    return asked;
}

void setField(QStringList& lines, int line, int field, const QString& text) {
    QStringList fields = lines[line - 1].split(QLatin1Char('|'));
    fields[field] = text;
    lines[line - 1] = fields.join(QLatin1Char('|'));
}

QByteArray joined(const QStringList& lines) {
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QList<QStringList> fieldsOf(const QByteArray& bytes) {
    QList<QStringList> lines;
    for (const QString& line : TextFile::linesOf(bytes))
        lines << TextFile::splitFields(line);
    return lines;
}

// The line numbers a message names: "regel 5: ..." and "regel 4 tot en met 7 ontbreken".
QList<int> linesNamed(const QString& text) {
    QList<int> lines;
    static const QRegularExpression named(QStringLiteral("regel (\\d+)(?: tot en met (\\d+))?"));
    for (auto it = named.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int last = m.captured(2).isEmpty() ? m.captured(1).toInt() : m.captured(2).toInt();
        for (int n = m.captured(1).toInt(); n <= last; ++n)
            lines << n;
    }
    return lines;
}

} // namespace

class TestLadders : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { SoundSetting::setSource({}); }

    // Up to the largest unit and down to the smallest, one click at a time, on each of the
    // five seven-step ladders.
    void unitLadderWalk_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("noteUnits"); // empty: the screen has no note
        QTest::addColumn<QString>("unitAt4");
        QTest::newRow("length") << "frmSchaal1" << QList<int>{} << "m = meter";
        QTest::newRow("litres") << "frmSchaal2" << QList<int>{7} << "l = liter";
        QTest::newRow("mass") << "frmSchaal3" << QList<int>{6, 5} << "g = gram";
        QTest::newRow("area") << "frmSchaal4" << QList<int>{6, 5} << "m² = vierkante meter";
        QTest::newRow("cubic units")
            << "frmSchaal2b" << QList<int>{7, 6, 5} << "m³ = kubieke meter";
    }
    void unitLadderWalk() {
        QFETCH(QString, screen);
        QFETCH(QList<int>, noteUnits);
        QFETCH(QString, unitAt4);
        AppFixture app;
        LadderScreen* ladder = openLadder(screen);
        QCOMPARE(text(ladder, "lblMaat1"), unitAt4);
        QCOMPARE(ladder->findChild<QLineEdit*>(QStringLiteral("txtNummer"))->text(), "4");
        const QByteArray klik = LoadSoundFile(QStringLiteral("klik.wav"));
        QVERIFY(!klik.isEmpty());

        // Line 4 at opening, then 5, 6, 7 and back down to 1.
        const QList<int> walk{4, 5, 6, 7, 6, 5, 4, 3, 2, 1};
        for (qsizetype i = 0; i < walk.size(); ++i) {
            const int line = walk[i];
            if (i > 0) {
                clickPicture(ladder, line > walk[i - 1] ? "imgB1" : "imgO1");
                QCOMPARE(app.fakes.sound.synced.size(), i);
                QCOMPARE(app.fakes.sound.synced.last(), klik);
            }
            QCOMPARE(ladder->ladderPosition(), line);
            QCOMPARE(fillOf(ladder, "shpMaat1"), kUnit[line]);
            QCOMPARE(text(ladder, "lblMaat2").section(' ', 0, 0), "1");
            for (int box = 0; box < 10; ++box) {
                const QString name = QStringLiteral("shpMaat2_%1").arg(box);
                QCOMPARE(shows(ladder, name), line != 1);
                if (line != 1)
                    QCOMPARE(fillOf(ladder, name), kUnit[line - 1]);
            }
            QCOMPARE(shows(ladder, "lblMaat3"), line != 1);
            QCOMPARE(shows(ladder, "lblGelijk"), line != 1);
            QCOMPARE(shows(ladder, "lblKleinst"), line == 7 || line == 1);
            if (line == 7)
                QCOMPARE(text(ladder, "lblKleinst"), "is de grootste eenheid");
            if (line == 1)
                QCOMPARE(text(ladder, "lblKleinst"), "is de kleinste eenheid");
            if (noteUnits.isEmpty())
                QVERIFY(!ladder->findChild<QLabel*>(QStringLiteral("lblGebruikt")));
            else
                QCOMPARE(shows(ladder, "lblGebruikt"), noteUnits.contains(line));
            // The arrows are left as designed at opening; after a step they stop at the ends.
            QCOMPARE(shows(ladder, "imgB1"), line != 7);
            QCOMPARE(control(ladder, "imgB1")->isEnabled(), line != 7);
            QCOMPARE(shows(ladder, "imgO1"), line != 1);
            QCOMPARE(control(ladder, "imgO1")->isEnabled(), line != 1);
        }
        // From the smallest unit one step up brings the boxes back, in the smallest unit's colour.
        clickPicture(ladder, "imgB1");
        QVERIFY(shows(ladder, "shpMaat2_0"));
        QCOMPARE(fillOf(ladder, "shpMaat2_9"), kUnit[1]);
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }

    // The two equivalence ladders: four bars by unit, with the note and the hidden last bar
    // of the cubic-units page.
    void equivalenceLadderWalk_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("walk");
        QTest::addColumn<QList<QList<QRgb>>>("bars"); // by unit 1 to 3; 0: bar 4 hidden
        QTest::newRow("cubic = litre")
            << "frmSchaal2c" << QList<int>{2, 3, 2, 1, 2}
            << QList<QList<QRgb>>{{0xC0FFC0, 0xFFFF80, 0xFFFF80, 0},
                                  {0xFFC0C0, 0x00FFFF, 0xC0FFC0, 0xFFFF80},
                                  {0x00FFFF, 0xC0C0FF, 0xFFC0C0, 0x00FFFF}};
        QTest::newRow("area = land")
            << "frmSchaal4b" << QList<int>{1, 1, 2, 3, 2}
            << QList<QList<QRgb>>{{0x00FFFF, 0x00FFFF, 0xFFC0C0, 0xC0FFC0},
                                  {0xFFC0FF, 0xFFC0FF, 0x00FFFF, 0xFFC0C0},
                                  {0x80FF80, 0x80FF80, 0xFFC0FF, 0x00FFFF}};
    }
    void equivalenceLadderWalk() {
        QFETCH(QString, screen);
        QFETCH(QList<int>, walk);
        QFETCH(QList<QList<QRgb>>, bars);
        AppFixture app;
        LadderScreen* ladder = openLadder(screen);
        const bool cubic = screen == QLatin1String("frmSchaal2c");
        for (qsizetype i = 0; i < walk.size(); ++i) {
            const int line = walk[i];
            if (i > 0) {
                // On the land page the first click is down from line 1: it stays there.
                clickPicture(ladder, line > walk[i - 1] ? "imgB1" : "imgO1");
                QCOMPARE(app.fakes.sound.synced.size(), i);
            }
            QCOMPARE(ladder->ladderPosition(), line);
            const QList<QRgb>& colours = bars[line - 1];
            for (int bar = 0; bar < 3; ++bar)
                QCOMPARE(fillOf(ladder, QStringLiteral("shpMaat%1").arg(bar + 1)), colours[bar]);
            const bool lastBar = colours[3] != 0;
            QCOMPARE(shows(ladder, "shpMaat4"), lastBar);
            QCOMPARE(shows(ladder, "lblMaat5"), lastBar);
            QCOMPARE(shows(ladder, "lblGelijk2"), lastBar);
            if (lastBar)
                QCOMPARE(fillOf(ladder, "shpMaat4"), colours[3]);
            if (cubic)
                QCOMPARE(shows(ladder, "lblGebruikt"), line == 3);
            const bool stepped = i > 0;
            QCOMPARE(shows(ladder, "imgB1"), !stepped || line != 3);
            QCOMPARE(shows(ladder, "imgO1"), !stepped || line != 1);
            QCOMPARE(control(ladder, "imgB1")->isEnabled(), !stepped || line != 3);
        }
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }

    void soundOffStepsSilently() {
        AppFixture app;
        SoundSetting::setSource([] { return QStringLiteral("0"); });
        for (const char* name : {"frmSchaal3", "frmSchaal2c"}) {
            LadderScreen* ladder = openLadder(QString::fromLatin1(name));
            const int start = ladder->ladderPosition();
            clickPicture(ladder, "imgB1");
            QCOMPARE(ladder->ladderPosition(), start + 1);
        }
        QVERIFY(app.fakes.sound.synced.isEmpty());
    }

    // Files written on another system, with more than the screen reads, or with numbers that
    // name no unit.
    void unusualButReadableFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("maat3");
        QTest::addColumn<QRgb>("bar"); // at line 4
        QTest::addColumn<bool>("kleinst");
        QTest::newRow("crlf and byte-order mark")
            << "\xEF\xBB\xBF" + sevenLines("\r\n") << "10 e3" << kUnit[4] << false;
        QTest::newRow("more fields and lines")
            << sevenLines().replace("10 e3\n", "10 e3|extra|meer\n") + "8|acht|1 e8|10 e7\n"
            << "10 e3" << kUnit[4] << false;
        QTest::newRow("unit 8 at line 4")
            << sevenLines().replace("4|eenheid", "8|eenheid") << "10 e3" << kDesign << false;
        QTest::newRow("unit 0 with blanks")
            << sevenLines().replace("4|eenheid", " 0 |eenheid") << "10 e3" << kDesign << false;
        QTest::newRow("windows-1252 square sign")
            << sevenLines().replace("10 e3", "100 m\xB2") << "100 m²" << kUnit[4] << false;
        QTest::newRow("a quantity without a blank")
            << sevenLines().replace("10 e3", "10dm") << "10 dm" << kUnit[4] << false;
        QTest::newRow("old Mac line ends and an end-of-file mark") << sevenLines("\r") + "\x1A"
                                                                   << "10 e3" << kUnit[4] << false;
    }
    void unusualButReadableFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, maat3);
        QFETCH(QRgb, bar);
        QFETCH(bool, kleinst);
        AppFixture app;
        DataFolder folder;
        folder.write(QStringLiteral("schaal1.txt"), bytes);
        LadderScreen* ladder = openLadder(QStringLiteral("frmSchaal1"));
        QVERIFY(app.fakes.boxes.shown.isEmpty());
        QCOMPARE(text(ladder, "lblMaat1"), "eenheid 4");
        QCOMPARE(text(ladder, "lblMaat3"), maat3);
        QCOMPARE(fillOf(ladder, "shpMaat1"), bar);
        QCOMPARE(fillOf(ladder, "shpMaat2_0"), bar == kDesign ? kDesign : kUnit[3]);
        QVERIFY(shows(ladder, "shpMaat2_0"));
        QVERIFY(shows(ladder, "lblMaat3"));
        QCOMPARE(shows(ladder, "lblKleinst"), kleinst);
        // The top line stays the seventh, whatever follows it.
        for (int i = 0; i < 3; ++i)
            clickPicture(ladder, "imgB1");
        QCOMPARE(ladder->ladderPosition(), 7);
        QVERIFY(!shows(ladder, "imgB1"));
        QCOMPARE(text(ladder, "lblMaat1"), "eenheid 7");
    }

    // Ladder files with broken lines among good ones, each kind of ladder: the file is checked
    // whole as the screen opens, and one warning, before the ladder shows, names exactly the
    // broken lines; a text that would stand in a hidden label breaks nothing. The ladder then
    // shows every good line and leaves the broken ones empty, with no message midway, and a
    // second opening in the same run says nothing again. A missing file is told at opening.
    void brokenLines_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QList<int>>("named");
        QTest::addColumn<QString>("complaint");
        QTest::addColumn<bool>("readable"); // false: the file shows nothing at all
        const QString tooLong(60, QLatin1Char('W'));

        QStringList unit = ladderLines(7, 4);
        setField(unit, 2, 1, tooLong); // shown at every line
        setField(unit, 1, 3, tooLong); // what the smallest unit equals: never shown
        unit[4] = QStringLiteral("5|eenheid");
        setField(unit, 6, 0, QStringLiteral("zes"));
        QTest::newRow("unit ladder") << "frmSchaal1" << joined(unit) << QList<int>{2, 5, 6}
                                     << "regel 2: de eenheid met haar naam (gegeven 2) is te lang "
                                        "voor het scherm\n\u2022 regel 5: te weinig gegevens"
                                     << true;

        QStringList time = ladderLines(7, 4);
        setField(time, 1, 3, tooLong); // the second has no "=" and no caption beside the band
        QTest::newRow("time ladder, a hidden field only")
            << "frmSchaal5" << joined(time) << QList<int>{} << QString() << true;
        setField(time, 6, 2, tooLong);
        QTest::newRow("time ladder") << "frmSchaal5" << joined(time) << QList<int>{6}
                                     << "een regel die niet klopt:\n\u2022 regel 6: het "
                                        "opschrift naast de balk (gegeven 3)"
                                     << true;

        QStringList cubic = ladderLines(3, 6);
        setField(cubic, 1, 5, tooLong); // below ml there is no bar 4
        cubic[2] = cubic[2].section(QLatin1Char('|'), 0, 4);
        QTest::newRow("equivalence ladder") << "frmSchaal2c" << joined(cubic) << QList<int>{3}
                                            << "regel 3: te weinig gegevens" << true;

        QStringList money = ladderLines(15, 5);
        setField(money, 15, 2, tooLong); // the "=" goes at 1 cent, the value stays
        money[2] = QStringLiteral("3|100 €");
        QTest::newRow("money ladder")
            << "frmSchaal6" << joined(money) << QList<int>{3, 15}
            << "regel 15: de waarde in kleiner geld (gegeven 3) is te lang voor het scherm" << true;

        QTest::newRow("short file")
            << "frmSchaal3" << joined(ladderLines(3, 4)) << QList<int>{4, 5, 6, 7}
            << "regel 4 tot en met 7 ontbreken" << true;
        QTest::newRow("missing file") << "frmSchaal4b" << QByteArray() << QList<int>{}
                                      << "\"schaal4b.txt\" ontbreekt" << false;

        // A damaged byte beside a good "²", and the file cut off inside its last "²": those lines
        // show nothing, never garbled text.
        QStringList area = ladderLines(7, 4);
        setField(area, 3, 2, QStringLiteral("1 m² \u00B2"));
        setField(area, 7, 3, QStringLiteral("100 hm²"));
        QByteArray damaged = joined(area).chopped(2);
        damaged.replace("m\xC2\xB2 \xC2\xB2", "m\xC2\xB2 \xB2");
        QTest::newRow("damaged characters")
            << "frmSchaal4" << damaged << QList<int>{3, 7}
            << "regel 3: bevat tekens die beschadigd zijn\n\u2022 regel 7: bevat tekens die "
               "beschadigd zijn"
            << true;
        // Not text from line 6 on: no line of it shows, not even those before.
        QByteArray binary = joined(ladderLines(7, 4));
        binary.replace("6|r6", QByteArray("6\0|r6", 5));
        QTest::newRow("not text") << "frmSchaal1" << binary << QList<int>{}
                                  << "\"schaal1.txt\" is geen gewoon tekstbestand" << false;
    }
    void brokenLines() {
        QFETCH(QString, screen);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, named);
        QFETCH(QString, complaint);
        QFETCH(bool, readable);
        AppFixture app;
        const QString file = qobject_cast<LadderScreen*>(screens().load(screen))->ladderFile();
        screens().closeAll();
        AppFixture::settle();
        DataFolder folder;
        if (!bytes.isEmpty())
            folder.write(file, bytes);
        app.openMenu()->hide();
        bool ladderOnView = false;
        app.fakes.boxes.whileShown = [&](const MessageBoxRequest&) {
            const Form* form = screens().find(screen);
            ladderOnView = form && form->isVisible();
        };
        LadderScreen* ladder = openLadder(screen);

        QCOMPARE(app.fakes.boxes.shown.size(), complaint.isEmpty() ? 0 : 1);
        if (!complaint.isEmpty()) {
            const MessageBoxRequest& box = app.fakes.boxes.shown.first();
            QCOMPARE(box.title, QStringLiteral("Zorvali"));
            QCOMPARE(box.icon, BoxIcon::Warning);
            QVERIFY2(box.text.contains(QLatin1Char('"') + file + QLatin1Char('"')),
                     qPrintable(box.text));
            QVERIFY2(box.text.contains(complaint), qPrintable(box.text));
            QCOMPARE(linesNamed(box.text), named);
            QVERIFY(!ladderOnView);
        }

        // Every line from the top down: a good one shows its fields, a broken one nothing.
        const QList<QStringList> lines = fieldsOf(bytes);
        auto check = [&] {
            const int n = ladder->ladderPosition();
            const bool broken = named.contains(n) || !readable;
            for (int field = 1; field < 6; ++field) {
                QLabel* label = ladder->fieldLabel(field);
                if (label && label->isVisibleTo(ladder))
                    QCOMPARE(label->text(), broken ? QString() : lines.value(n - 1).value(field));
            }
        };
        for (int i = 0; i < 20 && shows(ladder, "imgB1"); ++i)
            clickPicture(ladder, "imgB1");
        check();
        for (int i = 0; i < 20 && shows(ladder, "imgO1"); ++i) {
            clickPicture(ladder, "imgO1");
            check();
        }
        QVERIFY(!shows(ladder, "imgO1"));
        QCOMPARE(app.fakes.boxes.shown.size(), complaint.isEmpty() ? 0 : 1);

        QTest::mouseClick(qobject_cast<ImageControl*>(control(ladder, "imgVerder")),
                          Qt::LeftButton);
        AppFixture::settle();
        QVERIFY(!screens().find(screen));
        QCOMPARE(AppFixture::visibleScreens().size(), 1);
        if (readable) {
            openLadder(screen);
            QCOMPARE(app.fakes.boxes.shown.size(), complaint.isEmpty() ? 0 : 1);
        }
    }

    // The up arrow is a picture the child presses here and on the clock screen: cut short, it is
    // named once in a run, as the screen that shows it first opens; the clock screen asks all the
    // same, its stand-in setting the clock.
    void anArrowIsNamedByTheFirstScreenThatShowsIt() {
        for (const bool ladderFirst : {true, false}) {
            AppFixture app;
            PictureFolders pictures({});
            pictures.cutInHalf(QStringLiteral("Beeld/design/pijl_omhoog.png"));
            if (!ladderFirst)
                QVERIFY(clockAsks(app.fakes));
            const qsizetype before = app.fakes.boxes.shown.size();
            LadderScreen* ladder = openLadder(QStringLiteral("frmSchaal1"));
            QVERIFY(control<ImageControl>(ladder, "imgB1")->showsStandIn());
            QCOMPARE(app.fakes.boxes.shown.size(), before + (ladderFirst ? 1 : 0));
            screens().closeAll();
            AppFixture::settle();
            if (ladderFirst)
                QVERIFY(clockAsks(app.fakes));
            QCOMPARE(app.fakes.boxes.shown.size(), 1);
            const QString said = app.fakes.boxes.shown.first().text;
            QVERIFY(said.contains(QStringLiteral("\"Beeld/design/pijl_omhoog.png\"")));
            QVERIFY(said.contains(QStringLiteral(
                "Op zijn plaats staat nu een knop met een woord: die doet hetzelfde.")));
        }
    }
};

QTEST_MAIN(TestLadders)
#include "test_ladders.moc"
