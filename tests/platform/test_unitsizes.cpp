// Quantities read as teachers write them and written as the program writes them, and the
// measure a row of them is read in.
#include "platform/UnitSizes.h"

#include <QTest>

using namespace UnitSizes;

class TestUnitSizes : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void readQuantity_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("symbol");
        const struct {
            const char* text;
            bool read;
            double number;
            const char* symbol;
        } cases[] = {
            {"7,5 m", true, 7.5, "m"},
            {"0.70 ha", true, 0.7, "ha"},
            {"0.125 kg", true, 0.125, "kg"},
            {"7,500 m", true, 7.5, "m"},
            {"km", true, 1, "km"},
            {"5g", true, 5, "g"},
            {"3  dag", true, 3, "dag"},
            {"1\u00a0kg", true, 1, "kg"},
            {" 12 l ", true, 12, "l"},
            {"2 dm2", true, 2, "dm²"},
            {"8 dam3", true, 8, "dam³"},
            {"m2", true, 1, "m²"},
            {"0 m", true, 0, "m"},
            {"1.500 m", true, 1500, "m"}, // a thousands point, as the answers read it
            {"1.000.000 mm²", true, 1e6, "mm²"},
            {"1.500,5 m", true, 1500.5, "m"},
            {"0.500 m", true, 0.5, "m"},
            {"1.50 m", true, 1.5, "m"},
            {"1.5000 m", true, 1.5, "m"},
            {"1.500.5 m", false, 0, ""},
            {"3,5,1 m", false, 0, ""},
            {",5 m", false, 0, ""},
            {"7,5", false, 0, ""},
            {"", false, 0, ""},
        };
        for (const auto& c : cases)
            QTest::newRow(c.text) << QString::fromUtf8(c.text) << c.read << c.number
                                  << QString::fromUtf8(c.symbol);
    }

    void readQuantity() {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QFETCH(double, number);
        QFETCH(QString, symbol);
        const std::optional<Quantity> q = UnitSizes::readQuantity(text);
        QCOMPARE(q.has_value(), read);
        if (!q)
            return;
        QCOMPARE(q->number, number);
        QCOMPARE(q->symbol, symbol);
    }

    // A quantity that a teacher wrote without a blank is written as the program writes it; every
    // other text stays as written.
    void writtenQuantity_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        const struct {
            const char* text;
            const char* written;
        } cases[] = {
            {"40dam", "40 dam"},
            {"3,5dm", "3,5 dm"},
            {"0.5km", "0.5 km"},
            {"1.000mm³", "1.000 mm³"},
            {"9m2", "9 m2"},
            {"40dm3", "40 dm3"},
            {" 12l ", "12 l"},
            {"60min", "60 min"},
            {"1uur", "1 uur"},
            // Already as the program writes it, or no quantity with a number and a unit.
            {"40 dam", "40 dam"},
            {" 7,5  m", " 7,5  m"},
            {"km", "km"},
            {"7,5", "7,5"},
            {"dam = decameter", "dam = decameter"},
            {"28, 29, 30 of 31 d", "28, 29, 30 of 31 d"},
            {"5 x 100 €", "5 x 100 €"},
            {"20°C", "20°C"},
            {"40dam.", "40dam."},
            {"3,5,1m", "3,5,1m"},
            {"±40dam", "±40dam"},
            {"", ""},
        };
        for (const auto& c : cases)
            QTest::newRow(c.text) << QString::fromUtf8(c.text) << QString::fromUtf8(c.written);
    }

    void writtenQuantity() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(UnitSizes::writtenQuantity(text), written);
    }

    // The measure that reads the most of a row; a quantity it does not read has no size.
    void sizesInTheLikeliestMeasure() {
        const std::vector<Sizes> lengths =
            sizesInLikeliestMeasures({QStringLiteral("7,5 m"), QStringLiteral("2 kg"),
                                      QStringLiteral("mijl"), QStringLiteral("3 cm")});
        QCOMPARE(lengths.size(), size_t(1));
        QCOMPARE(lengths[0], (Sizes{7500.0, std::nullopt, std::nullopt, 30.0}));
        // "dag" a decagram beside grams, and a day beside a week: both measures read two.
        const std::vector<Sizes> both = sizesInLikeliestMeasures(
            {QStringLiteral("5 g"), QStringLiteral("3 dag"), QStringLiteral("1 week")});
        QCOMPARE(both.size(), size_t(2));
        QCOMPARE(both[0], (Sizes{5000.0, 30000.0, std::nullopt}));
        QCOMPARE(both[1], (Sizes{std::nullopt, 3 * 86400.0, 604800.0}));
        // One readable quantity compares with nothing.
        QVERIFY(sizesInLikeliestMeasures({QStringLiteral("7 m"), QStringLiteral("veel")}).empty());
    }
};

QTEST_GUILESS_MAIN(TestUnitSizes)
#include "test_unitsizes.moc"
