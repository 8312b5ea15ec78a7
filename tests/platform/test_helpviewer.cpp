#include "platform/HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {
QTextBrowser* helpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("helpViewer"))
            return qobject_cast<QTextBrowser*>(w);
    return nullptr;
}
} // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void placeBeside_data() {
        QTest::addColumn<QRect>("used");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("place");
        // A typed drill works left of its picture: the whole window fits on the right.
        QTest::newRow("right, full size")
            << QRect(24, 30, 420, 530) << QSize(1280, 1024) << QRect(452, 30, 760, 640);
        // A grid reaches further right: below it there is more room than beside it.
        QTest::newRow("below when larger")
            << QRect(24, 30, 770, 530) << QSize(1280, 1024) << QRect(24, 568, 760, 448);
        QTest::newRow("short screen")
            << QRect(24, 30, 420, 530) << QSize(1280, 600) << QRect(452, 8, 760, 584);
        QTest::newRow("low used part, kept on the screen")
            << QRect(24, 700, 420, 100) << QSize(1280, 1024) << QRect(452, 376, 760, 640);
        // No side holds a readable window: the least one at the right edge.
        QTest::newRow("small screen")
            << QRect(0, 20, 800, 553) << QSize(1024, 768) << QRect(616, 20, 400, 640);
    }
    void placeBeside() {
        QFETCH(QRect, used);
        QFETCH(QSize, screen);
        QFETCH(QRect, place);
        const QRect found = HelpViewer::placeBeside(used, QRect(QPoint(0, 0), screen));
        QCOMPARE(found, place);
        QVERIFY(QRect(QPoint(0, 0), screen).contains(found));
    }

    // The window opens at its place; asked again while it shows, it stays where the child put it.
    void opensAtItsPlaceAndStaysWhereMoved() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zorvali.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<h1>Help</h1>");
        file.close();
        QtHelpViewer viewer;
        viewer.showContents(dir.filePath(QStringLiteral("missing.html")), QRect(1, 1, 500, 400));
        QVERIFY(!helpWindow() || !helpWindow()->isVisible());

        const QRect place(300, 40, 500, 400);
        viewer.showContents(path, place);
        QTextBrowser* window = helpWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->frameGeometry().topLeft(), place.topLeft());
        QVERIFY(place.contains(window->frameGeometry()));
        QVERIFY(window->width() > 480 && window->height() > 350);
        window->move(100, 100);
        const QRect moved = window->geometry();
        viewer.showContents(path, place);
        QCOMPARE(window->geometry(), moved);
        window->hide(); // closed by the child: the next opening is at its place again
        viewer.showContents(path, place.translated(20, 20));
        QCOMPARE(window->frameGeometry().topLeft(), QPoint(320, 60));
    }
};

QTEST_MAIN(TestHelpViewer)
#include "test_helpviewer.moc"
