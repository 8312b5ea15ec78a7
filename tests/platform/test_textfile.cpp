#include "platform/TextFile.h"

#include <QTemporaryDir>
#include <QtTest>

class TestTextFile : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void decodeLine_data();
    void decodeLine();
    void lines_data();
    void lines();
    void readLineCountsFromOne();
    void aFileThatIsNoTextGivesNoLines_data();
    void aFileThatIsNoTextGivesNoLines();
    void onlyTheLinesAskedForAreRead();
    void splitFieldsKeepsEmptyFields();

  private:
    QTemporaryDir dir_;
    QString write(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("bank.txt"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
        return path;
    }
};

void TestTextFile::decodeLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << QStringLiteral("café €");
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80") << QStringLiteral("café €");
    QTest::newRow("mostly UTF-8, one stray byte")
        << QByteArray("\xc3\xa9\xe9") << QStringLiteral("Ã©é");
    QTest::newRow("empty") << QByteArray() << QString();
    // What no keyboard gives is read as the keyboard's own, whichever code page the line has.
    QTest::newRow("minus sign") << QByteArray("\xe2\x88\x92"
                                              "3|\xe2\x88\x92 3")
                                << QStringLiteral("-3|- 3");
    QTest::newRow("dashes and no-break spaces, UTF-8")
        << QByteArray("a \xe2\x80\x93 b \xe2\x80\x94 c|0,70\xc2\xa0ha|2\xe2\x80\xaf"
                      "m")
        << QStringLiteral("a - b - c|0,70 ha|2 m");
    QTest::newRow("dashes and no-break space, Windows-1252")
        << QByteArray("caf\xe9 \x96 \x97|7\xa0m") << QStringLiteral("café - -|7 m");
    QTest::newRow("the keyboard's own and other signs stay")
        << QByteArray("-3 \xc2\xb0"
                      "C \xe2\x80\xa6 m\xc2\xb2")
        << QStringLiteral("-3 °C … m²");
}

void TestTextFile::decodeLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextFile::decodeLine(bytes), text);
}

void TestTextFile::lines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CRLF") << QByteArray("a|1\r\nb|2\r\n") << QStringList{"a|1", "b|2"};
    QTest::newRow("last line without newline") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines inside kept")
        << QByteArray("a\n\n\nb\n") << QStringList{"a", "", "", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("only a newline") << QByteArray("\n") << QStringList{""};
    QTest::newRow("byte-order mark and Windows-1252") << QByteArray("\xef\xbb\xbf"
                                                                    "\xe9\r\n")
                                                      << QStringList{"é"};
    QTest::newRow("byte-order mark and UTF-8") << QByteArray("\xef\xbb\xbf"
                                                             "caf\xc3\xa9\n")
                                               << QStringList{"café"};
    // Each line is decoded on its own: one line re-saved in Windows-1252 garbles no other.
    QTest::newRow("one Windows-1252 line among UTF-8 lines")
        << QByteArray("5 m\xc2\xb3|1\r\n7 m\xb3|2\r\n9 m\xc2\xb3|3\r\n")
        << QStringList{"5 m³|1", "7 m³|2", "9 m³|3"};
    QTest::newRow("one UTF-8 line among Windows-1252 lines")
        << QByteArray("caf\xe9\n\xe2\x82\xac 5\n\x80 5\n") << QStringList{"café", "€ 5", "€ 5"};
}

void TestTextFile::lines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const std::optional<QStringList> read = TextFile::readLines(write(bytes));
    QVERIFY(read.has_value());
    QCOMPARE(*read, lines);
}

void TestTextFile::readLineCountsFromOne() {
    const QString path = write("een\r\ntwee\r\ndrie");
    QCOMPARE(TextFile::readLine(path, 1), std::optional<QString>(QStringLiteral("een")));
    QCOMPARE(TextFile::readLine(path, 3), std::optional<QString>(QStringLiteral("drie")));
    QCOMPARE(TextFile::readLine(path, 4), std::nullopt);
    QCOMPARE(TextFile::readLine(path, 0), std::nullopt);
    QCOMPARE(TextFile::readLine(dir_.filePath(QStringLiteral("ontbreekt.txt")), 1), std::nullopt);
    QCOMPARE(TextFile::readLines(dir_.filePath(QStringLiteral("ontbreekt.txt"))), std::nullopt);
}

// UTF-16 and binary files are named as a whole; the controls a text file may hold are text.
void TestTextFile::aFileThatIsNoTextGivesNoLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");
    QTest::newRow("UTF-16 little-endian") << QByteArray("\xff\xfe"
                                                        "a\0|\0"
                                                        "1\0\n\0",
                                                        10)
                                          << false;
    QTest::newRow("UTF-16 big-endian") << QByteArray("\xfe\xff\0a\0|\0"
                                                     "1",
                                                     8)
                                       << false;
    QTest::newRow("UTF-16 without a mark") << QByteArray("a\0|\0"
                                                         "1\0",
                                                         6)
                                           << false;
    QTest::newRow("a control byte in line 2") << QByteArray("a|1\nb\x03|2\n") << false;
    QTest::newRow("tab, page end, end-of-file mark") << QByteArray("a\t|1\f\nb|2\n\x1a") << true;
}

void TestTextFile::aFileThatIsNoTextGivesNoLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    const TextFile::Read read = TextFile::readText(write(bytes));
    QCOMPARE(read.outcome,
             text ? TextFile::Read::Outcome::Lines : TextFile::Read::Outcome::NotText);
    QCOMPARE(read.lines.isEmpty(), !text);
    QCOMPARE(TextFile::readLines(write(bytes)).has_value(), text);
}

// A bank is read as far as its series reads it: what lies beyond is never looked at.
void TestTextFile::onlyTheLinesAskedForAreRead() {
    const QString path = write(QByteArray("een\ntwee\ndrie\n") + QByteArray(4096, '\0'));
    const TextFile::Read read = TextFile::readText(path, 3);
    QCOMPARE(read.outcome, TextFile::Read::Outcome::Lines);
    QCOMPARE(read.lines, (QStringList{"een", "twee", "drie"}));
    QCOMPARE(TextFile::readText(path, 4).outcome, TextFile::Read::Outcome::NotText);
    QCOMPARE(TextFile::readText(write("een\ntwee"), 5).lines, (QStringList{"een", "twee"}));
}

void TestTextFile::splitFieldsKeepsEmptyFields() {
    const QStringList fields = TextFile::splitFields(QStringLiteral("a||b|"));
    QCOMPARE(fields, (QStringList{"a", "", "b", ""}));
    QCOMPARE(TextFile::splitFields(QString()), QStringList{""});
    QCOMPARE(TextFile::field(fields, 2), QStringLiteral("b"));
    QCOMPARE(TextFile::field(fields, 4), QString());
    QCOMPARE(TextFile::field(fields, -1), QString());
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_textfile.moc"
