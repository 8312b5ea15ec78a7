// A bank with broken lines among good ones: "Starten" names the broken lines in one message, once
// in a run, and the series plays the good lines to its end, its score intact; a bank with no good
// line leaves the screen ready for "Starten".
#include "AppFixture.h"
#include "TestHelpers.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/ordering/QuantityOrderExercise.h"
#include "screens/ScreenRegistry.h"
#include "ui/DragDrop.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using TestHelpers::control;

namespace {

// What a kind needs here: how a line is broken so that no child could answer it, and how a
// child answers a good line right.
struct Screen {
    const char* name;
    const char* bank;
    std::function<void(QStringList&)> breakLine;
    std::function<void(ExerciseForm*, const QStringList&)> answerRight;
};

void clickJuist(ExerciseForm* s) {
    QTest::mouseClick(control<QPushButton>(s, QStringLiteral("cmdControle")), Qt::LeftButton);
}

// The typed drill: the answer typed key by key.
void typeAnswer(ExerciseForm* s, const QStringList& fields) {
    QTest::keyClicks(control<QLineEdit>(s, QStringLiteral("txtAntwoord")), fields.value(2));
    clickJuist(s);
}

// The unit choice: the box that shows the answer, clicked.
void chooseUnit(ExerciseForm* s, const QStringList& fields) {
    for (int box = 0; box < 4; ++box)
        if (fields.value(box + 1) == fields.value(6))
            QTest::mouseClick(control<QLabel>(s, QStringLiteral("lblKnop_%1").arg(box)),
                              Qt::LeftButton);
    clickJuist(s);
}

// The quantity order: every block dragged into the slot of its rank, the largest into slot 1.
void orderQuantities(ExerciseForm* s, const QStringList& fields) {
    auto* order = qobject_cast<QuantityOrderExercise*>(s);
    for (int block = 0; block < 7; ++block) {
        QWidget* from = control(s, QStringLiteral("lblBlokje_%1").arg(block));
        QWidget* to =
            control(s, QStringLiteral("lblBlokjeB%1").arg(fields.value(7 + block).toInt() + 1));
        order->PickUpBlock(block, from->mapToGlobal(QPoint(5, 5)));
        order->drag().pointerReleased(to->mapToGlobal(to->rect().center()));
    }
    clickJuist(s);
}

const Screen kScreens[] = {
    {"frmLengte5", "lengte2a.txt",
     [](QStringList& f) { f[2] = f[3] = QStringLiteral("1/5"); }, // no box takes a slash
     typeAnswer},
    {"frmLengte2", "lengte5.txt", [](QStringList& f) { f[6] = QStringLiteral("parsec"); },
     chooseUnit},
    {"frmLengte3", "lengte3a.txt", [](QStringList& f) { f[7].swap(f[8]); }, orderQuantities},
};

const Screen& screenNamed(const QString& name) {
    for (const Screen& s : kScreens)
        if (name == QLatin1String(s.name))
            return s;
    qFatal("no such screen");
}

QStringList shippedLines(const char* bank) {
    QFile in(QDir(qEnvironmentVariable("ZORVALI_STAGE")).filePath(QStringLiteral("Data/")) +
             QLatin1String(bank));
    if (!in.open(QIODevice::ReadOnly))
        qFatal("%s is not staged", bank);
    return QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The shipped bank with the lines for which `broken` holds broken.
QStringList bankWith(const Screen& screen, const std::function<bool(int line)>& broken) {
    QStringList lines = shippedLines(screen.bank);
    for (int n = 1; n <= lines.size(); ++n) {
        if (!broken(n))
            continue;
        QStringList fields = lines[n - 1].split(QLatin1Char('|'));
        screen.breakLine(fields);
        lines[n - 1] = fields.join(QLatin1Char('|'));
    }
    return lines;
}

class BankFolder : public DataFolder {
  public:
    BankFolder(const char* bank, const QStringList& lines) {
        write(QString::fromLatin1(bank), (lines.join(QLatin1Char('\n')) + '\n').toUtf8());
    }
};

ExerciseForm* open(AppFixture& app, const Screen& screen) {
    app.fakes.random.values = {0.0};
    return qobject_cast<ExerciseForm*>(screens().show(QString::fromLatin1(screen.name)));
}

bool shows(QWidget* s, const char* name) {
    return TestHelpers::shows(s, QString::fromLatin1(name));
}

} // namespace

class TestBrokenLines : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void screens_data() {
        QTest::addColumn<QString>("screen");
        for (const Screen& s : kScreens)
            QTest::newRow(s.name) << QString::fromLatin1(s.name);
    }

