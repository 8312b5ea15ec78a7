/*
 * Checks TextFile, which reads bank files line by line and decodes each line on its own as UTF-8
 * or Windows-1252. A line counts as damaged when it mixes the two encodings or breaks off inside a
 * character. decodeLine is tested on single lines and is told whether the line ends the file.
 * readText and linesOf are checked against the same byte rows: damaged lines stay as empty strings
 * and are listed by their number, counted from 1. Further tests cover readLine's numbering, files
 * turned down as a whole as not text, reading only a requested number of lines, and splitting
 * fields on '|'.
 */
#include "platform/TextFile.h"

#include <QTemporaryDir>
#include <QtTest>

// Each data function feeds rows to the test method of the same name, which fetches them with
// QFETCH.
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
    // Every write uses the same file name and truncates it, so each call replaces the previous
    // content and returns the same path.
    QTemporaryDir dir_;
    QString write(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("bank.txt"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
        return path;
    }
};

// The decoded text, or "damaged" for a line that is read as nothing.
void TestTextFile::decodeLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    // endsTheFile tells decodeLine whether the line is the file's last, which changes how bytes
    // cut off at its end are read.
    QTest::addColumn<bool>("endsTheFile");
    QTest::addColumn<QString>("text");
    const QString damaged = QStringLiteral("damaged");
    // The same text in both encodings must decode alike: in Windows-1252 the single bytes E9 and
    // 80 stand for é and €.
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << false
                           << QStringLiteral("café €");
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80") << false
                                  << QStringLiteral("café €");
    QTest::newRow("empty") << QByteArray() << true << QString();
    // What no keyboard gives is read as the keyboard's own, whichever code page the line has.
    QTest::newRow("minus sign") << QByteArray("\xe2\x88\x92"
                                              "3|\xe2\x88\x92 3")
                                << false << QStringLiteral("-3|- 3");
    // Typographic dashes, the no-break space and the narrow no-break space all become plain ASCII,
    // as the expected text shows.
    QTest::newRow("dashes and no-break spaces, UTF-8")
        << QByteArray("a \xe2\x80\x93 b \xe2\x80\x94 c|0,70\xc2\xa0ha|2\xe2\x80\xaf"
                      "m")
        << false << QStringLiteral("a - b - c|0,70 ha|2 m");
    QTest::newRow("dashes and no-break space, Windows-1252")
        << QByteArray("caf\xe9 \x96 \x97|7\xa0m") << false << QStringLiteral("café - -|7 m");
    QTest::newRow("the keyboard's own and other signs stay")
        << QByteArray("-3 \xc2\xb0"
                      "C \xe2\x80\xa6 m\xc2\xb2")
        << false << QStringLiteral("-3 °C … m²");
    // Broken UTF-8 beside a good character of two or more bytes is damaged, never garbled.
    QTest::newRow("a stray byte after a good character")
        << QByteArray("\xc3\xa9\xe9") << false << damaged;
    QTest::newRow("a Windows-1252 square sign beside a UTF-8 one")
        << QByteArray("10 m\xc2\xb2|100 dm\xb2") << false << damaged;
    QTest::newRow("a lost byte of a euro sign beside a good one")
        << QByteArray("\xe2\x82\xac 5|\xe2\xac 6") << false << damaged;
    // Overlong forms and surrogates are no good character: alone they are Windows-1252.
    QTest::newRow("overlong and surrogate forms")
        << QByteArray("\xc0\xaf|\xed\xa0\x80") << false << QStringLiteral("À¯|í €");
    // A file of this line alone, cut off inside a character: the line is damaged, but for a last
    // byte that is a Windows-1252 letter words end in; the same bytes inside a file are
    // Windows-1252.
    QTest::newRow("cut inside a euro sign at the file's end")
        << QByteArray("5 \xe2\x82") << true << damaged;
    QTest::newRow("cut inside a square sign at the file's end")
        << QByteArray("1 m\xc2") << true << damaged;
    QTest::newRow("cut inside a four-byte character at the file's end")
        << QByteArray("ja \xf0\x9f\x98") << true << damaged;
    QTest::newRow("the bytes of a cut euro sign inside the file")
        << QByteArray("5 \xe2\x82") << false << QStringLiteral("5 â‚");
    QTest::newRow("Windows-1252 ending in a letter at the file's end")
        << QByteArray("\xe9t\xe9") << true << QStringLiteral("été");
    QTest::newRow("cut inside an e with an accent at the file's end")
        << QByteArray("caf\xc3") << true << damaged;
    // â ends this line but is not among the accepted final letters, so the cut-UTF-8 reading wins
    // and the line is damaged.
    QTest::newRow("ASCII ending in a circumflex a, no letter words end in")
        << QByteArray("ga\xe2") << true << damaged;
    // Each of these letters has a Unicode value below 256 that equals its Windows-1252 byte, so
    // char(letter.unicode()) yields that byte. For example, é is U+00E9 and becomes the byte E9
    // after caf.
    const QString letters = QStringLiteral("éèëïüöáóà");
    for (const QChar letter : letters)
        QTest::newRow(qPrintable(QStringLiteral("ASCII ending in ") + letter))
            << QByteArray("caf") + char(letter.unicode()) << true << QStringLiteral("caf") + letter;
}

