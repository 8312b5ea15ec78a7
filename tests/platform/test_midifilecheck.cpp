/*
 * Checks MidiFileCheck::isPlayable against hand-built MIDI files and against the tunes shipped in
 * the Geluid folder. Helpers in the anonymous namespace assemble a file from a header and one
 * track's event bytes, filling in the track's length. Another helper hands the bytes to isPlayable
 * as an unsigned pointer and a size. files_data builds one row per case with the expected verdict,
 * and files runs each row. Two further tests turn down every proper prefix of a good file and
 * accept each shipped tune.
 */
#include "platform/MidiFileCheck.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// The default header for rows that pass none of their own. QByteArray::fromHex skips the space, so
// its 28 hex digits make 14 bytes.
const QByteArray Header = QByteArray::fromHex("4d546864000000060000000100 60");

// A file of one track holding these events (hex), with the track's length filled in.
QByteArray withTrack(const char* events, const QByteArray& header = Header) {
    // Spaces in the hex only group events for reading; fromHex skips them as invalid characters.
    const QByteArray body = QByteArray::fromHex(events);
    // The length takes four bytes, most significant first: byte i of the size goes to position 3 -
    // i. For OneNote's 12 bytes this gives 00 00 00 0C.
    QByteArray length(4, '\0');
    for (int i = 0; i < 4; ++i)
        length[3 - i] = char((body.size() >> (8 * i)) & 0xFF);
    // An empty header yields the track chunk alone, which rows use to append a second track to a
    // file.
    return header + "MTrk" + length + body;
}

// Twelve bytes that every header row pairs with a changed header, so only the header can decide
// those rows.
const char* const OneNote = "00903c40 30803c40 00ff2f00";

// Reinterprets the array's chars as unsigned bytes; the array still owns them and outlives the
// call.
bool playable(const QByteArray& bytes) {
    return MidiFileCheck::isPlayable(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                     std::size_t(bytes.size()));
}
} // namespace

class TestMidiFileCheck : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void files_data();
    void files();
    void everyShortenedFileIsTurnedDown();
    void theShippedTunesPlay();
};

