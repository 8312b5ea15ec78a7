// Every file an exercise screen reads is stated in its row: named by a line as the row says, or
// one of its fixed files, whose pictures (the design pictures among them) each stand there with
// their part. Each screen is walked through a series at each level, the child answering as the
// shipped lines say, and every file read is heard where files are read. The shipped files, all
// whole, give no box and skip no line on the way. On every screen, the menu and the information
// screens too, a picture the child presses is stated as one, whatever other part it has: never
// as decoration or as the question's alone (but the money paid with), never left out.
#include "AppFixture.h"
#include "ChildAnswers.h"
#include "DamageTargets.h"
#include "FilesRead.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/LevelTwins.h"
#include "platform/TextFile.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/ControlRoles.h"
#include "ui/ImageControl.h"

#include <QTest>

namespace {

// The clips are every screen's sound: no line names them, and a missing one is silent.
bool everyScreensOwn(const QString& name) {
    return name.startsWith(QLatin1String("Geluid/"));
}

// Every file the row says the lines of `file` (the bank, or one of the lists) may name.
QSet<QString> namedByLines(const ExerciseForm* form, const QString& file, const char* list) {
    QSet<QString> named;
    const std::optional<QStringList> lines = TextFile::readLines(QStringLiteral("Data/") + file);
    for (const QString& line : lines.value_or(QStringList()))
        for (const NamedFile& one :
             LineFiles::namedOn(form->bankSpec().lineFiles, TextFile::splitFields(line), list))
            named.insert(one.name);
    return named;
}

QSet<QString> statedFiles(const ExerciseForm* form) {
    const QStringList fixed = form->fixedFiles();
    QSet<QString> stated(fixed.begin(), fixed.end());
    const BankSpec& bank = form->bankSpec();
    for (const QString& file : {bank.level1File, bank.level2File})
        if (!file.isEmpty())
            stated += namedByLines(form, file, nullptr);
    for (const LineFile& entry : bank.lineFiles)
        if (entry.list)
            stated += namedByLines(form, QString::fromLatin1(entry.list), entry.list);
    return stated;
}

// Answers every question of the series as the child does; where the kind reads no bank, the
// child lets the time run out. The lines asked, in order.
QList<int> walkSeries(ExerciseForm* form) {
    QList<int> asked;
    const bool fromBank = !form->bankSpec().level1File.isEmpty();
    for (int n = 0; n < form->options().seriesLength && form->questionOpen(); ++n) {
        if (fromBank)
            asked << form->currentLine();
        if (!fromBank || !answerRightAsChild(form, shippedFields))
            form->TimeOutAnswer();
        else
            pressJuist(form);
        clickIfThere(form, "cmdVolgende");
    }
    return asked;
}

} // namespace

class TestFilesStated : public QObject {
    Q_OBJECT
    // What the calculator reads, which a screen may open beside it: the calculator's own files.
    QSet<QString> calculatorFiles_;

  private Q_SLOTS:
    void initTestCase() {
        AppFixture app;
        FilesRead read;
        QVERIFY(screens().show(QStringLiteral("frmRekenapparaat")));
        screens().closeAll();
        AppFixture::settle();
        calculatorFiles_ = read.names();
    }

