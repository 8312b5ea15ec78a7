/*
 * Builds WAV files byte by byte in memory and checks WavFileCheck::isPlayable against them.
 * Well-formed RIFF/WAVE files with a format chunk before a data chunk must pass; truncated,
 * misordered, compressed or out-of-range ones must fail. The helpers nest: fmt and the data chunk
 * go through chunk, which pads odd bodies, and riff wraps the chunk list with its length. A last
 * test reads every .wav in a Geluid folder under the working directory.
 */
#include "platform/WavFileCheck.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {
// Defaults are tag 1 (PCM), mono, 22050 Hz and 16 bits; the braced lists in the rows give the
// fields in the order tag, channels, rate, bits.
struct Format {
    quint16 tag = 1, channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
};

// RIFF stores numbers little-endian, so the value is swapped on a big-endian host before its four
// bytes are copied out.
QByteArray le32(quint32 v) {
    v = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}
QByteArray le16(quint16 v) {
    v = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char*>(&v), 2);
}
// The length field counts the body only, and an odd body gets one zero pad byte: "INFOabc" is 7
// bytes, so the chunk says 7 and 8 bytes follow.
QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray bytes = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}
QByteArray fmt(Format f) {
    // Bytes per sample frame, with integer division: stereo 8-bit gives 2, so the byte rate is
    // 44100 × 2 = 88200; mono 12-bit gives 1.
    const quint16 frame = quint16(f.channels * f.bits / 8);
    return chunk("fmt ", le16(f.tag) + le16(f.channels) + le32(f.rate) + le32(f.rate * frame) +
                             le16(frame) + le16(f.bits));
}
QByteArray riff(const QByteArray& chunks) {
    // The RIFF length covers "WAVE" as well as the chunks, hence the 4.
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}
// An even size, so the data chunk needs no pad byte.
const QByteArray Samples(400, '\x10');

bool playable(const QByteArray& bytes) {
    return WavFileCheck::isPlayable(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                    std::size_t(bytes.size()));
}
} // namespace

class TestWavFileCheck : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void clips_data();
    void clips();
    void theShippedClipsPlay();
};

void TestWavFileCheck::clips_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("playable");
    const QByteArray data = chunk("data", Samples);

    QTest::newRow("mono 16-bit") << riff(fmt({}) + data) << true;
    QTest::newRow("stereo 8-bit 44100") << riff(fmt({1, 2, 44100, 8}) + data) << true;
    QTest::newRow("a list chunk of odd length first")
        << riff(chunk("LIST", "INFOabc") + fmt({}) + data) << true;
    // A RIFF length of 0, or one past the end of the bytes, is accepted; only a length ending
    // inside the chunks (5, below) is refused.
    QTest::newRow("RIFF length 0") << "RIFF" + le32(0) + "WAVE" + fmt({}) + data << true;
    QTest::newRow("RIFF length beyond the end")
        << "RIFF" + le32(99999) + "WAVE" + fmt({}) + data << true;

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("RIFF length short of the chunks")
        << "RIFF" + le32(5) + "WAVE" + fmt({}) + data << false;
    QTest::newRow("random bytes") << QByteArray(5000, '\x7f') << false;
    QTest::newRow("no WAVE") << "RIFF" + le32(4) + "AVI " + fmt({}) + data << false;
    QTest::newRow("no format") << riff(data) << false;
    QTest::newRow("data before format") << riff(data + fmt({})) << false;
    QTest::newRow("no data") << riff(fmt({})) << false;
    // One byte is less than one frame of 16-bit mono.
    QTest::newRow("no sample") << riff(fmt({}) + chunk("data", QByteArray(1, '\0'))) << false;
    QTest::newRow("cut short") << riff(fmt({}) + data).chopped(10) << false;
    // The data chunk claims almost 2^32 bytes while only 400 follow.
    QTest::newRow("chunk beyond the end")
        << riff(fmt({}) + "data" + le32(0xFFFFFFF0u) + Samples) << false;
    QTest::newRow("compressed") << riff(fmt({2, 1, 22050, 16}) + data) << false;
    QTest::newRow("100 samples a second") << riff(fmt({1, 1, 100, 16}) + data) << false;
    QTest::newRow("a million samples a second") << riff(fmt({1, 1, 1000000, 16}) + data) << false;
    QTest::newRow("six channels") << riff(fmt({1, 6, 22050, 16}) + data) << false;
    QTest::newRow("12 bits") << riff(fmt({1, 1, 22050, 12}) + data) << false;
    // The format chunk holds only the tag and the channel count.
    QTest::newRow("short format chunk") << riff(chunk("fmt ", le16(1) + le16(1)) + data) << false;
}

void TestWavFileCheck::clips() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, playable);
    QCOMPARE(::playable(bytes), playable);
}

void TestWavFileCheck::theShippedClipsPlay() {
    // The folder is looked up relative to the current directory, so the test must run where Geluid
    // lies.
    const QStringList clips = QDir(QStringLiteral("Geluid")).entryList({QStringLiteral("*.wav")});
    QVERIFY(clips.size() >= 6);
    for (const QString& name : clips) {
        QFile file(QStringLiteral("Geluid/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(playable(file.readAll()), qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestWavFileCheck)
#include "test_wavfilecheck.moc"