void TestTextFile::decodeLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, endsTheFile);
    QFETCH(QString, text);
    // value_or turns an absent result, the damaged case, into the marker word, so the rows can
    // name it as text.
    QCOMPARE(TextFile::decodeLine(bytes, endsTheFile).value_or(QStringLiteral("damaged")), text);
}

// Through a file and from bytes alike: the lines, and which are damaged (they stand empty).
void TestTextFile::lines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // Damaged line numbers count from 1 and match the positions of the empty strings in lines.
    QTest::addColumn<QList<int>>("damaged");
    const QList<int> none;
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"} << none;
    QTest::newRow("CRLF") << QByteArray("a|1\r\nb|2\r\n") << QStringList{"a|1", "b|2"} << none;
    QTest::newRow("CR alone, as old Mac files")
        << QByteArray("a|1\rb|2\r") << QStringList{"a|1", "b|2"} << none;
    QTest::newRow("CR, CRLF and LF mixed, empty lines kept")
        << QByteArray("a\r\rb\r\nc\n\nd") << QStringList{"a", "", "b", "c", "", "d"} << none;
    // Read a chunk at a time: a line end that two chunks share is still one.
    const QByteArray chunk(64 * 1024 - 1, 'x');
    // With 65535 bytes of x, the CR is byte 65536, the last of the first 64 KiB, and its LF is the
    // first byte after it. The row expects one line end there, not an extra empty line.
    QTest::newRow("CRLF across two chunks") << chunk + "\r\nb\r\n"
                                            << QStringList{chunk, "b"} << none;
    // Here only b follows the CR at the same boundary, and the CR alone must still end the line.
    QTest::newRow("CR alone at a chunk's end") << chunk + "\rb" << QStringList{chunk, "b"} << none;
    QTest::newRow("last line without newline")
        << QByteArray("a\nb") << QStringList{"a", "b"} << none;
    QTest::newRow("empty lines inside kept")
        << QByteArray("a\n\n\nb\n") << QStringList{"a", "", "", "b"} << none;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << none;
    // A lone newline gives one empty line, while the empty file gives none.
    QTest::newRow("only a newline") << QByteArray("\n") << QStringList{""} << none;
    // An end-of-file mark at the very end is no text, and alone after the last line end no line.
    QTest::newRow("end-of-file mark after the last line end")
        << QByteArray("a|1\r\nb|2\r\n\x1a") << QStringList{"a|1", "b|2"} << none;
    QTest::newRow("end-of-file mark ending the last line")
        << QByteArray("a\rb|2\x1a") << QStringList{"a", "b|2"} << none;
    QTest::newRow("only an end-of-file mark") << QByteArray("\x1a") << QStringList{} << none;
    // The byte-order mark is not part of the text and does not force UTF-8: the E9 that follows
    // still reads as é.
    QTest::newRow("byte-order mark and Windows-1252") << QByteArray("\xef\xbb\xbf"
                                                                    "\xe9\r\n")
                                                      << QStringList{"é"} << none;
    QTest::newRow("byte-order mark and UTF-8") << QByteArray("\xef\xbb\xbf"
                                                             "caf\xc3\xa9\n")
                                               << QStringList{"café"} << none;
    // Each line is decoded on its own: one line re-saved in Windows-1252 garbles no other.
    QTest::newRow("one Windows-1252 line among UTF-8 lines")
        << QByteArray("5 m\xc2\xb3|1\r\n7 m\xb3|2\r\n9 m\xc2\xb3|3\r\n")
        << QStringList{"5 m³|1", "7 m³|2", "9 m³|3"} << none;
    QTest::newRow("one UTF-8 line among Windows-1252 lines")
        << QByteArray("caf\xe9\n\xe2\x82\xac 5\n\x80 5\n") << QStringList{"café", "€ 5", "€ 5"}
        << none;
    // The second line holds both a UTF-8 and a Windows-1252 cube sign, so that line alone is
    // damaged. It stands empty, and its number 2 is listed.
    QTest::newRow("a damaged line among good ones")
        << QByteArray("5 m\xc2\xb3|1\n7 m\xc2\xb3 \xb3|2\n9 m\xb3|3\n")
        << QStringList{"5 m³|1", "", "9 m³|3"} << QList<int>{2};
    QTest::newRow("cut inside the last character")
        << QByteArray("1 m|1\r\n10 m\xc2\xb2|2\r\n2 \xe2\x82")
        << QStringList{"1 m|1", "10 m²|2", ""} << QList<int>{3};
    QTest::newRow("cut inside the last character, old Mac line ends")
        << QByteArray("a\r1 m\xc2") << QStringList{"a", ""} << QList<int>{2};
    // The file decides what its last byte is where it may begin a character.
    QTest::newRow("Windows-1252 throughout, its last byte included")
        << QByteArray("Ren\xe9|1\r\nvoil\xe0") << QStringList{"René|1", "voilà"} << none;
    QTest::newRow("Windows-1252 ending in a letter and an end-of-file mark")
        << QByteArray("5 m\xb2|1\r\ncaf\xe9\x1a") << QStringList{"5 m²|1", "café"} << none;
    QTest::newRow("ASCII ending in a letter words end in")
        << QByteArray("a|1\nb|caf\xe9") << QStringList{"a|1", "b|café"} << none;
    QTest::newRow("UTF-8 ending in what begins a character, though a letter")
        << QByteArray("caf\xc3\xa9|1\ncaf\xe9") << QStringList{"café|1", ""} << QList<int>{2};
}