    void everyFileReadIsStated_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("level");
        for (const ExerciseScreen& s : exerciseScreens())
            for (int level = 1; level <= (s.frame.levels ? 2 : 1); ++level)
                if (level == 1 || LevelTwins::twinOf(QString::fromLatin1(s.entry.name)).isEmpty())
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(s.entry.name).arg(level)))
                        << QString::fromLatin1(s.entry.name) << level;
    }
    void everyFileReadIsStated() {
        QFETCH(QString, screen);
        QFETCH(int, level);
        AppFixture app;
        app.fakes.random.values = {0.3, 0.7, 0.55, 0.1, 0.9, 0.45};
        FilesRead read;
        auto* form = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(form);
        startAtLevel(form, level);
        QVERIFY2(form->questionOpen(), "no question opens");
        QVERIFY(form->checkedBank().faults().empty());
        const QList<int> asked = walkSeries(form);
        QCOMPARE(form->questionsAsked(), form->options().seriesLength);
        const QString bankPath = form->questionBankPath();
        const QSet<QString> stated = statedFiles(form) + calculatorFiles_;
        const LineFileRow row = form->bankSpec().lineFiles;
        screens().closeAll();
        AppFixture::settle();
        const QSet<QString> heard = read.names();

        QStringList unstated;
        for (const QString& name : heard)
            if (!stated.contains(name) && !everyScreensOwn(name))
                unstated << name;
        unstated.sort();
        QVERIFY2(unstated.isEmpty(), qPrintable(QStringLiteral("read but not stated: ") +
                                                unstated.join(QStringLiteral(", "))));
        // And what the row states of a line asked is what the screen read for it.
        for (const int line : asked)
            for (const NamedFile& file : LineFiles::namedOn(row, shippedFields(bankPath, line)))
                QVERIFY2(
                    heard.contains(file.name),
                    qPrintable(
                        QStringLiteral("line %1 names %2, never read").arg(line).arg(file.name)));
        for (const MessageBoxRequest& box : std::as_const(app.fakes.boxes.shown))
            QVERIFY2(box.title != QLatin1String("Zorvali"), qPrintable(box.text));
    }

    // Every picture control the child can press (enabled, shown or not, listening to clicks or
    // double clicks or taking presses otherwise) shows a picture the screen states as one the
    // child presses, whatever other part it has: as the screen opens, and on an exercise screen
    // once a question is open too, when what the child chooses is enabled. What the child picks
    // up and carries (a block) is no button, and the money the child pays with is the question's
    // alone: the kind names it, and nothing unseen can be paid with. On an exercise screen a line
    // may name the picture instead (the money paid with, a thermometer to choose), which the walk
    // above holds to its row.
    void pressedPicturesAreStated_data() {
        QTest::addColumn<QString>("screen");
        AppFixture app;
        for (const Damage::Reader& reader : Damage::everyScreen())
            QTest::newRow(qPrintable(reader.screen)) << reader.screen;
    }
    void pressedPicturesAreStated() {
        QFETCH(QString, screen);
        AppFixture app;
        Form* form = screens().show(screen);
        QVERIFY(form);
        QStringList faults;
        QVERIFY2(unstatedPressedPictures(form, faults) > 0, "nothing to press");
        if (auto* exercise = qobject_cast<ExerciseForm*>(form)) {
            startAtLevel(exercise, 1);
            QVERIFY2(exercise->questionOpen(), "no question opens");
            unstatedPressedPictures(form, faults);
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    }

  private:
    // Adds to `faults` each enabled picture control of the form that the child can press and
    // that shows a picture the form does not state as one the child presses; how many there are.
    static int unstatedPressedPictures(const Form* form, QStringList& faults) {
        QList<std::pair<QImage, FixedPicture>> stated;
        for (const FixedPicture& picture : form->fixedPictures())
            stated.append({Picture::load(picture.path).toImage(), picture});
        const bool linesNamePictures = qobject_cast<const ExerciseForm*>(form);
        int pressed = 0;
        for (const ImageControl* control : form->findChildren<ImageControl*>()) {
            if (!takesClicks(control) || isPickedUp(control) || !control->isEnabled() ||
                holdsText(control) || control->picture().isNull())
                continue;
            ++pressed;
            const QImage shown = control->picture().toImage();
            const auto match =
                std::find_if(stated.cbegin(), stated.cend(),
                             [&shown](const auto& one) { return one.first == shown; });
            if (match == stated.cend()) {
                if (!linesNamePictures)
                    faults << control->objectName() + QStringLiteral(": its picture is not stated");
            } else if (match->second.part != FixedFile::Part::Pressed &&
                       match->second.questions != FixedFile::Questions::KindTells) {
                faults << QStringLiteral("%1: %2 is not stated as a picture the child presses")
                              .arg(control->objectName(), match->second.name);
            }
        }
        return pressed;
    }
};

QTEST_MAIN(TestFilesStated)
#include "test_files_stated.moc"
