/*
 * Tests the Muziek service by handing it a FakeMidiPlayer through setPlayer and comparing the
 * fake's recorded operations, file name and state with what each call should cause. Start, toggle
 * and PlayTune calls are checked in turn, then the same calls with out-of-range tunes or with no
 * player at all.
 */
#include "FakeSeams.h"
#include "platform/Paths.h"
#include "services/Muziek.h"

#include <QDir>
#include <QTest>

namespace {
// Builds the entry the fake records when a file is loaded, so expected operation lists can be
// written as "file <path>".
QString file(const QString& path) {
    return QStringLiteral("file ") + path;
}
} // namespace

class TestMuziek : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Runs after every test function; each fake player lives on a test's stack, so the service
    // must not keep pointing at it.
    void cleanup() { Muziek::setPlayer(nullptr); }
    void menuStartPlaysDefaultTune_data();
    void menuStartPlaysDefaultTune();
    void toggleSwitchesMusic_data();
    void toggleSwitchesMusic();
    void playTuneStartsItFromTheCurrentFolder_data();
    void playTuneStartsItFromTheCurrentFolder();
    void withoutPlayerNothingHappens();
};

void TestMuziek::menuStartPlaysDefaultTune_data() {
    QTest::addColumn<int>("stateAfterPlay");
    QTest::addColumn<QStringList>("tail"); // operations after "file", "play"
    // With 2 after play, the two toggles record stop and then play; with 9 neither toggle records
    // anything, as the "passing state" row of toggleSwitchesMusic expects for 6.
    QTest::newRow("plays at once") << 2 << QStringList{"stop", "play"};
    QTest::newRow("still opening") << 9 << QStringList{};
}

void TestMuziek::menuStartPlaysDefaultTune() {
    QFETCH(int, stateAfterPlay);
    QFETCH(QStringList, tail);
    FakeMidiPlayer player;
    player.stateAfterPlay = stateAfterPlay;
    Muziek::setPlayer(&player);

    Muziek::StartDefaultMusic();
    Muziek::ToggleMusic();
    Muziek::ToggleMusic();

    // The default tune is pipeswed.mid under the current folder, the same file as tune 7 in the
    // PlayTune table.
    const QString tune = Paths::underCurrent(QStringLiteral("Geluid/pipeswed.mid"));
    QCOMPARE(player.operations, QStringList({file(tune), "play"}) + tail);
    QCOMPARE(player.fileName, tune);
    // After both toggles the state ends where play left it, in both rows.
    QCOMPARE(player.state, stateAfterPlay);
}

void TestMuziek::toggleSwitchesMusic_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("operations");
    QTest::newRow("playing: stop") << 2 << QStringList{"stop"};
    QTest::newRow("stopped: play") << 0 << QStringList{"play"};
    QTest::newRow("passing state: nothing") << 6 << QStringList{};
}

void TestMuziek::toggleSwitchesMusic() {
    QFETCH(int, state);
    QFETCH(QStringList, operations);
    FakeMidiPlayer player;
    player.state = state;
    Muziek::setPlayer(&player);
    Muziek::ToggleMusic();
    QCOMPARE(player.operations, operations);
}

void TestMuziek::playTuneStartsItFromTheCurrentFolder_data() {
    QTest::addColumn<int>("tune");
    QTest::addColumn<QString>("fileName");
    const QStringList files = {"wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
                               "duits.mid",    "singingrain.mid", "pipeswed.mid", "mission.mid"};
    // Tune numbers run from 1 to 8 and pick files[tune - 1], so tune 3 gives highreel.mid.
    for (int tune = 1; tune <= 8; ++tune)
        QTest::addRow("tune %d", tune) << tune << files[tune - 1];
}

void TestMuziek::playTuneStartsItFromTheCurrentFolder() {
    QFETCH(int, tune);
    QFETCH(QString, fileName);
    FakeMidiPlayer player;
    // The player starts out playing, so PlayTune is expected to stop it before it loads and plays
    // the new file.
    player.state = MidiPlayer::Playing;
    Muziek::setPlayer(&player);

    Muziek::PlayTune(tune);

    const QString path = QDir::current().absoluteFilePath(QStringLiteral("Geluid/") + fileName);
    // cleanPath on both sides, so that separators or "." segments don't make the same file compare
    // unequal.
    QCOMPARE(QDir::cleanPath(Muziek::tunePath(tune)), QDir::cleanPath(path));
    QCOMPARE(player.operations, QStringList({"stop", file(Muziek::tunePath(tune)), "play"}));
}

void TestMuziek::withoutPlayerNothingHappens() {
    FakeMidiPlayer player;
    Muziek::setPlayer(&player);
    // 0 and 9 lie just outside 1..8: even with a player set, nothing is recorded and tunePath
    // gives an empty string.
    Muziek::PlayTune(0);
    Muziek::PlayTune(9);
    QVERIFY(player.operations.isEmpty());
    QVERIFY(Muziek::tunePath(0).isEmpty());

    // With no player the same calls must return quietly, and the earlier fake stays untouched.
    Muziek::setPlayer(nullptr);
    QCOMPARE(Muziek::player(), nullptr);
    Muziek::StartDefaultMusic();
    Muziek::ToggleMusic();
    Muziek::PlayTune8();
    QVERIFY(player.operations.isEmpty());
}

QTEST_GUILESS_MAIN(TestMuziek)
#include "test_muziek.moc"
