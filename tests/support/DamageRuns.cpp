#include "DamageRuns.h"

#include "AppFixture.h"
#include "ChildAnswers.h"
#include "DamageTable.h"
#include "FakeSeams.h"
#include "exercises/frame/ExerciseForm.h"
#include "info/LadderScreen.h"
#include "platform/Paths.h"
#include "screens/ScreenRegistry.h"
#include "ui/ImageControl.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Damage {

namespace {

const QString kZorvali = QStringLiteral("Zorvali");

bool usable(QWidget* w) {
    return w && w->isVisibleTo(w->window()) && w->isEnabled();
}

void takeTitles(const FakeSeams& fakes, qsizetype& from, QStringList& titles,
                QStringList* texts = nullptr) {
    for (; from < fakes.boxes.shown.size(); ++from) {
        titles << fakes.boxes.shown[from].title;
        if (texts)
            *texts << fakes.boxes.shown[from].text;
    }
}

// What a screen shows in its labels, buttons and boxes, each under its control's name.
QStringList shownTexts(QWidget* form) {
    QStringList texts;
    auto take = [&texts, form](QWidget* w, const QString& text) {
        if (w->isVisibleTo(form) && !text.isEmpty())
            texts << w->objectName() + QLatin1Char('=') + text;
    };
    for (QLabel* l : form->findChildren<QLabel*>())
        take(l, l->text());
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        take(b, b->text());
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        take(e, e->text());
    texts.sort();
    return texts;
}

// What the picture controls on view draw.
QMap<QString, QByteArray> shownPictures(QWidget* form) {
    QMap<QString, QByteArray> pictures;
    for (ImageControl* control : form->findChildren<ImageControl*>()) {
        if (!control->isVisibleTo(form))
            continue;
        const QImage image = control->picture().toImage();
        pictures.insert(control->objectName(),
                        image.isNull() ? QByteArray()
                                       : QCryptographicHash::hash(
                                             QByteArrayView(image.constBits(), image.sizeInBytes()),
                                             QCryptographicHash::Md5));
    }
    return pictures;
}

// How many questions a child answers on a line that must still be answerable: enough that a
// bank whose first drawn lines read alike meets the damage on one of them.
constexpr int kAnsweredQuestions = 3;

// The child answers the first questions right, "Volgende" between them.
void answerRight(ExerciseForm* e, Run& run, const ShippedFields& shipped,
                 const WrittenOtherwise& written) {
    // To meet a line the damage wrote otherwise, on through the series but for its last question,
    // which would end it.
    const int most = e->options().seriesLength - 1;
    bool met = !written;
    for (int n = 0; e->questionOpen() && (n < kAnsweredQuestions || (!met && n < most)); ++n) {
        run.answeredLines << e->currentLine();
        met = met || written(e->currentLine());
        if (!answerRightAsChild(e, shipped))
            return;
        pressJuist(e);
        ++run.answered;
        run.judgedRight = e->correctAnswers();
        if (const QString fewer = fewerThanOnView(e); !fewer.isEmpty() && run.failure.isEmpty())
            run.failure = fewer;
        if (auto* next = e->findChild<QPushButton*>(QStringLiteral("cmdVolgende")); usable(next))
            next->click();
    }
}

void runExercise(ExerciseForm* e, int level, Run& run, const FakeSeams& fakes, qsizetype& box,
                 const ShippedFields* shipped, const WrittenOtherwise& written, bool pictures) {
    auto button = [e](const char* name) {
        return e->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    // The fake draws 0 every time: a series starts on the first line its draw can give, the
    // same in every run.
    chooseLevel(e, level);
    e->imgMuziek_Click();
    e->imgMuziek_Click();
    e->imgHelp_Click();
    if (usable(button("cmdStarten")))
        button("cmdStarten")->click();
    if (e->questionOpen() && !e->bankSpec().level1File.isEmpty())
        run.line = e->currentLine();
    run.texts = shownTexts(e);
    if (pictures)
        run.pictures = shownPictures(e);
    if (shipped)
        answerRight(e, run, *shipped, written);
    else if (usable(button("cmdControle")))
        button("cmdControle")->click();
    else if (e->questionOpen() && e->findChild<QTimer*>(QStringLiteral("tmrTijd")))
        e->TimeOutAnswer();
    const bool wayOn = usable(button("cmdStarten")) || usable(button("cmdVolgende")) ||
                       usable(button("cmdControle")) || e->questionOpen();
    if (!wayOn)
        run.failure = QStringLiteral("%1: no way on after the first question").arg(e->objectName());
    takeTitles(fakes, box, run.boxTitles, &run.boxTexts);
    e->imgVerder_Click();
    takeTitles(fakes, box, run.leaveTitles, &run.leaveTexts);
}

// A plain copy of the bytes: Qt's copy goes through a temporary file and a rename per file, which
// costs seconds on a busy disk for a whole stage.
void copyFile(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::copy_file(from.toStdString(), to.toStdString(),
                               std::filesystem::copy_options::overwrite_existing, error);
}

} // namespace

StageCopy::StageCopy()
    : stage_(qEnvironmentVariable("ZORVALI_STAGE")), saved_(QDir::currentPath()) {
    const QDir stage(stage_);
    QDirIterator it(stage_, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = stage.relativeFilePath(from);
        if (!relative.contains(QLatin1Char('/')))
            continue; // the program itself
        const QString to = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(to).path());
        copyFile(from, to);
    }
    written_ = std::filesystem::file_time_type::clock::now();
    Paths::setAppFolder(dir_.path());
    QDir::setCurrent(dir_.path());
}

