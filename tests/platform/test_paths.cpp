/*
 * Checks that Paths turns stored relative names into forward-slash paths and joins them under the
 * application folder or the current folder.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QtTest>

class TestPaths : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void normalised_data();
    void normalised();
    void foldersJoinRelativeNames();
};

// Each row shows one rule of normalised: backslashes become slashes, a leading separator is
// dropped, and letter case is kept.
void TestPaths::normalised_data() {
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected");
    QTest::newRow("backslashes") << "\\Beeld\\kind00.gif"
                                 << "Beeld/kind00.gif";
    QTest::newRow("no leading slash") << "Data\\lengte2a.txt"
                                      << "Data/lengte2a.txt";
    QTest::newRow("forward slashes") << "/Geluid/goed.wav"
                                     << "Geluid/goed.wav";
    QTest::newRow("case kept") << "\\Beeld2\\Kind.GIF"
                               << "Beeld2/Kind.GIF";
}

void TestPaths::normalised() {
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    QCOMPARE(Paths::normalised(relative), expected);
}

void TestPaths::foldersJoinRelativeNames() {
    // setAppFolder changes state that Paths keeps between calls, so the test resets it with an
    // empty string. The next check shows that an empty string falls back to the executable's
    // folder.
    Paths::setAppFolder(QStringLiteral("/opt/zorvali"));
    QCOMPARE(Paths::underApp(QStringLiteral("\\Beeld\\kind00.gif")),
             QStringLiteral("/opt/zorvali/Beeld/kind00.gif"));
    Paths::setAppFolder(QString());
    QCOMPARE(Paths::appFolder(), QCoreApplication::applicationDirPath());
    QCOMPARE(Paths::underCurrent(QStringLiteral("Data\\schaal1.txt")),
             QDir::currentPath() + QStringLiteral("/Data/schaal1.txt"));
}

QTEST_GUILESS_MAIN(TestPaths)
#include "test_paths.moc"
