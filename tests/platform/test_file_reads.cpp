// Every read of a file goes through one place: whole files up to a size, files opened for a
// reader, and what a file is; a listener hears each path.
#include "platform/FileReads.h"

#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

// Every slot reads the one ten-byte file made in initTestCase; QTemporaryDir removes the folder
// when the test object goes.
class TestFileReads : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString file_;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        file_ = dir_.filePath(QStringLiteral("tien.bin"));
        QFile out(file_);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // out closes when this slot ends, so the ten bytes are on disk before the later slots read
        // them.
        out.write("0123456789");
    }

    void wholeUpToTheLimit() {
        // With a limit of 10 all ten bytes come back; a limit of 9 is below the file's size and
        // gives nullopt, not the first nine bytes.
        QCOMPARE(FileReads::bytes(file_, 10).value_or("none"), QByteArray("0123456789"));
        QCOMPARE(FileReads::bytes(file_, 9), std::nullopt);
        QCOMPARE(FileReads::bytes(dir_.filePath(QStringLiteral("geen.bin")), 10), std::nullopt);
        QCOMPARE(FileReads::bytes(dir_.path(), 10), std::nullopt); // a folder is no file
    }

    void openedForAReader() {
        const std::unique_ptr<QIODevice> file = FileReads::open(file_);
        QVERIFY(file && file->isReadable());
        QCOMPARE(file->read(4), QByteArray("0123"));
        QVERIFY(!FileReads::open(dir_.filePath(QStringLiteral("geen.bin"))));
    }

    void whatAFileIs() {
        const FileReads::Stamp stamp = FileReads::stamp(file_);
        QVERIFY(stamp.isFile);
        QCOMPARE(stamp.size, 10);
        QVERIFY(!FileReads::stamp(dir_.path()).isFile);
        QVERIFY(!FileReads::stamp(dir_.filePath(QStringLiteral("geen.bin"))).isFile);
    }

    void theListenerHearsEveryPath() {
        QStringList heard;
        FileReads::setListener([&heard](const QString& path) { heard << path; });
        // The listener hears each path even though none of them exists; once it is cleared, "/d"
        // is not heard.
        FileReads::stamp(QStringLiteral("/a"));
        FileReads::bytes(QStringLiteral("/b"), 1);
        FileReads::open(QStringLiteral("/c"));
        FileReads::setListener({});
        FileReads::stamp(QStringLiteral("/d"));
        QCOMPARE(heard, (QStringList{"/a", "/b", "/c"}));
    }
};

QTEST_MAIN(TestFileReads)
#include "test_file_reads.moc"