StageCopy::~StageCopy() {
    restore();
    QDir::setCurrent(saved_);
    Paths::setAppFolder(stage_);
}

void StageCopy::damage(const Target& target, Kind kind) {
    uint seed = 1;
    for (const QString& file : target.files) {
        const QString path = dir_.filePath(file);
        QFile in(path);
        const QByteArray original = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        in.close();
        QFile::remove(path);
        damaged_ << file;
        if (removesFile(kind))
            continue;
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(damaged(original, kind, target, seed++));
        out.close();
        stampWritten(path);
    }
}

// The program keeps what it read of a picture while the file keeps its size and its time. A row
// damages a file and the copy puts it back a few milliseconds later, closer together than a
// file's time tells apart on a fast machine (to the millisecond, or to the system's clock tick):
// a file put back at the size its damage kept would pass for the damaged one, and the next rows
// would meet a picture that cannot be shown. So every file the copy writes gets a time of its
// own, a second after the one before, as files a person replaces do.
void StageCopy::stampWritten(const QString& path) {
    written_ += std::chrono::seconds(1);
    std::error_code error;
    std::filesystem::last_write_time(path.toStdString(), written_, error);
}

QByteArray StageCopy::original(const QString& file) const {
    QFile in(QDir(stage_).filePath(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QByteArray StageCopy::current(const QString& file) const {
    QFile in(dir_.filePath(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void StageCopy::restore() {
    for (const QString& file : std::as_const(damaged_)) {
        copyFile(QDir(stage_).filePath(file), dir_.filePath(file));
        stampWritten(dir_.filePath(file));
    }
    damaged_.clear();
}

Run runReader(const Reader& reader, FakeSeams& fakes, const ShippedFields* shipped,
              const WrittenOtherwise& written, bool pictures) {
    Run run;
    qsizetype box = fakes.boxes.shown.size();
    Form* form = screens().show(reader.screen);
    takeTitles(fakes, box, run.openTitles, &run.openTexts);
    if (!form) {
        run.failure = reader.screen + QStringLiteral(" does not open");
    } else if (auto* exercise = qobject_cast<ExerciseForm*>(form)) {
        runExercise(exercise, reader.level, run, fakes, box, shipped, written, pictures);
    } else if (auto* ladder = qobject_cast<LadderScreen*>(form)) {
        ladder->imgB1_Click();
        ladder->imgO1_Click();
        ladder->imgO1_Click();
        run.texts = shownTexts(ladder);
    }
    takeTitles(fakes, box, run.boxTitles, &run.boxTexts);
    screens().closeAll();
    AppFixture::settle();
    return run;
}

namespace {

// An animated picture tells of its own file in the three messages it keeps as they are; beside
// them a screen says one thing of broken data.
bool animationsOwn(const QString& text) {
    static const QRegularExpression own(
        QStringLiteral("^(File .* not found|This file is not a \\*\\.gif file|Error No\\. \\d+ "
                       "when reading file)$"));
    return own.match(text).hasMatch();
}

// The titles of the boxes that speak of broken data.
QStringList dataBoxes(const QStringList& titles, const QStringList& texts) {
    QStringList kept;
    for (qsizetype i = 0; i < titles.size(); ++i)
        if (!animationsOwn(texts.value(i)))
            kept << titles[i];
    return kept;
}

QString judgeBoxes(const QStringList& whole, const QStringList& damaged) {
    QStringList extra = damaged;
    for (const QString& title : whole)
        extra.removeOne(title);
    if (extra.size() > 1)
        return QStringLiteral("%1 message boxes: %2").arg(extra.size()).arg(extra.join(u", "));
    if (extra.size() == 1 && extra.first() != kZorvali)
        return QStringLiteral("a message box titled \"%1\"").arg(extra.first());
    return {};
}
} // namespace

bool sameBoxes(const Run& whole, const Run& damaged) {
    return damaged.openTitles == whole.openTitles && damaged.boxTitles == whole.boxTitles &&
           damaged.leaveTitles == whole.leaveTitles;
}

bool reports(const Run& whole, const Run& damaged) {
    return (damaged.openTitles + damaged.boxTitles + damaged.leaveTitles).count(kZorvali) >
           (whole.openTitles + whole.boxTitles + whole.leaveTitles).count(kZorvali);
}

QString judge(const Run& whole, const Run& damaged) {
    if (!whole.failure.isEmpty())
        return QStringLiteral("with whole files already: ") + whole.failure;
    if (!damaged.failure.isEmpty())
        return damaged.failure;
    const QString opening = judgeBoxes(dataBoxes(whole.openTitles, whole.openTexts),
                                       dataBoxes(damaged.openTitles, damaged.openTexts));
    if (!opening.isEmpty())
        return QStringLiteral("opening: ") + opening;
    const QString onScreen = judgeBoxes(dataBoxes(whole.boxTitles, whole.boxTexts),
                                        dataBoxes(damaged.boxTitles, damaged.boxTexts));
    if (!onScreen.isEmpty())
        return onScreen;
    const QString leaving = judgeBoxes(dataBoxes(whole.leaveTitles, whole.leaveTexts),
                                       dataBoxes(damaged.leaveTitles, damaged.leaveTexts));
    return leaving.isEmpty() ? QString() : QStringLiteral("leaving: ") + leaving;
}

QString judgeUnchanged(const Run& whole, const Run& damaged) {
    if (!damaged.failure.isEmpty())
        return damaged.failure;
    if (!sameBoxes(whole, damaged))
        return QStringLiteral("message boxes: %1").arg(damaged.boxTitles.join(u", "));
    for (const QString& text : damaged.texts)
        if (!whole.texts.contains(text))
            return QStringLiteral("shows \"%1\"").arg(text);
    if (damaged.texts.size() != whole.texts.size())
        return QStringLiteral("shows %1 texts, not %2")
            .arg(damaged.texts.size())
            .arg(whole.texts.size());
    return {};
}

QString judgeNamed(const Run& whole, const Run& damaged) {
    if (const QString failure = judge(whole, damaged); !failure.isEmpty())
        return failure;
    if (damaged.answered == 0)
        return QStringLiteral("no question was answered");
    if (damaged.judgedRight != damaged.answered)
        return QStringLiteral("%1 of %2 questions answered by what is on view judged right")
            .arg(damaged.judgedRight)
            .arg(damaged.answered);
    return {};
}

QString judgeNamedNothingAsked(const Run& whole, const Run& damaged) {
    if (const QString failure = judge(whole, damaged); !failure.isEmpty())
        return failure;
    if (whole.line == 0 && whole.answered == 0)
        return QStringLiteral("with whole files no question was asked either");
    if (damaged.line != 0 || damaged.answered != 0)
        return QStringLiteral("%1 questions were answered").arg(damaged.answered);
    return {};
}

QString judgeUnseen(const Run& whole, const Run& damaged) {
    if (const QString answered = judgeAnswered(whole, damaged, Shown::Any); !answered.isEmpty())
        return answered;
    bool gone = false;
    for (auto was = whole.pictures.begin(); was != whole.pictures.end(); ++was) {
        const QByteArray now = damaged.pictures.value(was.key());
        if (now.isEmpty() && !was.value().isEmpty())
            gone = true;
        else if (now != was.value())
            return QStringLiteral("%1 draws something else").arg(was.key());
    }
    return gone ? QString() : QStringLiteral("every picture is still drawn");
}

QString judgeAnswered(const Run& whole, const Run& damaged, Shown shown) {
    if (!damaged.failure.isEmpty())
        return damaged.failure;
    if (!sameBoxes(whole, damaged))
        return QStringLiteral("message boxes: %1")
            .arg((damaged.openTitles + damaged.boxTitles + damaged.leaveTitles).join(u", "));
    if (damaged.line == 0 || damaged.answered == 0)
        return QStringLiteral("no question was answered");
    if (shown == Shown::Same) {
        const QString unchanged = judgeUnchanged(whole, damaged);
        if (!unchanged.isEmpty())
            return unchanged;
    }
    if (shown == Shown::Changed && damaged.texts == whole.texts)
        return QStringLiteral("line %1 shows nothing of the damage").arg(damaged.line);
    if (damaged.judgedRight != damaged.answered) {
        QStringList lines;
        for (int line : damaged.answeredLines)
            lines << QString::number(line);
        return QStringLiteral("%1 of lines %2 answered right judged right")
            .arg(damaged.judgedRight)
            .arg(lines.join(u", "));
    }
    return {};
}

struct Watchdog::State {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread thread;
};

Watchdog::Watchdog(const QString& row, int seconds) : state_(new State) {
    const QByteArray name = row.toUtf8();
    state_->thread = std::thread([state = state_, name, seconds] {
        std::unique_lock lock(state->mutex);
        if (!state->done.wait_for(lock, std::chrono::seconds(seconds),
                                  [state] { return state->finished; })) {
            std::fprintf(stderr, "FAIL: %s did not finish within %d s\n", name.constData(),
                         seconds);
            std::_Exit(1);
        }
    });
}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(state_->mutex);
        state_->finished = true;
    }
    state_->done.notify_one();
    state_->thread.join();
    delete state_;
}

} // namespace Damage
