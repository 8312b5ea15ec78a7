#include "DamageTableTest.h"

#include "AppFixture.h"
#include "DamagePressed.h"
#include "platform/TextFile.h"
#include "screens/ScreenTable.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace Damage;

DamageTableTest::DamageTableTest(std::function<std::vector<Target>()> targets, Damages damages)
    : targetsOf_(std::move(targets)), damagesOf_(std::move(damages)) {}

DamageTableTest::~DamageTableTest() = default;

void DamageTableTest::initTestCase() {
    app_ = std::make_unique<AppFixture>();
    targets_ = targetsOf_();
    QVERIFY(!targets_.empty());
    copy_ = std::make_unique<StageCopy>();
    QVERIFY(copy_->valid());
}

void DamageTableTest::cleanupTestCase() {
    copy_.reset();
    app_.reset();
}

const Run& DamageTableTest::wholeRun(const Reader& reader, const ShippedFields* shipped,
                                     bool pictures) {
    const auto key = std::make_tuple(reader.screen, reader.level, shipped != nullptr, pictures);
    auto found = whole_.find(key);
    if (found == whole_.end())
        found = whole_.emplace(key, runReader(reader, app_->fakes, shipped, {}, pictures)).first;
    return found->second;
}

void DamageTableTest::damagedFile_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("kind");
    for (int t = 0; t < int(targets_.size()); ++t)
        for (Kind kind : damagesOf_(targets_[size_t(t)]))
            QTest::newRow(qPrintable(targets_[size_t(t)].label + QLatin1Char(' ') + kindName(kind)))
                << t << int(kind);
}

