#include "DamageTable.h"

#include "AppFixture.h"
#include "FakeSeams.h"
#include "exercises/frame/ExerciseForm.h"
#include "info/LadderScreen.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace Damage {

namespace {

const QString kZorvali = QStringLiteral("Zorvali");

bool usable(QWidget* w) {
    return w && w->isVisibleTo(w->window()) && w->isEnabled();
}

QStringList exerciseScreenNames() {
    QStringList names;
    for (const ExerciseScreen& screen : exerciseScreens())
        names << QString::fromLatin1(screen.entry.name);
    return names;
}

QStringList infoScreens() {
    QStringList names;
    for (const ExerciseScreen& screen : exerciseScreens()) {
        const QString info = QString::fromLatin1(screen.entry.infoScreen);
        if (!info.isEmpty() && !names.contains(info) && screens().knows(info))
            names << info;
    }
    return names;
}

// The first declared field that holds a number, and a value of its form outside its range.
void numberFieldOf(BankFields::Rules rules, Target& target) {
    for (const BankFields::Rule& rule : rules) {
        QString outside;
        switch (rule.kind) {
        case BankFields::Kind::Text:
            continue;
        case BankFields::Kind::Integer:
            outside = QString::number(rule.high + std::max(rule.step, 1));
            break;
        case BankFields::Kind::Amount:
            outside = QStringLiteral("-3");
            break;
        case BankFields::Kind::FixedAmount:
            outside = QStringLiteral("-3,00");
            break;
        case BankFields::Kind::Digits:
            outside = QString(rule.high + 1, QLatin1Char('1'));
            break;
        case BankFields::Kind::ClockTime:
            outside = QStringLiteral("2460");
            break;
        }
        target.numberField = rule.first;
        target.outOfRange = outside;
        return;
    }
}

// Every text file of Data with the screens that read it.
std::map<QString, Target> dataFileTargets() {
    std::map<QString, Target> targets;
    auto add = [&targets](const QString& file, const Reader& reader) -> Target& {
        Target& t = targets[file];
        t.label = file;
        t.files = {QStringLiteral("Data/") + file};
        t.text = true;
        t.readers.push_back(reader);
        return t;
    };
    for (const QString& name : exerciseScreenNames()) {
        auto* form = qobject_cast<ExerciseForm*>(screens().load(name));
        if (!form)
            continue;
        const BankSpec& bank = form->bankSpec();
        if (!bank.level1File.isEmpty())
            numberFieldOf(bank.rules, add(bank.level1File, {name, 1}));
        if (!bank.level2File.isEmpty() && form->options().levels)
            numberFieldOf(bank.rules2.empty() ? bank.rules : bank.rules2,
                          add(bank.level2File, {name, 2}));
        for (const QString& file : form->otherDataFiles()) {
            add(file, {name, 1});
            if (form->options().levels)
                add(file, {name, 2});
        }
        screens().closeAll();
        AppFixture::settle();
    }
    for (const QString& name : infoScreens()) {
        if (auto* ladder = qobject_cast<LadderScreen*>(screens().load(name))) {
            Target& t = add(ladder->ladderFile(), {name, 1});
            t.numberField = 0; // the unit number
            t.outOfRange = QStringLiteral("99");
        }
        screens().closeAll();
        AppFixture::settle();
    }
    return targets;
}

bool readByExercise(const Target& t) {
    for (const Reader& r : t.readers)
        if (findExercise(r.screen))
            return true;
    return false;
}

QStringList stagedFiles(const QStringList& folders, const QStringList& patterns) {
    QStringList files;
    const QDir stage(qEnvironmentVariable("ZORVALI_STAGE"));
    for (const QString& folder : folders)
        for (const QString& file : QDir(stage.filePath(folder)).entryList(patterns, QDir::Files))
            files << folder + QLatin1Char('/') + file;
    return files;
}

Target target(const QString& label, const QStringList& files, std::vector<Reader> readers,
              bool text = false) {
    Target t;
    t.label = label;
    t.files = files;
    t.text = text;
    t.readers = std::move(readers);
    return t;
}

std::vector<Reader> everyScreen() {
    std::vector<Reader> readers{{QStringLiteral("frmMenu"), 1}};
    for (const QString& name : exerciseScreenNames() + infoScreens())
        readers.push_back({name, 1});
    return readers;
}

QString rewriteLines(const QByteArray& original, const std::function<void(QStringList&)>& edit,
                     int lines) {
    QStringList all = TextFile::linesOf(original);
    for (int i = 0; i < all.size() && i < lines; ++i) {
        QStringList fields = TextFile::splitFields(all[i]);
        edit(fields);
        all[i] = fields.join(QLatin1Char('|'));
    }
    return all.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void takeTitles(const FakeSeams& fakes, qsizetype& from, QStringList& titles) {
    for (; from < fakes.boxes.shown.size(); ++from)
        titles << fakes.boxes.shown[from].title;
}

void runExercise(ExerciseForm* e, int level, Run& run, const FakeSeams& fakes, qsizetype& box) {
    auto button = [e](const char* name) {
        return e->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    if (level == 2) {
        e->imgInstellen_Click();
        if (auto* o = e->findChild<QRadioButton*>(QStringLiteral("opt2")))
            o->click();
        if (usable(button("cmdInstellen")))
            button("cmdInstellen")->click();
    }
    e->imgMuziek_Click();
    e->imgMuziek_Click();
    e->imgHelp_Click();
    if (usable(button("cmdStarten")))
        button("cmdStarten")->click();
    if (usable(button("cmdControle")))
        button("cmdControle")->click();
    else if (e->questionOpen() && e->findChild<QTimer*>(QStringLiteral("tmrTijd")))
        e->TimeOutAnswer();
    const bool wayOn = usable(button("cmdStarten")) || usable(button("cmdVolgende")) ||
                       usable(button("cmdControle")) || e->questionOpen();
    if (!wayOn)
        run.failure = QStringLiteral("%1: no way on after the first question").arg(e->objectName());
    takeTitles(fakes, box, run.boxTitles);
    e->imgVerder_Click();
    takeTitles(fakes, box, run.leaveTitles);
}

} // namespace

QString kindName(Kind kind) {
    static const char* const names[] = {"missing",      "empty",        "truncated", "random bytes",
                                        "not a number", "out of range", "long line"};
    return QString::fromLatin1(names[int(kind)]);
}

std::vector<Target> bankTargets(int part, int parts) {
    std::vector<Target> banks;
    for (auto& [file, target] : dataFileTargets())
        if (readByExercise(target))
            banks.push_back(target);
    const size_t from = banks.size() * size_t(part) / size_t(parts);
    const size_t to = banks.size() * size_t(part + 1) / size_t(parts);
    return {banks.begin() + qsizetype(from), banks.begin() + qsizetype(to)};
}

std::vector<Target> ladderAndHelpTargets() {
    std::vector<Target> result;
    for (auto& [file, target] : dataFileTargets())
        if (!readByExercise(target))
            result.push_back(target);
    result.push_back(target(QStringLiteral("help"), {QStringLiteral("Data/Zorvali.html")},
                            {{exerciseScreenNames().first(), 1}}, true));
    return result;
}

std::vector<Target> mediaTargets() {
    const QStringList pictureFolders{QStringLiteral("Beeld"),  QStringLiteral("Beeld2"),
                                     QStringLiteral("Beeld3"), QStringLiteral("Beeld4"),
                                     QStringLiteral("Beeld5"), QStringLiteral("Beeld6")};
    const QStringList sounds{QStringLiteral("Geluid")};
    return {target(QStringLiteral("pictures"), stagedFiles(pictureFolders, {}), everyScreen()),
            target(QStringLiteral("clips"), stagedFiles(sounds, {QStringLiteral("*.wav")}),
                   everyScreen()),
            target(QStringLiteral("tunes"), stagedFiles(sounds, {QStringLiteral("*.mid")}),
                   {{QStringLiteral("frmMenu"), 1}, {exerciseScreenNames().first(), 1}})};
}

std::vector<Kind> damagesFor(const Target& target) {
    std::vector<Kind> kinds{Kind::Missing, Kind::Empty, Kind::Truncated, Kind::RandomBytes};
    if (target.numberField >= 0) {
        kinds.push_back(Kind::NotANumber);
        kinds.push_back(Kind::OutOfRange);
    }
    if (target.text)
        kinds.push_back(Kind::LongLine);
    return kinds;
}

bool mustBeReported(const Target& target, Kind kind) {
    // A ladder shows a unit number outside its ladder without colours, as it is meant to.
    const bool refused = kind == Kind::Missing || kind == Kind::Empty || kind == Kind::NotANumber ||
                         (kind == Kind::OutOfRange && readByExercise(target));
    return target.text && target.files.first().endsWith(QLatin1String(".txt")) && refused;
}

bool reports(const Run& whole, const Run& damaged) {
    return (damaged.boxTitles + damaged.leaveTitles).count(kZorvali) >
           (whole.boxTitles + whole.leaveTitles).count(kZorvali);
}

QByteArray damaged(const QByteArray& original, Kind kind, const Target& target, uint seed) {
    switch (kind) {
    case Kind::Missing:
    case Kind::Empty:
        return {};
    case Kind::Truncated:
        return original.left(original.size() / 2);
    case Kind::RandomBytes: {
        std::mt19937 random(seed);
        QByteArray bytes(4096, '\0');
        for (char& c : bytes)
            c = char(random() & 0xFF);
        return bytes;
    }
    case Kind::NotANumber:
    case Kind::OutOfRange: {
        const QString value = kind == Kind::NotANumber ? QStringLiteral("abc") : target.outOfRange;
        const int field = target.numberField;
        return rewriteLines(
                   original,
                   [&](QStringList& fields) {
                       if (field < fields.size())
                           fields[field] = value;
                   },
                   100000)
            .toUtf8();
    }
    case Kind::LongLine:
        return rewriteLines(
                   original, [](QStringList& fields) { fields[0] += QString(100000, u'w'); }, 30)
            .toUtf8();
    }
    return original;
}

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
        QFile::copy(from, to);
    }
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
        if (kind == Kind::Missing)
            continue;
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(damaged(original, kind, target, seed++));
    }
}

