/*
 * Tests LoadSoundFile, which reads clips from Geluid under the application folder, and
 * PlaySoundClip and PlayCashRegisterClip, which FakeSeams records as synced or asynced plays. Each
 * test gets a fresh temporary application folder from init, and cleanup resets the folder and the
 * SoundSetting source, so no test sees another's files or setting. The setting source decides for
 * PlaySoundClip only and is read again at every clip.
 */
#include "FakeSeams.h"
#include "platform/Paths.h"
#include "services/SoundClips.h"
#include "services/SoundSetting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Bytes of every value, so a clip that drops or changes any of them shows.
QByteArray patternBytes(int size, int trailingBlanks) {
    // Byte i is (i * 7 + 3) % 256; since 7 and 256 share no factor, every 256 bytes in a row hold
    // all values, starting 3, 10, 17.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) % 256);
    // The last trailingBlanks bytes become blanks; qMax keeps the start at 0 when all bytes are
    // blanks.
    for (int i = qMax(0, size - trailingBlanks); i < size; ++i)
        bytes[i] = ' ';
    return bytes;
}

// Lists every entry below a folder as a relative path, recursing into subfolders, so a test can
// show that loading created nothing.
QStringList entriesBelow(const QString& folder) {
    QStringList all;
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        all << name;
        for (const QString& inner : entriesBelow(dir.filePath(name)))
            all << name + QLatin1Char('/') + inner;
    }
    return all;
}
} // namespace

class TestSoundClips : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void clipEqualsFile_data();
    void clipEqualsFile();
    void missingClipIsEmptyAndCreatesNothing();
    void soundSettingDecides_data();
    void soundSettingDecides();
    void settingIsReadAtEveryClip();
    void cashRegisterIgnoresSetting();

  private:
    // Held by pointer so init can make a new folder for each test and cleanup can delete it.
    std::unique_ptr<QTemporaryDir> app_;
};

void TestSoundClips::init() {
    app_ = std::make_unique<QTemporaryDir>();
    QVERIFY(app_->isValid());
    Paths::setAppFolder(app_->path());
    // An empty source is the no-menu case, in which the "no menu: on" row expects clips to play.
    SoundSetting::setSource({});
}

void TestSoundClips::cleanup() {
    Paths::setAppFolder(QString());
    SoundSetting::setSource({});
    app_.reset();
}

void TestSoundClips::clipEqualsFile_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("trailingBlanks");
    // The sizes sit on and beside 1024-byte boundaries, and some end in blanks, so the loaded
    // bytes must match the file exactly, blanks and last partial block included.
    QTest::newRow("exactly one block") << 1024 << 0;
    QTest::newRow("exactly three blocks") << 3 * 1024 << 0;
    QTest::newRow("under one block") << 1023 << 0;
    QTest::newRow("one byte") << 1 << 0;
    QTest::newRow("ends in blanks, partial block") << 2500 << 40;
    QTest::newRow("ends in blanks, whole blocks") << 2048 << 1024;
    QTest::newRow("all blanks") << 300 << 300;
}

void TestSoundClips::clipEqualsFile() {
    QFETCH(int, size);
    QFETCH(int, trailingBlanks);
    const QByteArray bytes = patternBytes(size, trailingBlanks);
    QVERIFY(QDir(app_->path()).mkpath(QStringLiteral("Geluid")));
    QFile file(app_->filePath(QStringLiteral("Geluid/goed.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // All bytes must be written before the clip is compared.
    QCOMPARE(file.write(bytes), qint64(size));
    file.close();

    QCOMPARE(LoadSoundFile(QStringLiteral("goed.wav")), bytes);
}

void TestSoundClips::missingClipIsEmptyAndCreatesNothing() {
    // Without the Geluid folder, then with the folder but without the file.
    QVERIFY(LoadSoundFile(QStringLiteral("klik.wav")).isEmpty());
    // Loading from a missing Geluid folder must not create that folder.
    QVERIFY(entriesBelow(app_->path()).isEmpty());

    QVERIFY(QDir(app_->path()).mkpath(QStringLiteral("Geluid")));
    QVERIFY(LoadSoundFile(QStringLiteral("klik.wav")).isEmpty());
    QVERIFY(LoadSoundFile(QString()).isEmpty()); // the folder itself is no clip
    QCOMPARE(entriesBelow(app_->path()), QStringList{QStringLiteral("Geluid")});
}

void TestSoundClips::soundSettingDecides_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("played");
    // "1" plays and "0" doesn't; a leading blank still reads as on and an empty string as off.
    QTest::newRow("on") << true << "1" << 1;
    QTest::newRow("off") << true << "0" << 0;
    QTest::newRow("leading blank") << true << " 1" << 1;
    QTest::newRow("empty reads as 0") << true << "" << 0;
    QTest::newRow("no menu: on") << false << "" << 1;
}

void TestSoundClips::soundSettingDecides() {
    QFETCH(bool, installed);
    QFETCH(QString, setting);
    QFETCH(int, played);
    FakeSeams fakes;
    if (installed)
        SoundSetting::setSource([setting] { return setting; });
    const QByteArray clip("RIFF-clip");

    PlaySoundClip(clip);

    QCOMPARE(fakes.sound.synced.size(), played);
    if (played)
        QCOMPARE(fakes.sound.synced.first(), clip);
    // PlaySoundClip plays synced only.
    QVERIFY(fakes.sound.asynced.isEmpty());
}

void TestSoundClips::settingIsReadAtEveryClip() {
    FakeSeams fakes;
    QString setting = QStringLiteral("0");
    // The source captures the setting by reference, so changing it between clips shows it is read
    // at each one: "a" is silent, "b" plays.
    SoundSetting::setSource([&setting] { return setting; });
    PlaySoundClip("a");
    setting = QStringLiteral("1");
    PlaySoundClip("b");
    // Even with the setting on, an empty clip is recorded as no play.
    PlaySoundClip(QByteArray()); // a missing clip plays nothing
    QCOMPARE(fakes.sound.synced, QList<QByteArray>{"b"});
}

void TestSoundClips::cashRegisterIgnoresSetting() {
    FakeSeams fakes;
    SoundSetting::setSource([] { return QStringLiteral("0"); });
    // Plays asynced even though the setting says "0".
    PlayCashRegisterClip("kassa");
    QCOMPARE(fakes.sound.asynced, QList<QByteArray>{"kassa"});
    QVERIFY(fakes.sound.synced.isEmpty());
}

QTEST_GUILESS_MAIN(TestSoundClips)
#include "test_soundclips.moc"
