// Every picture the program ships loads, and loads as missing once it is damaged: cut short, its
// middle third zeroed (its size kept), or a run of bytes in its middle flipped. A damaged picture
// that still decoded would show its broken part to the child.
//
// Some damage leaves a file that its format cannot tell from a whole one: BMP rows carry no
// check, so zeroed or flipped pixels are just other pixels; a flipped run inside a GIF's colour
// table gives other colours; flipped coordinates in a metafile draw another shape; and a JPEG's
// compressed data may fall back into step after a flipped run (those are left to the decoder's
// own tests). The rows below say what must hold for each format.
#include "TestHelpers.h"
#include "platform/Picture.h"
#include "platform/wmf/WmfDocument.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QtTest>
#include <functional>

namespace {

using Damage = std::function<QByteArray(QByteArray)>;
// Whether a damaged picture that still loads may do so; none may where this is empty.
using Survives = std::function<bool(const QByteArray& whole, const QByteArray& damaged)>;

QByteArray cutShort(QByteArray bytes) {
    return bytes.left(bytes.size() / 2);
}

QByteArray middleFlipped(QByteArray bytes) {
    constexpr qsizetype kRun = 16;
    for (qsizetype at = bytes.size() / 2; at < bytes.size() / 2 + kRun && at < bytes.size(); ++at)
        bytes[at] = char(~bytes[at]);
    return bytes;
}

// A GIF shows its first frame: damage to a later frame's colours leaves it as it was.
bool showsTheSame(const QByteArray& whole, const QByteArray& damaged) {
    return Picture::fromBytes(damaged).toImage() == Picture::fromBytes(whole).toImage();
}

// A metafile whose records are all as they were, only other numbers in them.
bool sameRecords(const QByteArray& whole, const QByteArray& damaged) {
    const auto a = WmfDocument::parse(whole), b = WmfDocument::parse(damaged);
    if (!a || !b || a->records().size() != b->records().size())
        return false;
    for (std::size_t i = 0; i < a->records().size(); ++i)
        if (a->records()[i].function != b->records()[i].function ||
            a->records()[i].count() != b->records()[i].count())
            return false;
    return true;
}

QList<QByteArray> stagedPictures(const QString& pattern, QStringList* names) {
    QList<QByteArray> pictures;
    QDirIterator it(QStringLiteral("."), {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) {
            pictures << file.readAll();
            *names << file.fileName();
        }
    }
    return pictures;
}

// The program ships no BMP; its loader still takes one, so the staged PNGs serve as BMPs.
QList<QByteArray> asBmp(const QList<QByteArray>& pngs) {
    QList<QByteArray> bmps;
    for (const QByteArray& png : pngs) {
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        QImage::fromData(png).save(&buffer, "BMP");
        bmps << bmp;
    }
    return bmps;
}

} // namespace

class TestDamagedPictures : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void damagedPicturesAreMissing_data();
    void damagedPicturesAreMissing();
};

void TestDamagedPictures::damagedPicturesAreMissing_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<Survives>("survives");
    const auto row = [](const char* pattern, const char* how, const Damage& damage,
                        const Survives& survives = {}) {
        QTest::addRow("%s %s", pattern, how) << QString::fromLatin1(pattern) << damage << survives;
    };
    for (const char* pattern : {"*.gif", "*.jpg", "*.png", "*.wmf", "*.bmp"})
        row(pattern, "cut short", cutShort);
    for (const char* pattern : {"*.gif", "*.jpg", "*.png", "*.wmf"})
        row(pattern, "middle third zeroed", TestHelpers::middleThirdZeroed);
    row("*.gif", "middle run flipped", middleFlipped, showsTheSame);
    row("*.png", "middle run flipped", middleFlipped);
    row("*.wmf", "middle run flipped", middleFlipped, sameRecords);
}

void TestDamagedPictures::damagedPicturesAreMissing() {
    QFETCH(QString, pattern);
    QFETCH(Damage, damage);
    QFETCH(Survives, survives);
    QStringList names;
    QList<QByteArray> pictures;
    if (pattern == QLatin1String("*.bmp"))
        pictures = asBmp(stagedPictures(QStringLiteral("*.png"), &names));
    else
        pictures = stagedPictures(pattern, &names);
    QVERIFY(pictures.size() >= 10);
    QStringList wrong;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const QByteArray damaged = damage(pictures[i]);
        if (Picture::fromBytes(pictures[i]).isNull())
            wrong << names[i] + QStringLiteral(" (whole)");
        else if (!Picture::fromBytes(damaged).isNull() &&
                 !(survives && survives(pictures[i], damaged)))
            wrong << names[i];
    }
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2: ").arg(wrong.size()).arg(pictures.size()) +
                        wrong.mid(0, 12).join(QLatin1Char(' '))));
}

QTEST_MAIN(TestDamagedPictures)
#include "test_damaged_pictures.moc"