void TestTextFile::lines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, damaged);
    // The file reader and linesOf on the raw bytes must give the same lines.
    const TextFile::Read read = TextFile::readText(write(bytes));
    QCOMPARE(read.outcome, TextFile::Read::Outcome::Lines);
    QCOMPARE(read.lines, lines);
    QCOMPARE(read.damaged, damaged);
    QCOMPARE(TextFile::linesOf(bytes), lines);
}

void TestTextFile::readLineCountsFromOne() {
    const QString path = write("een\r\ntwee\r\ndrie");
    QCOMPARE(TextFile::readLine(path, 1), std::optional<QString>(QStringLiteral("een")));
    QCOMPARE(TextFile::readLine(path, 3), std::optional<QString>(QStringLiteral("drie")));
    QCOMPARE(TextFile::readLine(path, 4), std::nullopt);
    QCOMPARE(TextFile::readLine(path, 0), std::nullopt);
    QCOMPARE(TextFile::readLine(dir_.filePath(QStringLiteral("ontbreekt.txt")), 1), std::nullopt);
    QCOMPARE(TextFile::readLines(dir_.filePath(QStringLiteral("ontbreekt.txt"))), std::nullopt);
    // The second line mixes a UTF-8 é with a Windows-1252 one, so readLine gives nullopt for a
    // damaged line rather than an empty string.
    QCOMPARE(TextFile::readLine(write("een\rtw\xc3\xa9\xe9\rdrie"), 2), std::nullopt);
}

