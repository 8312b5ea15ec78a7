// Checks the files the artwork tool stages: pictures at their sizes and formats, clips with a
// valid header and a quiet start and end, tunes that parse, last long enough and end at home.
#include "exercises/figures/ContentSortRules.h"
#include "exercises/figures/FigureCatalogue.h"
#include "platform/wmf/WmfDocument.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

namespace {
// Every path is resolved under this directory. It is the value of the ZORVALI_STAGE environment
// variable when that is set and non-empty, and the current directory otherwise.
QString stage() {
    const QString fromEnvironment = qEnvironmentVariable("ZORVALI_STAGE");
    return fromEnvironment.isEmpty() ? QStringLiteral(".") : fromEnvironment;
}

// Returns the whole file under the stage, or an empty array when the file cannot be opened.
// Callers then fail on their size or header checks rather than here.
QByteArray readAll(const QString& relative) {
    QFile file(stage() + "/" + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads four bytes at `at` as a little-endian unsigned value, which is how WAV chunk fields are
// stored. It does no bounds check, so the caller must make sure that at + 4 does not pass the end.
quint32 le32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
// Two-byte counterpart of le32, with the same bounds left to the caller.
quint16 le16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// --- a small reader for standard MIDI files ---------------------------------------------

struct MidiNote {
    // Absolute ticks, counted from the start of the note's own track, at which the note began and
    // at which it was released.
    quint32 on, off;
    int channel, key;
};

// Result of readMidi. An empty error means every track parsed. seconds is the playing time up to
// endTick under the tempo map. barTicks is one bar in ticks: four quarter notes unless a time
// signature event replaces it.
struct MidiSummary {
    QString error;
    double seconds = 0;
    quint32 endTick = 0;
    quint32 barTicks = 0;
    std::vector<MidiNote> notes;
};

// Decodes a MIDI variable-length quantity of up to four bytes, seven payload bits each, most
// significant first, with the top bit set on every byte but the last. For example, bytes 0x81 0x40
// give (1 << 7) | 0x40 = 192. Running into `end`, or reading a fourth byte that still has its top
// bit set, clears ok and returns 0. The function never sets ok to true, so the caller must start
// it as true.
quint32 readVariable(const QByteArray& b, qsizetype& at, qsizetype end, bool& ok) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end) {
            ok = false;
            return 0;
        }
        const quint8 byte = quint8(b[at++]);
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            return value;
    }
    ok = false;
    return 0;
}