void StageCopy::restore() {
    for (const QString& file : std::as_const(damaged_)) {
        QFile::remove(dir_.filePath(file));
        QFile::copy(QDir(stage_).filePath(file), dir_.filePath(file));
    }
    damaged_.clear();
}

Run runReader(const Reader& reader, FakeSeams& fakes) {
    Run run;
    qsizetype box = fakes.boxes.shown.size();
    Form* form = screens().show(reader.screen);
    if (!form) {
        run.failure = reader.screen + QStringLiteral(" does not open");
    } else if (auto* exercise = qobject_cast<ExerciseForm*>(form)) {
        runExercise(exercise, reader.level, run, fakes, box);
    } else if (auto* ladder = qobject_cast<LadderScreen*>(form)) {
        ladder->imgB1_Click();
        ladder->imgO1_Click();
        ladder->imgO1_Click();
    }
    takeTitles(fakes, box, run.boxTitles);
    screens().closeAll();
    AppFixture::settle();
    return run;
}

namespace {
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

QString judge(const Run& whole, const Run& damaged) {
    if (!whole.failure.isEmpty())
        return QStringLiteral("with whole files already: ") + whole.failure;
    if (!damaged.failure.isEmpty())
        return damaged.failure;
    const QString onScreen = judgeBoxes(whole.boxTitles, damaged.boxTitles);
    if (!onScreen.isEmpty())
        return onScreen;
    const QString leaving = judgeBoxes(whole.leaveTitles, damaged.leaveTitles);
    return leaving.isEmpty() ? QString() : QStringLiteral("leaving: ") + leaving;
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