    // Every second line broken: one message at "Starten" names them all, and the series plays
    // the good lines, each answered right, to its end.
    void everySecondLineBroken_data() { screens_data(); }
    void everySecondLineBroken() {
        QFETCH(QString, screen);
        const Screen& kind = screenNamed(screen);
        const QStringList lines = bankWith(kind, [](int n) { return n % 2 == 0; });
        BankFolder folder(kind.bank, lines);
        AppFixture app;
        ExerciseForm* s = open(app, kind);
        control<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0, QStringLiteral("\"%1\" heeft regels").arg(kind.bank));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(app.fakes.boxes.shown.first().text.contains(QStringLiteral("regels 2, 4, 6, 8")));

        const int series = s->options().seriesLength;
        for (int question = 1; question <= series; ++question) {
            QVERIFY2(s->questionOpen(), qPrintable(QStringLiteral("question %1").arg(question)));
            QCOMPARE(s->currentLine() % 2, 1);
            kind.answerRight(s, lines.value(s->currentLine() - 1).split(QLatin1Char('|')));
            QCOMPARE(s->correctAnswers(), question);
            if (question < series)
                control<QPushButton>(s, QStringLiteral("cmdVolgende"))->click();
        }
        QCOMPARE(app.fakes.boxes.shown.size(), 2);
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("EINDE VAN DE OEFENING !"));
        QCOMPARE(TestHelpers::text(s, QStringLiteral("lblScore")), QString::number(series));
        QCOMPARE(TestHelpers::text(s, QStringLiteral("lblMaxScore")), QString::number(series));

        // A new series in the same run is not told again.
        control<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        QCOMPARE(app.fakes.boxes.shown.size(), 2);
        QVERIFY(s->questionOpen() && s->currentLine() % 2 == 1);
    }

    // Lines whose characters are damaged (a stray byte beside a good "²", the file cut off inside
    // its last character) are named in the one message and never asked; the others play.
    void damagedLinesAreNamed() {
        const Screen& kind = screenNamed(QStringLiteral("frmLengte5"));
        const QStringList lines = shippedLines(kind.bank);
        DataFolder folder;
        AppFixture app;
        ExerciseForm* s = open(app, kind);
        const int last = s->bankSpec().lastLine;
        QByteArray bytes;
        for (int n = 1; n < last; ++n)
            bytes += lines.value(n - 1).toUtf8() + (n == 2 ? " m\xC2\xB2 \xB2\n" : "\n");
        bytes += lines.value(last - 1).toUtf8() + " \xE2\x82"; // a euro sign cut off
        folder.write(QString::fromLatin1(kind.bank), bytes);

        control<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("regels 2 en %1: bevat tekens die beschadigd zijn").arg(last));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const int series = s->options().seriesLength;
        for (int question = 1; question <= series; ++question) {
            QVERIFY(s->questionOpen());
            QVERIFY(s->currentLine() != 2 && s->currentLine() != last);
            kind.answerRight(s, lines.value(s->currentLine() - 1).split(QLatin1Char('|')));
            QCOMPARE(s->correctAnswers(), question);
            if (question < series)
                control<QPushButton>(s, QStringLiteral("cmdVolgende"))->click();
        }
        QCOMPARE(app.fakes.boxes.shown.size(), 2);
    }

    // No good line: one message at every "Starten", and the screen stays ready for it.
    void noGoodLine_data() { screens_data(); }
    void noGoodLine() {
        QFETCH(QString, screen);
        const Screen& kind = screenNamed(screen);
        BankFolder folder(kind.bank, bankWith(kind, [](int) { return true; }));
        AppFixture app;
        ExerciseForm* s = open(app, kind);
        for (int press = 1; press <= 2; ++press) {
            control<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
            const QString fault = TestHelpers::oneDataWarning(
                app.fakes.boxes.shown, press - 1, QStringLiteral("Er blijft geen regel over"));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QVERIFY(shows(s, "cmdStarten") && !shows(s, "cmdControle") && !s->questionOpen());
        }
    }
};

QTEST_MAIN(TestBrokenLines)
#include "test_broken_lines.moc"