// Checks the header, then walks each track chunk in turn. Tempo changes go into one tick-keyed map
// shared by all tracks, and each note-on is paired with its note-off by channel and key. At the
// end the tempo map is turned into seconds. Any structural problem sets error and returns early,
// keeping whatever was collected so far.
MidiSummary readMidi(const QByteArray& b) {
    MidiSummary s;
    // The header chunk must be "MThd" with a length of exactly 6. That places format, track count
    // and ppq at offsets 8, 10 and 12, and the first track at 14.
    if (b.size() < 14 || !b.startsWith("MThd") || qFromBigEndian<quint32>(b.constData() + 4) != 6) {
        s.error = "no MThd header";
        return s;
    }
    const int format = qFromBigEndian<quint16>(b.constData() + 8);
    const int tracks = qFromBigEndian<quint16>(b.constData() + 10);
    const int ppq = qFromBigEndian<quint16>(b.constData() + 12);
    // Only formats 0 and 1 pass. A ppq with its top bit set would mean SMPTE timing, which the
    // seconds sum cannot use, and a ppq of zero would divide by zero below.
    if (format > 1 || tracks < 1 || ppq <= 0 || ppq >= 0x8000) {
        s.error = "bad header values";
        return s;
    }
    // Until a tempo event appears, tick 0 runs at 500000 microseconds per quarter note, the MIDI
    // default. A tempo event at tick 0 in any track overwrites this entry.
    std::map<quint32, quint32> tempos{{0, 500000}};
    // The default bar is four quarter notes, so ppq 480 gives 1920 ticks.
    s.barTicks = 4 * quint32(ppq);
    qsizetype at = 14;
    for (int t = 0; t < tracks; ++t) {
        // Each track must start with an MTrk tag and a big-endian length. `end` marks where its
        // events stop and where the next chunk begins.
        if (at + 8 > b.size() || b.mid(at, 4) != "MTrk") {
            s.error = QString("track %1 missing").arg(t);
            return s;
        }
        const qsizetype end = at + 8 + qFromBigEndian<quint32>(b.constData() + at + 4);
        if (end > b.size()) {
            s.error = "track runs past the end";
            return s;
        }
        at += 8;
        // Delta times add up within one track only, so the tick clock restarts at zero for each
        // track.
        quint32 tick = 0;
        // Running status: the last channel status byte seen, reused when an event begins with a
        // data byte instead.
        quint8 running = 0;
        bool ended = false, ok = true;
        // Notes being held, keyed by channel and key and mapped to their start tick. A second
        // note-on for the same pair overwrites the start. Notes still held when the track ends are
        // never recorded.
        std::map<std::pair<int, int>, quint32> sounding;
        // The loop stops at the chunk end, on a decoding error, or right after the end-of-track
        // meta event.
        while (at < end && ok && !ended) {
            tick += readVariable(b, at, end, ok);
            if (!ok || at >= end)
                break;
            quint8 status = quint8(b[at]);
            // A meta event is a type byte followed by a variable length and that many payload
            // bytes, all skipped over after the few types below are read.
            if (status == 0xFF) {
                const quint8 type = quint8(b[at + 1]);
                at += 2;
                const quint32 length = readVariable(b, at, end, ok);
                if (!ok || at + qsizetype(length) > end)
                    break;
                // A set-tempo event holds three big-endian bytes of microseconds per quarter note.
                // It is stored at this track's tick, so a later event at the same tick, in any
                // track, replaces it.
                if (type == 0x51 && length == 3)
                    tempos[tick] =
                        (quint8(b[at]) << 16) | (quint8(b[at + 1]) << 8) | quint8(b[at + 2]);
                // A time signature gives a numerator and a power-of-two denominator exponent, so a
                // bar is numerator * 4 / 2^exponent quarter notes. For 3/4 at ppq 480, bytes 3 and
                // 2 give 3 * 4 * 480 / 4 = 1440 ticks. Only the last time signature read in the
                // file is kept.
                if (type == 0x58 && length == 4)
                    s.barTicks =
                        quint32(quint8(b[at])) * 4 * quint32(ppq) / (1u << quint8(b[at + 1]));
                // End of track stops this track's loop once its payload is skipped.
                ended = type == 0x2F;
                at += length;
                continue;
            }
            // A byte with the top bit set becomes the new running status and is consumed. A data
            // byte reuses the previous status and stays in place, to be read as the first data
            // byte.
            if (status & 0x80)
                running = status, ++at;
            else
                status = running;
            const int kind = status & 0xF0, channel = status & 0x0F;
            // Program change and channel pressure carry one data byte. Every other status reaching
            // here is treated as carrying two.
            const int size = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            // A data byte before any status leaves running at 0, whose top bit is clear, so the
            // track is reported broken. A message cut off by the chunk end is reported the same
            // way.
            if (!(status & 0x80) || at + size > end) {
                ok = false;
                break;
            }
            const int key = quint8(b[at]), velocity = size > 1 ? quint8(b[at + 1]) : 0;
            at += size;
            // A note-on with velocity zero falls through to the release branch, as the MIDI
            // standard allows. A release with no matching held note is ignored.
            if (kind == 0x90 && velocity > 0) {
                sounding[{channel, key}] = tick;
            } else if (kind == 0x80 || kind == 0x90) {
                const auto it = sounding.find({channel, key});
                if (it != sounding.end()) {
                    s.notes.push_back({it->second, tick, channel, key});
                    sounding.erase(it);
                }
            }
        }
        // A track that reaches its chunk end without the end-of-track event fails, just like one
        // with a decoding error.
        if (!ok || !ended) {
            s.error = QString("track %1 is broken or has no end").arg(t);
            return s;
        }
        // The tune's length in ticks is that of its longest track.
        s.endTick = std::max(s.endTick, tick);
        // Jumps to the declared chunk end, skipping any bytes after the end-of-track event.
        at = end;
    }
    // Walks the tempo changes in tick order. For each stretch it adds (ticks / ppq) quarter notes
    // times the microseconds per quarter. Changes past endTick are clamped to it and add nothing.
    // Example: ppq 480, endTick 9600, 500000 at tick 0 and 250000 at tick 4800. The loop adds 0,
    // then 10 * 0.5 = 5 s, and the tail adds 10 * 0.25 = 2.5 s, for 7.5 s in all.
    quint32 previousTick = 0, tempo = 500000;
    for (const auto& [tick, microseconds] : tempos) {
        const quint32 until = std::min(tick, s.endTick);
        s.seconds += double(until - std::min(previousTick, until)) / ppq * tempo / 1e6;
        // Once a change is clamped to endTick, previousTick stays there, so neither later entries
        // nor the tail add time.
        previousTick = std::max(previousTick, until);
        tempo = microseconds;
    }
    s.seconds += double(s.endTick - previousTick) / ppq * tempo / 1e6;
    return s;
}

