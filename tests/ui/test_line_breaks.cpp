// Where a line may break: a number stays whole and with the unit, sign, "%" or unit word after
// it, "(=" with what follows it; other words still wrap.
#include "platform/MessageBoxes.h"
#include "ui/LineBreaks.h"
#include "ui/TextMeasure.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {
// The text as laid out, with "~" for each blank that holds and "‑" for a sign that holds.
QString marked(const QString& text) {
    QString shown = LineBreaks::keptWhole(text);
    shown.replace(QChar(0x00a0), QLatin1Char('~'));
    return shown;
}
} // namespace

class TestLineBreaks : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void keptWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("laidOut");
        const struct {
            const char* text;
            const char* laidOut;
        } cases[] = {
            // Units and signs of every topic, also before a sentence's end.
            {"lengte 2,5 m", "lengte 2,5~m"},
            {"daalt 6 °C.", "daalt 6~°C."},
            {"= 150 g", "= 150~g"},
            {"kost 1,30 €", "kost 1,30~€"},
            {"dus 1,5 ha is 15.000 m²", "dus 1,5~ha is 15.000~m²"},
            {"je hebt 0,15 € TEVEEL betaald", "je hebt 0,15~€ TEVEEL betaald"},
            {"1 dag is 24 u, dus = 72 u", "1~dag is 24~u, dus = 72~u"},
            {"Nog 30 % en", "Nog 30~% en"},
            {"8 dam3 of 2 m2", "8~dam3 of 2~m2"},
            {"3 hl en 4 cl en 5 kg", "3~hl en 4~cl en 5~kg"},
            {"(= 1 cm) lang", "(=~1~cm) lang"},
            {"om 12:30 u", "om 12:30~u"},
            {"3 euro 5 cent 2 uur", "3~euro 5~cent 2~uur"},
            // Units written out, singular and plural alike.
            {"en duurt 50 minuten.", "en duurt 50~minuten."},
            {"1 minuut en 30 seconden", "1~minuut en 30~seconden"},
            {"om 13.45 uur, 2 uren", "om 13.45~uur, 2~uren"},
            {"1 week of 3 dagen", "1~week of 3~dagen"},
            {"1 maand, 2 jaar of 4 weken", "1~maand, 2~jaar of 4~weken"},
            {"12 graden en 30 procent", "12~graden en 30~procent"},
            {"5 kilometer, 2 liters, 300 grammen", "5~kilometer, 2~liters, 300~grammen"},
            {"2 euro's en 5 centen", "2~euro's en 5~centen"},
            {"is 4,67  km²", "is 4,67~~km²"},
            // A lone sign stays with its number, and with the unit after it.
            {"het is - 9", "het is ‑~9"},
            {"stijgt + 3 °C", "stijgt +~3~°C"},
            {"5 € - 1 € = 4 €", "5~€ ‑~1~€ = 4~€"},
            {"het is -7 °C", "het is -7~°C"},
            // A sign quoted alone stays with the word before it, not with a number's sign.
            {"schrijf het getal zonder +", "schrijf het getal zonder~+"},
            {"zonder + of -.", "zonder~+ of~-."},
            {"de knop '+/-' keert", "de knop~'+/-' keert"},
            {"na 6 °C + nog", "na 6~°C~+ nog"},
            {"+ vooraan", "+ vooraan"},
            {"een +9 en een -", "een +9 en een~-"},
            // Dots that stand in for a unit or a number hold like one.
            {"ongeveer 0,1 ….. lang", "ongeveer 0,1~….. lang"},
            {"3 km = … m", "3~km = …~m"},
            {"= ….. €  ?", "= …..~€  ?"},
            // "(=" holds on to what follows it, never ending a line.
            {"is 1 dm² (= 10 cm op 10 cm) groot.", "is 1~dm² (=~10~cm op 10~cm) groot."},
            {"40 hm² (=  40 ha) groot.", "40~hm² (=~~40~ha) groot."},
            {"een are (= honderd m²)", "een are (=~honderd m²)"},
            {"(=5 m) of (= … m)", "(=5~m) of (=~…~m)"},
            {"het eind (=", "het eind (="},
            // A quantity alone is a caption: its unit may stand under its number.
            {"5000 dam²", "5000 dam²"},
            {" - 9 °C ", " ‑~9 °C "},
            {"1.000 hm³ en 2 m³", "1.000~hm³ en 2~m³"},
            // Words that are no units wrap as usual, as do numbers without one.
            {"3 appels en 10 peren", "3 appels en 10 peren"},
            {"4 meterkasten en 2 uilen", "4 meterkasten en 2 uilen"},
            {"2 x 100 = 200", "2 x 100 = 200"},
            {"De 3 apen", "De 3 apen"},
            {"nr. 4 aan de 2de", "nr. 4 aan de 2de"},
            {"vak m 2 keer", "vak m 2 keer"},
            {"28 mei 2024", "28 mei 2024"},
            {"Wat weegt het ?", "Wat weegt het ?"},
        };
        for (const auto& c : cases)
            QTest::newRow(c.text) << QString::fromUtf8(c.text) << QString::fromUtf8(c.laidOut);
    }
    void keptWhole() {
        QFETCH(QString, text);
        QFETCH(QString, laidOut);
        QCOMPARE(marked(text), laidOut);
        QCOMPARE(LineBreaks::keptWhole(text).size(), text.size());
    }

    // A line break the text holds itself is kept, and seen to tear the number from its unit.
    void mayBeginLineAt() {
        const QString sum = QStringLiteral("dus 1,5 ha is");
        QVERIFY(LineBreaks::mayBeginLineAt(sum, 4));  // "1,5 ha"
        QVERIFY(!LineBreaks::mayBeginLineAt(sum, 6)); // "5 ha": inside the number
        QVERIFY(!LineBreaks::mayBeginLineAt(sum, 8)); // "ha"
        QVERIFY(LineBreaks::mayBeginLineAt(sum, 11)); // "is"
        const QString torn = QStringLiteral("daalt 6\n°C.");
        QCOMPARE(LineBreaks::keptWhole(torn), torn);
        QVERIFY(!LineBreaks::mayBeginLineAt(torn, 8));
    }

    void wordsBetweenBreaks() {
        QCOMPARE(LineBreaks::wordsBetweenBreaks(QStringLiteral(" dus 1,5 ha  is - 9 °C")),
                 (QStringList{QStringLiteral("dus"), QStringLiteral("1,5 ha"), QStringLiteral("is"),
                              QStringLiteral("- 9 °C")}));
        QCOMPARE(LineBreaks::wordsBetweenBreaks(QStringLiteral("1 dm² (= 10 cm op")),
                 (QStringList{QStringLiteral("1 dm²"), QStringLiteral("(= 10 cm"),
                              QStringLiteral("op")}));
    }

    // Laid out in a room just wide enough for the text up to `tooFar`, the second line begins
    // at `secondLine`: a line that would end inside what is kept together ends before it.
    void aTextWrapsBeforeWhatIsKeptTogether_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tooFar");
        QTest::addColumn<QString>("secondLine");
        QTest::newRow("number and unit word")
            << QStringLiteral("De zwemles begint om 10.20 uur en duurt 50 minuten.")
            << QStringLiteral("De zwemles begint om 10.20 uur en duurt 50")
            << QStringLiteral("50 minuten.");
        QTest::newRow("opening bracket with equals")
            << QStringLiteral("Een vierkante decimeter is 1 dm² (= 10 cm op 10 cm) groot.")
            << QStringLiteral("Een vierkante decimeter is 1 dm² (=")
            << QStringLiteral("(= 10 cm op 10 cm) groot.");
        QTest::newRow("a sign quoted alone")
            << QStringLiteral("heeft een plusteken: schrijf het getal zonder +")
            << QStringLiteral("heeft een plusteken: schrijf het getal zonder")
            << QStringLiteral("zonder +");
    }
    void aTextWrapsBeforeWhatIsKeptTogether() {
        QFETCH(QString, text);
        QFETCH(QString, tooFar);
        QFETCH(QString, secondLine);
        const QFont font(QStringLiteral("Arial"), 12);
        const int width = QFontMetrics(font).horizontalAdvance(tooFar) + 2;
        const TextFit fit = measureText(font, QRect(0, 0, width, 400),
                                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        QCOMPARE(fit.lineStarts.size(), 2);
        QCOMPARE(text.mid(fit.lineStarts.at(1)), secondLine);
    }

    // In a room too narrow for a number Qt breaks it after its comma or point ("3," over "5 dm"):
    // the measure finds the text not whole. Where the room holds the number, a caption stands its
    // unit under it and a sentence wraps before it.
    void aNumberNeverBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("oneLine");  // what a line must hold whole
        QTest::addColumn<QString>("lastLine"); // in a room just wide enough for that
        const struct {
            const char* name;
            const char* text;
            const char* oneLine;
            const char* lastLine;
        } cases[] = {
            {"decimals of a caption", "0,125 kg", "0,125", "kg"},
            {"thousands of a caption", "1.500 m", "1.500", "m"},
            {"a caption without a blank", "3,5dm", "3,5dm", "3,5dm"},
            {"a number in a sentence", "is 2,5 m", "2,5 m", "2,5 m"},
        };
        for (const auto& c : cases)
            QTest::newRow(c.name) << QString::fromUtf8(c.text) << QString::fromUtf8(c.oneLine)
                                  << QString::fromUtf8(c.lastLine);
    }
    void aNumberNeverBreaks() {
        QFETCH(QString, text);
        QFETCH(QString, oneLine);
        QFETCH(QString, lastLine);
        const QFont font(QStringLiteral("Arial"), 12);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        const int width = QFontMetrics(font).horizontalAdvance(oneLine);
        QVERIFY(!measureText(font, QRect(0, 0, width - 1, 400), flags, text).fits());
        const TextFit fit = measureText(font, QRect(0, 0, width + 2, 400), flags, text);
        QVERIFY(fit.fits());
        QCOMPARE(text.mid(fit.lineStarts.last()), lastLine);
    }

    // A message box breaks its text into lines itself: it is given the text as laid out, so the
    // sign message keeps "zonder +" together however the box wraps it.
    void aMessageBoxIsGivenItsTextLaidOut() {
        const QString text =
            QStringLiteral("Het vragenbestand \"temperatuur1.txt\" heeft een regel "
                           "die niet klopt:\n\u2022 regel 16: gegeven 3 heeft een "
                           "plusteken: schrijf het getal zonder +");
        QString shown;
        QTimer closer; // closes the box as soon as it is on view
        QObject::connect(&closer, &QTimer::timeout, [&shown] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    shown = box->text();
                    box->buttons().first()->click();
                }
        });
        closer.start(0);
        QtMessageBoxes boxes(LineBreaks::keptWhole);
        boxes.show({text, QStringLiteral("Zorvali"), BoxIcon::Warning, BoxButtons::Ok});
        closer.stop();
        QCOMPARE(shown, LineBreaks::keptWhole(text));
        QVERIFY(shown.endsWith(QStringLiteral("zonder\u00a0+")));
    }
};

QTEST_MAIN(TestLineBreaks)
#include "test_line_breaks.moc"