// UTF-16 and binary files are named as a whole; the controls a text file may hold are text.
void TestTextFile::aFileThatIsNoTextGivesNoLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");
    // The explicit lengths keep the zero bytes that UTF-16 puts between ASCII characters; a plain
    // C string would end at the first one.
    QTest::newRow("UTF-16 little-endian") << QByteArray("\xff\xfe"
                                                        "a\0|\0"
                                                        "1\0\n\0",
                                                        10)
                                          << false;
    QTest::newRow("UTF-16 big-endian") << QByteArray("\xfe\xff\0a\0|\0"
                                                     "1",
                                                     8)
                                       << false;
    // Without a byte-order mark, the zero bytes alone must make the file count as not text.
    QTest::newRow("UTF-16 without a mark") << QByteArray("a\0|\0"
                                                         "1\0",
                                                         6)
                                           << false;
    QTest::newRow("a control byte in line 2") << QByteArray("a|1\nb\x03|2\n") << false;
    // Tab, form feed and the closing end-of-file mark are accepted, unlike the byte 03 in the row
    // above.
    QTest::newRow("tab, page end, end-of-file mark") << QByteArray("a\t|1\f\nb|2\n\x1a") << true;
}

void TestTextFile::aFileThatIsNoTextGivesNoLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    const TextFile::Read read = TextFile::readText(write(bytes));
    QCOMPARE(read.outcome,
             text ? TextFile::Read::Outcome::Lines : TextFile::Read::Outcome::NotText);
    QCOMPARE(read.lines.isEmpty(), !text);
    // readLines yields a value exactly when readText finds lines.
    QCOMPARE(TextFile::readLines(write(bytes)).has_value(), text);
}

// A bank is read as far as its series reads it: what lies beyond is never looked at, whatever
// ends its lines.
void TestTextFile::onlyTheLinesAskedForAreRead() {
    // The check runs once for each kind of line end.
    for (const QByteArray end : {"\n", "\r", "\r\n"}) {
        const QByteArray lines = "een" + end + "twee" + end + "drie" + end;
        // 4096 zero bytes follow the three lines. Asking for 3 lines must return without reaching
        // them, while asking for 4 reaches them and the file counts as not text.
        const QString path = write(lines + QByteArray(4096, '\0'));
        const TextFile::Read read = TextFile::readText(path, 3);
        QCOMPARE(read.outcome, TextFile::Read::Outcome::Lines);
        QCOMPARE(read.lines, (QStringList{"een", "twee", "drie"}));
        QCOMPARE(TextFile::readText(path, 4).outcome, TextFile::Read::Outcome::NotText);
    }
    // Asking for more lines than the file holds returns the lines there are.
    QCOMPARE(TextFile::readText(write("een\ntwee"), 5).lines, (QStringList{"een", "twee"}));
}

void TestTextFile::splitFieldsKeepsEmptyFields() {
    // Fields split on the bar and keep empty ones, including the one after a trailing bar; an
    // empty string gives one empty field.
    const QStringList fields = TextFile::splitFields(QStringLiteral("a||b|"));
    QCOMPARE(fields, (QStringList{"a", "", "b", ""}));
    QCOMPARE(TextFile::splitFields(QString()), QStringList{""});
    // field counts from 0, so index 2 is b. An index past the end or a negative one gives an empty
    // string.
    QCOMPARE(TextFile::field(fields, 2), QStringLiteral("b"));
    QCOMPARE(TextFile::field(fields, 4), QString());
    QCOMPARE(TextFile::field(fields, -1), QString());
}

// Runs without a GUI application; the moc include is needed for the Q_OBJECT class declared in
// this file.
QTEST_GUILESS_MAIN(TestTextFile)
#include "test_textfile.moc"