void DamageTableTest::damagedFile() {
    QFETCH(int, target);
    QFETCH(int, kind);
    Target t = targets_[size_t(target)];
    if (Kind(kind) == Kind::Undeclared)
        QFAIL("no screen that reads it declares what its fields hold");
    // A child answers as the shipped line says, whatever the damaged line writes; the run on
    // whole files answers the same way.
    // The fields of a line as the file ships, or as it stands now, damaged.
    // Each file is read once for the row: it stays as it is until the row restores it.
    const auto linesOf = [this](bool damaged) -> ShippedFields {
        auto read = std::make_shared<QHash<QString, QStringList>>();
        return [this, damaged, read](const QString& path, int line) {
            const QString file = QStringLiteral("Data/") + QFileInfo(path).fileName();
            auto lines = read->find(file);
            if (lines == read->end())
                lines = read->insert(file, TextFile::linesOf(damaged ? copy_->current(file)
                                                                     : copy_->original(file)));
            return TextFile::splitFields(lines->value(line - 1));
        };
    };
    const ShippedFields original = linesOf(false);
    const Row& row = rowOf(Kind(kind));
    if (row.expect == Expect::Pressed) {
        pressedPicture(t, Kind(kind));
        return;
    }
    // Where a picture is damaged the child answers too, by what is on view.
    const bool answering = row.expect == Expect::Answer || row.expect == Expect::Named ||
                           row.expect == Expect::NamedNothingAsked || row.expect == Expect::Unseen;
    const bool lineDamage = row.expect == Expect::Answer; // the child must meet a line it wrote
    const bool pictures = row.expect == Expect::Unseen;   // what is drawn is judged
    {
        // Once per reader for the whole table, apart from the damaged row's time.
        const Watchdog watchdog(QStringLiteral("the runs on whole files"), 120);
        for (const Reader& reader : t.readers)
            wholeRun(reader, answering ? &original : nullptr, pictures);
    }
    const Watchdog watchdog(QString::fromUtf8(QTest::currentDataTag()), 60);
    if (Kind(kind) == Kind::Windows1252Line) {
        t.encodedLine =
            lineToEncode(copy_->original(t.files.first()), wholeRun(t.readers.front()).line);
        if (t.encodedLine == 0)
            QSKIP("no line with a letter outside ASCII besides the one shown");
    }
    copy_->damage(t, Kind(kind));
    const ShippedFields shipped = linesOf(row.answersAsWritten);
    // The lines as bytes, before the reader reads look-alikes as the keyboard's own.
    const QList<QByteArray> shippedBytes = copy_->original(t.files.first()).split('\n');
    const QList<QByteArray> damagedBytes = copy_->current(t.files.first()).split('\n');
    const WrittenOtherwise writtenOtherwise = [&](int line) {
        return shippedBytes.value(line - 1) != damagedBytes.value(line - 1);
    };
    QStringList failures;
    bool reported = false;
    bool reached = false; // a line written otherwise was answered, where the child answers
    for (const Reader& reader : t.readers) {
        const Run& whole = wholeRun(reader, answering ? &original : nullptr, pictures);
        // Each reader meets the damaged file as in a run of its own: a line or a picture is
        // named once in a run, by whichever reader meets it first.
        AppFixture::newRun();
        const Run damaged = runReader(reader, app_->fakes, answering ? &shipped : nullptr,
                                      lineDamage ? writtenOtherwise : WrittenOtherwise(), pictures);
        reported = reported || reports(whole, damaged);
        // A screen that asks nothing (a ladder) shows the line as it did.
        const bool asks = findExercise(reader.screen);
        const QString failure =
            row.expect == Expect::Named               ? judgeNamed(whole, damaged)
            : row.expect == Expect::NamedNothingAsked ? judgeNamedNothingAsked(whole, damaged)
            : row.expect == Expect::Unseen            ? judgeUnseen(whole, damaged)
            : answering && asks                       ? judgeAnswered(whole, damaged, row.shown)
            : answering || row.expect == Expect::Unchanged ? judgeUnchanged(whole, damaged)
                                                           : judge(whole, damaged);
        if (Kind(kind) == Kind::LookAlikes &&
            std::none_of(damaged.answeredLines.begin(), damaged.answeredLines.end(), [&](int line) {
                return shipped(t.files.first(), line).join(u'|').contains(u'-');
            }))
            failures << QStringLiteral("%1: no line answered holds a minus").arg(reader.screen);
        for (const int line : damaged.answeredLines)
            if (row.expect == Expect::Named && t.namingLines.contains(line))
                failures << QStringLiteral("%1: line %2 names the damaged picture and was asked")
                                .arg(reader.screen)
                                .arg(line);
        reached = reached || !lineDamage || !asks ||
                  std::any_of(damaged.answeredLines.begin(), damaged.answeredLines.end(),
                              writtenOtherwise);
        // The words of a file as a whole, and those that name a question's picture.
        const bool wordsApply =
            t.text || row.expect == Expect::Named || row.expect == Expect::NamedNothingAsked;
        const QString words = wordsApply && mustBeReported(t, Kind(kind)) && reports(whole, damaged)
                                  ? judgeWords(damaged, Kind(kind))
                                  : QString();
        if (!words.isEmpty())
            failures << QStringLiteral("%1: %2").arg(reader.screen, words);
        if (!failure.isEmpty())
            failures << QStringLiteral("%1 (level %2): %3")
                            .arg(reader.screen)
                            .arg(reader.level)
                            .arg(failure);
    }
    copy_->restore();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u"; ")));
    if (!reached)
        QSKIP("the lines a series reaches are written as they ship");
    if (mustBeReported(t, Kind(kind)))
        QVERIFY2(reported, "no screen said that the file is broken");
}

// A picture the child presses: the screen that states it first, on whole files and on the
// damaged one, each as a run of its own.
void DamageTableTest::pressedPicture(const Target& target, Kind kind) {
    const Watchdog watchdog(QString::fromUtf8(QTest::currentDataTag()), 60);
    AppFixture::newRun();
    const PressedRun whole = runPressed(target, app_->fakes);
    copy_->damage(target, kind);
    AppFixture::newRun();
    const PressedRun damaged = runPressed(target, app_->fakes);
    copy_->restore();
    const QString failure = judgePressed(whole, damaged, target);
    QVERIFY2(failure.isEmpty(),
             qPrintable(QStringLiteral("%1: %2").arg(target.readers.front().screen, failure)));
}

int runDamageTable(int argc, char** argv, std::function<std::vector<Target>()> targets,
                   Damages damages) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    DamageTableTest test(std::move(targets), std::move(damages));
    return QTest::qExec(&test, argc, argv);
}

#include "moc_DamageTableTest.cpp"