// The pitch class of the lowest tuned note sounding at `tick`, or -1.
int lowestAt(const MidiSummary& s, quint32 tick) {
    // Starts above the highest MIDI key, 127, so any sounding note replaces it; channel 9 is
    // skipped as percussion. A note counts at tick t when on <= t < off, so a note released
    // exactly at t does not. Keys 48 and 60 both give pitch class 0.
    int lowest = 128;
    for (const MidiNote& n : s.notes)
        if (n.channel != 9 && n.on <= tick && tick < n.off)
            lowest = std::min(lowest, n.key);
    return lowest == 128 ? -1 : lowest % 12;
}
} // namespace

// Data-driven Qt tests on files under stage(). Each *_data slot lists rows, and its partner slot
// runs once per row.
class ArtworkFilesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row holds the path under the stage, the exact pixel size, and whether the top-left
    // pixel must be fully transparent.
    void pictures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        // The file number is zero-padded to two digits while the row name is not, so 0 gives row
        // thermom0 and file thermom00.gif.
        for (int i : {0, 15, 63})
            QTest::newRow(qPrintable(QString("thermom%1").arg(i)))
                << QString("Beeld3/thermom%1.gif").arg(i, 2, 10, QChar('0')) << QSize(81, 465)
                << true;
        for (int n : {0, 1, 27})
            QTest::newRow(qPrintable(QString("thermo%1").arg(n)))
                << QString("Beeld2/thermo%1.gif").arg(n, 2, 10, QChar('0')) << QSize(41, 353)
                << true;
        for (int b = 1; b <= 3; ++b)
            QTest::newRow(qPrintable(QString("weegschaal%1").arg(b)))
                << QString("Beeld/weegschaal%1.gif").arg(b) << QSize(494, 262) << true;
        for (int b = 1; b <= 6; ++b)
            QTest::newRow(qPrintable(QString("blokje%1").arg(b)))
                << QString("Beeld/blokje%1.gif").arg(b) << QSize(105, 51) << true;
        QTest::newRow("vakantie1") << "Beeld/vakantie1.gif" << QSize(273, 249) << false;
        QTest::newRow("zwaar") << "Beeld/zwaar.gif" << QSize(185, 241) << true;
        QTest::newRow("hand") << "Beeld/design/hand.png" << QSize(32, 32) << true;
        QTest::newRow("gezicht_blij") << "Beeld/design/gezicht_blij.png" << QSize(49, 49) << true;
        QTest::newRow("gezicht_droef") << "Beeld/design/gezicht_droef.png" << QSize(49, 49) << true;
        // The same ten numbers drive balloonsHaveTheirOwnColours, so a change to this list should
        // be made there as well.
        for (const char* n : {"1", "2", "3", "4", "5", "6", "8", "9", "10", "11"})
            QTest::newRow(n) << QString("Beeld/ballon%1.gif").arg(n) << QSize(92, 129) << true;
        QTest::newRow("kind00") << "Beeld/kind00.gif" << QSize(244, 313) << true;
        QTest::newRow("boertje") << "Beeld/boertje.gif" << QSize(180, 421) << true;
        QTest::newRow("background")
            << "Beeld/design/menu_achtergrond.png" << QSize(1042, 745) << false;
        QTest::newRow("logo") << "Beeld/design/logo.png" << QSize(233, 145) << true;
        for (const char* icon : {"over", "muziekkeuze", "muziek", "geluid_aan", "geluid_uit",
                                 "sluiten", "tips1", "tips2", "help", "rekenen", "informatie",
                                 "spieken", "instellingen", "verder", "terug"})
            QTest::newRow(icon) << QString("Beeld/design/%1.png").arg(icon) << QSize(42, 42)
                                << true;
        for (const char* icon : {"info_terug", "info_volgende"})
            QTest::newRow(icon) << QString("Beeld/design/%1.png").arg(icon) << QSize(42, 42)
                                << true;
        for (const char* arrow : {"pijl_omhoog", "pijl_omlaag"})
            QTest::newRow(arrow) << QString("Beeld/design/%1.png").arg(arrow) << QSize(23, 23)
                                 << false;
        QTest::newRow("exercise background")
            << "Beeld/design/oefening_achtergrond.png" << QSize(850, 580) << false;
        QTest::newRow("goed") << "Beeld/design/goed.png" << QSize(49, 49) << true;
        QTest::newRow("fout") << "Beeld/design/fout.png" << QSize(49, 49) << true;
        QTest::newRow("ogen_achter") << "Beeld/design/ogen_achter.png" << QSize(97, 49) << true;
        QTest::newRow("pupil") << "Beeld/design/pupil.png" << QSize(25, 25) << true;
        QTest::newRow("rekenmachine") << "Beeld/rekenmachine.gif" << QSize(289, 433) << false;
        QTest::newRow("lachen") << "Beeld2/lachen.gif" << QSize(89, 79) << false;
        QTest::newRow("indianen") << "Beeld2/indianen.gif" << QSize(297, 63) << false;
        QTest::newRow("euro") << "Beeld2/euro.gif" << QSize(89, 87) << false;
        QTest::newRow("euro2a") << "Beeld2/euro2a.gif" << QSize(65, 95) << false;
        QTest::newRow("lachebek") << "Beeld2/lachebek.gif" << QSize(161, 167) << false;
        QTest::newRow("ladder") << "Beeld/ladder.gif" << QSize(252, 353) << true;
        QTest::newRow("klok1") << "Beeld/klok1.gif" << QSize(209, 225) << true;
        QTest::newRow("klok2") << "Beeld/klok2.gif" << QSize(240, 240) << true;
        QTest::newRow("chrono") << "Beeld/chrono.gif" << QSize(249, 207) << true;
        for (const char* bar : {"maatbalk", "maatbalk2", "maatbalk3", "maatbalk4"})
            QTest::newRow(bar) << QString("Beeld/%1.gif").arg(bar) << QSize(493, 118) << false;
        // One row per catalogue figure of each of the three kinds, all 193 by 193, so figures
        // added to the catalogue are checked without touching this list.
        for (const auto kind : {FigureCatalogue::Kind::Block, FigureCatalogue::Kind::Rectangle,
                                FigureCatalogue::Kind::ThreeParts})
            for (const FigureCatalogue::Figure& f : FigureCatalogue::all(kind))
                QTest::newRow(f.picture)
                    << QString("Beeld/%1").arg(f.picture) << QSize(193, 193) << true;
        // One row per content-sort object picture, each 152 by 148.
        for (const ContentSortRules::Object& o : ContentSortRules::kObjects)
            QTest::newRow(o.picture)
                << QString("Beeld/%1").arg(o.picture) << QSize(152, 148) << true;
        QTest::newRow("afvalbak") << "Beeld/afvalbak.gif" << QSize(167, 188) << true;
        QTest::newRow("klok_analoog") << "Beeld/design/klok_analoog.png" << QSize(81, 80) << true;
        QTest::newRow("klok_digitaal") << "Beeld/design/klok_digitaal.png" << QSize(81, 80) << true;
        QTest::newRow("klok03") << "Beeld/klok03.gif" << QSize(177, 345) << true;
        QTest::newRow("Beeld5 klok1") << "Beeld5/klok1.gif" << QSize(209, 225) << true;
        for (const char* clock : {"0100", "0415", "0730", "1155", "1200"})
            QTest::newRow(clock) << QString("Beeld5/klok_%1.gif").arg(clock) << QSize(200, 200)
                                 << true;
        for (const char* part : {"ochtend", "middag", "avond", "nacht"})
            QTest::newRow(part) << QString("Beeld5/%1.gif").arg(part) << QSize(100, 100) << true;
        for (const char* thing : {"trein", "bus", "film", "voetbal", "taart", "zwemmen", "fiets",
                                  "vliegtuig", "school", "wekker", "tv", "auto", "boek", "pizza"})
            QTest::newRow(thing) << QString("Beeld5/%1.gif").arg(thing) << QSize(210, 210) << true;
        for (const char* icon : {"tijd_info1", "tijd_info2"})
            QTest::newRow(icon) << QString("Beeld/design/%1.png").arg(icon) << QSize(42, 42)
                                << true;
        for (const char* arrow : {"kalender_vorig", "kalender_volgend"})
            QTest::newRow(arrow) << QString("Beeld/design/%1.png").arg(arrow) << QSize(25, 25)
                                 << false;
        QTest::newRow("thermometer2") << "Beeld/thermometer2.gif" << QSize(81, 473) << true;
        QTest::newRow("procent01") << "Beeld/procent01.gif" << QSize(297, 329) << true;
        QTest::newRow("procent02") << "Beeld/procent02.gif" << QSize(78, 71) << true;
        QTest::newRow("procent03") << "Beeld/procent03.gif" << QSize(302, 271) << true;
        for (const char* field : {"00", "01", "07", "25", "50"})
            QTest::newRow(qPrintable(QString("procentA%1").arg(field)))
                << QString("Beeld4/procentA%1.gif").arg(field) << QSize(225, 233) << false;
        for (const char* n : {"1", "2", "3", "4"})
            QTest::newRow(qPrintable(QString("knopB%1").arg(n)))
                << QString("Beeld/knopB%1.gif").arg(n) << QSize(97, 97) << true;
        QTest::newRow("keuzeknop") << "Beeld/design/keuzeknop.png" << QSize(121, 50) << true;
        QTest::newRow("vragend") << "Beeld/vragend.gif" << QSize(297, 401) << true;
        QTest::newRow("sportwagen2") << "Beeld/sportwagen2.gif" << QSize(473, 217) << true;
        QTest::newRow("winkelwagen") << "Beeld/winkelwagen.gif" << QSize(233, 249) << true;
        // The row name and the path are built from one string, so they cannot drift apart.
        for (const char* euros : {"5", "10", "20", "50", "100", "200", "500"}) {
            const QString name = QString("biljet%1").arg(euros);
            QTest::newRow(qPrintable(name)) << "Beeld/" + name + ".gif" << QSize(331, 191) << true;
        }
        for (const char* coin :
             {"2euro", "1euro", "50cent", "20cent", "10cent", "5cent", "2cent", "1cent"}) {
            const QString name = QString("munt%1").arg(coin);
            QTest::newRow(qPrintable(name)) << "Beeld/" + name + ".gif" << QSize(110, 110) << true;
        }
        for (const char* coin : {"2e", "1e", "50c", "20c", "10c", "5c", "2c", "1c"}) {
            // Here the full path itself serves as the row name.
            const QString clicked = QString("Beeld6/%1v.gif").arg(coin);
            QTest::newRow(qPrintable(clicked)) << clicked << QSize(110, 110) << true;
        }
        QTest::newRow("pile 2 euro") << "Beeld6/2e2.gif" << QSize(112, 112) << true;
        QTest::newRow("pile 1 cent") << "Beeld6/1c2.gif" << QSize(72, 72) << true;
        QTest::newRow("pile 500 euro") << "Beeld6/500e2.gif" << QSize(240, 123) << true;
        QTest::newRow("pile 5 euro") << "Beeld6/5e2.gif" << QSize(200, 123) << true;
        QTest::newRow("euro2") << "Beeld/euro2.gif" << QSize(166, 150) << true;
        QTest::newRow("man-kassa") << "Beeld/man-kassa.gif" << QSize(201, 233) << true;
        QTest::newRow("plusmin") << "Beeld/design/plusmin.png" << QSize(42, 42) << true;
        QTest::newRow("pijlO2") << "Beeld/pijlO2.gif" << QSize(49, 97) << true;
        QTest::newRow("pijlB2") << "Beeld/pijlB2.gif" << QSize(49, 97) << true;
        QTest::newRow("geld2") << "Beeld/geld2.gif" << QSize(294, 206) << true;
        QTest::newRow("kassa2") << "Beeld/kassa2.gif" << QSize(313, 177) << true;
        QTest::newRow("inkopen") << "Beeld/inkopen.gif" << QSize(265, 305) << true;
        QTest::newRow("winkelkar0") << "Beeld/winkelkar0.gif" << QSize(225, 233) << true;
        QTest::newRow("kartondoos") << "Beeld/kartondoos.gif" << QSize(111, 137) << true;
        QTest::newRow("plant01") << "Beeld/plant01.gif" << QSize(137, 145) << true;
        QTest::newRow("plant02") << "Beeld/plant02.gif" << QSize(121, 145) << true;
        for (const char* arrow : {"pijl_links", "pijl_rechts"})
            QTest::newRow(arrow) << QString("Beeld/design/%1.png").arg(arrow) << QSize(42, 42)
                                 << false;
        QTest::newRow("length background")
            << "Beeld/design/oefening_achtergrond_lengte.png" << QSize(850, 580) << false;
    }

    // The reader must report the format that matches the extension. Converting to ARGB32 makes
    // alpha readable for paletted GIFs too. A failed read yields a null image, reported with the
    // reader's error text.
    void pictures() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        QImageReader reader(stage() + "/" + file);
        QCOMPARE(reader.format(), file.endsWith(".gif") ? QByteArray("gif") : QByteArray("png"));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        // The corner's transparency must match the flag both ways, so a transparent corner on a
        // row flagged false also fails.
        QCOMPARE(qAlpha(image.pixel(0, 0)) == 0, transparent);
        // More than a sixth of the pixels must be fully opaque. A 42 by 42 icon has 1764 pixels,
        // so it needs at least 295.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        QVERIFY2(opaque > image.width() * image.height() / 6, "hardly anything drawn");
    }

    // Ten topics, ten colours: no two balloons share their rubber's colour.
    void balloonsHaveTheirOwnColours() {
        // Samples the pixel at (14, 60) in each balloon. Its summed absolute RGB difference from
        // every earlier sample must exceed 40, so each pair is compared once. For example,
        // (200,0,0) against (180,10,0) gives 30, which fails.
        std::vector<QRgb> colours;
        for (const char* n : {"1", "2", "3", "4", "5", "6", "8", "9", "10", "11"}) {
            const QImage balloon(stage() + QString("/Beeld/ballon%1.gif").arg(n));
            QVERIFY(!balloon.isNull());
            const QRgb c = balloon.pixel(14, 60);
            for (QRgb other : colours) {
                const int distance = std::abs(qRed(c) - qRed(other)) +
                                     std::abs(qGreen(c) - qGreen(other)) +
                                     std::abs(qBlue(c) - qBlue(other));
                QVERIFY2(distance > 40,
                         qPrintable(QString("ballon%1 looks like another balloon").arg(n)));
            }
            colours.push_back(c);
        }
    }

    // Renders the vector picture at its own size onto white, then counts pixels with red above
    // 200, green from 121 to 189 and blue below 110. Of 305 * 385 = 117425 pixels, more than 14678
    // must match.
    void goodbyeCatIsDrawn() {
        const auto document = WmfDocument::parse(readAll("Beeld/kind09.wmf"));
        QVERIFY(document);
        QCOMPARE(document->size(), QSize(305, 385));
        QImage image(document->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            document->render(painter, QRectF(QPointF(0, 0), QSizeF(document->size())));
        }
        int fur = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                fur += qRed(p) > 200 && qGreen(p) > 120 && qGreen(p) < 190 && qBlue(p) < 110;
            }
        QVERIFY2(fur > image.width() * image.height() / 8, "the ginger cat is missing");
    }

    // The children beside the typed-answer exercises: vector pictures of one size, each with
    // a colourful drawing over most of it.
    void exerciseChildren_data() {
        // The rows are split over several loops, but every row is checked the same way and is
        // named by its two-digit number.
        QTest::addColumn<QString>("file");
        for (const char* n : {"11", "12"})
            QTest::newRow(n) << QString("Beeld/kind%1.wmf").arg(n);
        for (const char* n :
             {"01", "02", "03", "04", "05", "06", "07", "08", "10", "16", "17", "18", "36"})
            QTest::newRow(n) << QString("Beeld/kind%1.wmf").arg(n);
        for (const char* n : {"21", "22", "31", "34"})
            QTest::newRow(n) << QString("Beeld/kind%1.wmf").arg(n);
        for (const char* n : {"24", "27"})
            QTest::newRow(n) << QString("Beeld/kind%1.wmf").arg(n);
        for (const char* n : {"19", "20", "23", "25", "26", "28", "30", "33", "35"})
            QTest::newRow(n) << QString("Beeld/kind%1.wmf").arg(n);
        for (const char* n : {"13", "14", "15", "29"})
            QTest::newRow(n) << QString("Beeld/kind%1.wmf").arg(n);
    }

    // Every picture must be 353 by 545, or 192385 pixels. More than 38477 must be non-white, and
    // more than 16032 must have both saturation and value above 120 on Qt's 0 to 255 scale.
    void exerciseChildren() {
        QFETCH(QString, file);
        const auto document = WmfDocument::parse(readAll(file));
        QVERIFY(document);
        QCOMPARE(document->size(), QSize(353, 545));
        QImage image(document->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            document->render(painter, QRectF(QPointF(0, 0), QSizeF(document->size())));
        }
        int drawn = 0, bright = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                drawn += c != Qt::white;
                bright += c.saturation() > 120 && c.value() > 120;
            }
        const int area = image.width() * image.height();
        QVERIFY2(drawn > area / 5, qPrintable(QString("only %1 pixels drawn").arg(drawn)));
        QVERIFY2(bright > area / 12, "hardly any bright colour");
    }

    // The pupils move with their left edges over 6..21 (left eye) and 51..66 (right eye) and
    // their tops over 4..19. Wherever they are, they lie on the whites, and the shut lids of
    // the last blink frame hide them; the lids close further with every frame.
    void eyes() {
        const QImage behind = QImage(stage() + "/Beeld/design/ogen_achter.png")
                                  .convertToFormat(QImage::Format_ARGB32);
        const QImage pupil =
            QImage(stage() + "/Beeld/design/pupil.png").convertToFormat(QImage::Format_ARGB32);
        std::vector<QImage> lids;
        // Loads lid frames ogen0 to ogen3. The point (26, 43) must be clear in frames 0 to 2 and
        // opaque only in frame 3.
        for (int frame = 0; frame < 4; ++frame) {
            lids.push_back(QImage(stage() + QString("/Beeld/design/ogen%1.png").arg(frame))
                               .convertToFormat(QImage::Format_ARGB32));
            QCOMPARE(lids.back().size(), QSize(97, 49));
            QCOMPARE(qAlpha(lids.back().pixel(26, 43)), frame == 3 ? 255 : 0); // low in an eye
        }
        QCOMPARE(behind.size(), QSize(97, 49));
        QCOMPARE(pupil.size(), QSize(25, 25));
        QCOMPARE(qAlpha(pupil.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(pupil.pixel(12, 12)), 255);
        QCOMPARE(qAlpha(behind.pixel(0, 0)), 0); // the screen shows around the whites
        // Tries every pupil position, 16 lefts by 16 tops per eye. Each pupil pixel with alpha of
        // at least 128 must fall on a fully opaque pixel of both the whites and the last lid
        // frame. The farthest position, left 66 and top 19, reaches x 90 and y 43, which stays
        // inside the 97 by 49 images.
        for (const int eyeLeft : {6, 51})
            for (int top = 4; top <= 19; ++top)
                for (int left = eyeLeft; left <= eyeLeft + 15; ++left)
                    for (int y = 0; y < 25; ++y)
                        for (int x = 0; x < 25; ++x) {
                            if (qAlpha(pupil.pixel(x, y)) < 128)
                                continue;
                            const QPoint at(left + x, top + y);
                            QVERIFY2(qAlpha(behind.pixel(at)) == 255,
                                     qPrintable(QString("pupil off the white at %1,%2")
                                                    .arg(at.x())
                                                    .arg(at.y())));
                            QVERIFY2(qAlpha(lids[3].pixel(at)) == 255,
                                     "a pupil shows through the shut lids");
                        }
        // Starting at -1 lets the first frame cover nothing. Each later frame must then cover
        // strictly more fully opaque pixels than the one before.
        int previous = -1;
        for (const QImage& lid : lids) {
            int covered = 0;
            for (int y = 0; y < lid.height(); ++y)
                for (int x = 0; x < lid.width(); ++x)
                    covered += qAlpha(lid.pixel(x, y)) == 255;
            QVERIFY2(covered > previous, "the lids do not close step by step");
            previous = covered;
        }
    }

    // Each row holds a file under Geluid and the inclusive range its length in milliseconds must
    // fall in.
    void clips_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("shortestMs");
        QTest::addColumn<int>("longestMs");
        QTest::newRow("goed") << "goed.wav" << 500 << 800;
        QTest::newRow("fout") << "fout.wav" << 400 << 600;
        QTest::newRow("klik") << "klik.wav" << 15 << 50;
        QTest::newRow("blip") << "blip.wav" << 60 << 100;
        QTest::newRow("whoosh") << "whoosh.wav" << 300 << 500;
        QTest::newRow("kassa") << "kassa.wav" << 550 << 850;
    }

    void clips() {
        QFETCH(QString, file);
        QFETCH(int, shortestMs);
        QFETCH(int, longestMs);
        const QByteArray wav = readAll("Geluid/" + file);
        QVERIFY(wav.size() >= 44);
        QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE");
        // The RIFF size at offset 4 counts everything after the first 8 bytes, so it plus 8 must
        // equal the file size.
        QCOMPARE(qsizetype(le32(wav, 4)) + 8, wav.size());
        qsizetype at = 12, data = -1;
        quint32 dataBytes = 0;
        bool pcmMono16 = false;
        // Walks the chunks from offset 12. Each has a four-byte id, a little-endian length and a
        // payload padded to an even size. A chunk claiming more bytes than remain ends the walk.
        // When several fmt or data chunks appear, the last one wins.
        while (at + 8 <= wav.size()) {
            const quint32 length = le32(wav, at + 4);
            if (at + 8 + qsizetype(length) > wav.size())
                break;
            if (wav.mid(at, 4) == "fmt " && length >= 16)
                pcmMono16 = le16(wav, at + 8) == 1 && le16(wav, at + 10) == 1 &&
                            le32(wav, at + 12) == 22050 && le16(wav, at + 22) == 16;
            if (wav.mid(at, 4) == "data")
                data = at + 8, dataBytes = length;
            at += 8 + length + (length & 1);
        }
        QVERIFY2(pcmMono16, "not 16-bit mono PCM at 22050 Hz");
        // data is either -1 or at least 20, so a test for greater than zero is enough. An odd byte
        // count would split a sample.
        QVERIFY(data > 0 && dataBytes >= 4 && dataBytes % 2 == 0);
        const int samples = int(dataBytes / 2);
        // Integer division truncates. 11025 samples give 500 ms, and 330 samples give 14 ms, which
        // is too short even for klik.
        const int ms = samples * 1000 / 22050;
        QVERIFY2(ms >= shortestMs && ms <= longestMs, qPrintable(QString("%1 ms").arg(ms)));
        int peak = 0;
        // The peak is the largest absolute signed 16-bit sample. It must lie strictly between 3000
        // and 32000, so the clip is neither almost silent nor at full scale.
        for (int i = 0; i < samples; ++i)
            peak = std::max(peak, std::abs(int(qint16(le16(wav, data + 2 * i)))));
        QVERIFY2(peak > 3000 && peak < 32000, qPrintable(QString("peak %1").arg(peak)));
        QVERIFY(std::abs(int(qint16(le16(wav, data)))) < 600); // fades: no pop at either end
        QVERIFY(std::abs(int(qint16(le16(wav, data + 2 * (samples - 1))))) < 600);
    }

    // Each row is one MIDI file under Geluid.
    void tunes_data() {
        QTest::addColumn<QString>("file");
        for (const char* f : {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                              "duits.mid", "singingrain.mid", "pipeswed.mid", "mission.mid"})
            QTest::newRow(f) << QString(f);
    }

    // The tune must parse, play for at least 30 seconds, and have completed notes on at least two
    // channels other than the percussion channel 9.
    void tunes() {
        QFETCH(QString, file);
        const MidiSummary tune = readMidi(readAll("Geluid/" + file));
        QVERIFY2(tune.error.isEmpty(), qPrintable(tune.error));
        QVERIFY2(tune.seconds >= 30.0, qPrintable(QString("%1 s").arg(tune.seconds)));
        std::set<int> channels;
        for (const MidiNote& n : tune.notes)
            if (n.channel != 9)
                channels.insert(n.channel);
        QVERIFY2(channels.size() >= 2, "a melody needs its accompaniment");
        // It ends where it began, so it can start again: the bass of the last bar is the
        // home note heard first.
        quint32 first = tune.endTick;
        // Finds the earliest start of a tuned note. With no tuned notes, first stays at endTick.
        for (const MidiNote& n : tune.notes)
            if (n.channel != 9)
                first = std::min(first, n.on);
        // This guards the unsigned subtraction below. The comparison takes the pitch class of the
        // lowest tuned note one bar before the end and the one at the first tuned note. If nothing
        // tuned sounds at either tick, both give -1 and compare equal.
        QVERIFY(tune.endTick >= tune.barTicks);
        QCOMPARE(lowestAt(tune, tune.endTick - tune.barTicks), lowestAt(tune, first));
    }
};

// Generates main to run the test class. The moc include that follows is needed because a Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(ArtworkFilesTest)
#include "test_artwork_files.moc"
