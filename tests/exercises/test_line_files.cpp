// How a field of a line names a file: a path as written, or a number written into a pattern;
// which entries of a row a line of the bank or of a list answers to; the files a fixed entry
// states, and how the message names those that cannot be shown.
#include "exercises/frame/BankReport.h"
#include "exercises/frame/LineFiles.h"
#include "platform/Paths.h"
#include "ui/FixedFiles.h"

#include <QDir>
#include <QTest>

namespace {
constexpr LineFile kRow[] = {
    LineFiles::path(0),
    LineFiles::numbered(1, "Beeld4/procentA%1.gif", 1, 50),
    LineFiles::path(2, LineFile::Part::Decoration),
    LineFiles::inList("schaal6.txt", LineFiles::path(3)),
};
} // namespace

class TestLineFiles : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { Paths::setAppFolder(QStringLiteral("/opt/zorvali")); }
    void cleanupTestCase() { Paths::setAppFolder(QString()); }

    void fieldsName_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name"); // empty: the field names no file
        QTest::addColumn<QString>("path");
        const QString current = QDir::currentPath() + QLatin1Char('/');
        QTest::newRow("a path as written")
            << 0 << "Beeld5\\klok_0300.gif"
            << "Beeld5/klok_0300.gif" << current + "Beeld5/klok_0300.gif";
        QTest::newRow("a leading backslash") << 0 << "\\Beeld\\x.gif"
                                             << "Beeld/x.gif" << current + "Beeld/x.gif";
        QTest::newRow("an absolute path") << 0 << "/srv/klok.gif"
                                          << "/srv/klok.gif"
                                          << "/srv/klok.gif";
        QTest::newRow("a blank path") << 0 << "  "
                                      << ""
                                      << "";
        QTest::newRow("one digit in two") << 1 << "7"
                                          << "Beeld4/procentA07.gif"
                                          << "/opt/zorvali/Beeld4/procentA07.gif";
        QTest::newRow("blanks and a leading zero") << 1 << " 050 "
                                                   << "Beeld4/procentA50.gif"
                                                   << "/opt/zorvali/Beeld4/procentA50.gif";
        QTest::newRow("below the pictures") << 1 << "0"
                                            << ""
                                            << "";
        QTest::newRow("above the pictures") << 1 << "51"
                                            << ""
                                            << "";
        QTest::newRow("not whole") << 1 << "7,5"
                                   << ""
                                   << "";
        QTest::newRow("not a number") << 1 << "zeven"
                                      << ""
                                      << "";
    }
    void fieldsName() {
        QFETCH(int, entry);
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QStringList fields(4);
        fields[kRow[entry].field] = field;
        const std::optional<NamedFile> named = LineFiles::namedBy(kRow[entry], fields);
        QCOMPARE(named.has_value(), !name.isEmpty());
        if (named) {
            QCOMPARE(named->name, name);
            QCOMPARE(named->path, path);
            QCOMPARE(named->field, kRow[entry].field);
        }
    }

    // A bank line answers to the bank's entries, a line of the list to the list's, with their
    // part; a field beyond the line names nothing.
    void aLineAnswersToItsOwnEntries() {
        const QStringList line{QStringLiteral("a.gif"), QStringLiteral("3"),
                               QStringLiteral("b.gif"), QStringLiteral("c.gif")};
        const std::vector<NamedFile> bank = LineFiles::namedOn(kRow, line);
        QCOMPARE(bank.size(), size_t(3));
        QCOMPARE(bank[1].name, QStringLiteral("Beeld4/procentA03.gif"));
        QCOMPARE(bank[2].part, LineFile::Part::Decoration);
        const std::vector<NamedFile> list = LineFiles::namedOn(kRow, line, "schaal6.txt");
        QCOMPARE(list.size(), size_t(1));
        QCOMPARE(list[0].name, QStringLiteral("c.gif"));
        QVERIFY(LineFiles::namedOn(kRow, line, "schaal1.txt").empty());
        QCOMPARE(LineFiles::namedOn(kRow, {QStringLiteral("a.gif")}).size(), size_t(1));
    }

    // A fixed entry states one file or a run of them, each with the entry's part; a kind's own
    // table names its files within their folder.
    void fixedEntriesStateTheirFiles() {
        const FixedFile blocks = FixedFiles::run(
            FixedFiles::everyQuestion("Beeld/blokje%1.gif", "zonder blokjes"), 1, 6, 1);
        const std::vector<FixedPicture> six = FixedFiles::picturesOf(blocks);
        QCOMPARE(six.size(), size_t(6));
        QCOMPARE(six[2].name, QStringLiteral("Beeld/blokje3.gif"));
        QCOMPARE(six[2].path, QStringLiteral("/opt/zorvali/Beeld/blokje3.gif"));
        QCOMPARE(six[2].entry, QStringLiteral("Beeld/blokje%1.gif"));
        QCOMPARE(six[2].part, FixedFile::Part::Question);
        QCOMPARE(six[2].questions, FixedFile::Questions::NotAsked);
        const FixedFile stands =
            FixedFiles::run(FixedFiles::question("Beeld3/thermom%1.gif", "overgeslagen"), 0, 63, 2);
        QCOMPARE(FixedFiles::nameOf(stands, 7), QStringLiteral("Beeld3/thermom07.gif"));
        QCOMPARE(FixedFiles::picturesOf(stands).back().name,
                 QStringLiteral("Beeld3/thermom63.gif"));
        const FixedFile coin = FixedFiles::in("Beeld6", FixedFiles::money("2ev.gif"));
        QCOMPARE(FixedFiles::nameOf(coin), QStringLiteral("Beeld6/2ev.gif"));
        QCOMPARE(FixedFiles::picturesOf(coin).front().questions, FixedFile::Questions::KindTells);
        QCOMPARE(FixedFiles::picturesOf(FixedFiles::decoration("Beeld/zwaar.gif")).front().part,
                 FixedFile::Part::Decoration);
    }

    // Pictures that cannot be shown are named with what the child misses, those that miss the
    // same named together, each once.
    void unseenPicturesAreNamedByWhatTheyTakeAway() {
        QCOMPARE(
            BankReport::unseenPictures({{QStringLiteral("a.png"), QStringLiteral("Geen teken.")},
                                        {QStringLiteral("b.gif"), QStringLiteral("Geen blok.")},
                                        {QStringLiteral("c.png"), QStringLiteral("Geen teken.")},
                                        {QStringLiteral("a.png"), QStringLiteral("Geen teken.")}}),
            QStringLiteral("De plaatjes \"a.png\" en \"c.png\" ontbreken of zijn beschadigd. "
                           "Geen teken. Het plaatje \"b.gif\" ontbreekt of is beschadigd. "
                           "Geen blok."));
        QCOMPARE(BankReport::unseenPictures(std::vector<BankReport::UnseenPicture>{}), QString());
    }
};

QTEST_MAIN(TestLineFiles)
#include "test_line_files.moc"
