// Every bank with every second line broken (cut short after its first field), in a copy of the
// staged folder: at "Starten" one message names those lines, then the screen plays a whole series
// on the good lines with no message midway, and keeps its finished score; a new series in the
// same run is not told again.
#include "AppFixture.h"
#include "DamageTable.h"
#include "FakeSeams.h"
#include "TestHelpers.h"
#include "TextFitWalk.h"
#include "exercises/frame/ExerciseForm.h"
#include "screens/ScreenRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Damage;

namespace {

bool usable(QWidget* s, const char* name) {
    auto* b = s->findChild<QPushButton*>(QLatin1String(name));
    return b && b->isVisibleTo(s) && b->isEnabled();
}

void press(QWidget* s, const char* name) {
    if (usable(s, name))
        s->findChild<QPushButton*>(QLatin1String(name))->click();
}

void chooseLevelTwo(ExerciseForm* s) {
    s->imgInstellen_Click();
    if (auto* o = s->findChild<QRadioButton*>(QStringLiteral("opt2")))
        o->click();
    press(s, "cmdInstellen");
}

// The bytes of a bank with its even lines cut short after their first field.
QByteArray everySecondLineCut(const QByteArray& original) {
    QList<QByteArray> lines = original.split('\n');
    for (qsizetype i = 1; i < lines.size(); i += 2)
        lines[i] = lines[i].left(lines[i].indexOf('|'));
    return lines.join('\n');
}

// Whether the screen reads the file at the reader's level: its bank of that level, or a file
// read beside that bank and named after it ("procent5a2.txt" beside "procent5a.txt").
bool readsAtItsLevel(const ExerciseForm* s, const Reader& reader, const QString& file) {
    const BankSpec& bank = s->bankSpec();
    const QString read =
        reader.level == 2 && !bank.level2File.isEmpty() ? bank.level2File : bank.level1File;
    const QString name = file.section(QLatin1Char('/'), -1);
    return name == read || name.startsWith(read.chopped(4));
}

// What went wrong with one reader, or nothing.
QString playsTheGoodLines(const Reader& reader, const QString& file, FakeSeams& fakes) {
    auto* s = qobject_cast<ExerciseForm*>(screens().show(reader.screen));
    if (!s)
        return QStringLiteral("does not open");
    if (!readsAtItsLevel(s, reader, file))
        return {};
    if (reader.level == 2)
        chooseLevelTwo(s);
    const qsizetype before = fakes.boxes.shown.size();
    press(s, "cmdStarten");
    const QString fault = TestHelpers::oneDataWarning(fakes.boxes.shown, before,
                                                      QStringLiteral("heeft te weinig gegevens"));
    if (!fault.isEmpty())
        return QStringLiteral("at \"Starten\": ") + fault;
    // "regel 2: …" on a bank of three lines, "regels 2, 4, …: …" on longer ones.
    const QString& told = fakes.boxes.shown.last().text;
    if (!told.contains(QStringLiteral("regels 2, 4, ")) &&
        !told.contains(QStringLiteral("regel 2:")))
        return QStringLiteral("the message does not name lines 2, 4, …: ") + told;
    const int series = s->options().seriesLength;
    pickAQuestion(s);
    for (int question = 1; question <= series; ++question) {
        if (!s->questionOpen())
            return QStringLiteral("question %1 is not open").arg(question);
        if (s->currentLine() % 2 == 0)
            return QStringLiteral("question %1 asks the broken line %2")
                .arg(question)
                .arg(s->currentLine());
        answerShowingTheSolution(s, question);
        press(s, "cmdVolgende");
        pickAQuestion(s);
    }
    const QList<MessageBoxRequest> after = fakes.boxes.shown.mid(before + 1);
    const auto data = std::count_if(after.begin(), after.end(), [](const MessageBoxRequest& box) {
        return box.title == QLatin1String("Zorvali");
    });
    if (data > 0 || after.isEmpty() ||
        after.last().title != QLatin1String("EINDE VAN DE OEFENING !"))
        return QStringLiteral("%1 data messages during the series, or no end").arg(data);
    const QString asked = TestHelpers::text(s, QStringLiteral("lblMaxScore"));
    if (asked != QString::number(series))
        return QStringLiteral("the finished score reads %1 asked, not %2").arg(asked).arg(series);
    press(s, "cmdStarten");
    pickAQuestion(s);
    if (fakes.boxes.shown.size() != before + 1 + after.size() || !s->questionOpen())
        return QStringLiteral("a new series is told again or does not start");
    return {};
}

class DamageSomeLines : public QObject {
    Q_OBJECT
  public:
  private:
    std::vector<Target> targets_;
    std::unique_ptr<AppFixture> app_;
    std::unique_ptr<StageCopy> copy_;

  private Q_SLOTS:
    void initTestCase() {
        app_ = std::make_unique<AppFixture>();
        copy_ = std::make_unique<StageCopy>();
        for (const Target& t : bankTargets(0, 1))
            if (t.text && t.files.size() == 1 && !t.files.first().contains(QLatin1String("schaal")))
                targets_.push_back(t);
        QVERIFY(!targets_.empty());
    }
    void cleanupTestCase() {
        copy_.reset();
        app_.reset();
    }

    void bank_data() {
        QTest::addColumn<int>("target");
        for (int t = 0; t < int(targets_.size()); ++t)
            QTest::newRow(qPrintable(targets_[size_t(t)].label)) << t;
    }
    void bank() {
        QFETCH(int, target);
        const Target& t = targets_[size_t(target)];
        const QString path = QDir::current().filePath(t.files.first());
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(everySecondLineCut(copy_->original(t.files.first())));
        out.close();
        QStringList failures;
        for (const Reader& reader : t.readers) {
            const Watchdog watchdog(reader.screen, 120);
            AppFixture::newRun();
            const QString failure = playsTheGoodLines(reader, t.files.first(), app_->fakes);
            screens().closeAll();
            AppFixture::settle();
            if (!failure.isEmpty())
                failures << QStringLiteral("%1 (level %2): %3")
                                .arg(reader.screen)
                                .arg(reader.level)
                                .arg(failure);
        }
        QFile::remove(path);
        QFile::copy(QDir(qEnvironmentVariable("ZORVALI_STAGE")).filePath(t.files.first()), path);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u"; ")));
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    DamageSomeLines test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_damage_some_lines.moc"