// Rows up to "format 1, two tracks" must be accepted, every later one turned down. Among the
// accepted rows, bytes after the end of track and a track without an end event still pass.
void TestMidiFileCheck::files_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("playable");
    auto header = [](const char* hex) { return QByteArray::fromHex(hex); };

    QTest::newRow("one note") << withTrack(OneNote) << true;
    QTest::newRow("running status")
        << withTrack("00903c40 10 3e40 10 3c00 00 3e00 00ff2f00") << true;
    QTest::newRow("program, bend, sysex, text, tempo")
        << withTrack("00c005 00e00040 00f003431200f7 00ff0103616263 00ff510307a120 "
                     "10903c40 00ff2f00")
        << true;
    QTest::newRow("bytes after the end of track")
        << withTrack("00903c40 30803c40 00ff2f00 deadbeef") << true;
    QTest::newRow("no end of track") << withTrack("00903c40 30803c40") << true;
    // The first file holds only an end event and uses the two-track header. The second track is
    // appended by passing an empty header.
    QTest::newRow("format 1, two tracks")
        << withTrack("00ff2f00", header("4d5468640000000600010002 0060")) +
               withTrack(OneNote, QByteArray())
        << true;

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("text") << QByteArray("Dit is geen muziek.\n") << false;
    QTest::newRow("header only") << Header << false;
    QTest::newRow("header length 7")
        << withTrack(OneNote, header("4d546864000000070000000100 6000")) << false;
    QTest::newRow("format 3") << withTrack(OneNote, header("4d546864000000060003000100 60"))
                              << false;
    QTest::newRow("no tracks") << header("4d546864000000060000000000 60") << false;
    QTest::newRow("129 tracks") << withTrack(OneNote, header("4d546864000000060001008100 60"))
                                << false;
    QTest::newRow("division 0") << withTrack(OneNote, header("4d546864000000060000000100 00"))
                                << false;
    QTest::newRow("time-code division")
        << withTrack(OneNote, header("4d5468640000000600000001e7 28")) << false;
    QTest::newRow("fewer tracks than announced")
        << withTrack(OneNote, header("4d546864000000060001000200 60")) << false;
    QTest::newRow("another chunk before the track")
        << header("4d546864000000060000000100 60 58666f6f00000002 abcd") +
               withTrack(OneNote, QByteArray())
        << false;
    // The length field claims 255 bytes while only OneNote's 12 follow, so the declared track runs
    // past the end of the data.
    QTest::newRow("track longer than the file")
        << Header + "MTrk" + header("000000ff") + header(OneNote) << false;
    QTest::newRow("running status at the start") << withTrack("003c40 10803c40 00ff2f00") << false;
    QTest::newRow("running status after a meta event")
        << withTrack("00903c40 00ff0100 103c00 00ff2f00") << false;
    QTest::newRow("data byte out of range") << withTrack("0090c040 30803c40 00ff2f00") << false;
    QTest::newRow("tempo 0") << withTrack("00ff5103000000 00903c40 30803c40 00ff2f00") << false;
    QTest::newRow("tempo of two bytes")
        << withTrack("00ff51020001 00903c40 30803c40 00ff2f00") << false;
    QTest::newRow("end of track with data") << withTrack("00903c40 30803c40 00ff2f0100") << false;
    QTest::newRow("time signature of three bytes")
        << withTrack("00ff5803040218 00903c40 30803c40 00ff2f00") << false;
    QTest::newRow("five-byte delta") << withTrack("8080808000 903c40 00ff2f00") << false;
    QTest::newRow("system real-time byte") << withTrack("00f8 00903c40 30803c40 00ff2f00") << false;
    QTest::newRow("event across the track's end") << withTrack("00903c40 30803c") << false;
    QTest::newRow("sysex beyond the track") << withTrack("00f07f0102 00ff2f00") << false;
    QTest::newRow("over on its first tick") << withTrack("00903c40 00803c40 00ff2f00") << false;
    QTest::newRow("only a dropped meta event after the first tick")
        << withTrack("00903c40 00803c40 40ff2900") << false;
    QTest::newRow("sysex escape") << withTrack("00f70190 00903c40 30803c40 00ff2f00") << false;
    QTest::newRow("nothing but the end") << withTrack("00ff2f00") << false;
    QTest::newRow("ticks beyond the clock")
        << withTrack("ffffff7f 903c40 ffffff7f 803c40 00ff2f00") << false;
}

void TestMidiFileCheck::files() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, playable);
    QCOMPARE(::playable(bytes), playable);
}

// Cuts the good file at every length from 0 up to one byte short of whole, naming the failing size
// in the message. The last check passes a null pointer with a nonzero size.
void TestMidiFileCheck::everyShortenedFileIsTurnedDown() {
    const QByteArray whole = withTrack(OneNote);
    QVERIFY(playable(whole));
    for (int size = 0; size < whole.size(); ++size)
        QVERIFY2(!playable(whole.left(size)), qPrintable(QString::number(size)));
    QVERIFY(!MidiFileCheck::isPlayable(nullptr, 10));
}

void TestMidiFileCheck::theShippedTunesPlay() {
    // The folder is relative, so the test must run from a directory that holds Geluid. Exactly
    // eight .mid files are expected there, which catches a missing or extra tune before any is
    // checked.
    const QStringList tunes = QDir(QStringLiteral("Geluid")).entryList({QStringLiteral("*.mid")});
    QCOMPARE(tunes.size(), 8);
    for (const QString& name : tunes) {
        QFile file(QStringLiteral("Geluid/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(playable(file.readAll()), qPrintable(name));
    }
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestMidiFileCheck)
#include "test_midifilecheck.moc"
