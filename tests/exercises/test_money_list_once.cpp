// The list of money "schaal6.txt" is read by two screens: the money ladder shows it line by line,
// the fifteen-piece payment screen pays with it. A broken line of it is named once in a run, by
// whichever of them meets it first; a line only one of them finds broken is still named by it.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "exercises/money/FifteenDenominationPayment.h"
#include "screens/ScreenRegistry.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

// The bank asks 3 euro, two coins, on every line; the list is the one we ship, its line 10 (50
// cent) numbered with a word, broken for both screens, and its line 11 (20 cent) with a name too
// long for the ladder to show whole, which the payment screen does not show.
class ListFolder : public DataFolder {
  public:
    ListFolder() {
        write(QStringLiteral("geld3a.txt"), QByteArray("3,00|2\n").repeated(25));
        QFile list(qEnvironmentVariable("ZORVALI_SOURCE") + QStringLiteral("/data/schaal6.txt"));
        if (!list.open(QIODevice::ReadOnly))
            qFatal("cannot read the list");
        QList<QByteArray> lines = list.readAll().split('\n');
        lines[9] = "een" + lines[9].mid(lines[9].indexOf('|'));
        QList<QByteArray> eleven = lines[10].split('|');
        eleven[1] = QByteArray("Twintigcentmuntstukjes").repeated(6);
        lines[10] = eleven.join('|');
        write(QStringLiteral("schaal6.txt"), lines.join('\n'));
        showStagedPictures();
    }
};

void openLadder() {
    QVERIFY(screens().show(QStringLiteral("frmSchaal6")));
}

void startPaying(AppFixture& app) {
    app.fakes.random.values = {0.0};
    auto* s = qobject_cast<FifteenDenominationPayment*>(screens().show(QStringLiteral("frmGeld2")));
    QVERIFY(s);
    s->findChild<QPushButton*>(QStringLiteral("cmdStarten"))->click();
    QVERIFY(s->questionOpen());
}

// What the boxes said of the list's lines: "10" for a box that names line 10 of the list.
QStringList listLinesNamed(const QList<MessageBoxRequest>& boxes) {
    QStringList named;
    for (const MessageBoxRequest& box : boxes) {
        if (!box.text.contains(QStringLiteral("\"schaal6.txt\"")))
            continue;
        QStringList lines;
        for (const char* line : {"regel 10", "regel 11"})
            if (box.text.contains(QString::fromLatin1(line)))
                lines << QString::fromLatin1(line).mid(6);
        named << lines.join(u'+');
    }
    return named;
}

} // namespace

class TestMoneyListOnce : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void ladderFirst() {
        AppFixture app;
        ListFolder folder;
        openLadder();
        startPaying(app);
        openLadder();
        QCOMPARE(listLinesNamed(app.fakes.boxes.shown), QStringList{QStringLiteral("10+11")});
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
    }

    void paymentFirst() {
        AppFixture app;
        ListFolder folder;
        startPaying(app);
        openLadder();
        QCOMPARE(listLinesNamed(app.fakes.boxes.shown),
                 (QStringList{QStringLiteral("10"), QStringLiteral("11")}));
        QCOMPARE(app.fakes.boxes.shown.size(), 2);
    }
};

QTEST_MAIN(TestMoneyListOnce)
#include "test_money_list_once.moc"
